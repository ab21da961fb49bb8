// The alarm scheme record, its sub-records, its key and the scheme table: defaults at the byte
// positions the host reads, the copy rules, and how keys file schemes in the table.

#include "AlarmScheme/AlarmInfo.h"
#include "AlarmScheme/AlarmSchemeKey.h"
#include "AlarmScheme/AlarmSchemeTable.h"
#include "AlarmRecordDifference.h"

#include <QtTest>

#include <cstring>
#include <memory>
#include <new>
#include <optional>

// Checks plain-value behaviour without a window, a store or a running host. Three groups of tests
// work side by side: raw reads through valueAt of objects built on dirty storage, copies of
// objects filled by the fill helpers, and keys put through a real table. Most tests come as a
// pair, in which the _data slot lists the rows and the slot of the same name runs once per row,
// fetching its columns by name and type. The tests share no mutable state, so they can run in any
// order. AlarmSchemeKey is declared a metatype here because the rows of the key tests carry keys
// as column values.
Q_DECLARE_METATYPE(AlarmSchemeKey)

using namespace TestSupport;

namespace {

const QString kChannel = QStringLiteral("4097$1$0$2");
// Differs from kChannel in the last number only, so the identity row that swaps the two shows that
// the whole id counts.
const QString kDevice = QStringLiteral("4097$1$0$0");
const QString kAlarmInput = QStringLiteral("4097$2$0$1");

// Reads the integer of `width` bytes at `offset` of an object as the host would: 4 bytes as a
// signed 32-bit value, other widths as unsigned little-endian bytes.
template <typename T>
qint64 valueAt(const T& object, int offset, int width)
{
    // The caller keeps offset + width within the object; nothing here checks it. Going through
    // unsigned char allows padding to be read as well as fields.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&object) + offset;
    // The signed read is what lets a default of -1 compare equal to qint64(-1); put together as
    // unsigned bytes it would come out as 4294967295.
    if (width == 4) {
        qint32 value = 0;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
    // Used for widths 1, 3 and 8. The result is zero only if every byte read is zero, so one row
    // can cover a whole stretch of padding: three bytes left at the 0xA5 pattern would give
    // 10855845 instead.
    quint64 value = 0;
    for (int i = 0; i < width; ++i)
        value |= quint64(bytes[i]) << (8 * i);
    return qint64(value);
}

// An object default-constructed on storage filled with a non-zero pattern, so that a field or
// padding that the constructor leaves unset shows up instead of reading as a lucky zero. The
// pattern is written by the Qt library, where no optimisation can drop it as a dead store.
template <typename T>
class OnDirtyStorage
{
public:
    // The buffer is alignof(T) bytes larger than the object, so an aligned place for it exists
    // wherever the byte array's data happens to start.
    OnDirtyStorage()
        : m_storage(int(sizeof(T) + alignof(T)), '\xA5')
    {
        void* place = m_storage.data();
        std::size_t space = std::size_t(m_storage.size());
        // std::align moves the start up to the next aligned address within the given space. T is
        // written without parentheses on purpose: T() would zero a type that has no constructor of
        // its own before initialising it, and so hide the very fields this class is meant to
        // expose.
        m_pObject = new (std::align(alignof(T), sizeof(T), place, space)) T;
    }
    // An object made by placement new is not destroyed by its buffer. The destructor has to run
    // here, while m_storage, which is released after this body, still holds the bytes.
    ~OnDirtyStorage() { m_pObject->~T(); }
    // A copy would point at the same object and destroy it a second time.
    OnDirtyStorage(const OnDirtyStorage&) = delete;
    OnDirtyStorage& operator=(const OnDirtyStorage&) = delete;

    const T& operator*() const { return *m_pObject; }

private:
    // Owns the memory that m_pObject points into. It must not be resized or written after
    // construction, since that could move the bytes away from under the object.
    QByteArray m_storage;
    T* m_pObject = nullptr;
};

// Built afresh on each call, so a caller can use the result as an untouched reference. Between
// them the two entries move the preset, stream type, both flags and the time away from the
// defaults of a new binding.
QMap<int, VideoBindInfo> someBindings()
{
    QMap<int, VideoBindInfo> bindings;
    VideoBindInfo channel;
    channel.strId = kChannel;
    channel.iPreset = 12;
    channel.iStreamType = 1;
    channel.bRecord = true;
    channel.iLastTime = 300;
    bindings.insert(0, channel);
    VideoBindInfo emap;
    emap.strId = QStringLiteral("77$1$0$0");
    emap.iStreamType = -2;
    emap.bAutoOpen = false;
    bindings.insert(3, emap);
    return bindings;
}

// Fills the leading bytes of a linkage with a pattern (padding included), keeping the TV-wall
// flag a valid bool, and gives it bindings. Done in place so that no copy is involved.
void fillVideoLink(VideoLinkInfo& link, unsigned char seed)
{
    // The link must already be constructed, because its map is assigned below. The pattern has to
    // stop at kPlainBytes: running on into the map would destroy its internals before that
    // assignment.
    auto* bytes = reinterpret_cast<unsigned char*>(&link);
    // With seed 11 the bytes run 11, 48, 85 and so on, wrapping at 256. As 37 is odd, no value
    // returns within 256 bytes, so shifted bytes show up as well as missing ones. Seeds 11 and 200
    // give different values at every position.
    for (std::size_t i = 0; i < VideoLinkInfo::kPlainBytes; ++i)
        bytes[i] = static_cast<unsigned char>(i * 37 + seed);
    // Must follow the loop: the pattern leaves an arbitrary byte here, and reading a bool that
    // holds neither 0 nor 1 is undefined.
    link.bLinkTVWall = true;
    link.mapBind = someBindings();
}

// A record with every field away from its default.
void fillRecord(AlarmInfo& record)
{
    record.bEnable = true;
    record.bAttachPic = false;
    record.notify.bAlarmSound = true;
    record.notify.bEmapTwinkle = true;
    record.notify.bSendMail = true;
    record.notify.bDetailsPopup = true;
    record.notify.bSaveRecord = true;
    record.notify.iStreamType = 3;
    record.notify.iLastTime = 600;
    fillVideoLink(record.videoLink, 11);
    record.alarmOut = {AlarmOutInfo{QStringLiteral("8193$3$0$0"), true, 45},
                       AlarmOutInfo{QStringLiteral("8194$3$0$0"), false, 5}};
    record.doorLink = {DoorLinkInfo{QStringLiteral("12884901890"), true},
                       DoorLinkInfo{QStringLiteral("12884901891"), false}};
    // A default day holds one period covering the whole day, so an empty day is a distinct state
    // that a copy has to preserve. Day 1 gets two periods and day 6 one; days 2 to 5 keep their
    // default.
    record.defenceTime[0].clear();
    record.defenceTime[1] = {qMakePair(0, 28800), qMakePair(64800, 86399)};
    record.defenceTime[6] = {qMakePair(3600, 7200)};
}

// Another record away from the defaults, with longer lists and other bindings than fillRecord.
void fillOtherRecord(AlarmInfo& record)
{
    record.bEnable = true;
    record.notify.bSendMail = true;
    record.notify.iLastTime = 43200;
    fillVideoLink(record.videoLink, 200);
    // fillVideoLink has just added bindings at 0 and 3, the keys fillRecord also uses. They are
    // cleared so that only 1 and 7 remain, and an assignment that merged the maps would leave
    // those two behind.
    record.videoLink.mapBind.clear();
    // The values follow the member order: id, preset 5, stream type 0, open automatically, record,
    // 60 for the time.
    record.videoLink.mapBind.insert(1, VideoBindInfo{QStringLiteral("9$1$0$0"), 5, 0, true, true, 60});
    record.videoLink.mapBind.insert(7, VideoBindInfo());
    for (int i = 0; i < 4; ++i)
        record.alarmOut.append(AlarmOutInfo{QStringLiteral("%1$3$0$0").arg(9000 + i), false, 99});
    for (int i = 0; i < 3; ++i)
        record.doorLink.push_back(DoorLinkInfo{QString::number(500 + i), false});
    for (AlarmDefenceTime_t& day : record.defenceTime)
        day = {qMakePair(100, 200), qMakePair(300, 400), qMakePair(500, 600)};
}

// The rows store these values as int, which needs no metatype declaration for the enums; the tests
// switch on the int.
enum DefaultObject { Record, NewBinding, NewAlarmOutput };
enum CopyKind { CopyConstruction, AssignOverDefault, AssignOverFilled };

} // namespace

// Qt Test finds the tests through the private slots. A data slot must keep its test's name plus
// _data, or the test would run without its rows.
class tst_AlarmSchemeRecord : public QObject
{
    Q_OBJECT

private slots:
    void defaultBytes_data();
    void defaultBytes();
    void defaultContainers();
    void videoLinkCopy_data();
    void videoLinkCopy();
    void recordCopy_data();
    void recordCopy();
    void keyIdentity_data();
    void keyIdentity();
    void keyOrder_data();
    void keyOrder();
    void typesOfOneSourceLieTogether();
    void keyValidity_data();
    void keyValidity();
    void subscriptInsertsDefaultRecord();
};

// The defaults as the host reads them: the value at each byte position of a default object.
void tst_AlarmSchemeRecord::defaultBytes_data()
{
    QTest::addColumn<int>("object");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    // Has the type that valueAt returns, since QCOMPARE wants both sides alike. The rows therefore
    // wrap each expected number in qint64, because a plain int would not match the column.
    QTest::addColumn<qint64>("expected");

    QTest::newRow("record @0 bEnable false") << int(Record) << 0 << 1 << qint64(0);
    QTest::newRow("record @1 bAttachPic true") << int(Record) << 1 << 1 << qint64(1);
    QTest::newRow("record @4 notify.bAlarmSound false") << int(Record) << 4 << 1 << qint64(0);
    QTest::newRow("record @5 notify.bEmapTwinkle false") << int(Record) << 5 << 1 << qint64(0);
    QTest::newRow("record @6 notify.bSendMail false") << int(Record) << 6 << 1 << qint64(0);
    QTest::newRow("record @7 notify.bDetailsPopup false") << int(Record) << 7 << 1 << qint64(0);
    QTest::newRow("record @8 notify.bSaveRecord false") << int(Record) << 8 << 1 << qint64(0);
    QTest::newRow("record @9 notify padding zero") << int(Record) << 9 << 3 << qint64(0);
    QTest::newRow("record @12 notify.iStreamType 2") << int(Record) << 12 << 4 << qint64(2);
    QTest::newRow("record @16 notify.iLastTime 20") << int(Record) << 16 << 4 << qint64(20);
    QTest::newRow("record @24 split layout bytes 0-7 zero") << int(Record) << 24 << 8 << qint64(0);
    QTest::newRow("record @32 split layout iWndNum 0") << int(Record) << 32 << 4 << qint64(0);
    // Window entries: byte 1 at offset 0, zero in bytes 4 to 15, 32-bit ones at 16 and 20.
    for (int window : {0, 63}) {
        // Window 0 starts at 24 + 12 = 36 and window 63 at 36 + 24 * 63 = 1548. That last entry
        // ends at 1572, exactly where the row for bLinkTVWall reads. defaultContainers covers the
        // windows in between.
        const int at = 24 + 12 + 24 * window;
        const QByteArray name = "record @" + QByteArray::number(at) + " window "
                                + QByteArray::number(window);
        QTest::newRow(name + " byte 0 is 1") << int(Record) << at << 1 << qint64(1);
        QTest::newRow(name + " bytes 4-7 zero") << int(Record) << at + 4 << 4 << qint64(0);
        QTest::newRow(name + " bytes 8-11 zero") << int(Record) << at + 8 << 4 << qint64(0);
        QTest::newRow(name + " bytes 12-15 zero") << int(Record) << at + 12 << 4 << qint64(0);
        QTest::newRow(name + " value at 16 is 1") << int(Record) << at + 16 << 4 << qint64(1);
        QTest::newRow(name + " value at 20 is 1") << int(Record) << at + 20 << 4 << qint64(1);
    }
    QTest::newRow("record @1572 videoLink.bLinkTVWall false") << int(Record) << 1572 << 1 << qint64(0);
    QTest::newRow("record @1573 videoLink padding zero") << int(Record) << 1573 << 3 << qint64(0);
    QTest::newRow("record @1576 videoLink.iLinkTime 30") << int(Record) << 1576 << 4 << qint64(30);

    // The string id comes first and takes 8 bytes, so the checked fields start at 8, here and in
    // the alarm output. A string type of another size would move all of these offsets.
    QTest::newRow("new binding @8 iPreset none") << int(NewBinding) << 8 << 4 << qint64(-1);
    QTest::newRow("new binding @12 iStreamType assist 1") << int(NewBinding) << 12 << 4 << qint64(2);
    QTest::newRow("new binding @16 bAutoOpen true") << int(NewBinding) << 16 << 1 << qint64(1);
    QTest::newRow("new binding @17 bRecord false") << int(NewBinding) << 17 << 1 << qint64(0);
    QTest::newRow("new binding @20 iLastTime 20") << int(NewBinding) << 20 << 4 << qint64(20);

    QTest::newRow("new alarm output @8 bAutoOpen true") << int(NewAlarmOutput) << 8 << 1 << qint64(1);
    QTest::newRow("new alarm output @12 iLastTime 20") << int(NewAlarmOutput) << 12 << 4 << qint64(20);
}

void tst_AlarmSchemeRecord::defaultBytes()
{
    QFETCH(int, object);
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(qint64, expected);

    // All three objects are built for every row and only the one named by the row is read. A
    // further kind of object needs an enum value, an object here and a case below.
    const OnDirtyStorage<AlarmInfo> record;
    const OnDirtyStorage<VideoBindInfo> binding;
    const OnDirtyStorage<AlarmOutInfo> output;
    switch (object) {
    case Record:
        QCOMPARE(valueAt(*record, offset, width), expected);
        break;
    case NewBinding:
        QCOMPARE(valueAt(*binding, offset, width), expected);
        break;
    case NewAlarmOutput:
        QCOMPARE(valueAt(*output, offset, width), expected);
        break;
    }
}

// Looks at the members whose contents lie behind pointers and so cannot be checked by byte
// position, then at each window entry by field name.
void tst_AlarmSchemeRecord::defaultContainers()
{
    const AlarmInfo record;

    QVERIFY(record.alarmOut.isEmpty());
    QVERIFY(record.doorLink.empty());
    QVERIFY(record.videoLink.mapBind.isEmpty());

    // Periods are pairs of seconds within the day, and 86399 is its last second, 23:59:59.
    const AlarmDefenceTime_t allDay{qMakePair(0, 86399)};
    for (int day = 0; day < AlarmInfo::kDays; ++day) {
        QVERIFY2(record.defenceTime[day] == allDay,
                 qPrintable(QStringLiteral("day %1: %2").arg(day).arg(periodsText(record.defenceTime[day]))));
    }

    // A record constructor that cleared the linkage bytes would lose the window defaults.
    for (int i = 0; i < tagSplitInfo::kMaxWindows; ++i) {
        const tagSplitWndInfo& window = record.videoLink.splitInfo.wnd[i];
        QVERIFY2(window.bEnable == 1 && window.iColSpan == 1 && window.iRowSpan == 1
                     && window.iHostData[0] == 0 && window.iHostData[1] == 0 && window.iHostData[2] == 0,
                 qPrintable(QStringLiteral("window entry %1").arg(i)));
    }
}

void tst_AlarmSchemeRecord::videoLinkCopy_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("copy construction") << int(CopyConstruction);
    QTest::newRow("assignment over a default linkage") << int(AssignOverDefault);
    // The linkage assigned over has to hold something else beforehand; over a default one,
    // bindings that were merged instead of replaced would go unnoticed.
    QTest::newRow("assignment over a linkage with other bindings") << int(AssignOverFilled);
}

// Guards the copy rule: the leading bytes go across as they are (host data and padding too),
// the map is copied as a map, not as a pointer, so the copy and the original stay apart.
void tst_AlarmSchemeRecord::videoLinkCopy()
{
    QFETCH(int, kind);

    VideoLinkInfo source;
    fillVideoLink(source, 11);

    // Starts empty so that the first case can create the copy with the copy constructor alone; a
    // plain variable would have to be default-constructed first.
    std::optional<VideoLinkInfo> copy;
    switch (kind) {
    case CopyConstruction:
        copy.emplace(source);
        break;
    case AssignOverDefault:
        // Constructs a default linkage first, so that the next statement runs the linkage's own
        // assignment operator.
        copy.emplace();
        *copy = source;
        break;
    case AssignOverFilled:
        copy.emplace();
        // Seed 200 makes the leading bytes differ from the source, apart from the flag, so a byte
        // that the assignment skips keeps a visibly wrong value.
        fillVideoLink(*copy, 200);
        copy->mapBind.clear();
        // Keys 1 and 9 do not occur in the source, so either of them surviving the assignment
        // shows up in the comparison of bindings.
        copy->mapBind.insert(1, VideoBindInfo());
        copy->mapBind.insert(9, VideoBindInfo());
        *copy = source;
        break;
    }

    // The comparison ends at kPlainBytes because the maps are compared by content below, not by
    // their internal pointers.
    QVERIFY2(std::memcmp(&*copy, &source, VideoLinkInfo::kPlainBytes) == 0,
             qPrintable(QStringLiteral("first different byte %1")
                            .arg(firstDifferentByte(&*copy, &source, VideoLinkInfo::kPlainBytes))));
    // Compared with a new set of bindings rather than with source.mapBind, so damage that hit both
    // maps alike would still be found.
    QString difference = bindingsDifference(copy->mapBind, someBindings());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // Changes one entry's id, another's time and the number of entries. QMap shares its data until
    // one side is written to; had only the pointer been copied, without counting the second user,
    // these writes would reach the original.
    copy->mapBind[0].strId = QStringLiteral("changed");
    copy->mapBind[3].iLastTime = 7;
    copy->mapBind.insert(5, VideoBindInfo());
    difference = bindingsDifference(source.mapBind, someBindings());
    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("original changed with the copy: ") + difference));
}

void tst_AlarmSchemeRecord::recordCopy_data()
{
    QTest::addColumn<bool>("filledSource");
    QTest::addColumn<int>("kind");
    QTest::newRow("copy construction of a filled record") << true << int(CopyConstruction);
    QTest::newRow("filled record assigned over a default record") << true << int(AssignOverDefault);
    QTest::newRow("filled record assigned over another filled record") << true << int(AssignOverFilled);
    // The reverse direction: the lists and bindings must become empty again and each day must
    // return to its single whole-day period.
    QTest::newRow("default record assigned over a filled record") << false << int(AssignOverFilled);
}

void tst_AlarmSchemeRecord::recordCopy()
{
    QFETCH(bool, filledSource);
    QFETCH(int, kind);

    AlarmInfo source;
    if (filledSource)
        fillRecord(source);

    std::optional<AlarmInfo> target;
    switch (kind) {
    case CopyConstruction:
        target.emplace(source);
        break;
    case AssignOverDefault:
        target.emplace();
        *target = source;
        break;
    case AssignOverFilled:
        target.emplace();
        // The old content differs from either source in its list lengths and binding keys, so
        // anything left over makes the records differ.
        fillOtherRecord(*target);
        *target = source;
        break;
    }

    const QString difference = recordDifference(*target, source);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_AlarmSchemeRecord::keyIdentity_data()
{
    QTest::addColumn<AlarmSchemeKey>("first");
    QTest::addColumn<AlarmSchemeKey>("second");
    QTest::addColumn<bool>("sameEntry");

    // The values stand for the source id, event type, iDevId, iChannel and iReserved, in that
    // order. The rows below change them to find which ones tell entries apart: only the first two
    // do.
    const AlarmSchemeKey key{kChannel, 2, 4097, 2, 0};
    QTest::newRow("differ in iDevId only") << key << AlarmSchemeKey{kChannel, 2, -1, 2, 0} << true;
    QTest::newRow("differ in iChannel only") << key << AlarmSchemeKey{kChannel, 2, 4097, -1, 0} << true;
    QTest::newRow("differ in iReserved only") << key << AlarmSchemeKey{kChannel, 2, 4097, 2, 5} << true;
    QTest::newRow("differ in iDevId, iChannel and iReserved") << key << AlarmSchemeKey{kChannel, 2, 1, 1, 1}
                                                              << true;
    QTest::newRow("differ in event type") << key << AlarmSchemeKey{kChannel, 3, 4097, 2, 0} << false;
    QTest::newRow("differ in source id") << key << AlarmSchemeKey{kDevice, 2, 4097, 2, 0} << false;
    QTest::newRow("source ids differ in letter case only")
        << AlarmSchemeKey{QStringLiteral("Area$1"), 2, -1, -1, 0}
        << AlarmSchemeKey{QStringLiteral("area$1"), 2, -1, -1, 0} << false;
}

void tst_AlarmSchemeRecord::keyIdentity()
{
    QFETCH(AlarmSchemeKey, first);
    QFETCH(AlarmSchemeKey, second);
    QFETCH(bool, sameEntry);

    AlarmSchemeTable table;
    // A new record has bEnable false, so this flag marks the entry and shows later whether the
    // second key found it.
    table[first].bEnable = true;

    // Has to come before the subscript on the next line, which inserts a record when the key is
    // absent and would make contains true in every row.
    QCOMPARE(table.contains(second), sameEntry);
    QCOMPARE(table[second].bEnable, sameEntry);
    // Counts on the subscript above: a key that differs has just added its own record, giving 2,
    // while an equal one found the existing record, leaving 1.
    QCOMPARE(table.size(), sameEntry ? 1 : 2);
    // Equality must agree with the table's lookup; otherwise two keys could compare as different
    // and still share one scheme.
    QCOMPARE(first == second, sameEntry);
    QCOMPARE(first != second, !sameEntry);
}

void tst_AlarmSchemeRecord::keyOrder_data()
{
    QTest::addColumn<AlarmSchemeKey>("lower");
    QTest::addColumn<AlarmSchemeKey>("higher");

    // The lower key has the much higher type, 500 against 1, so comparing types first would turn
    // the order round. Fields left out of the braces keep their defaults.
    QTest::newRow("source id decides before event type")
        << AlarmSchemeKey{QStringLiteral("4097$1$0$1"), 500} << AlarmSchemeKey{QStringLiteral("4097$1$0$2"), 1};
    QTest::newRow("same source: lower event type first")
        << AlarmSchemeKey{kChannel, 2} << AlarmSchemeKey{kChannel, 198};
    QTest::newRow("same source: no event type before type 0")
        << AlarmSchemeKey{kChannel, -1} << AlarmSchemeKey{kChannel, 0};
    QTest::newRow("an id before the longer id it begins")
        << AlarmSchemeKey{QStringLiteral("4097$1$0$1"), 9} << AlarmSchemeKey{QStringLiteral("4097$1$0$10"), 0};
    // The character 1 sorts before 9, so the id beginning with 10 precedes the one beginning with
    // 9.
    QTest::newRow("ids in text order, not numeric order")
        << AlarmSchemeKey{QStringLiteral("10$1$0$0"), 2} << AlarmSchemeKey{QStringLiteral("9$1$0$0"), 2};
    QTest::newRow("empty id first") << AlarmSchemeKey{QString(), 5} << AlarmSchemeKey{kChannel, 0};
    // All three extra fields are larger in the lower key, so an order that looked at any of them
    // before the event type would fail.
    QTest::newRow("device and channel fields do not order")
        << AlarmSchemeKey{kChannel, 2, 9999, 99, 9} << AlarmSchemeKey{kChannel, 3, 1, 1, 0};
}

void tst_AlarmSchemeRecord::keyOrder()
{
    QFETCH(AlarmSchemeKey, lower);
    QFETCH(AlarmSchemeKey, higher);

    QVERIFY(lower < higher);
    // Both directions are checked because an ordered map treats two keys as the same entry when
    // neither is less than the other, and breaks down if each is less than the other.
    QVERIFY(!(higher < lower));
}

// Inserted out of order, the schemes of each source come out together, in ascending type order.
void tst_AlarmSchemeRecord::typesOfOneSourceLieTogether()
{
    const QString a = QStringLiteral("4097$1$0$1");
    // Begins with the whole of a and sorts between a and c. Were type and id compared in another
    // order, its schemes would mix with those of its neighbours.
    const QString b = QStringLiteral("4097$1$0$10");
    const QString c = QStringLiteral("4097$1$0$2");

    AlarmSchemeTable table;
    // The subscript alone is enough to file a default record under the key.
    table[AlarmSchemeKey{c, 198, 4097, 2, 0}];
    table[AlarmSchemeKey{a, 15, 4097, 1, 0}];
    table[AlarmSchemeKey{b, 2, 4097, 10, 0}];
    table[AlarmSchemeKey{a, 2, 4097, 1, 0}];
    table[AlarmSchemeKey{c, 0, 4097, 2, 0}];
    // Has no device or channel, unlike the other keys of this source, and must still take its
    // place by type after 2 and 15.
    table[AlarmSchemeKey{a, 198, -1, -1, 0}];
    table[AlarmSchemeKey{b, 0, 4097, 10, 0}];
    table[AlarmSchemeKey{c, 2, 4097, 2, 0}];

    // Only id and type are given. The comparison still holds because key equality ignores the
    // remaining fields.
    const QList<AlarmSchemeKey> expected{{a, 2}, {a, 15}, {a, 198}, {b, 0}, {b, 2},
                                         {c, 0}, {c, 2}, {c, 198}};
    QCOMPARE(table.keys(), expected);
}

void tst_AlarmSchemeRecord::keyValidity_data()
{
    QTest::addColumn<AlarmSchemeKey>("key");
    QTest::addColumn<bool>("valid");

    QTest::newRow("default key") << AlarmSchemeKey() << false;
    QTest::newRow("empty id, type 2") << AlarmSchemeKey{QString(), 2} << false;
    QTest::newRow("empty but not null id") << AlarmSchemeKey{QStringLiteral(""), 2} << false;
    QTest::newRow("no event type (-1)") << AlarmSchemeKey{kChannel, -1, 4097, 2, 0} << false;
    // Together with the type 0 row this fixes the limit: any negative type is invalid, not just
    // -1.
    QTest::newRow("negative type below -1") << AlarmSchemeKey{kChannel, -2} << false;
    QTest::newRow("type 0") << AlarmSchemeKey{kChannel, 0} << true;
    QTest::newRow("door-opening type 198") << AlarmSchemeKey{kDevice, 198} << true;
    // Validity rests on the id and the type; -1 for device and channel does not make a key
    // invalid.
    QTest::newRow("alarm input without device and channel") << AlarmSchemeKey{kAlarmInput, 2, -1, -1, 0}
                                                            << true;
}

void tst_AlarmSchemeRecord::keyValidity()
{
    QFETCH(AlarmSchemeKey, key);
    QFETCH(bool, valid);

    QCOMPARE(key.IsValid(), valid);
}

// The editor relies on the subscript to create a default scheme for a newly looked-at event
// type, without touching the schemes already there.
void tst_AlarmSchemeRecord::subscriptInsertsDefaultRecord()
{
    const AlarmSchemeKey stored{kChannel, 2, 4097, 2, 0};
    AlarmSchemeTable table;
    // The subscript creates the record and hands out a reference, so it is filled in place inside
    // the table.
    fillRecord(table[stored]);

    // Same source as the stored key and only the type differs, so the two entries are neighbours
    // in the table. The reference is used below without another insertion in between.
    AlarmInfo& fresh = table[AlarmSchemeKey{kChannel, 198, 4097, 2, 0}];

    QCOMPARE(table.size(), 2);
    QString difference = recordDifference(fresh, AlarmInfo());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    AlarmInfo filled;
    fillRecord(filled);
    // The expected record is filled separately instead of being copied from the table beforehand,
    // so this check does not depend on the copy rules for its reference value.
    difference = recordDifference(table.value(stored), filled);
    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("stored scheme changed: ") + difference));
}

// Runs under a core application without a GUI, as nothing here creates a widget. The include after
// it brings in the meta-object code that a Q_OBJECT class defined in a source file needs.
QTEST_GUILESS_MAIN(tst_AlarmSchemeRecord)
#include "tst_AlarmSchemeRecord.moc"

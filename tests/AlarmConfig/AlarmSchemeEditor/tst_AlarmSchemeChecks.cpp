// The pure checks behind the scheme editor's Save and Copy to: which schemes differ from the
// stored table, which armed schemes would fight, and the words of a copy's summary.

#include "AlarmConfig/AlarmSchemeEditor/AlarmCopyToSummary.h"
#include "AlarmConfig/AlarmSchemeEditor/AlarmSchemeDocument.h"
#include "AlarmConfig/AlarmSchemeEditor/AlarmSchemeConflicts.h"
#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeConflictDialog.h"

#include "AlarmScheme/AlarmSchemeCommon.h"
#include "AlarmScheme/IAlarmSchemeStore.h"
#include "simhost/Runtime/HostRuntime.h"
#include "simhost/Site/SiteModel.h"
#include "RuntimeServices.h"
#include "SiteFixtureBuilders.h"

#include <QLabel>
#include <QRandomGenerator>
#include <QtTest>

using namespace AlarmConfigUI;

namespace {

// Event type numbers for the keys. Tests that need further types of the same source write a bare 2
// or 3.
constexpr int kMotion = 1;
constexpr int kDoorOpen = 198;

// The channel defaults to 0, so keys for different ids share channel field 0 unless a test passes
// one. The recording cases depend on that field.
AlarmSchemeKey Key(const QString& id, int type, int channel = 0)
{
    AlarmSchemeKey key;
    key.strId = id;
    key.iAlarmType = type;
    key.iChannel = channel;
    return key;
}

// An armed scheme from `begin` to `end` seconds on the given days (bit 0 = Sunday).
AlarmInfo Armed(int days, int begin, int end)
{
    // Enabling is separate from the hours: with `days` 0 the record is enabled yet has no hours on
    // any day, which the "armed on no day" case uses.
    AlarmInfo record;
    record.bEnable = true;
    // The mask test binds tighter than the conditional. With days = 0b0000110, day 1 gives 2 and
    // day 2 gives 4, so those two days get the range and the other days get an empty list.
    for (int day = 0; day < AlarmInfo::kDays; ++day)
        record.defenceTime[day] = days & (1 << day) ? AlarmDefenceTime_t{qMakePair(begin, end)} : AlarmDefenceTime_t();
    return record;
}

// Takes the record by value and returns the changed copy, so the helpers nest around Armed()
// without touching the caller's record.
AlarmInfo WithDoor(AlarmInfo record, const QString& door, bool open)
{
    record.doorLink.push_back({door, open});
    return record;
}

// Appends rather than replaces: a second call with the same output makes one scheme name that
// output twice, which countedAsTheyWouldBeListed relies on.
AlarmInfo WithOutput(AlarmInfo record, const QString& output, int seconds, bool autoOpen = true)
{
    AlarmOutInfo out;
    out.strId = output;
    out.iLastTime = seconds;
    out.bAutoOpen = autoOpen;
    record.alarmOut.append(out);
    return record;
}

// Sets up both ways of recording: the notify flag, and window 0 bound to `bound`. They clash only
// if `bound` is the scheme's own channel, so with channel field 0 a test passes an id ending in
// $0, such as 1$1$0$0.
AlarmInfo Recording(AlarmInfo record, const QString& bound, bool notifyRecords = true)
{
    record.notify.bSaveRecord = notifyRecords;
    VideoBindInfo bind;
    bind.strId = bound;
    bind.bRecord = true;
    record.videoLink.mapBind.insert(0, bind);
    return record;
}

// Bits 1 to 5, Monday to Friday. Together with kWeekend's bits 0 and 6 this covers 0x7F with no
// day in common, so schemes armed on one and the other never share hours.
constexpr int kWeekdays = 0b0111110;
constexpr int kWeekend = 0b1000001;
// The last part here is a channel id (101, 102), while the ids that recordings are bound to end in
// the channel's index or the key's channel field.
const QString kCamA = QStringLiteral("1$1$0$101");
const QString kCamB = QStringLiteral("1$1$0$102");
const QString kSiren = QStringLiteral("104$3$0$0");

// Holds one table: loads it, and takes every store.
class TableStore : public IAlarmSchemeStore
{
public:
    explicit TableStore(const AlarmSchemeTable& table) : m_table(table) {}
    int LoadSchemes(AlarmSchemeTable& table) override
    {
        table = m_table;
        return 0;
    }
    int StoreSchemes(const AlarmSchemeTable& table, int) override
    {
        // A store replaces the whole table, so a scheme missing from the new table is gone
        // afterwards. The second argument is ignored, and 0 is the result changesCount() expects
        // from a successful store.
        m_table = table;
        return 0;
    }

private:
    AlarmSchemeTable m_table;
};

} // namespace

// QTest keeps column values in QVariant, which needs these types declared before addColumn and
// QFETCH use them. The macro must stand at global scope, outside the unnamed namespace. Declaring
// Kind_e also covers QList<Kind_e>.
Q_DECLARE_METATYPE(AlarmSchemeTable)
Q_DECLARE_METATYPE(AlarmSchemeConflict::Kind_e)

class tst_AlarmSchemeChecks : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests and points QStandardPaths at separate test locations, so that
    // nothing resolved through it lands in the user's own settings or data folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void changesCount_data();
    void changesCount();
    void changesRevisionStaysWithoutNewEdits();
    void conflicts_data();
    void conflicts();
    void recordedChannelByItsIndex_data();
    void recordedChannelByItsIndex();
    void conflictsPastTheLimitCounted_data();
    void conflictsPastTheLimitCounted();
    void countedAsTheyWouldBeListed();
    void headingSaysWhenOnlyPartIsListed();
    void conflictWords();
    void summary_data();
    void summary();
};

// Each row pairs a stored table with the table as edited and gives the number of schemes that
// count as unsaved.
void tst_AlarmSchemeChecks::changesCount_data()
{
    QTest::addColumn<AlarmSchemeTable>("stored");
    QTest::addColumn<AlarmSchemeTable>("now");
    QTest::addColumn<int>("changed");

    AlarmSchemeTable stored;
    stored.insert(Key(kCamA, kMotion), Armed(0x7F, 0, 86399));
    stored.insert(Key(kCamA, 2), AlarmInfo());

    // operator[] inserts a default record for a missing key, as merely reading a scheme that way
    // does. Two keys are added here, but a default record with nothing stored under its key is no
    // change.
    AlarmSchemeTable looked = stored;
    looked[Key(kCamB, kMotion)];
    looked[Key(kCamB, 3)];
    QTest::newRow("default records inserted by looking") << stored << looked << 0;

    // One change is to a stored key, the other to a key the stored table lacks. A single field
    // that differs from the default is enough for the new key to count, hence 2.
    AlarmSchemeTable edited = stored;
    edited[Key(kCamA, kMotion)].bEnable = false;
    edited[Key(kCamB, kMotion)].notify.bAlarmSound = true;
    QTest::newRow("a stored scheme edited, a new one armed") << stored << edited << 2;

    // The record for kCamB stays in the table but equals the default again, so both differences
    // vanish and the count returns to 0.
    AlarmSchemeTable reverted = edited;
    reverted[Key(kCamA, kMotion)].bEnable = true;
    reverted[Key(kCamB, kMotion)].notify.bAlarmSound = false;
    QTest::newRow("edits taken back") << stored << reverted << 0;

    // The opposite of the looked-up records: adding a default record counts as nothing, but
    // removing one that is stored counts as 1, even though its settings were all default.
    AlarmSchemeTable erased = stored;
    erased.remove(Key(kCamA, 2));
    QTest::newRow("a stored default scheme removed") << stored << erased << 1;

    AlarmSchemeTable door = stored;
    door[Key(kCamA, kMotion)].doorLink.push_back({QStringLiteral("601"), true});
    QTest::newRow("a door linked") << stored << door << 1;

    // Index 3 is Wednesday. Its full-day range is replaced by 00:00-01:00 and the other six days
    // stay, so the comparison has to reach into each day's ranges.
    AlarmSchemeTable hours = stored;
    hours[Key(kCamA, kMotion)].defenceTime[3] = {qMakePair(0, 3600)};
    QTest::newRow("one day's hours") << stored << hours << 1;
}

// Replays the edit on a loaded document, checks the count, then stores and expects the document to
// take the stored state as its new baseline.
void tst_AlarmSchemeChecks::changesCount()
{
    QFETCH(AlarmSchemeTable, stored);
    QFETCH(AlarmSchemeTable, now);
    QFETCH(int, changed);

    // The table written into the document scheme by scheme, as the editor writes them.
    TableStore store(stored);
    AlarmSchemeDocument doc;
    doc.Load(store);
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        doc.Write(it.key(), it.value());
    // Writing only adds or replaces schemes, so keys that the edited table no longer has must be
    // removed explicitly. Without this loop the "a stored default scheme removed" row would count
    // 0.
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        if (!now.contains(it.key()))
            doc.Remove(it.key());
    }
    QCOMPARE(doc.UnsavedCount(), changed);

    QCOMPARE(doc.Store(store), 0);
    QCOMPARE(doc.UnsavedCount(), 0);
}

// The editor asks about unsaved edits once per state of them: writing what the table already
// holds must not look like a new edit.
void tst_AlarmSchemeChecks::changesRevisionStaysWithoutNewEdits()
{
    AlarmSchemeTable table;
    table.insert(Key(kCamA, kMotion), AlarmInfo());
    TableStore store(table);
    AlarmSchemeDocument doc;
    doc.Load(store);
    AlarmInfo armed;
    armed.bEnable = true;
    doc.Write(Key(kCamA, kMotion), armed);
    // The revision is taken after the first real edit, so the repeated write below is compared
    // with a state that already holds the armed record.
    const int revision = doc.Revision();
    doc.Write(Key(kCamA, kMotion), armed);
    QCOMPARE(doc.Revision(), revision);
    // Going back to the stored record is still a new state: the revision moves on although the
    // unsaved count drops to 0. The two answer different questions and neither can be derived from
    // the other.
    doc.Write(Key(kCamA, kMotion), AlarmInfo());
    QVERIFY(doc.Revision() != revision);
    QCOMPARE(doc.UnsavedCount(), 0);
}

// Rows give a table and the kinds of conflict expected from it, in order. Most come in pairs that
// differ in one condition, so a failing row points at the condition that was missed.
void tst_AlarmSchemeChecks::conflicts_data()
{
    QTest::addColumn<AlarmSchemeTable>("table");
    QTest::addColumn<QList<AlarmSchemeConflict::Kind_e>>("kinds");

    using C = AlarmSchemeConflict;
    const QString door = QStringLiteral("601");
    // The channel fields differ, 0 for `a` and 1 for `b`. This lets the recording rows tell a
    // scheme's own channel from another one: for `a`, 1$1$0$0 is its own and 1$1$0$1 is not.
    const AlarmSchemeKey a = Key(kCamA, kMotion);
    const AlarmSchemeKey b = Key(kCamB, kMotion, 1);
    const auto two = [&](const AlarmInfo& first, const AlarmInfo& second) {
        AlarmSchemeTable table;
        table.insert(a, first);
        table.insert(b, second);
        return table;
    };

    QTest::newRow("door open and closed, same hours")
        << two(WithDoor(Armed(kWeekdays, 0, 86399), door, true), WithDoor(Armed(kWeekdays, 28800, 64800), door, false))
        << QList<C::Kind_e>{C::DoorOpenAndClose};
    QTest::newRow("door open and closed, weekdays against weekend")
        << two(WithDoor(Armed(kWeekdays, 0, 86399), door, true), WithDoor(Armed(kWeekend, 0, 86399), door, false))
        << QList<C::Kind_e>{};
    // The ranges touch at 28800, 08:00, where one ends and the other begins. A shared end point
    // alone is not an overlap.
    QTest::newRow("door open and closed, morning against evening")
        << two(WithDoor(Armed(kWeekdays, 0, 28800), door, true), WithDoor(Armed(kWeekdays, 28800, 86399), door, false))
        << QList<C::Kind_e>{};
    // Hours and door would clash, so only the cleared enable flag keeps this scheme out of the
    // check.
    AlarmInfo disarmed = WithDoor(Armed(kWeekdays, 0, 86399), door, false);
    disarmed.bEnable = false;
    QTest::newRow("door closed by a disarmed scheme")
        << two(WithDoor(Armed(kWeekdays, 0, 86399), door, true), disarmed) << QList<C::Kind_e>{};
    QTest::newRow("door open by both")
        << two(WithDoor(Armed(kWeekdays, 0, 86399), door, true), WithDoor(Armed(kWeekdays, 0, 86399), door, true))
        << QList<C::Kind_e>{};
    QTest::newRow("output for 20 s and 60 s")
        << two(WithOutput(Armed(0x7F, 0, 86399), kSiren, 20), WithOutput(Armed(0x7F, 3600, 7200), kSiren, 60))
        << QList<C::Kind_e>{C::OutputDurations};
    QTest::newRow("output for 20 s by both")
        << two(WithOutput(Armed(0x7F, 0, 86399), kSiren, 20), WithOutput(Armed(0x7F, 0, 86399), kSiren, 20))
        << QList<C::Kind_e>{};
    // The durations differ, 20 against 60, but a scheme that does not open the output itself is no
    // party to a disagreement over how long it stays open.
    QTest::newRow("output not opened by one")
        << two(WithOutput(Armed(0x7F, 0, 86399), kSiren, 20), WithOutput(Armed(0x7F, 0, 86399), kSiren, 60, false))
        << QList<C::Kind_e>{};
    // This conflict lies within the first scheme alone; the second is armed but has no actions.
    // All other kinds here need two schemes.
    QTest::newRow("channel recorded by notify and its own window")
        << two(Recording(Armed(0x7F, 0, 86399), QStringLiteral("1$1$0$0")), Armed(0x7F, 0, 86399))
        << QList<C::Kind_e>{C::DuplicateRecording};
    QTest::newRow("window records another channel")
        << two(Recording(Armed(0x7F, 0, 86399), QStringLiteral("1$1$0$1")), Armed(0x7F, 0, 86399))
        << QList<C::Kind_e>{};
    QTest::newRow("notify does not record")
        << two(Recording(Armed(0x7F, 0, 86399), QStringLiteral("1$1$0$0"), false), Armed(0x7F, 0, 86399))
        << QList<C::Kind_e>{};
    QTest::newRow("armed on no day")
        << two(Recording(Armed(0, 0, 86399), QStringLiteral("1$1$0$0")), Armed(0x7F, 0, 86399))
        << QList<C::Kind_e>{};

    // The door-opening event's scheme is filed under every door-opening type as a copy: its
    // fight with another scheme is one fight, listed once.
    AlarmSchemeTable doorOpening;
    const AlarmInfo opens = WithDoor(Armed(0x7F, 0, 86399), door, true);
    // Inserting under a key that is already present replaces the record, so it makes no difference
    // whether the list of door-opening types also contains kDoorOpen.
    doorOpening.insert(Key(QStringLiteral("6$1$0$601"), kDoorOpen), opens);
    for (int type : AlarmSchemeCommon::ACSOpenDoorEvent())
        doorOpening.insert(Key(QStringLiteral("6$1$0$601"), type), opens);
    // One scheme on another source closes the same door. Compared pair by pair it would clash with
    // every copy above, yet a single conflict is expected.
    doorOpening.insert(b, WithDoor(Armed(0x7F, 0, 86399), door, false));
    QTest::newRow("door-opening copies listed once") << doorOpening << QList<C::Kind_e>{C::DoorOpenAndClose};
}

// Compares the kinds as a list, so a missing, additional or differently ordered conflict fails the
// row.
void tst_AlarmSchemeChecks::conflicts()
{
    QFETCH(AlarmSchemeTable, table);
    QFETCH(QList<AlarmSchemeConflict::Kind_e>, kinds);
    const QList<AlarmSchemeConflict> found = AlarmSchemeConflicts::Find(table);
    QList<AlarmSchemeConflict::Kind_e> foundKinds;
    for (const AlarmSchemeConflict& conflict : found)
        foundKinds << conflict.eKind;
    QCOMPARE(foundKinds, kinds);
}

// A scheme's own channel is the one its identifier names, by the index a click on it files,
// whatever the key's channel field holds: copies have filed channel ids there. Without the
// device manager, or for a channel it does not know, the field.
void tst_AlarmSchemeChecks::recordedChannelByItsIndex_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("channelField");
    QTest::addColumn<bool>("resolved");
    QTest::addColumn<QString>("recorded");

    // The id ends in 302, which the site below knows as the channel with index 1. The field also
    // holds 302, so using it would give 3$1$0$302 instead of the expected 3$1$0$1.
    QTest::newRow("a camera's channel filed by its id") << "3$1$0$302" << 302 << true << "3$1$0$1";
    QTest::newRow("an edge storage's channel filed by its id") << "15$1$0$1502" << 1502 << true << "15$1$0$1";
    QTest::newRow("a channel filed by its index") << "3$1$0$302" << 1 << true << "3$1$0$1";
    // Ids are unique per kind only: 1502 is no channel of the camera.
    QTest::newRow("another device's channel id") << "3$1$0$1502" << 4 << true << "3$1$0$4";
    // The device has no channel 399, so the lookup yields nothing and the field's 1 is used.
    QTest::newRow("a channel the host does not know") << "3$1$0$399" << 1 << true << "3$1$0$1";
    // No single channel is named and the field is -1; the expected result still ends in 0, so the
    // -1 must not find its way into the id.
    QTest::newRow("a whole recorder") << "1$1$0$0" << -1 << true << "1$1$0$0";
    // Same key as the first row, but with nothing to resolve 302 the field is taken as it stands.
    QTest::newRow("no device manager: the field") << "3$1$0$302" << 302 << false << "3$1$0$302";
}

void tst_AlarmSchemeChecks::recordedChannelByItsIndex()
{
    QFETCH(QString, id);
    QFETCH(int, channelField);
    QFETCH(bool, resolved);
    QFETCH(QString, recorded);

    // The channel under test has index 1 on both devices, beside a first channel with index 0. An
    // index that is merely left at 0 therefore cannot pass for a resolved one.
    SimHost::SiteModel site;
    using SimHost::SiteModel;
    TestSupport::Require(site.addDevice(TestSupport::Device(1, QStringLiteral("Recorder"), 2)));
    TestSupport::Require(site.addDevice(TestSupport::Device(3, QStringLiteral("Twin camera"), 1)));
    TestSupport::Require(site.addChannel(TestSupport::Channel(301, 3, SiteModel::VideoChannel, 0, QStringLiteral("Left"))));
    TestSupport::Require(site.addChannel(TestSupport::Channel(302, 3, SiteModel::VideoChannel, 1, QStringLiteral("Right"))));
    TestSupport::Require(site.addDevice(TestSupport::Device(15, QStringLiteral("Edge storage"), 21)));
    TestSupport::Require(site.addChannel(TestSupport::Channel(1501, 15, SiteModel::VideoChannel, 0, QStringLiteral("Shelf"))));
    TestSupport::Require(site.addChannel(TestSupport::Channel(1502, 15, SiteModel::VideoChannel, 1, QStringLiteral("Dock"))));
    SimHost::HostRuntime::Instance().InstallSite(site);
    // Null stands for having no device manager, which must lead to the channel field rather than
    // to a failure.
    VeskLogic::IDeviceManager* devices = resolved ? TestSupport::RuntimeServices().deviceManager : nullptr;

    const AlarmSchemeKey key = Key(id, kMotion, channelField);
    QCOMPARE(AlarmSchemeConflicts::RecordedChannel(key, devices), recorded);
    // The check finds the scheme that records that channel in a window as well.
    AlarmSchemeTable table;
    // The window is bound to the expected id, so the single scheme conflicts with itself only if
    // Find() resolves the key the same way as RecordedChannel().
    table.insert(key, Recording(Armed(0x7F, 0, 86399), recorded));
    const QList<AlarmSchemeConflict> found = AlarmSchemeConflicts::Find(table, AlarmSchemeConflicts::kListedAtMost, devices);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().strTarget, recorded);
}

// Five conflicts: three channels recorded twice, a door and an output fought over; a door pair
// without shared hours is none. Past the limit they are counted, not listed.
void tst_AlarmSchemeChecks::conflictsPastTheLimitCounted_data()
{
    // The limits step through the kinds in list order: 2 stays within the three recordings, 4
    // takes all three and the door, 5 adds the output, and 200 cannot yield more than the 5 there
    // are.
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("listed");
    QTest::newRow("none listed") << 0 << 0;
    QTest::newRow("the first recordings") << 2 << 2;
    QTest::newRow("into the doors") << 4 << 4;
    QTest::newRow("all") << 5 << 5;
    QTest::newRow("room to spare") << 200 << 5;
}

void tst_AlarmSchemeChecks::conflictsPastTheLimitCounted()
{
    QFETCH(int, limit);
    QFETCH(int, listed);

    AlarmSchemeTable table;
    // All three keys have channel field 0, so the same bound id 1$1$0$0 is the own channel of
    // each, giving three separate recording conflicts.
    for (const char* id : {"1$1$0$101", "1$1$0$102", "1$1$0$103"})
        table.insert(Key(QString::fromLatin1(id), kMotion, 0), Recording(Armed(0x7F, 0, 86399), QStringLiteral("1$1$0$0")));
    const QString door = QStringLiteral("601");
    // Type 1 opens the door and types 2 and 3 close it. Only types 1 and 2 share weekdays; type 3
    // is armed at the weekend, and it agrees with type 2 anyway. That makes one conflict.
    table.insert(Key(QStringLiteral("6$1$0$601"), kMotion), WithDoor(Armed(kWeekdays, 0, 86399), door, true));
    table.insert(Key(QStringLiteral("6$1$0$601"), 2), WithDoor(Armed(kWeekdays, 0, 86399), door, false));
    table.insert(Key(QStringLiteral("6$1$0$601"), 3), WithDoor(Armed(kWeekend, 0, 86399), door, false));
    // Type 2 keeps this key apart from the recording scheme of the same camera, since an insert
    // under the same key would replace that scheme and lose a conflict.
    table.insert(Key(kCamA, 2), WithOutput(Armed(0x7F, 0, 86399), kSiren, 20));
    table.insert(Key(kCamB, 2), WithOutput(Armed(0x7F, 0, 86399), kSiren, 60));

    // Starts at a value no count can have, so a call that leaves it unset fails the check below.
    // The total must be 5 whatever the limit, even when nothing is listed.
    int total = -1;
    const QList<AlarmSchemeConflict> found = AlarmSchemeConflicts::Find(table, limit, nullptr, &total);
    QCOMPARE(found.size(), listed);
    QCOMPARE(total, 5);
    // The listed ones are the first of the whole list.
    const QList<AlarmSchemeConflict> all = AlarmSchemeConflicts::Find(table);
    for (int i = 0; i < listed; ++i) {
        QCOMPARE(found.at(i).eKind, all.at(i).eKind);
        QCOMPARE(found.at(i).keyFirst, all.at(i).keyFirst);
        QCOMPARE(found.at(i).keySecond, all.at(i).keySecond);
    }
    // The total is optional: leaving it out must not change how many conflicts are listed.
    QCOMPARE(AlarmSchemeConflicts::Find(table, limit).size(), listed);
}

// The count past the limit goes by groups of uses, not by pairs: on a table with repeated and
// distinct schedules, disagreeing and agreeing uses, and schemes that name one output twice, it
// gives what listing every conflict gives.
void tst_AlarmSchemeChecks::countedAsTheyWouldBeListed()
{
    // The fixed seed gives the same table on every run, so a failure can be repeated.
    QRandomGenerator random(21);
    AlarmSchemeTable table;
    for (int i = 0; i < 400; ++i) {
        // Two of the four choices repeat the weekday and weekend schedules, one is the full week,
        // and one starts at a random hour. This mixes large groups with equal hours and many small
        // ones that overlap partly.
        const int week = random.bounded(4);
        AlarmInfo record = week == 0 ? Armed(kWeekdays, 0, 86399)
            : week == 1             ? Armed(kWeekend, 0, 86399)
            : week == 2             ? Armed(0x7F, 3600 * random.bounded(24), 86399)
                                    : Armed(0x7F, 0, 86399);
        if (random.bounded(3) == 0)
            record = WithDoor(record, QString::number(601 + random.bounded(3)), random.bounded(2) == 0);
        // Only four outputs, 104 to 107, are shared by 400 schemes, about a hundred each, with 20
        // or 60 seconds. That produces far more disagreeing pairs than the list takes.
        const QString output = QStringLiteral("%1$3$0$0").arg(104 + random.bounded(4));
        record = WithOutput(record, output, random.bounded(2) == 0 ? 20 : 60);
        // Eight schemes name their output a second time with 90 seconds, so one scheme holds two
        // different uses of the same output.
        if (i % 50 == 0)
            record = WithOutput(record, output, 90);
        // Ten schemes also record their own channel twice: the keys below leave the channel field
        // at 0, which matches the bound id.
        if (i % 40 == 0)
            record = Recording(record, QStringLiteral("1$1$0$0"));
        // Eight types per id: i = 0 gives id 101 with type 1, and i = 399 gives id 150 with type
        // 8. No key repeats, so all 400 schemes stay in the table.
        table.insert(Key(QStringLiteral("1$1$0$%1").arg(101 + i / 8), 1 + i % 8), record);
    }
    const int listed = AlarmSchemeConflicts::Find(table, 1000000).size();
    // Guards the test itself: if everything fitted within the limit, the counting past it would
    // never run and the comparison below would prove nothing.
    QVERIFY(listed > AlarmSchemeConflicts::kListedAtMost);
    int total = -1;
    QCOMPARE(AlarmSchemeConflicts::Find(table, AlarmSchemeConflicts::kListedAtMost, nullptr, &total).size(),
             AlarmSchemeConflicts::kListedAtMost);
    QCOMPARE(total, listed);
}

void tst_AlarmSchemeChecks::headingSaysWhenOnlyPartIsListed()
{
    AlarmSchemeTable table;
    table.insert(Key(kCamA, kMotion), WithOutput(Armed(0x7F, 0, 86399), kSiren, 20));
    table.insert(Key(kCamB, kMotion), WithOutput(Armed(0x7F, 0, 86399), kSiren, 60));
    const QList<AlarmSchemeConflict> found = AlarmSchemeConflicts::Find(table);
    QCOMPARE(found.size(), 1);
    // The total is passed apart from the list, so the wording for 250 conflicts can be checked
    // with one real conflict. A missing label yields a text that fails the comparison instead of a
    // null pointer access.
    const auto heading = [&found](int total) {
        QAlarmSchemeConflictDialog dialog(HostServiceRegistry(), found, total);
        const QLabel* label = dialog.findChild<QLabel*>(QStringLiteral("lblConflicts"));
        return label ? label->text() : QStringLiteral("no heading");
    };
    QCOMPARE(heading(1), QStringLiteral("The schemes are saved. 1 conflict(s) between armed schemes would show when "
                                        "their events come in at the same time:"));
    // The part in brackets appears because the total of 250 exceeds the one conflict in the list;
    // with a total of 1, above, it is left out.
    QCOMPARE(heading(250), QStringLiteral("The schemes are saved. 250 conflict(s) between armed schemes would show "
                                          "when their events come in at the same time (1 of 250 shown):"));
}

void tst_AlarmSchemeChecks::conflictWords()
{
    AlarmSchemeTable table;
    table.insert(Key(kCamA, kMotion), WithOutput(Armed(kWeekdays, 0, 86399), kSiren, 20));
    // Bits 1 and 2 lie within the weekdays and 28800 to 64800 lies within the full day, so the
    // overlap equals this scheme's own hours.
    table.insert(Key(kCamB, kMotion), WithOutput(Armed(0b0000110, 28800, 64800), kSiren, 60));
    const QList<AlarmSchemeConflict> found = AlarmSchemeConflicts::Find(table);
    QCOMPARE(found.size(), 1);
    const AlarmSchemeConflict& conflict = found.first();
    // The first key goes with the first duration and the second key with the second; swapping only
    // one of the pairs would credit the 20 seconds to the wrong scheme.
    QCOMPARE(conflict.keyFirst, Key(kCamA, kMotion));
    QCOMPARE(conflict.keySecond, Key(kCamB, kMotion));
    QCOMPARE(conflict.iFirstSeconds, 20);
    QCOMPARE(conflict.iSecondSeconds, 60);
    // Monday and Tuesday from 08:00 to 18:00: the hours both arm.
    QCOMPARE(QAlarmSchemeConflictDialog::DescribeWeek(conflict.overlap), QStringLiteral("Mon, Tue 08:00-18:00"));
    // Looks for a fragment only, since the rest of the sentence may depend on names, and no device
    // manager is passed to supply them.
    QVERIFY2(QAlarmSchemeConflictDialog::Describe(nullptr, conflict).contains(QStringLiteral("for 20 s")),
             qPrintable(QAlarmSchemeConflictDialog::Describe(nullptr, conflict)));

    // Days not assigned stay empty and are left out of the text. Sunday and Saturday have equal
    // hours and are joined under the earlier day, ahead of Wednesday. 86399, the last second of
    // the day, is written as 24:00.
    AlarmDefenceTime_t week[AlarmInfo::kDays];
    week[0] = {qMakePair(0, 86399)};
    week[6] = {qMakePair(0, 86399)};
    week[3] = {qMakePair(3600, 5400), qMakePair(72000, 86399)};
    QCOMPARE(QAlarmSchemeConflictDialog::DescribeWeek(week),
             QStringLiteral("Sun, Sat 00:00-24:00; Wed 01:00-01:30, 20:00-24:00"));
}

void tst_AlarmSchemeChecks::summary_data()
{
    // counts: copied schemes, targets, targets with deletions, not a source, the source itself,
    // sharing no type, types not shown.
    QTest::addColumn<QVector<int>>("counts");
    QTest::addColumn<QStringList>("unavailable");
    QTest::addColumn<QString>("text");
    // Lines whose counts are all zero are left out, so only the first sentence remains.
    QTest::newRow("copies only") << QVector<int>{24, 3, 0, 0, 0, 0, 0} << QStringList()
                                 << QStringLiteral("Copied 24 scheme(s) to 3 target(s).");
    // The skip reasons do not follow the order of the counts: unavailable devices come second and
    // the source itself comes last, without a number.
    QTest::newRow("deletions, types left out and every skip")
        << QVector<int>{10, 2, 2, 1, 1, 2, 5} << QStringList{"Old recorder", "Annex recorder"}
        << QStringLiteral("Copied 10 scheme(s) to 2 target(s).\n"
                          "2 target(s) had schemes deleted, as the source holds only default settings there.\n"
                          "5 event type(s) left out where a target does not show them.\n"
                          "Skipped: 1 not an event source, 2 device(s) unavailable (Old recorder, Annex recorder), "
                          "2 sharing no event type with the source, the source itself.");
    // Three names are written out and an ellipsis stands for the rest, while the number still
    // covers all five. The first line appears even when nothing was copied.
    QTest::newRow("many unavailable: a few named")
        << QVector<int>{0, 0, 0, 0, 0, 0, 0} << QStringList{"A", "B", "C", "D", "E"}
        << QStringLiteral("Copied 0 scheme(s) to 0 target(s).\nSkipped: 5 device(s) unavailable (A, B, C, \u2026).");
    QTest::newRow("nothing left to copy to")
        << QVector<int>{0, 0, 0, 0, 1, 0, 0} << QStringList()
        << QStringLiteral("Copied 0 scheme(s) to 0 target(s).\nSkipped: the source itself.");
}

void tst_AlarmSchemeChecks::summary()
{
    QFETCH(QVector<int>, counts);
    QFETCH(QStringList, unavailable);
    QFETCH(QString, text);
    // The positions must match the order given in summary_data(), and each row must supply all
    // seven values, as the vector is indexed without a size check.
    AlarmCopyToSummary summary;
    summary.iCopiedSchemes = counts[0];
    summary.iTargets = counts[1];
    summary.iTargetsWithDeletions = counts[2];
    summary.iSkippedNotSource = counts[3];
    summary.listSkippedUnavailable = unavailable;
    summary.iSkippedSource = counts[4];
    summary.iSkippedNoSharedType = counts[5];
    summary.iTypesNotShown = counts[6];
    QCOMPARE(summary.Text(), text);
}

// The heading test creates a dialog, so the main function generated here has to set up a
// QApplication before the tests run. The moc include that follows is needed because the Q_OBJECT
// class is defined in a source file.
QTEST_MAIN(tst_AlarmSchemeChecks)
#include "tst_AlarmSchemeChecks.moc"

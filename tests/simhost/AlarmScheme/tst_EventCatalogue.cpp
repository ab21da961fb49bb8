// The host's event catalogue: the event lists and how they nest, names and persistent renames,
// and the test for a scheme record that holds only defaults.

#include "AlarmScheme/AlarmInfo.h"
#include "AlarmScheme/AlarmSchemeCommon.h"
#include "simhost/AlarmScheme/EventCatalogue.h"
#include "simhost/AlarmScheme/EventType.h"
#include "simhost/AlarmScheme/SchemeDatabase.h"
#include "simhost/AlarmScheme/SchemeStoreInstance.h"
#include "simhost/PluginAPI/ManagerHub.h"
#include "Common/QCommon.h"
#include "ScopedTranslation.h"

#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using SimHost::EventCatalogue;
namespace EventType = SimHost::EventType;

// One change to a default record, for the table of IsAlarmInfoDefault.
struct RecordChange
{
    void (*apply)(AlarmInfo&);
};
Q_DECLARE_METATYPE(RecordChange)

namespace {

using ListFunction = QList<int> (*)();
struct NamedList
{
    const char* name;
    ListFunction list;
};

// The lists whose codes belong to no other list: each event type has one home.
const NamedList kDisjointLists[] = {
    {"ChannelAlarm", &AlarmSchemeCommon::ChannelAlarm},
    {"IVSAlarm", &AlarmSchemeCommon::IVSAlarm},
    {"AlarmTPCEvent", &AlarmSchemeCommon::AlarmTPCEvent},
    {"DeviceError", &AlarmSchemeCommon::DeviceError},
    {"AlarmHostEvent", &AlarmSchemeCommon::AlarmHostEvent},
    {"DefenceEvent", &AlarmSchemeCommon::DefenceEvent},
    {"ACSAlarmEvent", &AlarmSchemeCommon::ACSAlarmEvent},
    {"ACSDeveceError", &AlarmSchemeCommon::ACSDeveceError},
    {"ACSAbnormalEvent", &AlarmSchemeCommon::ACSAbnormalEvent},
    {"ACSNormalEventEx", &AlarmSchemeCommon::ACSNormalEventEx},
    {"ACSOpenDoorEvent", &AlarmSchemeCommon::ACSOpenDoorEvent},
    {"VTOAlarmEvent", &AlarmSchemeCommon::VTOAlarmEvent},
    {"VTHAlarmEvent", &AlarmSchemeCommon::VTHAlarmEvent},
    {"VILLAAlarmEvent", &AlarmSchemeCommon::VILLAAlarmEvent},
    {"SmartLockAlarmEvent", &AlarmSchemeCommon::SmartLockAlarmEvent},
    {"SmartLockDeveceError", &AlarmSchemeCommon::SmartLockDeveceError},
    {"SmartLockAbnormalEvent", &AlarmSchemeCommon::SmartLockAbnormalEvent},
    {"SmartLockNormalEvent", &AlarmSchemeCommon::SmartLockNormalEvent},
};

// The lists of the sources that raise only part of a whole list.
const NamedList kPartLists[] = {
    {"ChannelAlarmNVR", &AlarmSchemeCommon::ChannelAlarmNVR},
    {"ChannelAlarmIPC", &AlarmSchemeCommon::ChannelAlarmIPC},
    {"DeviceErrorNVR", &AlarmSchemeCommon::DeviceErrorNVR},
    {"DeviceErrorIPC", &AlarmSchemeCommon::DeviceErrorIPC},
};

} // namespace

class tst_EventCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listIsWellFormed_data();
    void listIsWellFormed();
    void eachCodeHasOneList();
    void partListLiesInItsWholeList_data();
    void partListLiesInItsWholeList();
    void doorOpeningEventAndItsCopies();
    void everyEventHasItsOwnName_data();
    void everyEventHasItsOwnName();

    void names_data();
    void names();
    void rename_data();
    void rename();
    void renameRefusedByTheStore();
    void renamesWrittenThroughAnotherStoreObject();

    void defaultRecord_data();
    void defaultRecord();
    void missingRecordCountsAsDefault();

private:
    void InstallStore();

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_EventCatalogue::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_EventCatalogue::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    InstallStore();
}

void tst_EventCatalogue::cleanup()
{
    SimHost::InstallSchemeStore({});
    m_dir.reset();
}

// A new store object on this test's file, as the host installs one at start-up.
void tst_EventCatalogue::InstallStore()
{
    SimHost::InstallSchemeStore(
        QSharedPointer<SimHost::SchemeDatabase>::create(m_dir->filePath(QStringLiteral("schemes.sqlite"))));
}

void tst_EventCatalogue::listIsWellFormed_data()
{
    QTest::addColumn<QList<int>>("list");
    for (const NamedList& list : kDisjointLists)
        QTest::newRow(list.name) << list.list();
    for (const NamedList& list : kPartLists)
        QTest::newRow(list.name) << list.list();
}

// A duplicate would make a list add the same row twice; an unnamed code shows as "Event <code>";
// the alarm input's event belongs to the inputs, not to a list of the source's own events.
void tst_EventCatalogue::listIsWellFormed()
{
    QFETCH(QList<int>, list);
    QVERIFY(!list.isEmpty());
    QSet<int> seen;
    for (int type : list) {
        QVERIFY2(!seen.contains(type), qPrintable(QStringLiteral("%1 listed twice").arg(type)));
        seen.insert(type);
        QVERIFY2(EventCatalogue::IsKnown(type), qPrintable(QStringLiteral("%1 has no name").arg(type)));
        QVERIFY(type != EventType::AlarmInput);
    }
}

void tst_EventCatalogue::eachCodeHasOneList()
{
    QHash<int, QString> home;
    for (const NamedList& list : kDisjointLists) {
        for (int type : list.list()) {
            QVERIFY2(!home.contains(type), qPrintable(QStringLiteral("%1 is in %2 and %3")
                                                          .arg(type)
                                                          .arg(home.value(type), list.name)));
            home.insert(type, QString::fromLatin1(list.name));
        }
    }
    // Every event the catalogue knows is offered somewhere; the inputs' event by the inputs.
    for (int type : EventCatalogue::KnownTypes()) {
        if (type != EventType::AlarmInput)
            QVERIFY2(home.contains(type), qPrintable(QStringLiteral("%1 is in no list").arg(type)));
    }
}

void tst_EventCatalogue::partListLiesInItsWholeList_data()
{
    QTest::addColumn<QList<int>>("part");
    QTest::addColumn<QList<int>>("whole");
    QTest::newRow("NVR channel events") << AlarmSchemeCommon::ChannelAlarmNVR() << AlarmSchemeCommon::ChannelAlarm();
    QTest::newRow("IPC channel events") << AlarmSchemeCommon::ChannelAlarmIPC() << AlarmSchemeCommon::ChannelAlarm();
    QTest::newRow("NVR device errors") << AlarmSchemeCommon::DeviceErrorNVR() << AlarmSchemeCommon::DeviceError();
    QTest::newRow("IPC device errors") << AlarmSchemeCommon::DeviceErrorIPC() << AlarmSchemeCommon::DeviceError();
}

// The editor shows a part list's rows by walking the whole list: a code outside it never shows.
void tst_EventCatalogue::partListLiesInItsWholeList()
{
    QFETCH(QList<int>, part);
    QFETCH(QList<int>, whole);
    for (int type : part)
        QVERIFY2(whole.contains(type), qPrintable(QStringLiteral("%1 is missing").arg(type)));
}

// The door-opening event is edited among the normal events, and its scheme is copied under each
// way of opening a door; those must not include the event itself or any other listed event,
// whose own scheme the copy would overwrite.
void tst_EventCatalogue::doorOpeningEventAndItsCopies()
{
    QVERIFY(AlarmSchemeCommon::ACSNormalEventEx().contains(198));
    const QList<int> copies = AlarmSchemeCommon::ACSOpenDoorEvent();
    QVERIFY(!copies.isEmpty());
    QVERIFY(!copies.contains(198));
    const QList<int> copiedTogether = AlarmSchemeCommon::ACSAlarmEvent() + AlarmSchemeCommon::ACSAbnormalEvent()
        + AlarmSchemeCommon::ACSNormalEventEx();
    for (int type : copies)
        QVERIFY2(!copiedTogether.contains(type), qPrintable(QString::number(type)));
}

// The event lists merge rows of equal text, so two events with one name would share a row.
void tst_EventCatalogue::everyEventHasItsOwnName_data()
{
    QTest::addColumn<QString>("catalogue");

    QTest::newRow("English") << "";
    QTest::newRow("Chinese") << "simhost_zh_CN";
}

// In every language: the event lists merge rows of equal text.
void tst_EventCatalogue::everyEventHasItsOwnName()
{
    QFETCH(QString, catalogue);
    std::unique_ptr<TestSupport::ScopedTranslation> translation;
    if (!catalogue.isEmpty()) {
        translation = std::make_unique<TestSupport::ScopedTranslation>(catalogue);
        QVERIFY2(translation->IsLoaded(), qPrintable(translation->File()));
    }

    QHash<QString, int> owner;
    for (int type : EventCatalogue::KnownTypes()) {
        const QString name = AlarmSchemeCommon::GetAlarmNameByType(type, true, 0);
        QVERIFY(!name.isEmpty());
        QVERIFY2(!owner.contains(name), qPrintable(QStringLiteral("\"%1\" names %2 and %3")
                                                       .arg(name)
                                                       .arg(owner.value(name))
                                                       .arg(type)));
        owner.insert(name, type);
    }
}

void tst_EventCatalogue::names_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("motion detection") << 1 << "Motion Detection";
    QTest::newRow("alarm input") << 2 << "Alarm Input";
    QTest::newRow("door open") << 198 << "Door Open";
    QTest::newRow("door opened by card") << int(EventType::DoorOpenedByCard) << "Door Opened by Card";
    QTest::newRow("smart lock low battery") << int(EventType::SmartLockLowBattery) << "Smart Lock Low Battery";
    QTest::newRow("unknown code") << 1234 << "Event 1234";
    QTest::newRow("no event type") << -1 << "Event -1";
}

void tst_EventCatalogue::names()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(AlarmSchemeCommon::GetAlarmNameByType(type, true, 0), name);
    QCOMPARE(QCommon::GetAlarmNameByType(type, 0), name);
}

void tst_EventCatalogue::rename_data()
{
    QTest::addColumn<int>("earlierType");
    QTest::addColumn<QString>("earlierName");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("nameAfter");

    const int motion = EventType::MotionDetection;
    const int videoLoss = EventType::VideoLoss;
    const QString none;
    QTest::newRow("new name") << motion << none << motion << "Movement" << 0 << "Movement";
    QTest::newRow("second rename") << motion << "Movement" << motion << "Motion" << 0 << "Motion";
    QTest::newRow("case of its own name") << motion << none << motion << "motion detection" << 0
                                          << "motion detection";
    QTest::newRow("its built-in name") << motion << none << motion << "Motion Detection" << -2
                                       << "Motion Detection";
    QTest::newRow("its current rename") << motion << "Movement" << motion << "Movement" << -2 << "Movement";
    QTest::newRow("back to its built-in name") << motion << "Movement" << motion << "Motion Detection" << 0
                                               << "Motion Detection";
    QTest::newRow("built-in name of another") << motion << none << motion << "Video Loss" << -1
                                              << "Motion Detection";
    QTest::newRow("rename of another") << videoLoss << "Movement" << motion << "Movement" << -1
                                       << "Motion Detection";
    QTest::newRow("built-in name that another gave up") << videoLoss << "Signal Lost" << motion << "Video Loss"
                                                        << 0 << "Video Loss";
    QTest::newRow("empty name") << motion << none << motion << "" << 1 << "Motion Detection";
    QTest::newRow("blank name") << motion << none << motion << "   " << 1 << "Motion Detection";
    QTest::newRow("unknown type") << motion << none << 4321 << "Anything" << 1 << "Event 4321";
}

// Each row renames once after an optional earlier rename; the outcome must also be what a new
// store object on the same file shows, so nothing is kept that was refused, or lost that was taken.
void tst_EventCatalogue::rename()
{
    QFETCH(int, earlierType);
    QFETCH(QString, earlierName);
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(int, result);
    QFETCH(QString, nameAfter);

    if (!earlierName.isEmpty())
        QCOMPARE(QCommon::ModifyAlarmName(earlierType, earlierName), 0);
    const QString earlierTypeName = QCommon::GetAlarmNameByType(earlierType, 0);

    QCOMPARE(QCommon::ModifyAlarmName(type, name), result);
    QCOMPARE(QCommon::GetAlarmNameByType(type, 0), nameAfter);
    QCOMPARE(AlarmSchemeCommon::GetAlarmNameByType(type, true, 0), nameAfter);

    InstallStore();
    QCOMPARE(QCommon::GetAlarmNameByType(type, 0), nameAfter);
    if (earlierType != type)
        QCOMPARE(QCommon::GetAlarmNameByType(earlierType, 0), earlierTypeName);
}

void tst_EventCatalogue::renameRefusedByTheStore()
{
    const QString path = m_dir->filePath(QStringLiteral("not-a-store.sqlite"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("operator notes, not a scheme store\n");
    file.close();
    auto store = QSharedPointer<SimHost::SchemeDatabase>::create(path);
    QVERIFY(!store->IsWritable());
    SimHost::InstallSchemeStore(store);

    QCOMPARE(QCommon::GetAlarmNameByType(EventType::VideoLoss, 0), QStringLiteral("Video Loss"));
    QCOMPARE(QCommon::ModifyAlarmName(EventType::VideoLoss, QStringLiteral("Signal Lost")), 1);
    QCOMPARE(QCommon::GetAlarmNameByType(EventType::VideoLoss, 0), QStringLiteral("Video Loss"));
}

// Another store object on the same file (another client on the same data) writes a rename that
// the catalogue has not read: the store still keeps names unique, and the catalogue shows the
// name once it reads again.
void tst_EventCatalogue::renamesWrittenThroughAnotherStoreObject()
{
    SimHost::SchemeDatabase other(m_dir->filePath(QStringLiteral("schemes.sqlite")));
    QCOMPARE(QCommon::GetAlarmNameByType(EventType::VideoLoss, 0), QStringLiteral("Video Loss"));
    QCOMPARE(other.StoreAlarmName(EventType::VideoLoss, QStringLiteral("Signal Lost")),
             SimHost::SchemeDatabase::Renamed);

    QCOMPARE(QCommon::ModifyAlarmName(EventType::MotionDetection, QStringLiteral("Signal Lost")), -1);
    QCOMPARE(QCommon::GetAlarmNameByType(EventType::VideoLoss, 0), QStringLiteral("Signal Lost"));

    QCOMPARE(other.StoreAlarmName(EventType::VideoTampering, QStringLiteral("Camera Covered")),
             SimHost::SchemeDatabase::Renamed);
    EventCatalogue::Reload();
    QCOMPARE(QCommon::GetAlarmNameByType(EventType::VideoTampering, 0), QStringLiteral("Camera Covered"));
}

void tst_EventCatalogue::defaultRecord_data()
{
    QTest::addColumn<RecordChange>("change");
    QTest::addColumn<bool>("isDefault");

    QTest::newRow("default record") << RecordChange{[](AlarmInfo&) {}} << true;
    QTest::newRow("defaults set again") << RecordChange{[](AlarmInfo& r) {
        r.bEnable = true;
        r.bEnable = false;
        r.videoLink = VideoLinkInfo();
        r.defenceTime[3] = {qMakePair(0, 86399)};
    }} << true;
    QTest::newRow("armed") << RecordChange{[](AlarmInfo& r) { r.bEnable = true; }} << false;
    QTest::newRow("pictures not attached") << RecordChange{[](AlarmInfo& r) { r.bAttachPic = false; }} << false;
    QTest::newRow("alarm sound") << RecordChange{[](AlarmInfo& r) { r.notify.bAlarmSound = true; }} << false;
    QTest::newRow("e-map twinkle") << RecordChange{[](AlarmInfo& r) { r.notify.bEmapTwinkle = true; }} << false;
    QTest::newRow("mail") << RecordChange{[](AlarmInfo& r) { r.notify.bSendMail = true; }} << false;
    QTest::newRow("details pop-up") << RecordChange{[](AlarmInfo& r) { r.notify.bDetailsPopup = true; }} << false;
    QTest::newRow("save recording") << RecordChange{[](AlarmInfo& r) { r.notify.bSaveRecord = true; }} << false;
    QTest::newRow("pop-up stream") << RecordChange{[](AlarmInfo& r) { r.notify.iStreamType = 1; }} << false;
    QTest::newRow("recording length") << RecordChange{[](AlarmInfo& r) { r.notify.iLastTime = 60; }} << false;
    // The video linkage page gives a scheme without a layout the host's default one: still
    // untouched, so a copy of it deletes the targets' schemes instead of copying.
    QTest::newRow("the host's default layout") << RecordChange{[](AlarmInfo& r) {
        r.videoLink.splitInfo = SimHost::ManagerHub().GetVideoWndDefaults()->defaultSplit;
    }} << true;
    QTest::newRow("the default layout, first window wider") << RecordChange{[](AlarmInfo& r) {
        r.videoLink.splitInfo = SimHost::ManagerHub().GetVideoWndDefaults()->defaultSplit;
        r.videoLink.splitInfo.wnd[0].iColSpan = 2;
    }} << false;
    QTest::newRow("the default layout with a TV wall link") << RecordChange{[](AlarmInfo& r) {
        r.videoLink.splitInfo = SimHost::ManagerHub().GetVideoWndDefaults()->defaultSplit;
        r.videoLink.bLinkTVWall = true;
    }} << false;
    QTest::newRow("split window count") << RecordChange{[](AlarmInfo& r) { r.videoLink.splitInfo.iWndNum = 9; }}
                                        << false;
    QTest::newRow("split layout first byte") << RecordChange{[](AlarmInfo& r) {
        reinterpret_cast<unsigned char*>(&r.videoLink.splitInfo)[0] = 3;
    }} << false;
    QTest::newRow("split layout last byte") << RecordChange{[](AlarmInfo& r) {
        reinterpret_cast<unsigned char*>(&r.videoLink.splitInfo)[sizeof(tagSplitInfo) - 1] = 0x80;
    }} << false;
    QTest::newRow("TV wall link") << RecordChange{[](AlarmInfo& r) { r.videoLink.bLinkTVWall = true; }} << false;
    QTest::newRow("TV wall time") << RecordChange{[](AlarmInfo& r) { r.videoLink.iLinkTime = 31; }} << false;
    QTest::newRow("window binding") << RecordChange{[](AlarmInfo& r) {
        r.videoLink.mapBind.insert(0, VideoBindInfo{QStringLiteral("7$1$0$1"), -1, 2, true, false, 20});
    }} << false;
    QTest::newRow("alarm output") << RecordChange{[](AlarmInfo& r) {
        r.alarmOut.append(AlarmOutInfo{QStringLiteral("9$3$0$0"), true, 20});
    }} << false;
    QTest::newRow("door") << RecordChange{[](AlarmInfo& r) {
        r.doorLink.push_back(DoorLinkInfo{QStringLiteral("6001"), false});
    }} << false;
    QTest::newRow("Sunday disarmed") << RecordChange{[](AlarmInfo& r) { r.defenceTime[0].clear(); }} << false;
    QTest::newRow("Saturday shortened") << RecordChange{[](AlarmInfo& r) {
        r.defenceTime[6] = {qMakePair(0, 86398)};
    }} << false;
    QTest::newRow("Wednesday in two periods") << RecordChange{[](AlarmInfo& r) {
        r.defenceTime[3] = {qMakePair(0, 3600), qMakePair(7200, 86399)};
    }} << false;
}

// Copy-to deletes the targets' schemes when the source's is default: a field that this test
// misses would make a configured scheme count as default and be deleted on every target.
void tst_EventCatalogue::defaultRecord()
{
    QFETCH(RecordChange, change);
    QFETCH(bool, isDefault);
    AlarmInfo record;
    change.apply(record);
    QCOMPARE(AlarmSchemeCommon::IsAlarmInfoDefault(&record), isDefault);
}

void tst_EventCatalogue::missingRecordCountsAsDefault()
{
    QVERIFY(AlarmSchemeCommon::IsAlarmInfoDefault(nullptr));
}

QTEST_GUILESS_MAIN(tst_EventCatalogue)
#include "tst_EventCatalogue.moc"

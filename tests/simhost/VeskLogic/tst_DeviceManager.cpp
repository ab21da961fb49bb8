/*
 * Tests the simulated host's device manager, and the logic thread, manager hub, runtime and
 * settings around it, through the interfaces a plug-in calls. A manager built from one fixture
 * site is created before each run and checked afterwards for objects nobody released, so a test
 * has to pair what it obtains with Release. The threading tests register observers with the
 * manager, post work to a HostLogicThread and read the recorded calls once they have arrived or
 * Stop has returned. The later tests work on the process-wide HostRuntime, whose state carries
 * over from test to test, so those that depend on its site or settings put them in place first.
 */
#include "SiteFixtureBuilders.h"
#include "simhost/PluginAPI/ManagerHub.h"
#include "simhost/Runtime/HostRuntime.h"
#include "simhost/Site/SiteGenerator.h"
#include "simhost/Site/SiteModel.h"
#include "simhost/VeskLogic/HostLogicThread.h"
#include "simhost/VeskLogic/SiteDeviceObject.h"
#include "simhost/VeskLogic/SiteAlarmManager.h"
#include "simhost/VeskLogic/SiteDeviceManager.h"

#include "SystemCommon/DoorReaderInfo.h"
#include "SystemCommon/QSystem.h"
#include "SystemCommon/RightManagerAnalyse.h"
#include "SystemCommon/UserExperienceCtrl.h"
#include "SystemCommon/VideoWndDefaults.h"
#include "VeskLogic/ChannelInfo.h"
#include "VeskLogic/DeviceInfo.h"
#include "VeskLogic/EmapInfo.h"
#include "VeskLogic/IChannel.h"
#include "VeskLogic/IDeviceIPC.h"
#include "VeskLogic/IDeviceVTO.h"
#include "VeskLogic/IVeskLogicObserver.h"
#include "VeskLogic/LogicNotifyRecord.h"

#include <QSemaphore>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

using SimHost::HostLogicThread;
using SimHost::HostRuntime;
using SimHost::ManagerHub;
using SimHost::SiteDeviceManager;
using SimHost::SiteModel;
using TestSupport::Channel;
using TestSupport::Device;
using TestSupport::Require;
using VeskLogic::IChannel;
using VeskLogic::IDevice;
using VeskLogic::IDeviceIPC;
using VeskLogic::IDeviceVTO;

namespace {

// Held as int so that a row streams exactly the type its addColumn<int> column declares; Qt Test
// rejects a row value of another type.
constexpr int kVideo = SiteModel::VideoChannel;
constexpr int kAlarmIn = SiteModel::AlarmInput;
constexpr int kDoor = SiteModel::DoorChannel;

// A few devices of the kinds the plug-in tells apart, with channels of several kinds sharing
// indexes, off-line and unavailable states, and doors with and without reader rights.
SiteModel FixtureSite()
{
    // Device takes id, name and type; Channel takes id, device id, kind, index, name and, last,
    // whether it is on line. A channel's id begins with its device's id, so 42 sits on device 4.
    // The tests spell out these ids, counts and names, so a change here has to be carried into
    // their expected values.
    SiteModel site;
    SiteModel::Device camera = Device(1, QStringLiteral("Yard camera"), 1);
    camera.modelName = QStringLiteral("CB-1");
    camera.streamCount = 2;
    Require(site.addDevice(camera));
    SiteModel::Device recorder = Device(2, QStringLiteral("Lobby recorder"), 2);
    recorder.modelName = QStringLiteral("SR-16");
    recorder.multiPlay = true;
    Require(site.addDevice(recorder));
    SiteModel::Device villa = Device(3, QStringLiteral("Gate station"), 10);
    villa.vtoKind = 1;
    Require(site.addDevice(villa));
    Require(site.addDevice(Device(4, QStringLiteral("Entrance controller"), 13)));
    SiteModel::Device offline = Device(5, QStringLiteral("Cellar recorder"), 2);
    // On-line and available are separate flags. This device is off line, which also takes its
    // on-line channel down; device 6 below is on line but not available, which leaves its channel
    // on line.
    offline.online = false;
    Require(site.addDevice(offline));
    SiteModel::Device unavailable = Device(6, QStringLiteral("Spare recorder"), 2);
    unavailable.available = false;
    Require(site.addDevice(unavailable));
    // Gets no channels below, so that an empty but successful channel list can be told from the
    // failure for an unknown device.
    SiteModel::Device block = Device(7, QStringLiteral("Block station"), 10);
    block.vtoKind = 2;
    Require(site.addDevice(block));

    Require(site.addChannel(Channel(11, 1, kVideo, 0, QStringLiteral("Yard"))));
    Require(site.addChannel(Channel(21, 2, kVideo, 0, QStringLiteral("Lobby"))));
    // On device 2 the two kinds disagree at both indexes: at 0 the video channel is on line and
    // the alarm input off line, at 1 it is the other way round. This shows which kind decides when
    // only an index is given.
    Require(site.addChannel(Channel(22, 2, kVideo, 1, QStringLiteral("Stairs"), false)));
    Require(site.addChannel(Channel(23, 2, kAlarmIn, 0, QStringLiteral("Panic button"), false)));
    Require(site.addChannel(Channel(24, 2, kAlarmIn, 1, QStringLiteral("Window"))));
    Require(site.addChannel(Channel(31, 3, kVideo, 0, QStringLiteral("Gate camera"))));
    Require(site.addChannel(Channel(41, 4, kDoor, 0, QStringLiteral("Main door"))));
    // Lacks only the reader right, while the back door lacks only the readers, so each of the two
    // flags in the door reader record can be traced to its own cause.
    SiteModel::Channel sideDoor = Channel(42, 4, kDoor, 1, QStringLiteral("Side door"), false);
    sideDoor.readerRight = false;
    Require(site.addChannel(sideDoor));
    // Shares index 1 with the off-line side door, on a device without video channels. Its id also
    // lies between the door ids, so ordering by kind gives another result than ordering by id.
    Require(site.addChannel(Channel(43, 4, kAlarmIn, 1, QStringLiteral("Door sensor"))));
    SiteModel::Channel backDoor = Channel(44, 4, kDoor, 2, QStringLiteral("Back door"));
    backDoor.hasReader = false;
    Require(site.addChannel(backDoor));
    Require(site.addChannel(Channel(51, 5, kVideo, 0, QStringLiteral("Cellar"))));
    Require(site.addChannel(Channel(61, 6, kVideo, 0, QStringLiteral("Spare"))));

    Require(site.addEmap({1, QStringLiteral("Ground floor plan"), 0}));
    Require(site.addEmap({2, QStringLiteral("\u00DCbersicht \u603B\u56FE"), 0}));

    SiteModel::Settings settings;
    settings.language = QStringLiteral("de");
    settings.clientMode = 4;
    settings.tvWallSolutions = {3};
    settings.allRights = false;
    settings.menuRights = {0x8000};
    settings.smtpEnabled = true;
    settings.mailEntries = QStringList{QStringLiteral("security@example.org")};
    site.setSettings(settings);
    return site;
}

// int64_t and qint64 can be different types of the same width, long and long long on 64-bit Linux,
// and QCOMPARE wants one type on both sides. The elements are converted one by one, in their
// order.
QVector<qint64> ToVector(const std::vector<int64_t>& ids)
{
    return QVector<qint64>(ids.cbegin(), ids.cend());
}

// A std::set iterates in ascending order, so the expected vectors for a set have to be written
// sorted.
QVector<qint64> ToVector(const std::set<int64_t>& ids)
{
    return QVector<qint64>(ids.cbegin(), ids.cend());
}

// The name field up to its terminator; the whole field when there is none.
QByteArray NameField(const ChannelInfo& info)
{
    // The length is capped at the field size, so a missing terminator never leads to a read past
    // the array. Such a field comes back at its full size, which channelNameFitsField uses to
    // detect it.
    return QByteArray(info.szName, int(qstrnlen(info.szName, sizeof(info.szName))));
}

// Records every callback with the thread it came from and the device's type as the manager
// reports it during the callback. Thread-safe: callbacks come from the host's thread.
class RecordingObserver final : public VeskLogic::IVeskLogicObserver
{
public:
    enum Operation { Notify, Update };
    struct Call
    {
        Operation operation;
        int code;
        qint64 deviceId;
        QThread* thread;
        int typeDuringCallback;
    };

    // The manager is only borrowed and is queried from every callback, so it must live as long as
    // callbacks can arrive.
    explicit RecordingObserver(SiteDeviceManager* manager) : m_manager(manager) {}

    int OnLogicNotify(const tagLogicNotifyRecord* record) override
    {
        return Record(Notify, record);
    }
    int OnLogicUpdate(const tagLogicNotifyRecord* record) override
    {
        return Record(Update, record);
    }

    int Count() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls.size();
    }
    QVector<Call> Calls() const
    {
        // Hands out a copy, so the caller can walk the calls without the lock while the host's
        // thread appends more.
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }
    QVector<qint64> Devices() const
    {
        // Leaves the locking to Calls(). Taking m_mutex here as well would deadlock, because a
        // QMutex is not recursive by default.
        QVector<qint64> devices;
        for (const Call& call : Calls())
            devices.append(call.deviceId);
        return devices;
    }

private:
    int Record(Operation operation, const tagLogicNotifyRecord* record)
    {
        // Querying from the callback also shows that no data lock is held around it.
        const int type = m_manager->GetDeviceType(record->llDevId);
        // Locked only after the manager has answered, so this mutex is not held during a call into
        // the manager. That keeps a test thread calling Count() from ever waiting on the manager
        // through it.
        QMutexLocker lock(&m_mutex);
        // The entry is complete when it becomes visible, so a test that has seen Count() reach 1
        // can read the whole call at once.
        m_calls.append({operation, record->iCode, record->llDevId, QThread::currentThread(), type});
        return 0;
    }

    SiteDeviceManager* m_manager;
    mutable QMutex m_mutex;
    QVector<Call> m_calls;
};

// Holds the host's thread inside its callback until released, or until a grace period ends,
// and notes whether RemoveObserver had already returned in another thread by then.
class BlockingObserver final : public VeskLogic::IVeskLogicObserver
{
public:
    int OnLogicNotify(const tagLogicNotifyRecord*) override
    {
        // Tells the test that the host's thread is now inside the callback; removing the observer
        // earlier would not exercise the wait.
        entered = true;
        // Waits at most 300 ms. The result is ignored because both outcomes go on: either the
        // remover released the semaphore, or it is itself waiting for this callback and the time
        // runs out.
        proceed.tryAcquire(1, 300);
        // Read before finished is set, so the value describes the time when the callback was still
        // running.
        removedDuringCallback = removerReturned.load();
        finished = true;
        return 0;
    }
    int OnLogicUpdate(const tagLogicNotifyRecord*) override { return 0; }

    // Written and read by the host's thread, the remover thread and the test's thread without a
    // common lock, hence atomics.
    std::atomic<bool> entered{false};
    std::atomic<bool> finished{false};
    std::atomic<bool> removerReturned{false};
    std::atomic<bool> removedDuringCallback{false};
    QSemaphore proceed;
};

} // namespace

class tst_DeviceManager : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these two by name and runs them around every test function, and around each
    // data row as well. It also pairs a test with its rows by the _data suffix, so renaming one of
    // a pair separates them.
    void init();
    void cleanup();

    void deviceQueries_data();
    void deviceQueries();
    void channelCounts_data();
    void channelCounts();
    void channelInfo_data();
    void channelInfo();
    void channelNameFitsField_data();
    void channelNameFitsField();
    void listsFollowSiteOrder();
    void emapInfo();
    void unknownIdsFailAndLeaveRecords();
    void isDeviceChannelOnLine_data();
    void isDeviceChannelOnLine();

    void deviceObjects_data();
    void deviceObjects();
    void channelObjects_data();
    void channelObjects();
    void releaseBalance();
    void objectOutlivesRemoval();
    void removedDeviceDisappears();

    void observersCalledOnLogicThread_data();
    void observersCalledOnLogicThread();
    void removeObserverStopsCallbacks();
    void removeObserverWaitsForRunningCallback();
    void stopRunsPostedWorkThenRefuses();
    void removalWhileReading();

    void hubGetters();
    void defaultHubHandsOutRuntimeManagers();

    void runtimeLogicThreadWorksOnRuntimeManager();
    void doorReaders_data();
    void doorReaders();
    void solutionSwitch();
    void systemObject();
    void menuRights_data();
    void menuRights();

private:
    // Replaced in init(), so removals made by one test or row do not reach the next.
    std::unique_ptr<SiteDeviceManager> m_manager;
};

void tst_DeviceManager::init()
{
    m_manager = std::make_unique<SiteDeviceManager>(FixtureSite());
}

void tst_DeviceManager::cleanup()
{
    // Every object a test obtained must have been released again.
    QCOMPARE(m_manager->OutstandingObjects(), 0);
    // The check above leaves the function when it fails, so this line is skipped then; the next
    // init() replaces the manager in that case.
    m_manager.reset();
}

void tst_DeviceManager::deviceQueries_data()
{
    QTest::addColumn<qint64>("deviceId");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVector<qint64>>("channelIds");  // ascending, as DeviceInfo holds them

    QTest::newRow("camera") << qint64(1) << 1 << true << "Yard camera" << QVector<qint64>{11};
    QTest::newRow("recorder") << qint64(2) << 2 << true << "Lobby recorder"
                              << QVector<qint64>{21, 22, 23, 24};
    // Sorted by id because DeviceInfo keeps a set. GetChannelIds lists the same device as 43, 41,
    // 42, 44.
    QTest::newRow("access controller") << qint64(4) << 13 << true << "Entrance controller"
                                       << QVector<qint64>{41, 42, 43, 44};
    // Being off line and being unavailable both make IsDeviceAvailable false, although the fixture
    // sets a different flag for each.
    QTest::newRow("off line") << qint64(5) << 2 << false << "Cellar recorder"
                              << QVector<qint64>{51};
    QTest::newRow("not available") << qint64(6) << 2 << false << "Spare recorder"
                                   << QVector<qint64>{61};
    QTest::newRow("no channels") << qint64(7) << 10 << true << "Block station"
                                 << QVector<qint64>{};
}

void tst_DeviceManager::deviceQueries()
{
    QFETCH(qint64, deviceId);
    QFETCH(int, type);
    QFETCH(bool, available);
    QFETCH(QString, name);
    QFETCH(QVector<qint64>, channelIds);

    QCOMPARE(m_manager->GetDeviceType(deviceId), type);
    QCOMPARE(m_manager->IsDeviceAvailable(deviceId), available);

    DeviceInfo info;
    // Leftovers from an earlier use must be replaced, not added to: id 999 would otherwise still
    // be in the set next to the device's own channels.
    info.strName = "stale";
    info.setChannelIds = {999};
    QCOMPARE(m_manager->GetDeviceInfo(deviceId, info), 0);
    QCOMPARE(QString::fromStdString(info.strName), name);
    QCOMPARE(ToVector(info.setChannelIds), channelIds);
}

void tst_DeviceManager::channelCounts_data()
{
    QTest::addColumn<qint64>("deviceId");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");

    QTest::newRow("one video channel") << qint64(1) << kVideo << 1;
    QTest::newRow("video, off-line one included") << qint64(2) << kVideo << 2;
    QTest::newRow("alarm inputs") << qint64(2) << kAlarmIn << 2;
    QTest::newRow("doors") << qint64(4) << kDoor << 3;
    // Device 4 exists but has only doors and an alarm input, so the count is a true 0. An unknown
    // device gives 0 as well, so the count alone does not tell the two apart.
    QTest::newRow("kind the device lacks") << qint64(4) << kVideo << 0;
}

void tst_DeviceManager::channelCounts()
{
    QFETCH(qint64, deviceId);
    QFETCH(int, kind);
    QFETCH(int, count);

    // The manager and the device object each answer the same question, and the two must not drift
    // apart.
    QCOMPARE(m_manager->GetChannelCount(deviceId, kind), count);
    IDevice* device = m_manager->GetDevice(deviceId);
    QVERIFY(device);
    // Kept in a variable so that the object can be released before the comparison, which leaves
    // the function when it fails.
    const int objectCount = device->GetChannelCount(kind);
    device->Release();
    QCOMPARE(objectCount, count);
}

void tst_DeviceManager::channelInfo_data()
{
    QTest::addColumn<qint64>("channelId");
    QTest::addColumn<qint64>("deviceId");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("video") << qint64(11) << qint64(1) << 0 << kVideo << QByteArray("Yard");
    QTest::newRow("second video") << qint64(22) << qint64(2) << 1 << kVideo
                                  << QByteArray("Stairs");
    QTest::newRow("alarm input") << qint64(23) << qint64(2) << 0 << kAlarmIn
                                 << QByteArray("Panic button");
    QTest::newRow("door") << qint64(44) << qint64(4) << 2 << kDoor << QByteArray("Back door");
}

void tst_DeviceManager::channelInfo()
{
    QFETCH(qint64, channelId);
    QFETCH(qint64, deviceId);
    QFETCH(int, index);
    QFETCH(int, kind);
    QFETCH(QByteArray, name);

    ChannelInfo info;
    // Bytes that are the host's and the caller's flag must come back as they went in.
    std::memset(info.hostData0, 0xAB, sizeof(info.hostData0));
    // A different pattern from the first block, so that one block copied over the other would show
    // too.
    std::memset(info.hostData1, 0xCD, sizeof(info.hostData1));
    QCOMPARE(m_manager->GetChannelInfo(channelId, &info), 0);

    // The casts give both sides the same type, as QCOMPARE needs; the field types of the record
    // need not match the column types.
    QCOMPARE(qint64(info.llChannelId), channelId);
    QCOMPARE(qint64(info.llDevId), deviceId);
    QCOMPARE(NameField(info), name);
    // The index counts within the kind: the alarm input with id 23 has index 0 although video
    // channel 21 of the same device has index 0 too.
    QCOMPARE(info.iIndex, index);
    QCOMPARE(info.iKind, kind);
    QCOMPARE(int(info.uCallerFlag), 1);
    // Every byte is checked, and converted to int because QCOMPARE does not take a uint8_t against
    // an int literal.
    for (uint8_t byte : info.hostData0)
        QCOMPARE(int(byte), 0xAB);
    for (uint8_t byte : info.hostData1)
        QCOMPARE(int(byte), 0xCD);
}

void tst_DeviceManager::channelNameFitsField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");

    const QString ae = QStringLiteral("\u00E4");        // 2 bytes in UTF-8
    const QString euro = QStringLiteral("\u20AC");      // 3 bytes
    // In a QString this is two UTF-16 units, so counting QChars would give a wrong byte length for
    // it: 63 repeats are 126 units but 252 bytes.
    const QString smile = QString::fromUcs4(U"\U0001F600");  // 4 bytes, a surrogate pair
    QTest::newRow("short") << "Lobby" << "Lobby";
    // The field keeps one byte for the terminator, so 255 bytes of text are the most that fit.
    QTest::newRow("255 bytes fit exactly") << QString(255, 'a') << QString(255, 'a');
    QTest::newRow("256 bytes lose one") << QString(256, 'a') << QString(255, 'a');
    // 127 characters take 254 bytes. The one byte left would hold only half of the next character,
    // so the name has to end at 254.
    QTest::newRow("2-byte characters stop at 254") << ae.repeated(200) << ae.repeated(127);
    // The leading "a" shifts the boundary: 1 + 127 * 2 = 255, so the same 127 characters now fill
    // the field exactly.
    QTest::newRow("2-byte characters after one ASCII fill 255")
        << "a" + ae.repeated(200) << "a" + ae.repeated(127);
    // 85 * 3 = 255, so the cut falls exactly between two characters.
    QTest::newRow("3-byte characters") << euro.repeated(100) << euro.repeated(85);
    // 63 * 4 = 252, and the three bytes left are too few for a 64th character.
    QTest::newRow("4-byte characters") << smile.repeated(70) << smile.repeated(63);
}

void tst_DeviceManager::channelNameFitsField()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);

    // The name differs per row, so this test builds a small site and a manager of its own instead
    // of using m_manager.
    SiteModel site;
    Require(site.addDevice(Device(1, QStringLiteral("Recorder"), 2)));
    Require(site.addChannel(Channel(11, 1, kVideo, 0, name)));
    SiteDeviceManager manager(site);

    ChannelInfo info;
    // Without a terminator written by the manager this would read as a longer name.
    std::memset(info.szName, 'x', sizeof(info.szName));
    QCOMPARE(manager.GetChannelInfo(11, &info), 0);
    const QByteArray field = NameField(info);
    QVERIFY2(field.size() < int(sizeof(info.szName)), "the name must end inside its field");
    // Compared as bytes, so part of a character left at the end would be noticed, which a decoded
    // string might hide behind a replacement character.
    QCOMPARE(field, stored.toUtf8());
}

void tst_DeviceManager::listsFollowSiteOrder()
{
    // The 42 put in beforehand must vanish, which shows that the list is replaced and not
    // extended.
    std::vector<int64_t> deviceIds{42};
    QCOMPARE(m_manager->GetAllDeviceIds(deviceIds), 0);
    QCOMPARE(ToVector(deviceIds), (QVector<qint64>{1, 2, 3, 4, 5, 6, 7}));

    // A device's channels by kind, then index: the alarm input comes before the doors.
    std::vector<int64_t> channelIds{42};
    QCOMPARE(m_manager->GetChannelIds(4, channelIds), 0);
    QCOMPARE(ToVector(channelIds), (QVector<qint64>{43, 41, 42, 44}));
    // Device 7 has no channels: the call still succeeds and empties the vector filled by the
    // previous one. An unknown device fails instead and leaves the vector alone.
    QCOMPARE(m_manager->GetChannelIds(7, channelIds), 0);
    QVERIFY(channelIds.empty());

    std::vector<ChannelInfo> channels(1);
    QCOMPARE(m_manager->GetAllChannels(channels), 0);
    QVector<qint64> allIds;
    for (const ChannelInfo& info : channels) {
        allIds.append(info.llChannelId);
        // Each record from the list must be what a single query gives for the same id.
        ChannelInfo single;
        QCOMPARE(m_manager->GetChannelInfo(info.llChannelId, &single), 0);
        // Compares the whole record byte for byte, including what follows the name's terminator,
        // so both ways of filling a record must treat the unused bytes alike.
        QCOMPARE(std::memcmp(&single, &info, sizeof(ChannelInfo)), 0);
    }
    // Devices come in site order, and within each one the channels by kind and index. That is why
    // 43 stands before 41.
    QCOMPARE(allIds, (QVector<qint64>{11, 21, 22, 23, 24, 31, 43, 41, 42, 44, 51, 61}));
}

void tst_DeviceManager::emapInfo()
{
    EmapInfo info;
    QCOMPARE(m_manager->GetEmapInfo(1, info), 0);
    QCOMPARE(QString::fromStdString(info.strName), QStringLiteral("Ground floor plan"));
    // The name comes as UTF-8, whatever its script.
    QCOMPARE(m_manager->GetEmapInfo(2, info), 0);
    QCOMPARE(QString::fromStdString(info.strName), QStringLiteral("\u00DCbersicht \u603B\u56FE"));
}

void tst_DeviceManager::unknownIdsFailAndLeaveRecords()
{
    // Every byte set, so that any byte written on failure shows.
    ChannelInfo info;
    // The cast tells the compiler that overwriting an object of class type bytewise is intended
    // here.
    std::memset(static_cast<void*>(&info), 0x5A, sizeof(info));
    const ChannelInfo before = info;
    QVERIFY(m_manager->GetChannelInfo(999, &info) != 0);
    QCOMPARE(std::memcmp(&before, &info, sizeof(info)), 0);
    // Channel 11 exists, so the missing record is the only reason for this call to fail.
    QVERIFY(m_manager->GetChannelInfo(11, nullptr) != 0);

    DeviceInfo device;
    device.strName = "kept";
    device.setChannelIds = {7};
    QVERIFY(m_manager->GetDeviceInfo(99, device) != 0);
    QCOMPARE(device.strName, std::string("kept"));
    QCOMPARE(ToVector(device.setChannelIds), QVector<qint64>{7});

    std::vector<int64_t> channelIds{7};
    QVERIFY(m_manager->GetChannelIds(99, channelIds) != 0);
    QCOMPARE(ToVector(channelIds), QVector<qint64>{7});

    EmapInfo emap;
    emap.strName = "kept";
    QVERIFY(m_manager->GetEmapInfo(99, emap) != 0);
    QCOMPARE(emap.strName, std::string("kept"));

    // From here on the queries have no separate error result: unknown ids give -1, false, 0 or a
    // null pointer. There is no object to release after the two null results.
    QCOMPARE(m_manager->GetDeviceType(99), -1);
    QVERIFY(!m_manager->IsDeviceAvailable(99));
    QCOMPARE(m_manager->GetChannelCount(99, kVideo), 0);
    QVERIFY(!m_manager->GetDevice(99));
    QVERIFY(!m_manager->FindChannel(999));
}

void tst_DeviceManager::isDeviceChannelOnLine_data()
{
    QTest::addColumn<qint64>("deviceId");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("online");

    QTest::newRow("on-line video channel") << qint64(1) << 0 << true;
    QTest::newRow("no channel at the index") << qint64(1) << 1 << false;
    // At index 0 of device 2, video channel 21 is on line and alarm input 23 is not; the video
    // channel wins.
    QTest::newRow("video decides over an off-line alarm input") << qint64(2) << 0 << true;
    // The reverse at index 1: video channel 22 is off line, and alarm input 24 being on line does
    // not help.
    QTest::newRow("off-line video decides over an on-line alarm input")
        << qint64(2) << 1 << false;
    QTest::newRow("door, no video") << qint64(4) << 0 << true;
    // Without a video channel at the index, one on-line channel is enough: door 42 is off line,
    // but alarm input 43 shares index 1 and is on line.
    QTest::newRow("no video: an on-line channel of another kind") << qint64(4) << 1 << true;
    // Channel 51 itself is marked on line; the device's state overrides it.
    QTest::newRow("off-line device") << qint64(5) << 0 << false;
    // The available flag plays no part in this query, unlike in IsDeviceAvailable.
    QTest::newRow("unavailable but on-line device") << qint64(6) << 0 << true;
    QTest::newRow("unknown device") << qint64(99) << 0 << false;
}

void tst_DeviceManager::isDeviceChannelOnLine()
{
    QFETCH(qint64, deviceId);
    QFETCH(int, index);
    QFETCH(bool, online);

    QCOMPARE(m_manager->IsDeviceChannelOnLine(deviceId, index), online);
}

void tst_DeviceManager::deviceObjects_data()
{
    QTest::addColumn<qint64>("deviceId");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("multiPlay");
    QTest::addColumn<int>("vtoKind");      // -1: not a door station object
    QTest::addColumn<int>("streamCount");  // -1: not a camera object

    QTest::newRow("camera") << qint64(1) << 1 << true << "CB-1" << false << -1 << 2;
    QTest::newRow("recorder") << qint64(2) << 2 << true << "SR-16" << true << -1 << -1;
    // The empty model names in these rows mean that the fixture sets none for the device.
    QTest::newRow("villa station") << qint64(3) << 10 << true << "" << false << 1 << -1;
    QTest::newRow("other station") << qint64(7) << 10 << true << "" << false << 2 << -1;
    QTest::newRow("access controller") << qint64(4) << 13 << true << "" << false << -1 << -1;
    QTest::newRow("off line") << qint64(5) << 2 << false << "" << false << -1 << -1;
    QTest::newRow("not available") << qint64(6) << 2 << false << "" << false << -1 << -1;
}

void tst_DeviceManager::deviceObjects()
{
    QFETCH(qint64, deviceId);
    QFETCH(int, type);
    QFETCH(bool, available);
    QFETCH(QString, model);
    QFETCH(bool, multiPlay);
    QFETCH(int, vtoKind);
    QFETCH(int, streamCount);

    // All answers are collected first, then the object is released, then the values are compared.
    // A failing QCOMPARE returns at once, so comparing earlier would leak the object and make
    // cleanup() fail as well.
    IDevice* device = m_manager->GetDevice(deviceId);
    QVERIFY(device);
    const int gotType = device->GetType();
    const bool gotAvailable = device->IsAvailable();
    const QString gotModel = QString::fromStdString(device->GetModelName());
    const bool gotMultiPlay = device->HasMultiPlay();
    // The plug-in learns what a device is from the interfaces its object supports. The cast gives
    // null for any other device, which the rows write as -1. Both casts point at the same object
    // and take no reference of their own, so one Release covers them all.
    auto* vto = dynamic_cast<IDeviceVTO*>(device);
    const int gotVtoKind = vto ? vto->GetVtoKind() : -1;
    auto* ipc = dynamic_cast<IDeviceIPC*>(device);
    const int gotStreamCount = ipc ? ipc->GetStreamCount() : -1;
    device->Release();

    QCOMPARE(gotType, type);
    QCOMPARE(gotAvailable, available);
    QCOMPARE(gotModel, model);
    QCOMPARE(gotMultiPlay, multiPlay);
    QCOMPARE(gotVtoKind, vtoKind);
    QCOMPARE(gotStreamCount, streamCount);
}

void tst_DeviceManager::channelObjects_data()
{
    QTest::addColumn<qint64>("deviceId");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("available");

    QTest::newRow("on-line channel, on-line device")
        << qint64(1) << kVideo << 0 << true << "Yard" << true;
    QTest::newRow("off-line channel") << qint64(2) << kVideo << 1 << true << "Stairs" << false;
    // A channel object is available only if its device is on line too: channel 51 is, device 5 is
    // not.
    QTest::newRow("on-line channel, off-line device")
        << qint64(5) << kVideo << 0 << true << "Cellar" << false;
    // The device's available flag is left out here, just as in IsDeviceChannelOnLine.
    QTest::newRow("on-line channel, unavailable device")
        << qint64(6) << kVideo << 0 << true << "Spare" << true;
    // Index 1 also belongs to video channel 22, "Stairs". Asking for the alarm input must give 24,
    // "Window".
    QTest::newRow("alarm input by its own index")
        << qint64(2) << kAlarmIn << 1 << true << "Window" << true;
    QTest::newRow("door") << qint64(4) << kDoor << 0 << true << "Main door" << true;
    QTest::newRow("no channel at the index") << qint64(1) << kVideo << 1 << false << "" << false;
    // Index 0 of device 4 is the main door; the kind has to match as well, so there is no video
    // channel to return.
    QTest::newRow("index held by another kind only")
        << qint64(4) << kVideo << 0 << false << "" << false;
}

void tst_DeviceManager::channelObjects()
{
    QFETCH(qint64, deviceId);
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(bool, exists);
    QFETCH(QString, name);
    QFETCH(bool, available);

    IDevice* device = m_manager->GetDevice(deviceId);
    QVERIFY(device);
    IChannel* channel = device->GetChannel(kind, index);
    // Released before the channel is used, so every row also relies on a channel object not
    // needing its device object.
    device->Release();
    QCOMPARE(channel != nullptr, exists);
    // With no channel there is nothing to release and nothing more to compare.
    if (!channel)
        return;
    const QString gotName = QString::fromStdString(channel->GetName());
    const bool gotAvailable = channel->IsAvailable();
    channel->Release();
    QCOMPARE(gotName, name);
    QCOMPARE(gotAvailable, available);
}

void tst_DeviceManager::releaseBalance()
{
    // Taken together so that the count can be followed: three device objects and one channel
    // object make the 4 checked below.
    IDevice* camera = m_manager->GetDevice(1);
    IDevice* recorder = m_manager->GetDevice(2);
    IDevice* recorderAgain = m_manager->GetDevice(2);
    QVERIFY(camera && recorder && recorderAgain);
    QVERIFY(recorder != recorderAgain);  // every call hands out its own object
    IChannel* yard = camera->GetChannel(kVideo, 0);
    QVERIFY(yard);
    QCOMPARE(m_manager->OutstandingObjects(), 4);

    // A channel object stays usable after its device object is gone.
    camera->Release();
    // 4 - 1 = 3. The channel object obtained from the camera does not keep the camera's object
    // counted.
    QCOMPARE(m_manager->OutstandingObjects(), 3);
    QCOMPARE(yard->GetName(), std::string("Yard"));
    yard->Release();
    QCOMPARE(m_manager->OutstandingObjects(), 2);

    // The host side may take more references: the object goes with the last Release.
    auto* counted = dynamic_cast<SimHost::SiteDeviceObject<IDevice>*>(recorder);
    QVERIFY(counted);
    // Adds a reference, not an object. The first Release below takes it back, and the count stays
    // at 2 for recorder and recorderAgain.
    counted->AddRef();
    recorder->Release();
    QCOMPARE(m_manager->OutstandingObjects(), 2);
    // The object must still answer after one Release, as a reference remains. The next Release
    // gives up the last one, and the pointer must not be used after it.
    QCOMPARE(recorder->GetType(), 2);
    recorder->Release();
    recorderAgain->Release();
    QCOMPARE(m_manager->OutstandingObjects(), 0);
}

void tst_DeviceManager::objectOutlivesRemoval()
{
    // Obtained before the removal; afterwards GetDevice(2) would return null.
    IDevice* recorder = m_manager->GetDevice(2);
    QVERIFY(recorder);
    QVERIFY(m_manager->RemoveDevice(2));

    // The object answers from its snapshot, channels included.
    QCOMPARE(recorder->GetType(), 2);
    QVERIFY(recorder->IsAvailable());
    QCOMPARE(recorder->GetChannelCount(kVideo), 2);
    // Even a channel object requested after the removal can be made, since the device object
    // carries its channels with it.
    IChannel* lobby = recorder->GetChannel(kVideo, 0);
    recorder->Release();
    QVERIFY(lobby);
    QCOMPARE(lobby->GetName(), std::string("Lobby"));
    lobby->Release();
}

void tst_DeviceManager::removedDeviceDisappears()
{
    QVERIFY(m_manager->RemoveDevice(2));
    // A second removal finds nothing and returns false.
    QVERIFY(!m_manager->RemoveDevice(2));

    QCOMPARE(m_manager->GetDeviceType(2), -1);
    QVERIFY(!m_manager->IsDeviceAvailable(2));
    QVERIFY(!m_manager->GetDevice(2));
    QCOMPARE(m_manager->GetChannelCount(2, kVideo), 0);
    QVERIFY(!m_manager->IsDeviceChannelOnLine(2, 0));
    DeviceInfo info;
    QVERIFY(m_manager->GetDeviceInfo(2, info) != 0);
    std::vector<int64_t> ids;
    QVERIFY(m_manager->GetChannelIds(2, ids) != 0);
    // The channels go together with their device and cannot be reached by their own ids either.
    for (qint64 channelId : {21, 22, 23, 24}) {
        ChannelInfo channel;
        QVERIFY(m_manager->GetChannelInfo(channelId, &channel) != 0);
    }

    QCOMPARE(m_manager->GetAllDeviceIds(ids), 0);
    QCOMPARE(ToVector(ids), (QVector<qint64>{1, 3, 4, 5, 6, 7}));
    std::vector<ChannelInfo> channels;
    QCOMPARE(m_manager->GetAllChannels(channels), 0);
    // The fixture has 12 channels, 4 of them on device 2, which leaves 8.
    QCOMPARE(int(channels.size()), 8);
    for (const ChannelInfo& channel : channels)
        QVERIFY(channel.llDevId != 2);

    // Other devices are untouched.
    QCOMPARE(m_manager->GetDeviceType(1), 1);
    QCOMPARE(m_manager->Site().deviceCount(), 6);
}

void tst_DeviceManager::observersCalledOnLogicThread_data()
{
    QTest::addColumn<bool>("removal");
    QTest::addColumn<qint64>("deviceId");
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("typeDuringCallback");  // -1: already removed

    // The type seen in the callback is -1: the device is already gone from the manager when
    // observers hear of it, so a plug-in cannot look it up at that point.
    QTest::newRow("device removed") << true << qint64(2) << int(RecordingObserver::Notify)
                                    << 1020 << -1;
    // Arrives through OnLogicUpdate rather than OnLogicNotify, and the device is still there with
    // its type 13.
    QTest::newRow("update finished") << false << qint64(4) << int(RecordingObserver::Update)
                                     << 1043 << 13;
}

void tst_DeviceManager::observersCalledOnLogicThread()
{
    QFETCH(bool, removal);
    QFETCH(qint64, deviceId);
    QFETCH(int, operation);
    QFETCH(int, code);
    QFETCH(int, typeDuringCallback);

    // Two observers, so that a notification reaching only the first one registered would fail the
    // test.
    RecordingObserver first(m_manager.get());
    RecordingObserver second(m_manager.get());
    QCOMPARE(m_manager->AddObserver(&first), 0);
    QCOMPARE(m_manager->AddObserver(&second), 0);
    // Declared after the observers and therefore destroyed before them, also when a check returns
    // early.
    HostLogicThread logic(*m_manager);

    QVERIFY(removal ? logic.PostDeviceRemoval(deviceId) : logic.PostUpdateFinished(deviceId));
    // The callback runs on another thread, so the test polls with a time limit instead of
    // comparing once.
    QTRY_COMPARE(first.Count(), 1);
    QTRY_COMPARE(second.Count(), 1);
    logic.Stop();

    for (const RecordingObserver* observer : {&first, &second}) {
        const RecordingObserver::Call call = observer->Calls().constFirst();
        QCOMPARE(int(call.operation), operation);
        QCOMPARE(call.code, code);
        QCOMPARE(call.deviceId, deviceId);
        QVERIFY(call.thread != QThread::currentThread());
        // Thread() must still name the same thread after Stop, as the comparison takes place
        // afterwards.
        QCOMPARE(call.thread, logic.Thread());
        QCOMPARE(call.typeDuringCallback, typeDuringCallback);
    }
    QCOMPARE(m_manager->RemoveObserver(&first), 0);
    QCOMPARE(m_manager->RemoveObserver(&second), 0);
}

void tst_DeviceManager::removeObserverStopsCallbacks()
{
    RecordingObserver removed(m_manager.get());
    RecordingObserver kept(m_manager.get());
    QVERIFY(m_manager->AddObserver(nullptr) != 0);
    QCOMPARE(m_manager->AddObserver(&removed), 0);
    QCOMPARE(m_manager->AddObserver(&kept), 0);
    // Adding the same observer again succeeds without a second registration; otherwise the list
    // checked below would be 2, 2, 4, 4.
    QCOMPARE(m_manager->AddObserver(&kept), 0);  // registered once all the same
    QCOMPARE(m_manager->RemoveObserver(&removed), 0);
    QVERIFY(m_manager->RemoveObserver(&removed) != 0);

    HostLogicThread logic(*m_manager);
    QVERIFY(logic.PostDeviceRemoval(2));
    QVERIFY(logic.PostUpdateFinished(4));
    // Stop returns only after the posted work has run. Without that, the zero count of the removed
    // observer could merely mean that its callback had not come yet.
    logic.Stop();

    QCOMPARE(kept.Devices(), (QVector<qint64>{2, 4}));
    QCOMPARE(removed.Count(), 0);
    QCOMPARE(m_manager->RemoveObserver(&kept), 0);
}

void tst_DeviceManager::removeObserverWaitsForRunningCallback()
{
    // The plug-in's editor unregisters in its destructor; a callback still running into it
    // would touch a destroyed object. The observer holds the host's thread in its callback;
    // another thread then removes it and, once RemoveObserver returns, lets the callback go
    // on. Had RemoveObserver returned during the callback, the callback sees it at once;
    // otherwise the callback ends by itself after a grace period and sees nothing.
    BlockingObserver observer;
    QCOMPARE(m_manager->AddObserver(&observer), 0);
    HostLogicThread logic(*m_manager);
    QVERIFY(logic.PostDeviceRemoval(2));
    // The removal may start only once the callback is running; before that, the observer could be
    // taken off without any wait.
    QTRY_VERIFY(observer.entered.load());

    std::thread remover([&] {
        m_manager->RemoveObserver(&observer);
        // Set before the semaphore is released, so a callback woken by that release is certain to
        // see it.
        observer.removerReturned = true;
        observer.proceed.release();
    });
    // After the join RemoveObserver has returned for sure, so finished must be true by now: the
    // removal had to wait for the callback to end.
    remover.join();
    QVERIFY(observer.finished.load());
    QVERIFY(!observer.removedDuringCallback.load());
    logic.Stop();
}

void tst_DeviceManager::stopRunsPostedWorkThenRefuses()
{
    // This one observer sees all the posted work, so the order of its calls is the order in which
    // the work ran.
    RecordingObserver observer(m_manager.get());
    QCOMPARE(m_manager->AddObserver(&observer), 0);
    HostLogicThread logic(*m_manager);
    QVERIFY(logic.PostDeviceRemoval(1));
    QVERIFY(logic.PostDeviceRemoval(2));
    QVERIFY(logic.PostUpdateFinished(4));
    QVERIFY(logic.PostDeviceRemoval(3));
    logic.Stop();

    // Everything posted ran, in order, before Stop returned.
    QCOMPARE(observer.Devices(), (QVector<qint64>{1, 2, 4, 3}));
    // Devices 1, 2 and 3 were removed. The update for device 4 only notifies and leaves the device
    // in place.
    QCOMPARE(m_manager->Site().deviceIds(), (QVector<qint64>{4, 5, 6, 7}));

    // After Stop a post reports false and leaves no trace: the count stays at 4 and device 5 keeps
    // its type 2. Calling Stop a second time is allowed.
    QVERIFY(!logic.PostDeviceRemoval(5));
    QVERIFY(!logic.PostUpdateFinished(5));
    logic.Stop();
    QCOMPARE(observer.Count(), 4);
    QCOMPARE(m_manager->GetDeviceType(5), 2);
    QCOMPARE(m_manager->RemoveObserver(&observer), 0);
}

void tst_DeviceManager::removalWhileReading()
{
    // The host's thread removes every device while this thread keeps reading and taking
    // objects: a race on the site would crash or hand out a torn record.
    const SiteModel site = SimHost::SiteGenerator(7).generate(150);
    // Replaces the fixture in the manager. The local site stays unchanged and serves below as the
    // reference for every record read.
    m_manager->SetSite(site);
    RecordingObserver observer(m_manager.get());
    QCOMPARE(m_manager->AddObserver(&observer), 0);
    HostLogicThread logic(*m_manager);
    // Removals can begin with the first post, so the device list may already be shrinking when the
    // reading loop starts.
    for (qint64 id : site.deviceIds())
        QVERIFY(logic.PostDeviceRemoval(id));

    std::vector<int64_t> ids;
    std::vector<ChannelInfo> channels;
    // Runs at least one pass even if the removals are already done, and ends with the first pass
    // that finds no device. As every device has a removal posted, that pass must come.
    do {
        QCOMPARE(m_manager->GetAllDeviceIds(ids), 0);
        for (int64_t id : ids) {
            // An id from the list may be gone by now, so null is a normal answer here and not an
            // error.
            if (IDevice* device = m_manager->GetDevice(id)) {
                QCOMPARE(device->GetType(), site.device(id)->type);
                // Not every device needs to have a video channel, and a null result must not be
                // released.
                if (IChannel* channel = device->GetChannel(kVideo, 0))
                    channel->Release();
                device->Release();
            }
        }
        QCOMPARE(m_manager->GetAllChannels(channels), 0);
        for (const ChannelInfo& info : channels) {
            const SiteModel::Channel* original = site.channel(info.llChannelId);
            // The channels come from a later moment than the ids above, so they are checked
            // against the original site and not against that list.
            QVERIFY(original);
            QCOMPARE(qint64(info.llDevId), original->deviceId);
            QCOMPARE(info.iIndex, original->index);
        }
    } while (!ids.empty());

    logic.Stop();
    // Each removal gives exactly one callback, so the count equals the number of devices in the
    // original site.
    QCOMPARE(observer.Count(), site.deviceCount());
    QCOMPARE(m_manager->Site().channelCount(), 0);
    QCOMPARE(m_manager->RemoveObserver(&observer), 0);
}

void tst_DeviceManager::hubGetters()
{
    // Declared before the hub, which keeps pointing at it, and so destroyed after it.
    SimHost::SiteAlarmManager alarms;
    ManagerHub hub(m_manager.get(), &alarms);
    KvPluginAPI::IObelManager* api = &hub;  // as the plug-in calls it

    QCOMPARE(api->GetName(), std::string("ObelPluginManager"));
    // The cast turns the pointer into the interface type the getter returns, so QCOMPARE sees one
    // type and any shift to the base class is applied.
    QCOMPARE(api->GetDeviceManager(), static_cast<VeskLogic::IDeviceManager*>(m_manager.get()));
    QCOMPARE(api->GetAlarmManager(), static_cast<VeskLogic::IAlarmManager*>(&alarms));

    // Both models are null until the host sets them, so a plug-in must be ready for null.
    QVERIFY(!api->GetGroupTreeModel());
    QVERIFY(!api->GetTreeModelExpand());
    int modelStandIn = 0;
    int expandStandIn = 0;
    // Only the addresses matter: the hub passes these pointers through, and nothing here
    // dereferences them, so the address of a local int is enough.
    auto* model = reinterpret_cast<VeskModel::GroupTreeModel*>(&modelStandIn);
    auto* expand = reinterpret_cast<VeskModel::ACSTreeModelExpand*>(&expandStandIn);
    hub.SetGroupTreeModel(model);
    hub.SetTreeModelExpand(expand);
    QCOMPARE(api->GetGroupTreeModel(), model);
    QCOMPARE(api->GetTreeModelExpand(), expand);

    const tagVideoWndDefaults* defaults = api->GetVideoWndDefaults();
    QVERIFY(defaults);
    QCOMPARE(defaults->defaultSplit.iWndNum, 4);
    QCOMPARE(defaults->defaultSplit.iSplitMode, 0);
    // A value-initialised window entry; every window of the default split has to equal it byte for
    // byte.
    const tagSplitWndInfo window{};
    for (const tagSplitWndInfo& entry : defaults->defaultSplit.wnd)
        QCOMPARE(std::memcmp(&entry, &window, sizeof(window)), 0);

    QVERIFY(!api->GetMessageTarget());
    // On the heap, so that the test can destroy it while the hub still refers to it. The hub must
    // then report null and not the old address.
    auto target = std::make_unique<QObject>();
    hub.SetMessageTarget(target.get());
    QCOMPARE(api->GetMessageTarget(), target.get());
    target.reset();
    QVERIFY(!api->GetMessageTarget());
}

void tst_DeviceManager::defaultHubHandsOutRuntimeManagers()
{
    // Built without arguments, the hub hands out the managers of the process-wide runtime.
    ManagerHub hub;
    HostRuntime& runtime = HostRuntime::Instance();
    QCOMPARE(hub.GetDeviceManager(),
             static_cast<VeskLogic::IDeviceManager*>(runtime.DeviceManager()));
    // Checked first, because two null pointers would pass the comparison that follows.
    QVERIFY(runtime.AlarmManager());
    QCOMPARE(hub.GetAlarmManager(), static_cast<VeskLogic::IAlarmManager*>(runtime.AlarmManager()));
}

void tst_DeviceManager::runtimeLogicThreadWorksOnRuntimeManager()
{
    HostRuntime& runtime = HostRuntime::Instance();
    SiteDeviceManager* manager = runtime.DeviceManager();
    runtime.InstallSite(FixtureSite());
    QCOMPARE(runtime.DeviceManager(), manager);  // the pointer the plug-in holds stays valid

    // Declared before the guard below, so the guard takes it off the manager while it still
    // exists. The guard's deleter only unregisters; it deletes nothing.
    RecordingObserver observer(manager);
    QCOMPARE(manager->AddObserver(&observer), 0);
    // The runtime outlives this test: never leave the observer registered when it fails.
    const std::unique_ptr<RecordingObserver, std::function<void(RecordingObserver*)>> registration(
        &observer, [manager](RecordingObserver* o) { manager->RemoveObserver(o); });
    // The shared thread goes on serving other tests and is not stopped here, so the test polls for
    // the callback.
    QVERIFY(runtime.LogicThread().PostDeviceRemoval(3));
    QTRY_COMPARE(observer.Count(), 1);
    QCOMPARE(observer.Calls().constFirst().thread, runtime.LogicThread().Thread());
    QCOMPARE(manager->GetDeviceType(3), -1);
    QCOMPARE(manager->GetDeviceType(4), 13);
}

void tst_DeviceManager::doorReaders_data()
{
    QTest::addColumn<qint64>("doorId");
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<bool>("visible");

    QTest::newRow("readers and right") << qint64(41) << true << true << true;
    // The missing right clears only the visible flag, while missing readers clear only the enable
    // flag.
    QTest::newRow("no reader right") << qint64(42) << true << true << false;
    QTest::newRow("no readers") << qint64(44) << true << false << true;
    // Failures leave the record as the caller prepared it.
    QTest::newRow("not a door") << qint64(11) << false << true << true;
    QTest::newRow("unknown door") << qint64(999) << false << true << true;
}

void tst_DeviceManager::doorReaders()
{
    QFETCH(qint64, doorId);
    QFETCH(bool, found);
    QFETCH(bool, enable);
    QFETCH(bool, visible);

    // The lookup is a static call without a manager argument, so the site reaches it through the
    // runtime.
    HostRuntime::Instance().InstallSite(FixtureSite());
    // A new record for every row: the failing rows expect both flags true, which is how the record
    // starts out.
    SystemCommon::DoorReaderInfo reader;
    const int result = SystemCommon::RightManagerAnalyse::GetDoorReaderByDoorID(doorId, reader);
    QCOMPARE(result == 0, found);
    QCOMPARE(reader.bEnable, enable);
    QCOMPARE(reader.bVisible, visible);
}

void tst_DeviceManager::solutionSwitch()
{
    HostRuntime& runtime = HostRuntime::Instance();
    runtime.InstallSite(FixtureSite());
    // The fixture enables solution 3 and no other.
    QVERIFY(UserExperienceCtrl::SolutionEnable(3));
    QVERIFY(!UserExperienceCtrl::SolutionEnable(2));

    // The new set replaces the old one, so 3 is switched off and 2 on at once, without installing
    // a site again.
    runtime.Settings().SetTvWallSolutions({2});
    QVERIFY(!UserExperienceCtrl::SolutionEnable(3));
    QVERIFY(UserExperienceCtrl::SolutionEnable(2));

    // Installing a site also brings its settings along: the empty site's list overrides the change
    // made just before.
    runtime.InstallSite(SiteModel());
    QVERIFY(!UserExperienceCtrl::SolutionEnable(2));
}

void tst_DeviceManager::systemObject()
{
    HostRuntime& runtime = HostRuntime::Instance();
    runtime.InstallSite(FixtureSite());
    // The pointer is kept throughout the test, as a plug-in might keep it, and has to show each
    // later change.
    QSystem* system = QSystem::GetInstance();
    QCOMPARE(QSystem::GetInstance(), system);
    QCOMPARE(system->GetLanguageCode(), QStringLiteral("de"));
    // The fixture's clientMode appears here as a plain member, so installing a site must write a
    // new value into it; after the second install it reads 1.
    QCOMPARE(system->iRunMode, 4);
    // This is a copy. Editing it changes nothing in the host until it is passed to SetMail.
    MailSettings mail = system->GetMailSettings();
    QVERIFY(mail.bSmtpEnable);
    QCOMPARE(mail.listMail, QStringList{QStringLiteral("security@example.org")});

    // The host's mail dialog changes the settings while the plug-in runs.
    mail.bSmtpEnable = false;
    mail.listMail = QStringList{QStringLiteral("a@example.org"), QStringLiteral("b@example.org")};
    runtime.Settings().SetMail(mail);
    const MailSettings changed = system->GetMailSettings();
    QVERIFY(!changed.bSmtpEnable);
    QCOMPARE(changed.listMail, mail.listMail);

    // Sets no mail entries, so the two addresses stored just before must be gone once this site is
    // installed.
    SiteModel other;
    SiteModel::Settings settings;
    settings.language = QStringLiteral("zh_cn");
    settings.clientMode = 1;
    other.setSettings(settings);
    runtime.InstallSite(other);
    QCOMPARE(system->GetLanguageCode(), QStringLiteral("zh_cn"));
    QCOMPARE(system->iRunMode, 1);
    QVERIFY(system->GetMailSettings().listMail.isEmpty());
}

void tst_DeviceManager::menuRights_data()
{
    QTest::addColumn<bool>("allRights");
    QTest::addColumn<QSet<int>>("rights");
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("granted");

    // A right counts as granted when its value is in the set; the row below shows that holding
    // another right, 0x10, does not grant it.
    QTest::newRow("granted right") << false << QSet<int>{0x8000, 0x10} << 0x8000 << true;
    QTest::newRow("right not granted") << false << QSet<int>{0x10} << 0x8000 << false;
    QTest::newRow("no rights") << false << QSet<int>{} << 0x8000 << false;
    // The all-rights flag wins over the set, which is empty here.
    QTest::newRow("every right") << true << QSet<int>{} << 0x8000 << true;
}

void tst_DeviceManager::menuRights()
{
    QFETCH(bool, allRights);
    QFETCH(QSet<int>, rights);
    QFETCH(int, right);
    QFETCH(bool, granted);

    // Changes only the shared settings and installs no site. Each row sets both the flag and the
    // rights, so nothing left by an earlier row matters.
    SimHost::SystemSettings& settings = HostRuntime::Instance().Settings();
    settings.SetMenuRights(allRights, rights);
    QCOMPARE(settings.HasMenuRight(right), granted);
}

// Runs the tests under a QCoreApplication, without a window system. The moc output is included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_DeviceManager)
#include "tst_DeviceManager.moc"

// A device tree node read as an event source over a small site with one node of every kind the
// editor tells apart: the identifier, kind, copy mode, device and channel of a source, and why
// a node is none (cleared, or kept while the host cannot give the device); then the copy modes
// of identifiers as the editor asks for them when "Copy to" is pressed.

#include "AlarmConfig/Common/AlarmSourceClassifier.h"

#include "SiteFixtureBuilders.h"

#include "simhost/Runtime/HostRuntime.h"
#include "simhost/Site/SiteModel.h"
#include "VeskModel/GroupTreeModel.h"

#include <QtTest>

using AlarmConfigUI::AlarmSourceClassifier;
using SimHost::SiteModel;
using VeskModel::GroupTreeModel;
namespace Codes = AlarmConfigUI::HostCodes;

namespace {

// As a 32-bit value 5000000000 would wrap to 705032704, an id no device here has, so a lookup that
// narrows the id cannot pass the wide rows.
constexpr qint64 kWideDevice = 5000000000LL;  // beyond 32 bits

// Ids are unique per kind only, and the site uses that: device 2 is a camera while channel 2
// is no channel of it.
SiteModel Site()
{
    using TestSupport::Channel;
    using TestSupport::Device;
    using TestSupport::Require;
    SiteModel site;
    // Every device goes in before the channels that name it as their owner.
    const auto add = [&site](const SiteModel::Device& device) { Require(site.addDevice(device)); };
    // The index is the channel's position on its device, not its id: channel 102 has index 1, and
    // that 1 is what the classify rows expect back as the source's channel.
    const auto channel = [&site](qint64 id, qint64 device, int kind, int index, bool online = true) {
        Require(site.addChannel(Channel(id, device, kind, index, QStringLiteral("channel %1").arg(id), online)));
    };
    add(Device(1, "Recorder", Codes::DeviceNetworkRecorder));
    channel(101, 1, SiteModel::VideoChannel, 0);
    channel(102, 1, SiteModel::VideoChannel, 1);
    // The input and the output below share index 0 with video channel 101, so an index tells
    // channels apart only within one kind.
    channel(103, 1, SiteModel::AlarmInput, 0);
    channel(104, 1, SiteModel::AlarmOutput, 0);
    // Only the channel is off-line here, not its recorder; channel 1301 covers the opposite case.
    channel(105, 1, SiteModel::VideoChannel, 2, false);
    channel(2, 1, SiteModel::VideoChannel, 3);
    add(Device(2, "Camera", Codes::DeviceIpCamera));
    channel(201, 2, SiteModel::VideoChannel, 0);
    // Same device type as device 2, but with two video channels instead of one. That difference
    // alone moves the expected kind from single camera to multi-channel device, while the copy
    // mode stays that of IP cameras.
    add(Device(3, "Twin camera", Codes::DeviceIpCamera));
    channel(301, 3, SiteModel::VideoChannel, 0);
    channel(302, 3, SiteModel::VideoChannel, 1);
    add(Device(4, "Mobile recorder", Codes::DeviceMobileRecorder));
    channel(401, 4, SiteModel::VideoChannel, 0);
    add(Device(5, "Alarm host", Codes::DeviceAlarmHost));
    channel(501, 5, SiteModel::AlarmInput, 0);
    add(Device(6, "Access controller", Codes::DeviceAccessController));
    channel(601, 6, SiteModel::DoorChannel, 0);
    channel(602, 6, SiteModel::AlarmInput, 0);
    // This device has no channels at all, yet its node is expected to give a source: the device
    // type is enough.
    add(Device(7, "Small controller", Codes::DeviceSmallAccessController));
    add(Device(8, "Smart lock", Codes::DeviceSmartLock));
    channel(801, 8, SiteModel::SmartLockChannel, 0);
    add(Device(9, "Door station", Codes::DeviceDoorStation));
    // Differs from device 9 in type only by vtoKind, which must change the kind of the source but
    // not its copy mode.
    SiteModel::Device villa = Device(10, "Villa station", Codes::DeviceDoorStation);
    villa.vtoKind = Codes::kVillaStationVtoKind;
    add(villa);
    add(Device(11, "Indoor monitor", Codes::DeviceIndoorMonitor));
    // The host knows this device but marks it unavailable. Its node gives no source, yet CopyMode
    // still answers for its identifier from the device type.
    SiteModel::Device unavailable = Device(12, "Unavailable recorder", Codes::DeviceDigitalRecorder);
    unavailable.available = false;
    add(unavailable);
    channel(1201, 12, SiteModel::VideoChannel, 0);
    // Channel 1301 is itself on-line by default, so only the state of its device can rule it out.
    SiteModel::Device offline = Device(13, "Off-line recorder", Codes::DeviceDigitalRecorder);
    offline.online = false;
    add(offline);
    channel(1301, 13, SiteModel::VideoChannel, 0);
    // The keyboard gives no source of its own; its input is there for the alarm input copy modes.
    add(Device(14, "Keyboard", Codes::DeviceNetworkKeyboard));
    channel(1401, 14, SiteModel::AlarmInput, 0);
    add(Device(15, "Uncopyable", Codes::DeviceType31));
    add(Device(kWideDevice, "Wide recorder", Codes::DevicePerimeterRecorder));
    channel(kWideDevice + 1, kWideDevice, SiteModel::VideoChannel, 4);
    return site;
}

} // namespace

class tst_AlarmSourceClassifier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void classify_data();
    void classify();
    void withoutDeviceManager();
    void copyMode_data();
    void copyMode();
    void alarmInputCopyMode_data();
    void alarmInputCopyMode();

private:
    // Asks the runtime for its device manager at each call, so it must not be used before
    // initTestCase has installed the site.
    AlarmSourceClassifier Classifier() const
    {
        return AlarmSourceClassifier(SimHost::HostRuntime::Instance().DeviceManager());
    }
};

void tst_AlarmSourceClassifier::initTestCase()
{
    // The classifier asks whether a channel is on-line through the host's common functions,
    // which answer from the runtime's device manager.
    SimHost::HostRuntime::Instance().InstallSite(Site());
}

// The order of the columns must match the order in which the two helpers below stream their
// values. Qt checks the type of each value but not its meaning, so swapping two int columns such
// as kind and copyMode would go unnoticed.
void tst_AlarmSourceClassifier::classify_data()
{
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<qint64>("nodeId");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("copyMode");
    QTest::addColumn<qint64>("deviceId");
    QTest::addColumn<int>("channel");

    const int channel = GroupTreeModel::NodeChannel;
    const int device = GroupTreeModel::NodeDevice;
    // The last argument is the expected channel index. For channel nodes it is the index given in
    // Site(); for device nodes it is 0 for the two cameras and -1 for the other devices.
    const auto found = [](const char* name, int nodeType, qint64 nodeId, const char* id, int kind, int copyMode,
                          qint64 deviceId, int index) {
        QTest::newRow(name) << nodeType << nodeId << int(AlarmSourceClassifier::SourceFound) << QString::fromLatin1(id)
                            << kind << copyMode << deviceId << index;
    };
    // A row needs a value in each column, but classify() compares only the outcome and the kind
    // when no source is found; the other values are fillers. The cast on the first -1 is needed
    // because that column holds qint64.
    const auto none = [](const char* name, int nodeType, qint64 nodeId, AlarmSourceClassifier::Outcome_e outcome) {
        QTest::newRow(name) << nodeType << nodeId << int(outcome) << QString() << int(Codes::SourceNone)
                            << int(Codes::CopyNone) << qint64(-1) << -1;
    };

    // The fields of the identifier are device 1, class 1, sub-class 0 and channel id 102. The
    // final 1 of the row is the index of channel 102, not part of the identifier.
    found("recorder channel", channel, 102, "1$1$0$102", Codes::SourceVideoChannel, Codes::CopyRecorderChannels, 1, 1);
    found("mobile recorder channel", channel, 401, "4$1$0$401", Codes::SourceMobileRecorderChannel,
          Codes::CopyRecorderChannels, 4, 0);
    found("door", channel, 601, "6$1$0$601", Codes::SourceDoor, Codes::CopyDoors, 6, 0);
    found("smart-lock channel", channel, 801, "8$1$0$801", Codes::SourceSmartLockChannel,
          Codes::CopySmartLockChannels, 8, 0);
    found("channel of a wide device", channel, kWideDevice + 1, "5000000000$1$0$5000000001",
          Codes::SourceVideoChannel, Codes::CopyRecorderChannels, kWideDevice, 4);
    found("single camera", device, 2, "2$1$0$0", Codes::SourceSingleCamera, Codes::CopyIpCameras, 2, 0);
    // Same kind as the recorder below but another copy mode, so the copy mode cannot be derived
    // from the kind alone.
    found("twin camera", device, 3, "3$1$0$0", Codes::SourceMultiChannelDevice, Codes::CopyIpCameras, 3, 0);
    // Field 4 is 0, which is no channel of the recorder: a whole-recorder copy.
    found("recorder", device, 1, "1$1$0$0", Codes::SourceMultiChannelDevice, Codes::CopyWholeRecorders, 1, -1);
    found("wide recorder", device, kWideDevice, "5000000000$1$0$0", Codes::SourceMultiChannelDevice,
          Codes::CopyWholeRecorders, kWideDevice, -1);
    found("alarm host", device, 5, "5$3$0$0", Codes::SourceAlarmHost, Codes::CopyAlarmHosts, 5, -1);
    // Access controllers end in -1 where other device identifiers end in 0, and they keep class 1,
    // unlike the alarm host with class 3.
    found("access controller", device, 6, "6$1$0$-1", Codes::SourceAccessController, Codes::CopyAccessControllers, 6,
          -1);
    found("small access controller", device, 7, "7$1$0$-1", Codes::SourceAccessController,
          Codes::CopyAccessControllers, 7, -1);
    found("smart lock", device, 8, "8$1$0$0", Codes::SourceSmartLock, Codes::CopySmartLocks, 8, -1);
    found("door station", device, 9, "9$1$0$0", Codes::SourceDoorStation, Codes::CopyDoorStations, 9, -1);
    found("villa station", device, 10, "10$1$0$0", Codes::SourceVillaStation, Codes::CopyDoorStations, 10, -1);
    found("indoor monitor", device, 11, "11$1$0$0", Codes::SourceIndoorMonitor, Codes::CopyIndoorMonitors, 11, -1);

    // Channels 103 and 104 are on-line on an on-line recorder, so it is their kind that rules them
    // out.
    none("alarm input node", channel, 103, AlarmSourceClassifier::NoSource);
    none("alarm output node", channel, 104, AlarmSourceClassifier::NoSource);
    none("off-line channel", channel, 105, AlarmSourceClassifier::NoSource);
    none("channel of an off-line device", channel, 1301, AlarmSourceClassifier::NoSource);
    none("channel of an unavailable device", channel, 1201, AlarmSourceClassifier::NoSource);
    // An unknown channel clears the source, while an unknown device, also asked with id 999 below,
    // must be reported as not given so that the editor keeps what it shows.
    none("unknown channel", channel, 999, AlarmSourceClassifier::NoSource);
    none("unavailable device", device, 12, AlarmSourceClassifier::NoSource);
    none("device of a type without sources", device, 14, AlarmSourceClassifier::NoSource);
    none("device the host cannot give", device, 999, AlarmSourceClassifier::DeviceNotGiven);
    // Id 1 is also that of the recorder, so a classifier that ignored the node type would find a
    // source here and in the next row.
    none("group", GroupTreeModel::NodeGroup, 1, AlarmSourceClassifier::NoSource);
    none("e-map", GroupTreeModel::NodeEmap, 1, AlarmSourceClassifier::NoSource);
}

void tst_AlarmSourceClassifier::classify()
{
    QFETCH(int, nodeType);
    QFETCH(qint64, nodeId);
    QFETCH(int, outcome);
    QFETCH(QString, id);
    QFETCH(int, kind);
    QFETCH(int, copyMode);
    QFETCH(qint64, deviceId);
    QFETCH(int, channel);

    // Classify takes the id first and the type second, the reverse of the column order.
    const AlarmSourceClassifier::Source source = Classifier().Classify(nodeId, nodeType);
    QCOMPARE(int(source.eOutcome), outcome);
    // Without a source only the kind is checked, and it must be SourceNone for both reasons of
    // failure.
    if (outcome != AlarmSourceClassifier::SourceFound) {
        QCOMPARE(int(source.eKind), int(Codes::SourceNone));
        return;
    }
    QCOMPARE(source.id.ToString(), id);
    QCOMPARE(int(source.eKind), kind);
    QCOMPARE(int(source.eCopyMode), copyMode);
    QCOMPARE(source.llDeviceId, deviceId);
    QCOMPARE(source.iChannel, channel);
    // The editor's tree must show every device that gives a source.
    const int deviceType = SimHost::HostRuntime::Instance().DeviceManager()->GetDeviceType(deviceId);
    QVERIFY(!Codes::IsOneOf(deviceType, Codes::kTypesHiddenFromSourceTree));
}

void tst_AlarmSourceClassifier::withoutDeviceManager()
{
    // Nothing can be asked: the editor keeps what it shows, and offers no copy.
    const AlarmSourceClassifier classifier(nullptr);
    // Device 2 is in the installed site, so this answer can come only from the missing device
    // manager.
    QCOMPARE(classifier.Classify(2, GroupTreeModel::NodeDevice).eOutcome, AlarmSourceClassifier::DeviceNotGiven);
    QCOMPARE(classifier.CopyMode(QStringLiteral("2$1$0$0")), Codes::CopyNone);
    // This differs from an unknown device, for which AlarmInputCopyMode falls back to
    // CopyAlarmInputs when there is a manager to ask.
    QCOMPARE(classifier.AlarmInputCopyMode(QStringLiteral("1$3$0$103")), Codes::CopyNone);
}

// The device type chooses the family of modes, and field 4 then decides, for a recorder or an
// access controller, between one channel and the whole device: 1$1$0$101 copies channels, while
// 1$1$0$201 copies whole recorders.
void tst_AlarmSourceClassifier::copyMode_data()
{
    QTest::addColumn<QString>("sourceId");
    QTest::addColumn<int>("mode");

    QTest::newRow("recorder channel") << "1$1$0$101" << int(Codes::CopyRecorderChannels);
    // Channel 2 belongs to the recorder; channel 201 to the camera, so it names none here.
    QTest::newRow("recorder channel whose id is a device's") << "1$1$0$2" << int(Codes::CopyRecorderChannels);
    QTest::newRow("another device's channel") << "1$1$0$201" << int(Codes::CopyWholeRecorders);
    // For a camera, a channel in field 4 makes no difference: the mode is the one its device node
    // gets.
    QTest::newRow("camera channel") << "3$1$0$302" << int(Codes::CopyIpCameras);
    QTest::newRow("door") << "6$1$0$601" << int(Codes::CopyDoors);
    QTest::newRow("smart lock") << "8$1$0$0" << int(Codes::CopySmartLocks);
    QTest::newRow("an unavailable device") << "12$1$0$0" << int(Codes::CopyWholeRecorders);
    // CopyNothingToCopy is a separate answer from the CopyNone of the rows below, so callers can
    // tell the two apart.
    QTest::newRow("a device whose schemes cannot be copied") << "15$1$0$0" << int(Codes::CopyNothingToCopy);
    QTest::newRow("a type without copy") << "14$1$0$0" << int(Codes::CopyNone);
    QTest::newRow("a device the host cannot give") << "999$1$0$0" << int(Codes::CopyNone);
    QTest::newRow("not an identifier") << "1$1$0" << int(Codes::CopyNone);
}

void tst_AlarmSourceClassifier::copyMode()
{
    QFETCH(QString, sourceId);
    QFETCH(int, mode);
    QCOMPARE(int(Classifier().CopyMode(sourceId)), mode);
}

// The mode follows the device type, not the sub-class in the identifier: the keyboard input has
// sub-class 0 and still copies as an access input, while 999$3$1$1 has sub-class 1 and does not.
void tst_AlarmSourceClassifier::alarmInputCopyMode_data()
{
    QTest::addColumn<QString>("inputId");
    QTest::addColumn<int>("mode");

    QTest::newRow("recorder input") << "1$3$0$103" << int(Codes::CopyAlarmInputs);
    QTest::newRow("access controller input") << "6$3$1$602" << int(Codes::CopyAccessAlarmInputs);
    QTest::newRow("network keyboard input") << "14$3$0$1401" << int(Codes::CopyAccessAlarmInputs);
    // Without a device to ask, an input copies as any other.
    QTest::newRow("a device the host cannot give") << "999$3$1$1" << int(Codes::CopyAlarmInputs);
    // Field 1 names the access controller, but with three fields the text is no identifier, so the
    // device must not be used. CopyMode answers CopyNone to such a text; here the fallback is the
    // ordinary input mode.
    QTest::newRow("not an identifier") << "6$3$1" << int(Codes::CopyAlarmInputs);
}

void tst_AlarmSourceClassifier::alarmInputCopyMode()
{
    QFETCH(QString, inputId);
    QFETCH(int, mode);
    QCOMPARE(int(Classifier().AlarmInputCopyMode(inputId)), mode);
}

// The tests need no windows, so this main creates a QCoreApplication and runs without a display.
QTEST_GUILESS_MAIN(tst_AlarmSourceClassifier)
#include "tst_AlarmSourceClassifier.moc"

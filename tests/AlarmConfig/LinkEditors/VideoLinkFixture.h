#pragma once

// The small site behind the video linkage tests, installed in the stand-in host, and the host's
// services over it as the editors receive them.

#include "AlarmConfig/Common/HostServiceRegistry.h"
#include "SiteFixtureBuilders.h"
#include "simhost/Runtime/HostRuntime.h"
#include "simhost/Site/SiteModel.h"

#include <QString>

namespace VideoLinkFixture {

using SimHost::SiteModel;

// Device ids: a camera with two streams, a recorder whose alarm input shares index 0 with its
// first video channel (and has the smaller channel id), an access controller, a device of a
// type without streams, a camera whose id does not fit 32 bits, and a multiplay recorder.
constexpr qint64 kCamera = 1;
constexpr qint64 kRecorder = 2;
constexpr qint64 kController = 3;
constexpr qint64 kKeyboard = 4;
constexpr qint64 kWideCamera = 5000000001LL;
constexpr qint64 kMultiRecorder = 6;
constexpr qint64 kAlarmHost = 7;
constexpr qint64 kEmap = 9;
constexpr qint64 kLobbyGroup = 2;  // holds the recorder alone

inline const QString& CameraChannelName()
{
    static const QString name = QStringLiteral("\u95E8\u53E3 Gate");  // non-ASCII on purpose
    return name;
}
inline const QString& EmapName()
{
    static const QString name = QStringLiteral("\u4E00\u697C\u5E73\u9762\u56FE");
    return name;
}

inline SiteModel Site(int recorderChannels = 3)
{
    using TestSupport::Channel;
    using TestSupport::Device;
    using TestSupport::Require;
    SiteModel site;
    Require(site.addGroup({1, QStringLiteral("Head office"), 0}));
    Require(site.addGroup({kLobbyGroup, QStringLiteral("Lobby"), 1}));
    SiteModel::Device camera = Device(kCamera, QStringLiteral("Gate camera"), 1, 1);
    camera.streamCount = 2;
    Require(site.addDevice(camera));
    Require(site.addChannel(Channel(11, kCamera, SiteModel::VideoChannel, 0, CameraChannelName())));

    SiteModel::Device recorder = Device(kRecorder, QStringLiteral("Lobby recorder"), 2, kLobbyGroup);
    Require(site.addDevice(recorder));
    Require(site.addChannel(Channel(20, kRecorder, SiteModel::AlarmInput, 0, QStringLiteral("Panic button"))));
    for (int i = 0; i < recorderChannels; ++i)
        Require(site.addChannel(Channel(21 + i, kRecorder, SiteModel::VideoChannel, i, QStringLiteral("Cam %1").arg(i + 1))));

    Require(site.addDevice(Device(kController, QStringLiteral("Entrance"), 13, 1)));
    Require(site.addChannel(Channel(120, kController, SiteModel::AlarmInput, 0, QStringLiteral("Exit button"))));
    Require(site.addChannel(Channel(131, kController, SiteModel::DoorChannel, 0, QStringLiteral("Main door"))));
    SiteModel::Channel hiddenDoor = Channel(132, kController, SiteModel::DoorChannel, 1, QStringLiteral("Vault door"));
    hiddenDoor.readerRight = false;
    Require(site.addChannel(hiddenDoor));

    Require(site.addDevice(Device(kKeyboard, QStringLiteral("Keyboard"), 0, 1)));

    SiteModel::Device wide = Device(kWideCamera, QStringLiteral("Roof camera"), 1, 1);
    Require(site.addDevice(wide));
    Require(site.addChannel(Channel(51, kWideCamera, SiteModel::VideoChannel, 0, QStringLiteral("Roof"))));

    SiteModel::Device multi = Device(kMultiRecorder, QStringLiteral("Archive recorder"), 3, 1);
    multi.multiPlay = true;
    Require(site.addDevice(multi));
    Require(site.addChannel(Channel(61, kMultiRecorder, SiteModel::VideoChannel, 0, QStringLiteral("Archive 1"))));

    SiteModel::Device panel = Device(kAlarmHost, QStringLiteral("Intrusion panel"), 16, 1);
    panel.modelName = QStringLiteral("IP-8");
    Require(site.addDevice(panel));
    Require(site.addChannel(Channel(71, kAlarmHost, SiteModel::VideoChannel, 0, QStringLiteral("Panel video"))));

    Require(site.addEmap({kEmap, EmapName(), 1}));
    return site;
}

inline void Install(const SiteModel& site = Site())
{
    SimHost::HostRuntime::Instance().InstallSite(site);
}

// The stand-in host's device manager, and nothing else of the host.
inline AlarmConfigUI::HostServiceRegistry Services()
{
    AlarmConfigUI::HostServiceRegistry services;
    services.deviceManager = SimHost::HostRuntime::Instance().DeviceManager();
    return services;
}

} // namespace VideoLinkFixture

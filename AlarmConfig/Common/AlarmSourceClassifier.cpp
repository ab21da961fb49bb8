/*
 * Turns device tree nodes, and source identifiers, into the source kinds and copy modes the editor
 * works with. Classify goes from a node through the channel or device branch to Found, which fills
 * the result and derives its copy mode from the identifier. KindOf and CopyMode start from an
 * identifier's text instead and look the device up again. The device manager pointer is the sole
 * state; public methods check it for null and private ones rely on that. Devices and channels
 * obtained from the host are released before a method returns, so what is needed from them is read
 * first.
 */
#include "AlarmConfig/Common/AlarmSourceClassifier.h"

#include "Common/QCommon.h"
#include "VeskLogic/ChannelInfo.h"
#include "VeskLogic/IChannel.h"
#include "VeskLogic/IDevice.h"
#include "VeskLogic/IDeviceManager.h"
#include "VeskLogic/IDeviceVTO.h"
#include "VeskModel/GroupTreeModel.h"

namespace AlarmConfigUI {

using namespace HostCodes;

AlarmSourceClassifier::AlarmSourceClassifier(VeskLogic::IDeviceManager* devices)
    : m_pDevices(devices)
{
}

AlarmSourceClassifier::Source AlarmSourceClassifier::Classify(qint64 nodeId, int nodeType) const
{
    if (!m_pDevices) {
        // The outcome must be set here because a default Source says NoSource, which would make
        // the editor clear its selection.
        Source none;
        none.eOutcome = DeviceNotGiven;
        return none;
    }
    switch (nodeType) {
    case VeskModel::GroupTreeModel::NodeChannel: return ClassifyChannel(nodeId);
    case VeskModel::GroupTreeModel::NodeDevice: return ClassifyDevice(nodeId);
    default: return Source();
    }
}

AlarmSourceClassifier::Source AlarmSourceClassifier::ClassifyChannel(qint64 channelId) const
{
    ChannelInfo info;
    if (m_pDevices->GetChannelInfo(channelId, &info) != 0)
        return Source();
    VeskLogic::IDevice* device = m_pDevices->GetDevice(info.llDevId);
    if (!device)
        return Source();
    // On-line state is asked by device and channel index, not by channel id. From here on the
    // early returns must release the device.
    if (!QCommon::IsDeviceChannelOnLine(info.llDevId, info.iIndex)) {
        device->Release();
        return Source();
    }
    VeskLogic::IChannel* channel = device->GetChannel(info.iKind, info.iIndex);
    if (!channel) {
        device->Release();
        return Source();
    }
    // Both must be available: a usable channel on an unavailable device is no source. The device
    // type is copied out as well, since neither object may be used after its release.
    const bool usable = channel->IsAvailable() && device->IsAvailable();
    const int deviceType = device->GetType();
    channel->Release();
    device->Release();
    if (!usable)
        return Source();

    // Kinds such as alarm inputs and outputs come back as SourceNone, so selecting their nodes
    // yields NoSource.
    const SourceKind_e kind = ChannelSourceKind(info.iKind, deviceType);
    if (kind == SourceNone)
        return Source();
    return Found(AlarmSourceId::Channel(info.llDevId, info.llChannelId), kind, info.llDevId, info.iIndex);
}

// The device type matters for video channels alone. A video channel on a DeviceMobileRecorder
// gives SourceMobileRecorderChannel and on a network recorder SourceVideoChannel, while a door
// channel gives SourceDoor on whatever device it sits.
SourceKind_e AlarmSourceClassifier::ChannelSourceKind(int channelKind, int deviceType)
{
    switch (channelKind) {
    case ChannelVideo: return deviceType == DeviceMobileRecorder ? SourceMobileRecorderChannel : SourceVideoChannel;
    case ChannelDoor: return SourceDoor;
    case ChannelSmartLock: return SourceSmartLockChannel;
    default: return SourceNone;
    }
}

AlarmSourceClassifier::Source AlarmSourceClassifier::ClassifyDevice(qint64 deviceId) const
{
    const int deviceType = m_pDevices->GetDeviceType(deviceId);
    VeskLogic::IDevice* device = m_pDevices->GetDevice(deviceId);
    // A device the host cannot hand out keeps the selection, whereas one it hands out but reports
    // as unavailable falls to NoSource below.
    if (!device) {
        Source kept;
        kept.eOutcome = DeviceNotGiven;
        return kept;
    }
    if (!m_pDevices->IsDeviceAvailable(deviceId)) {
        device->Release();
        return Source();
    }
    // The device has to stay held during this call, which may ask it for its VTO kind.
    const Source source = DeviceAsSource(device, deviceId, deviceType);
    device->Release();
    return source;
}

AlarmSourceClassifier::Source AlarmSourceClassifier::DeviceAsSource(VeskLogic::IDevice* device, qint64 deviceId,
                                                                    int deviceType) const
{
    // The rows are tested in this order: a type on two lists takes the first.
    if (deviceType == DeviceIpCamera) {
        // A camera with four video channels becomes SourceMultiChannelDevice; one with one or none
        // becomes SourceSingleCamera. Either way the channel index is 0, unlike the -1 of the
        // other whole devices.
        const SourceKind_e kind =
            m_pDevices->GetChannelCount(deviceId, ChannelVideo) > 1 ? SourceMultiChannelDevice : SourceSingleCamera;
        return Found(AlarmSourceId::Device(deviceId), kind, deviceId, 0);
    }
    if (IsOneOf(deviceType, kWholeRecorderTypes))
        return Found(AlarmSourceId::Device(deviceId), SourceMultiChannelDevice, deviceId, -1);
    // Alarm hosts and access controllers have identifier forms of their own. KindOf compares
    // against the identifier built here, so changing a form here changes which identifiers it
    // recognises.
    if (deviceType == DeviceAlarmHost)
        return Found(AlarmSourceId::AlarmHost(deviceId), SourceAlarmHost, deviceId, -1);
    if (IsOneOf(deviceType, kAccessControllerTypes))
        return Found(AlarmSourceId::AccessDevice(deviceId), SourceAccessController, deviceId, -1);
    if (deviceType == DeviceSmartLock)
        return Found(AlarmSourceId::Device(deviceId), SourceSmartLock, deviceId, -1);
    if (deviceType == DeviceDoorStation) {
        // The cast is unchecked and rests on the type test just before it.
        const bool villa = static_cast<VeskLogic::IDeviceVTO*>(device)->GetVtoKind() == kVillaStationVtoKind;
        return Found(AlarmSourceId::Device(deviceId), villa ? SourceVillaStation : SourceDoorStation, deviceId, -1);
    }
    if (deviceType == DeviceIndoorMonitor)
        return Found(AlarmSourceId::Device(deviceId), SourceIndoorMonitor, deviceId, -1);
    return Source();
}

SourceKind_e AlarmSourceClassifier::KindOf(const QString& sourceId, int* deviceType) const
{
    *deviceType = DeviceTypeNone;
    AlarmSourceId id;
    if (!m_pDevices || !AlarmSourceId::Parse(sourceId, &id))
        return SourceNone;
    VeskLogic::IDevice* device = m_pDevices->GetDevice(id.DeviceId());
    if (!device)
        return SourceNone;
    *deviceType = device->GetType();
    // Ids are unique per kind only: field 4 names a channel when it is one of this device's.
    ChannelInfo channel;
    SourceKind_e kind = SourceNone;
    // The number may belong to a channel of another device: with device 7 and number 12, a channel
    // 12 on device 3 does not count. The last test compares the whole identifier, so one in
    // another form that carries a channel's number is tried as a whole device instead.
    if (m_pDevices->GetChannelInfo(id.Number(), &channel) == 0 && channel.llDevId == id.DeviceId()
        && id == AlarmSourceId::Channel(id.DeviceId(), id.Number())) {
        kind = ChannelSourceKind(channel.iKind, *deviceType);
    } else {
        const Source whole = DeviceAsSource(device, id.DeviceId(), *deviceType);
        // An identifier that matches neither a channel nor the device's own form stays SourceNone.
        if (whole.id == id)
            kind = whole.eKind;
    }
    device->Release();
    return kind;
}

// Sets SourceFound, so a Source that does not pass through here never claims to be one. The copy
// mode comes from the identifier, by the same path as CopyMode.
AlarmSourceClassifier::Source AlarmSourceClassifier::Found(const AlarmSourceId& id, SourceKind_e kind,
                                                           qint64 deviceId, int channel) const
{
    Source source;
    source.eOutcome = SourceFound;
    source.id = id;
    source.eKind = kind;
    source.llDeviceId = deviceId;
    source.iChannel = channel;
    source.eCopyMode = CopyModeOf(id);
    return source;
}

CopyMode_e AlarmSourceClassifier::CopyMode(const QString& sourceId) const
{
    AlarmSourceId id;
    if (!m_pDevices || !AlarmSourceId::Parse(sourceId, &id))
        return CopyNone;
    return CopyModeOf(id);
}

CopyMode_e AlarmSourceClassifier::CopyModeOf(const AlarmSourceId& id) const
{
    VeskLogic::IDevice* device = m_pDevices->GetDevice(id.DeviceId());
    if (!device)
        return CopyNone;
    const int type = device->GetType();
    device->Release();
    // Ids are unique per kind only: field 4 names a channel when it is one of this device's.
    ChannelInfo channel;
    const bool isChannel = m_pDevices->GetChannelInfo(id.Number(), &channel) == 0 && channel.llDevId == id.DeviceId();
    // Cameras are settled before the channel test counts: a camera and its channels share one
    // mode.
    if (type == DeviceIpCamera)
        return CopyIpCameras;
    // This list is wider than the recorders DeviceAsSource accepts. DeviceType18 is no source as a
    // whole, but its video channels are, and they copy as CopyRecorderChannels.
    if (IsOneOf(type, kRecorderCopyTypes))
        return isChannel ? CopyRecorderChannels : CopyWholeRecorders;
    switch (type) {
    case DeviceAlarmHost: return CopyAlarmHosts;
    case DeviceDoorStation: return CopyDoorStations;
    case DeviceType31: return CopyNothingToCopy;
    case DeviceIndoorMonitor: return CopyIndoorMonitors;
    case DeviceAccessController:
    case DeviceSmallAccessController: return isChannel ? CopyDoors : CopyAccessControllers;
    case DeviceSmartLock: return isChannel ? CopySmartLockChannels : CopySmartLocks;
    default: return CopyNone;
    }
}

// An unreadable identifier or a device the host cannot give falls back to CopyAlarmInputs, where
// CopyMode would answer CopyNone. Here CopyNone means that there is no device manager.
CopyMode_e AlarmSourceClassifier::AlarmInputCopyMode(const QString& inputId) const
{
    if (!m_pDevices)
        return CopyNone;
    AlarmSourceId id;
    CopyMode_e mode = CopyAlarmInputs;
    if (AlarmSourceId::Parse(inputId, &id)) {
        if (VeskLogic::IDevice* device = m_pDevices->GetDevice(id.DeviceId())) {
            if (IsOneOf(device->GetType(), kAccessAlarmInputTypes))
                mode = CopyAccessAlarmInputs;
            device->Release();
        }
    }
    return mode;
}

} // namespace AlarmConfigUI

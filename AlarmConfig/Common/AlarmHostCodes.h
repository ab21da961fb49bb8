#pragma once

// The host's codes that the plug-in tells apart, each named once, and every list of them the
// editors use. The values are the host's; only the names are ours.

#include <cstddef>

namespace AlarmConfigUI {
namespace HostCodes {

// Device types, as IDeviceManager::GetDeviceType and IDevice::GetType give them.
enum DeviceType_e : int {
    DeviceTypeNone = 0,  // the host knows no type for the device
    DeviceIpCamera = 1,
    DeviceNetworkRecorder = 2,
    DeviceDigitalRecorder = 3,
    DeviceHybridRecorder = 4,
    DeviceArchiveRecorder = 5,
    DeviceDoorStation = 10,  // a villa station when its VTO kind is kVillaStationVtoKind
    DeviceIndoorMonitor = 12,
    DeviceAccessController = 13,
    DevicePerimeterRecorder = 14,
    DeviceAlarmHost = 16,
    DeviceNetworkKeyboard = 17,
    DeviceMobileRecorder = 19,  // its video channels are sources of their own kind
    DeviceEdgeStorage = 21,
    DeviceSmartLock = 22,
    DeviceSmallAccessController = 29,
    DeviceVideoServer = 30,
    // Codes the plug-in meets only as members of the lists below: it needs no more of them
    // than that, so they are named by their code.
    DeviceType6 = 6,
    DeviceType7 = 7,
    DeviceType8 = 8,
    DeviceType9 = 9,
    DeviceType11 = 11,
    DeviceType15 = 15,
    DeviceType18 = 18,
    DeviceType20 = 20,  // has doors (see kDoorDeviceTypes)
    DeviceType23 = 23,
    DeviceType27 = 27,
    DeviceType31 = 31,  // its schemes cannot be copied
    DeviceType34 = 34,
};

// IDeviceVTO::GetVtoKind of a villa station.
constexpr int kVillaStationVtoKind = 1;

// Channel kinds (ChannelInfo::iKind, the tree's channel-kind role). The host's kinds run from
// 0 to kLastChannelKind.
enum ChannelKind_e : int {
    ChannelKind0 = 0,
    ChannelVideo = 1,
    ChannelKind2 = 2,
    ChannelAlarmInput = 3,
    ChannelAlarmOutput = 4,
    ChannelKind5 = 5,  // taken off the white list of the editor's device tree
    ChannelDoor = 6,
    ChannelSmartLock = 7,  // a smart lock's channel, which raises the smart-lock events
    ChannelKind8 = 8,
};
constexpr int kLastChannelKind = ChannelKind8;

// What a device tree node is as an event source: it decides the categories and event types
// the editor offers.
enum SourceKind_e : int {
    SourceNone = -1,
    SourceVideoChannel = 0,
    SourceSingleCamera = 1,          // an IP camera with at most one video channel
    SourceMultiChannelDevice = 2,    // a recorder, or an IP camera with more video channels
    SourceAlarmHost = 3,
    SourceMobileRecorderChannel = 4, // a video channel of a DeviceMobileRecorder
    SourceDoor = 6,
    SourceAccessController = 7,
    SourceSmartLock = 8,
    SourceSmartLockChannel = 9,
    SourceDoorStation = 10,
    SourceIndoorMonitor = 11,
    SourceVillaStation = 12,
};

// How the schemes of the current source are copied: which sources the copy-to dialog offers
// and which event types go along.
enum CopyMode_e : int {
    CopyNone = 0,                  // the current source has no copy at all
    CopyRecorderChannels = 1,      // video channels of recorders
    CopyWholeRecorders = 2,
    CopyIpCameras = 3,             // the camera when it has one video channel, else its channels
    CopyAlarmHosts = 4,
    CopyAlarmInputs = 5,
    CopyAccessAlarmInputs = 6,     // alarm inputs of access controllers
    CopyAccessControllers = 7,
    CopyDoors = 8,
    CopySmartLocks = 9,
    CopySmartLockChannels = 10,
    CopyDoorStations = 11,
    CopyIndoorMonitors = 12,
    CopyNothingToCopy = 13,        // DeviceType31: the dialog opens, nothing is copied
};
constexpr int kLastCopyableMode = CopyIndoorMonitors;

// The two event types the editor knows by code; every other one comes from the host's lists.
enum EventType_e : int {
    EventAlarmInput = 2,
    // The door-opening event, whose scheme is also filed under each of the host's
    // door-opening event types.
    EventDoorOpen = 198,
};

// The codes of the host's logic notifications (tagLogicNotifyRecord::iCode) the editor handles.
enum LogicNotifyCode_e : int {
    NotifyDeviceRemoved = 1020,
    NotifyUpdateFinished = 1043,
};

// Whether a code is one of a list's.
template <std::size_t N>
constexpr bool IsOneOf(int code, const int (&codes)[N])
{
    for (int each : codes) {
        if (each == code)
            return true;
    }
    return false;
}

// ---- Device types by what the editors do with them ------------------------------------------

inline constexpr int kAccessControllerTypes[] = {DeviceAccessController, DeviceSmallAccessController};

// Recorders selected as a whole (SourceMultiChannelDevice); also the devices whose video
// channels the copy of recorder channels offers.
inline constexpr int kWholeRecorderTypes[] = {
    DeviceNetworkRecorder, DeviceDigitalRecorder, DeviceHybridRecorder, DeviceArchiveRecorder,
    DevicePerimeterRecorder, DeviceMobileRecorder, DeviceEdgeStorage, DeviceVideoServer,
};

// The editor's device tree never shows these: they raise no event that a scheme handles here.
// Every type that the editor turns into a source stays off this list.
inline constexpr int kTypesHiddenFromSourceTree[] = {
    DeviceNetworkKeyboard, DeviceType7, DeviceType15, DeviceType6, DeviceType8,
    DeviceType9, DeviceType11, DeviceType20, DeviceType23, DeviceType34,
};

// Devices whose sources copy as recorders: a channel to recorder channels, the device as a
// whole to whole recorders.
inline constexpr int kRecorderCopyTypes[] = {
    DeviceNetworkRecorder, DeviceDigitalRecorder, DeviceHybridRecorder, DeviceArchiveRecorder, DeviceVideoServer,
    DevicePerimeterRecorder, DeviceType15, DeviceMobileRecorder, DeviceEdgeStorage, DeviceType18,
};

// Devices whose alarm inputs copy to the alarm inputs of access controllers.
inline constexpr int kAccessAlarmInputTypes[] = {
    DeviceAccessController, DeviceNetworkKeyboard, DeviceSmallAccessController,
};

// The copy of whole recorders: the devices its dialog shows, and those it takes.
inline constexpr int kWholeRecorderCopyShownTypes[] = {
    DeviceNetworkRecorder, DeviceDigitalRecorder, DevicePerimeterRecorder,
};
inline constexpr int kWholeRecorderCopyTargetTypes[] = {
    DeviceNetworkRecorder, DeviceDigitalRecorder, DeviceHybridRecorder,
    DeviceArchiveRecorder, DevicePerimeterRecorder, DeviceVideoServer,
};

// The copy of alarm inputs leaves out the devices whose inputs copy to access controllers'
// inputs, and devices without inputs.
inline constexpr int kAlarmInputCopyHiddenTypes[] = {
    DeviceAccessController, DeviceSmallAccessController, DeviceType20, DeviceSmartLock, DeviceType27,
};

// Devices whose channel schemes are filed under the channel's index rather than its id.
inline constexpr int kChannelsFiledByIndexTypes[] = {
    DeviceNetworkRecorder, DeviceDigitalRecorder, DeviceHybridRecorder, DeviceArchiveRecorder,
    DevicePerimeterRecorder, DeviceMobileRecorder, DeviceVideoServer,
};

// Devices whose schemes offer no e-map twinkle, and the recorders whose whole-device schemes
// offer none either.
inline constexpr int kTypesWithoutEmapTwinkle[] = {
    DeviceDoorStation, DeviceIndoorMonitor, DeviceAccessController, DeviceNetworkKeyboard,
    DeviceEdgeStorage, DeviceSmartLock, DeviceSmallAccessController,
};
inline constexpr int kRecordersWithoutDeviceTwinkle[] = {DeviceNetworkRecorder, DeviceDigitalRecorder, DeviceType18};

// The video linkage tree: the devices it does not offer (no video of their own), the devices
// whose channels are bound one by one, never as a whole, and those with a multi-picture stream.
inline constexpr int kTypesHiddenFromVideoTree[] = {
    DeviceType7, DeviceDoorStation, DeviceIndoorMonitor, DeviceType11,
    DeviceType31, DeviceNetworkKeyboard, DeviceSmartLock, DeviceType27,
};
inline constexpr int kTypesBoundByChannel[] = {
    DeviceNetworkRecorder, DeviceDigitalRecorder, DeviceHybridRecorder, DeviceArchiveRecorder,
    DevicePerimeterRecorder, DeviceType15, DeviceVideoServer,
};
inline constexpr int kTypesWithMultiPlayStream[] = {DeviceNetworkRecorder, DeviceDigitalRecorder};

// The streams a video binding offers: recorders their main and first assist stream, cameras
// also the second when they have one.
inline constexpr int kRecorderStreamTypes[] = {
    DeviceNetworkRecorder, DeviceDigitalRecorder, DeviceArchiveRecorder, DeviceType15, DeviceVideoServer,
};
inline constexpr int kCameraStreamTypes[] = {DeviceIpCamera, DeviceMobileRecorder, DeviceEdgeStorage};

// The alarm output tree does not offer these.
inline constexpr int kTypesHiddenFromOutputTree[] = {
    DeviceNetworkKeyboard, DeviceSmartLock, DeviceDoorStation, DeviceType31,
    DeviceIndoorMonitor, DeviceType11, DeviceType27,
};

// The device types a door's device may have.
inline constexpr int kDoorDeviceTypes[] = {DeviceAccessController, DeviceType20, DeviceSmallAccessController};

} // namespace HostCodes
} // namespace AlarmConfigUI

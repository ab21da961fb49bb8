#include "AlarmScheme/AlarmSchemeCommon.h"

#include "AlarmScheme/AlarmInfo.h"
#include "simhost/AlarmScheme/EventCatalogue.h"
#include "simhost/AlarmScheme/EventType.h"
#include "simhost/SystemCommonWidgets/SplitLayouts.h"

#include <cstring>

using namespace SimHost::EventType;

// Each list names the event types of one kind of source, in the order the lists show them.
// A code belongs to one list only, except that the NVR and IPC lists of channel events and of
// device errors share codes, and each of them lies inside its whole list (ChannelAlarm,
// DeviceError). The alarm input's event (AlarmInput) is in no list: each alarm input has it.

QList<int> AlarmSchemeCommon::ChannelAlarm()
{
    return {MotionDetection, VideoLoss, VideoTampering, SceneChange, DefocusDetection, AudioException};
}

QList<int> AlarmSchemeCommon::ChannelAlarmNVR()
{
    return {MotionDetection, VideoLoss, VideoTampering, SceneChange};
}

QList<int> AlarmSchemeCommon::ChannelAlarmIPC()
{
    return {MotionDetection, VideoTampering, SceneChange, DefocusDetection, AudioException};
}

QList<int> AlarmSchemeCommon::IVSAlarm()
{
    return {Tripwire,       Intrusion,      Loitering,     AbandonedObject, MissingObject,
            FastMoving,     IllegalParking, CrowdGathering, FaceDetection,  PeopleCountExceeded};
}

QList<int> AlarmSchemeCommon::AlarmTPCEvent()
{
    return {FireDetection, TemperatureAlarm, TemperatureDifference, SmokeDetection};
}

QList<int> AlarmSchemeCommon::DeviceError()
{
    return {DiskFull, DiskError, NoDisk, NetworkDisconnected, IpConflict, MacConflict, IllegalAccess, FanFailure};
}

QList<int> AlarmSchemeCommon::DeviceErrorNVR()
{
    return {DiskFull, DiskError, NoDisk, NetworkDisconnected, IpConflict, MacConflict, IllegalAccess, FanFailure};
}

QList<int> AlarmSchemeCommon::DeviceErrorIPC()
{
    return {DiskFull, DiskError, NetworkDisconnected, IpConflict, IllegalAccess};
}

QList<int> AlarmSchemeCommon::AlarmHostEvent()
{
    return {ZoneAlarm, Arming, Disarming, AlarmHostTamper, AlarmHostLowBattery, MainsPowerLoss, ZoneBypass};
}

QList<int> AlarmSchemeCommon::DefenceEvent()
{
    return {DefenceAreaAlarm, DefenceAreaArmed, DefenceAreaDisarmed, DefenceAreaBypassed};
}

QList<int> AlarmSchemeCommon::ACSAlarmEvent()
{
    return {DoorForcedOpen, DoorHeldOpenTooLong, DuressAlarm, AntiPassbackViolation};
}

QList<int> AlarmSchemeCommon::ACSDeveceError()
{
    return {AccessControllerOffline, CardReaderTamper, AccessControllerTamper};
}

QList<int> AlarmSchemeCommon::ACSAbnormalEvent()
{
    return {UnauthorisedCard, WrongPassword, ExpiredCard, AccessOutsideSchedule, BlocklistedCard};
}

QList<int> AlarmSchemeCommon::ACSNormalEventEx()
{
    return {DoorOpen, DoorClosed, DoorLocked, PatrolCheckIn};
}

// Not shown in any list: the operator edits DoorOpen, and its scheme is written under each of
// these. DoorOpen itself is not here, or a copy would overwrite its own source.
QList<int> AlarmSchemeCommon::ACSOpenDoorEvent()
{
    return {DoorOpenedByCard, DoorOpenedByPassword, DoorOpenedByFingerprint,
            DoorOpenedByFace, DoorOpenedRemotely,   DoorOpenedByExitButton};
}

QList<int> AlarmSchemeCommon::VTOAlarmEvent()
{
    return {DoorStationCall, DoorStationTamper, DoorStationUnlock};
}

QList<int> AlarmSchemeCommon::VTHAlarmEvent()
{
    return {IndoorMonitorSos, Doorbell};
}

QList<int> AlarmSchemeCommon::VILLAAlarmEvent()
{
    return {VillaStationCall, VillaStationTamper, VillaStationUnlock};
}

QList<int> AlarmSchemeCommon::SmartLockAlarmEvent()
{
    return {SmartLockTamper, SmartLockForcedOpen, SmartLockWrongCode, SmartLockDuress};
}

QList<int> AlarmSchemeCommon::SmartLockDeveceError()
{
    return {SmartLockLowBattery, SmartLockOffline};
}

QList<int> AlarmSchemeCommon::SmartLockAbnormalEvent()
{
    return {SmartLockNotClosed, SmartLockInvalidFingerprint};
}

QList<int> AlarmSchemeCommon::SmartLockNormalEvent()
{
    return {SmartLockUnlocked, SmartLockLocked};
}

// The stand-in host has one name per event type; the flag and the option choose nothing here.
QString AlarmSchemeCommon::GetAlarmNameByType(int type, bool /*flag*/, int /*option*/)
{
    return SimHost::EventCatalogue::CurrentName(type);
}

// A missing record counts as default, as a missing scheme does when schemes are copied: copying
// it deletes the targets' schemes.
bool AlarmSchemeCommon::IsAlarmInfoDefault(const AlarmInfo* info)
{
    if (!info)
        return true;
    static const AlarmInfo defaults;

    if (info->bEnable != defaults.bEnable || info->bAttachPic != defaults.bAttachPic)
        return false;

    const AlarmNotifyInfo& notify = info->notify;
    if (notify.bAlarmSound != defaults.notify.bAlarmSound
        || notify.bEmapTwinkle != defaults.notify.bEmapTwinkle
        || notify.bSendMail != defaults.notify.bSendMail
        || notify.bDetailsPopup != defaults.notify.bDetailsPopup
        || notify.bSaveRecord != defaults.notify.bSaveRecord
        || notify.iStreamType != defaults.notify.iStreamType
        || notify.iLastTime != defaults.notify.iLastTime)
        return false;

    // The split layout is the host's data: any byte that differs from no layout and from the
    // host's default layout (which the video linkage page gives a scheme that had none) is a
    // chosen layout.
    static const SplitInfo_t hostDefault = SimHost::SplitLayouts::HostDefault();
    const VideoLinkInfo& video = info->videoLink;
    if ((std::memcmp(&video.splitInfo, &defaults.videoLink.splitInfo, sizeof(tagSplitInfo)) != 0
         && std::memcmp(&video.splitInfo, &hostDefault, sizeof(tagSplitInfo)) != 0)
        || video.bLinkTVWall != defaults.videoLink.bLinkTVWall
        || video.iLinkTime != defaults.videoLink.iLinkTime || !video.mapBind.isEmpty())
        return false;

    if (!info->alarmOut.isEmpty() || !info->doorLink.empty())
        return false;

    for (int day = 0; day < AlarmInfo::kDays; ++day) {
        if (info->defenceTime[day] != defaults.defenceTime[day])
            return false;
    }
    return true;
}

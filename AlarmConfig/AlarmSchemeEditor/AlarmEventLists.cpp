/*
 * Maps the kind of a source to the event categories it shows and, inside each, to the event types
 * that apply, all put together from the host's lists. Shown gives the categories, Adapt the rows
 * that follow the source and GroupTypes the rows that stay; ShownTypes runs the three in turn to
 * get one flat list. Opened picks the category to start with, using Shown to see whether the
 * earlier one is still there. Nothing is kept between calls.
 */
#include "AlarmConfig/AlarmSchemeEditor/AlarmEventLists.h"

#include "AlarmScheme/AlarmSchemeCommon.h"

namespace AlarmConfigUI {

using namespace HostCodes;

namespace {

using Lists = AlarmSchemeCommon;

// The alarm-event list serves access controllers, doors, door stations, monitors and smart
// locks; each source shows the part of it that is its own.
QList<int> AlarmEventsOfKind(SourceKind_e kind)
{
    // Pool joins these same seven lists for AlarmEvent. A list added here has to be added there
    // too, or its types would be applicable without being in the pool.
    switch (kind) {
    case SourceDoor: return Lists::ACSAlarmEvent();
    case SourceAccessController: return Lists::ACSDeveceError();
    case SourceSmartLock: return Lists::SmartLockDeveceError();
    case SourceSmartLockChannel: return Lists::SmartLockAlarmEvent();
    case SourceDoorStation: return Lists::VTOAlarmEvent();
    case SourceIndoorMonitor: return Lists::VTHAlarmEvent();
    case SourceVillaStation: return Lists::VILLAAlarmEvent();
    default: return {};
    }
}

bool IsAccessOrLockChannel(SourceKind_e kind)
{
    return kind == SourceDoor || kind == SourceSmartLockChannel;
}

// The kinds whose sources raise alarm events (the access controller's, door station's, ...).
bool HasAlarmEvents(SourceKind_e kind)
{
    // Relies on the order of the enumerators in the host codes. A kind placed between these two
    // without a case in AlarmEventsOfKind would pass here and get an empty list, which hides every
    // row.
    return kind >= SourceDoor && kind <= SourceVillaStation;
}

} // namespace

QList<int> AlarmEventLists::Pool(Category_e category)
{
    switch (category) {
    // Holds the intelligent-video types as well, unlike the pool Adapt gives for this category:
    // there they are left out, so that hiding what does not apply never reaches the group rows.
    case ChannelEvent: return Lists::ChannelAlarm() + Lists::IVSAlarm() + Lists::AlarmTPCEvent();
    case AlarmHostEvent: return Lists::AlarmHostEvent();
    case DeviceEvent: return Lists::DeviceError();
    case AlarmEvent:
        return Lists::ACSAlarmEvent() + Lists::ACSDeveceError() + Lists::VTOAlarmEvent()
             + Lists::VTHAlarmEvent() + Lists::VILLAAlarmEvent() + Lists::SmartLockAlarmEvent()
             + Lists::SmartLockDeveceError();
    case AbnormalEvent: return Lists::ACSAbnormalEvent() + Lists::SmartLockAbnormalEvent();
    case NormalEvent: return Lists::ACSNormalEventEx() + Lists::SmartLockNormalEvent();
    case ExternalAlarm:
    case CategoryCount: break;
    }
    return {};
}

bool AlarmEventLists::Adapt(Category_e category, SourceKind_e kind, int deviceType, Adaptation* adaptation)
{
    switch (category) {
    case ChannelEvent: {
        // Recorder channels raise thermal events and the recorder's channel events, cameras
        // their own; the intelligent-video group rows stay.
        const bool recorderChannel = kind == SourceVideoChannel || kind == SourceMobileRecorderChannel;
        adaptation->pool = Lists::ChannelAlarm() + Lists::AlarmTPCEvent();
        adaptation->applicable = recorderChannel ? Lists::ChannelAlarmNVR() + Lists::AlarmTPCEvent()
                                                 : Lists::ChannelAlarmIPC();
        return true;
    }
    case DeviceEvent:
        adaptation->pool = Lists::DeviceError();
        // The recorder's list needs both conditions: a multi-channel device whose type is
        // DeviceIpCamera still gets the camera's errors, as does a single camera.
        adaptation->applicable = kind == SourceMultiChannelDevice && deviceType != DeviceIpCamera ? Lists::DeviceErrorNVR()
                                                                                                : Lists::DeviceErrorIPC();
        return true;
    case AlarmEvent:
        // Refused before anything is written, so the caller's adaptation is unchanged when the
        // result is false.
        if (!HasAlarmEvents(kind))
            return false;
        adaptation->pool = Pool(AlarmEvent);
        adaptation->applicable = AlarmEventsOfKind(kind);
        return true;
    case AbnormalEvent:
        if (!IsAccessOrLockChannel(kind))
            return false;
        adaptation->pool = Pool(AbnormalEvent);
        adaptation->applicable = kind == SourceDoor ? Lists::ACSAbnormalEvent() : Lists::SmartLockAbnormalEvent();
        return true;
    case NormalEvent:
        if (!IsAccessOrLockChannel(kind))
            return false;
        adaptation->pool = Pool(NormalEvent);
        adaptation->applicable = kind == SourceDoor ? Lists::ACSNormalEventEx() : Lists::SmartLockNormalEvent();
        return true;
    case AlarmHostEvent:
    case ExternalAlarm:
    case CategoryCount: break;
    }
    return false;
}

QList<int> AlarmEventLists::GroupTypes(Category_e category)
{
    return category == ChannelEvent ? Lists::IVSAlarm() : QList<int>();
}

QList<int> AlarmEventLists::ShownTypes(SourceKind_e kind, int deviceType)
{
    QList<int> types;
    const QVector<Category_e> categories = Shown(kind, false);
    for (Category_e category : categories) {
        Adaptation adaptation;
        // A list that does not adapt keeps its first rows: only the alarm host's, which has none.
        if (Adapt(category, kind, deviceType, &adaptation))
            types += adaptation.applicable;
        types += GroupTypes(category);
    }
    // A plain search keeps the order of first appearance, which a set would lose: 5, 9, 5 becomes
    // 5, 9.
    QList<int> once;
    for (int type : qAsConst(types)) {
        if (!once.contains(type))
            once.append(type);
    }
    return once;
}

QVector<AlarmEventLists::Category_e> AlarmEventLists::Shown(SourceKind_e kind, bool hasInputs)
{
    QVector<Category_e> shown;
    switch (kind) {
    case SourceVideoChannel:
    case SourceMobileRecorderChannel: shown = {ChannelEvent}; break;
    case SourceSingleCamera: shown = {ChannelEvent, ExternalAlarm, DeviceEvent}; break;
    case SourceMultiChannelDevice: shown = {ExternalAlarm, DeviceEvent}; break;
    case SourceAlarmHost: shown = {AlarmHostEvent, ExternalAlarm}; break;
    case SourceDoor:
    case SourceSmartLockChannel: shown = {AlarmEvent, AbnormalEvent, NormalEvent}; break;
    case SourceAccessController: shown = {ExternalAlarm, AlarmEvent}; break;
    case SourceSmartLock:
    case SourceDoorStation:
    case SourceIndoorMonitor:
    case SourceVillaStation: shown = {AlarmEvent}; break;
    case SourceNone: break;
    }
    // The lists above name External Alarm for each kind that can have inputs, and it is taken out
    // here for a source without them: a single camera then shows ChannelEvent and DeviceEvent.
    if (!hasInputs)
        shown.removeAll(ExternalAlarm);
    return shown;
}

AlarmEventLists::Category_e AlarmEventLists::Opened(SourceKind_e kind, bool hasInputs, Category_e remembered)
{
    // CategoryCount is in none of the lists, so "none open before" simply counts as not shown.
    const bool rememberedShown = Shown(kind, hasInputs).contains(remembered);
    switch (kind) {
    case SourceVideoChannel:
    case SourceMobileRecorderChannel: return ChannelEvent;
    case SourceSingleCamera: return rememberedShown ? remembered : ChannelEvent;
    // For example, ChannelEvent remembered from a camera is not shown here: the device opens
    // ExternalAlarm when it has inputs, else DeviceEvent.
    case SourceMultiChannelDevice: return rememberedShown ? remembered : hasInputs ? ExternalAlarm : DeviceEvent;
    case SourceAlarmHost: return AlarmHostEvent;
    case SourceDoor:
    case SourceSmartLock:
    case SourceSmartLockChannel:
    case SourceDoorStation:
    case SourceIndoorMonitor:
    case SourceVillaStation: return AlarmEvent;
    case SourceAccessController: return hasInputs ? ExternalAlarm : AlarmEvent;
    case SourceNone: break;
    }
    return CategoryCount;
}

} // namespace AlarmConfigUI

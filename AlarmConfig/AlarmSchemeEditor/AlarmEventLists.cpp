/*
 * Maps a source kind and an event category to the host's lists of event type codes, without
 * keeping any state. Shown() gives the categories a kind has, and Opened() builds on it to pick
 * the one to bring up. Adapt() splits a category's codes into those the source can raise and the
 * rest, taking the full set from Pool() for the access and lock categories. Apart from Pool(), the
 * decisions hang on the kind number, so a new kind has to be entered in several switches.
 */
#include "AlarmConfig/AlarmSchemeEditor/AlarmEventLists.h"

#include "AlarmScheme/AlarmSchemeCommon.h"

namespace AlarmConfigUI {

namespace {

using Lists = AlarmSchemeCommon;

// The alarm-event list serves access controllers, doors, door stations, monitors and smart
// locks; each source shows the part of it that is its own.
QList<int> AlarmEventsOfKind(int kind)
{
    switch (kind) {
    case 6: return Lists::ACSAlarmEvent();
    case 7: return Lists::ACSDeveceError();
    case 8: return Lists::SmartLockDeveceError();
    case 9: return Lists::SmartLockAlarmEvent();
    case 10: return Lists::VTOAlarmEvent();
    case 11: return Lists::VTHAlarmEvent();
    case 12: return Lists::VILLAAlarmEvent();
    default: return {};
    }
}

bool IsAccessOrLockChannel(int kind)
{
    // Adapt() chooses between an access list and a smart-lock list with a plain two-way test on
    // kind 6, which is right only because this check has turned away the kinds other than 6 and 9.
    return kind == 6 || kind == 9;
}

} // namespace

QList<int> AlarmEventLists::Pool(Category_e category)
{
    switch (category) {
    // The IVSAlarm codes are in this pool but not in the one Adapt() fills, so adapting a list to
    // a source neither shows nor hides their rows.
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

bool AlarmEventLists::Adapt(Category_e category, int kind, int deviceType, Adaptation* adaptation)
{
    switch (category) {
    case ChannelEvent: {
        // Recorder channels raise thermal events and the recorder's channel events, cameras
        // their own; the intelligent-video group rows stay.
        const bool recorderChannel = kind == 0 || kind == 4;
        adaptation->pool = Lists::ChannelAlarm() + Lists::AlarmTPCEvent();
        adaptation->applicable = recorderChannel ? Lists::ChannelAlarmNVR() + Lists::AlarmTPCEvent()
                                                 : Lists::ChannelAlarmIPC();
        return true;
    }
    case DeviceEvent:
        adaptation->pool = Lists::DeviceError();
        // Only kind 2 looks at the device type: kind 2 with type 3 takes the recorder list, while
        // kind 2 with type 1, or kind 1 with whatever type, takes the camera list.
        adaptation->applicable = kind == 2 && deviceType != 1 ? Lists::DeviceErrorNVR() : Lists::DeviceErrorIPC();
        return true;
    case AlarmEvent:
        // Without this range check another kind would get an empty applicable list, and every
        // alarm row would be hidden instead of left as it is. On false, the adaptation is not
        // written.
        if (kind < 6 || kind > 12)
            return false;
        adaptation->pool = Pool(AlarmEvent);
        adaptation->applicable = AlarmEventsOfKind(kind);
        return true;
    case AbnormalEvent:
        if (!IsAccessOrLockChannel(kind))
            return false;
        adaptation->pool = Pool(AbnormalEvent);
        adaptation->applicable = kind == 6 ? Lists::ACSAbnormalEvent() : Lists::SmartLockAbnormalEvent();
        return true;
    case NormalEvent:
        if (!IsAccessOrLockChannel(kind))
            return false;
        adaptation->pool = Pool(NormalEvent);
        adaptation->applicable = kind == 6 ? Lists::ACSNormalEventEx() : Lists::SmartLockNormalEvent();
        return true;
    case AlarmHostEvent:
    case ExternalAlarm:
    case CategoryCount: break;
    }
    return false;
}

QVector<AlarmEventLists::Category_e> AlarmEventLists::Shown(int kind, bool hasInputs)
{
    QVector<Category_e> shown;
    switch (kind) {
    case 0:
    case 4: shown = {ChannelEvent}; break;
    case 1: shown = {ChannelEvent, ExternalAlarm, DeviceEvent}; break;
    case 2: shown = {ExternalAlarm, DeviceEvent}; break;
    case 3: shown = {AlarmHostEvent, ExternalAlarm}; break;
    case 6:
    case 9: shown = {AlarmEvent, AbnormalEvent, NormalEvent}; break;
    case 7: shown = {ExternalAlarm, AlarmEvent}; break;
    case 8:
    case 10:
    case 11:
    case 12: shown = {AlarmEvent}; break;
    default: break;
    }
    // The lists above name External Alarm by kind alone; a source without inputs loses it here.
    if (!hasInputs)
        shown.removeAll(ExternalAlarm);
    return shown;
}

AlarmEventLists::Category_e AlarmEventLists::Opened(int kind, bool hasInputs, Category_e remembered)
{
    // CategoryCount is in no shown list, so having nothing remembered falls through to the
    // defaults below. Only kinds 1 and 2 use the result.
    const bool rememberedShown = Shown(kind, hasInputs).contains(remembered);
    switch (kind) {
    case 0:
    case 4: return ChannelEvent;
    case 1: return rememberedShown ? remembered : ChannelEvent;
    // With External Alarm remembered and no inputs, Shown() has dropped it, so Device Event opens.
    case 2: return rememberedShown ? remembered : hasInputs ? ExternalAlarm : DeviceEvent;
    case 3: return AlarmHostEvent;
    case 6:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12: return AlarmEvent;
    case 7: return hasInputs ? ExternalAlarm : AlarmEvent;
    default: return CategoryCount;
    }
}

} // namespace AlarmConfigUI

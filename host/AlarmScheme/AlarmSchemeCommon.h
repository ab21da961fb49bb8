#pragma once

#include <QList>
#include <QString>

struct AlarmInfo;

// The host's event catalogue: the event type codes of each kind of event source, their display
// names, and the test for a scheme record that holds only default settings.
class AlarmSchemeCommon
{
public:
    static QList<int> ChannelAlarm();
    static QList<int> ChannelAlarmNVR();
    static QList<int> ChannelAlarmIPC();
    static QList<int> IVSAlarm();
    static QList<int> AlarmTPCEvent();
    static QList<int> DeviceError();
    static QList<int> DeviceErrorNVR();
    static QList<int> DeviceErrorIPC();
    static QList<int> AlarmHostEvent();
    static QList<int> DefenceEvent();
    static QList<int> ACSAlarmEvent();
    static QList<int> ACSDeveceError();
    static QList<int> ACSAbnormalEvent();
    static QList<int> ACSNormalEventEx();
    static QList<int> ACSOpenDoorEvent();
    static QList<int> VTOAlarmEvent();
    static QList<int> VTHAlarmEvent();
    static QList<int> VILLAAlarmEvent();
    static QList<int> SmartLockAlarmEvent();
    static QList<int> SmartLockDeveceError();
    static QList<int> SmartLockAbnormalEvent();
    static QList<int> SmartLockNormalEvent();

    // The current display name of an event type, renames included; the plug-in passes true
    // and 0.
    static QString GetAlarmNameByType(int type, bool flag, int option);

    // True when the record holds nothing but default settings.
    static bool IsAlarmInfoDefault(const AlarmInfo* info);
};

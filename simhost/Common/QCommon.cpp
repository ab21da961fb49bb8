#include "Common/QCommon.h"

#include "simhost/AlarmScheme/EventCatalogue.h"
#include "simhost/Common/HostMessageEvent.h"
#include "simhost/Runtime/HostRuntime.h"

#include <QCoreApplication>
#include <QObject>

// ---- Event type names and renames ---------------------------------------------------------

QString QCommon::GetAlarmNameByType(int type, int /*option*/)
{
    return SimHost::EventCatalogue::CurrentName(type);
}

// 0 renamed; -2 the event type has this name already (nothing written, which the caller takes
// as success); -1 another event type has the name now; 1 failed (unknown type, empty name, or
// the scheme store did not take it).
int QCommon::ModifyAlarmName(int type, const QString& name)
{
    return SimHost::EventCatalogue::Rename(type, name);
}

// ---- Channel state and the operator's rights ----------------------------------------------

bool QCommon::IsDeviceChannelOnLine(int64_t deviceId, int channelIndex)
{
    return SimHost::HostRuntime::Instance().DeviceManager()->IsDeviceChannelOnLine(deviceId, channelIndex);
}

bool QCommon::CheckMenuRight(int right)
{
    return SimHost::HostRuntime::Instance().Settings().HasMenuRight(right);
}

// ---- Messages to the host -----------------------------------------------------------------

void QCommon::QtSendMessage(QObject* target, int message, int64_t value1, int64_t value2,
                            int64_t value3)
{
    if (!target)
        return;
    SimHost::HostMessageEvent event(message, value1, value2, value3);
    QCoreApplication::sendEvent(target, &event);
}

/*
 * Composes the four-field source identifiers and reads the device id back out of them. The public
 * builders differ only in the fixed fields they pass to Join(), so the layout is written down
 * once.
 */
#include "AlarmConfig/AlarmSchemeEditor/AlarmSourceId.h"

#include <QStringList>

namespace AlarmConfigUI {

QString AlarmSourceId::Join(qint64 deviceId, int cls, int subClass, qint64 number)
{
    return QStringLiteral("%1$%2$%3$%4").arg(deviceId).arg(cls).arg(subClass).arg(number);
}

QString AlarmSourceId::Channel(qint64 deviceId, qint64 channelId)
{
    return Join(deviceId, 1, 0, channelId);
}

QString AlarmSourceId::Device(qint64 deviceId)
{
    return Join(deviceId, 1, 0, 0);
}

QString AlarmSourceId::AccessDevice(qint64 deviceId)
{
    return Join(deviceId, 1, 0, -1);
}

QString AlarmSourceId::AlarmHost(qint64 deviceId)
{
    return Join(deviceId, 3, 0, 0);
}

QString AlarmSourceId::AlarmInput(qint64 deviceId, qint64 channelId)
{
    return Join(deviceId, 3, 0, channelId);
}

QString AlarmSourceId::AccessAlarmInput(qint64 deviceId, qint64 channelId)
{
    return Join(deviceId, 3, 1, channelId);
}

bool AlarmSourceId::ReadDeviceId(const QString& id, qint64* deviceId)
{
    if (id.isEmpty())
        return false;
    bool ok = false;
    // Without a copy of the field: the host's removals test every identifier of the table.
    const qint64 value = id.leftRef(id.indexOf(QLatin1Char('$'))).toLongLong(&ok, 10);
    // The output may be null when only the check is wanted, and it keeps its value on failure.
    if (ok && deviceId)
        *deviceId = value;
    return ok;
}

} // namespace AlarmConfigUI

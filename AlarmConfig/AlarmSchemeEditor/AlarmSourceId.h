#pragma once

#include <QString>
#include <QtGlobal>

namespace AlarmConfigUI {

// The identifier strings that name event sources: four decimal fields joined by "$" (device
// id, class, sub-class, number). Field 1 and field 4 are 64-bit numbers.
class AlarmSourceId
{
public:
    // A channel (video, door or smart-lock channel) of a device: "dev$1$0$channelId".
    static QString Channel(qint64 deviceId, qint64 channelId);
    // A device as a whole: "dev$1$0$0".
    static QString Device(qint64 deviceId);
    // An access-control device as a whole: "dev$1$0$-1".
    static QString AccessDevice(qint64 deviceId);
    // An alarm host as a whole: "dev$3$0$0".
    static QString AlarmHost(qint64 deviceId);
    // An alarm input (on an alarm host a defence area): "dev$3$0$channelId".
    static QString AlarmInput(qint64 deviceId, qint64 channelId);
    // An alarm input of an access-control device: "dev$3$1$channelId".
    static QString AccessAlarmInput(qint64 deviceId, qint64 channelId);

    // Field 1 of an identifier as a 64-bit device id; false when the identifier is empty or
    // its first field is not a decimal number.
    static bool ReadDeviceId(const QString& id, qint64* deviceId);

private:
    static QString Join(qint64 deviceId, int cls, int subClass, qint64 number);
};

} // namespace AlarmConfigUI

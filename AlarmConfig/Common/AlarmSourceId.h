#pragma once

#include <QString>
#include <QtGlobal>

namespace AlarmConfigUI {

// The identifier of an event source, as the schemes, the copy-to dialog and the linkage
// editors name it: four decimal fields joined by "$" (device id, class, sub-class, number).
// The device id and the number are 64-bit; class and sub-class are `int`.
//
// Parse takes exactly the texts that ToString gives: no blanks, no plus sign, no leading
// zeros, no "-0", each field within its range. So ToString of what Parse read is the text
// again, and two texts name the same source exactly when they are equal.
class AlarmSourceId
{
public:
    enum Class_e {
        ClassDevice = 1,  // a device, or one of its channels
        ClassAlarm = 3,   // an alarm host, an alarm input, or an alarm output
    };
    enum SubClass_e {
        SubClassPlain = 0,
        SubClassAccessInput = 1,  // an alarm input of an access controller
    };

    AlarmSourceId() = default;
    AlarmSourceId(qint64 deviceId, int cls, int subClass, qint64 number);

    // A channel (video, door or smart-lock channel) of a device: "dev$1$0$channelId".
    static AlarmSourceId Channel(qint64 deviceId, qint64 channelId);
    // A device as a whole: "dev$1$0$0".
    static AlarmSourceId Device(qint64 deviceId);
    // An access-control device as a whole: "dev$1$0$-1".
    static AlarmSourceId AccessDevice(qint64 deviceId);
    // An alarm host as a whole: "dev$3$0$0".
    static AlarmSourceId AlarmHost(qint64 deviceId);
    // An alarm input (on an alarm host a defence area): "dev$3$0$channelId".
    static AlarmSourceId AlarmInput(qint64 deviceId, qint64 channelId);
    // An alarm input of an access-control device: "dev$3$1$channelId".
    static AlarmSourceId AccessAlarmInput(qint64 deviceId, qint64 channelId);
    // An alarm output, named by the output channel's own id: "channelId$3$0$0".
    static AlarmSourceId AlarmOutput(qint64 outputChannelId);
    // A channel as the video bindings name it, by its index on the device: "dev$1$0$index".
    static AlarmSourceId BoundChannel(qint64 deviceId, int channelIndex);

    // Reads `text`; false, with `id` left as it was, unless the text is one that ToString
    // gives (see the class comment). Touches no host service.
    static bool Parse(const QString& text, AlarmSourceId* id);

    QString ToString() const;

    qint64 DeviceId() const { return m_deviceId; }
    int Class() const { return m_class; }
    int SubClass() const { return m_subClass; }
    qint64 Number() const { return m_number; }
    // The same source with another last field.
    AlarmSourceId WithNumber(qint64 number) const;

    bool operator==(const AlarmSourceId& other) const;
    bool operator!=(const AlarmSourceId& other) const { return !(*this == other); }

private:
    qint64 m_deviceId = 0;
    int m_class = 0;
    int m_subClass = 0;
    qint64 m_number = 0;
};

} // namespace AlarmConfigUI

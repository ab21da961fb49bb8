#pragma once

#include <QString>

#include <cstdint>

class QObject;

// Common functions of the host: event type names and renames, the operator's rights, channel
// state and messages to the host.
class QCommon
{
public:
    // The display name of an event type; the plug-in passes 0 as `option`.
    static QString GetAlarmNameByType(int type, int option);

    // Renames an event type wherever the host keeps its name. Results: 0 or -2 renamed, -1 the
    // name already exists, 1 the rename failed; any other result leaves the rename unfinished.
    static int ModifyAlarmName(int type, const QString& name);

    // Whether the channel with this index of the device is on line.
    static bool IsDeviceChannelOnLine(int64_t deviceId, int channelIndex);

    // Whether the operator holds the right (0x8000: system configuration).
    static bool CheckMenuRight(int right);

    // Sends a message with three values to the host's message target and returns once the
    // host has handled it.
    static void QtSendMessage(QObject* target, int message, int64_t value1, int64_t value2,
                              int64_t value3);
};

#pragma once

#include <QString>

#include <cstdint>

// The host's channel model functions.
class QChnlModel
{
public:
    // Reads a video binding identifier: true, with its first field (a device or e-map id) and
    // its last field (a channel index), when the text is one.
    static bool GetIdFromCStr(const QString& text, int64_t& deviceId, int& channel);
};

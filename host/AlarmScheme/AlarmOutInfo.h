#pragma once

#include <QString>

#include <cstddef>
#include <type_traits>

// One alarm output that an alarm scheme switches: the output channel's identifier, whether it
// opens automatically when the event comes in, and for how long. An element of
// AlarmInfo::alarmOut; its layout is the host's. The defaults are those of a newly ticked output.
struct AlarmOutInfo
{
    QString strId;
    bool bAutoOpen = true;
    int iLastTime = 20;  // seconds, 5 to 43200
};

static_assert(std::is_standard_layout<AlarmOutInfo>::value, "AlarmOutInfo is the host's");
static_assert(sizeof(AlarmOutInfo) == 16, "alarm output element is 16 bytes");
static_assert(offsetof(AlarmOutInfo, strId) == 0, "alarm output element layout");
static_assert(offsetof(AlarmOutInfo, bAutoOpen) == 8, "alarm output element layout");
static_assert(offsetof(AlarmOutInfo, iLastTime) == 12, "alarm output element layout");

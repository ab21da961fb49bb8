#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// How the operator is told of an alarm: alarm sound, twinkling on the e-map, a mail, the
// details pop-up (with the stream it shows) and a recording of the source of a given length.
// Part of the alarm scheme record (AlarmInfo::notify); its layout is the host's.
struct AlarmNotifyInfo
{
    bool bAlarmSound = false;
    bool bEmapTwinkle = false;
    bool bSendMail = false;
    bool bDetailsPopup = false;
    bool bSaveRecord = false;
    uint8_t reserved[3] = {0, 0, 0};  // alignment; kept zero
    int iStreamType = 2;              // details pop-up: 1 main, 2 assist 1, 3 assist 2
    int iLastTime = 20;               // recording length in seconds, 5 to 43200
};

static_assert(std::is_standard_layout<AlarmNotifyInfo>::value, "AlarmNotifyInfo is the host's");
static_assert(sizeof(AlarmNotifyInfo) == 16, "notify sub-record is 16 bytes");
static_assert(offsetof(AlarmNotifyInfo, bSaveRecord) == 4, "notify sub-record layout");
static_assert(offsetof(AlarmNotifyInfo, iStreamType) == 8, "notify sub-record layout");
static_assert(offsetof(AlarmNotifyInfo, iLastTime) == 12, "notify sub-record layout");

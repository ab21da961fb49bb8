#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// The host's record of one channel, filled by the device manager. A caller zeroes it and sets
// `uCallerFlag` to 1 before the look-up; a default-constructed record is already prepared so.
struct ChannelInfo
{
    int64_t llChannelId = 0;    // the channel's id
    int64_t llDevId = 0;        // id of the device the channel belongs to
    uint8_t hostData0[8] = {};  // the host's; not read by the plug-in
    char szName[256] = {};      // display name, UTF-8, zero-terminated
    int32_t iIndex = 0;         // index of the channel on its device, 0-based
    int32_t iKind = 0;          // 1 video channel, 3 alarm input, 4 alarm output, 6 door, 7 smart lock
    uint8_t uCallerFlag = 1;    // set to 1 by the caller before the look-up
    uint8_t hostData1[7] = {};  // the host's; not read by the plug-in
};

static_assert(std::is_standard_layout<ChannelInfo>::value, "channel record is standard-layout");
static_assert(sizeof(ChannelInfo) == 296, "channel record is 296 bytes");
static_assert(offsetof(ChannelInfo, llChannelId) == 0, "channel id at byte 0");
static_assert(offsetof(ChannelInfo, llDevId) == 8, "device id at byte 8");
static_assert(offsetof(ChannelInfo, szName) == 24, "name at byte 24");
static_assert(offsetof(ChannelInfo, iIndex) == 280, "index at byte 280");
static_assert(offsetof(ChannelInfo, iKind) == 284, "kind at byte 284");
static_assert(offsetof(ChannelInfo, uCallerFlag) == 288, "caller's flag at byte 288");

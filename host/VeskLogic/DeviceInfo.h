#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

// The host's record of one device, filled by the device manager: the display name (its first
// text field) and the ids of the device's channels in ascending order.
struct DeviceInfo
{
    std::string strName;
    std::set<int64_t> setChannelIds;
};

// libstdc++'s std::set is not standard-layout, so neither is this record; only the order of
// the fields is binding and the name comes first.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
#endif
static_assert(offsetof(DeviceInfo, strName) == 0, "the name is the record's first field");
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

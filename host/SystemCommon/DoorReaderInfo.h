#pragma once

#include <cstddef>
#include <type_traits>

namespace SystemCommon {

// The host's reader record of one door. A caller sets both flags true before the look-up; the
// host clears `bVisible` when the door is not to be offered to the operator.
struct DoorReaderInfo
{
    bool bEnable = true;
    bool bVisible = true;
};

static_assert(std::is_standard_layout<DoorReaderInfo>::value, "reader record is standard-layout");
static_assert(offsetof(DoorReaderInfo, bEnable) == 0, "first flag at byte 0");
static_assert(offsetof(DoorReaderInfo, bVisible) == 1, "second flag at byte 1");

} // namespace SystemCommon

#pragma once

#include <cstdint>

namespace SystemCommon {

struct DoorReaderInfo;

// The host's analysis of the operator's rights on doors.
class RightManagerAnalyse
{
public:
    // Fills the reader record of a door (its channel id) from the operator's rights; 0 on
    // success.
    static int GetDoorReaderByDoorID(int64_t doorId, DoorReaderInfo& reader);
};

} // namespace SystemCommon

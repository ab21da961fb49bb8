/*
 * Looks up a door through the runtime's device manager and reports its reader flags, with 0 for
 * success.
 */
#include "SystemCommon/RightManagerAnalyse.h"

#include "simhost/Runtime/HostRuntime.h"
#include "SystemCommon/DoorReaderInfo.h"

namespace SystemCommon {

int RightManagerAnalyse::GetDoorReaderByDoorID(int64_t doorId, DoorReaderInfo& reader)
{
    const std::optional<SimHost::SiteModel::Channel> door =
        SimHost::HostRuntime::Instance().DeviceManager()->FindChannel(doorId);
    // A channel of another kind counts as no door; `reader` is then left as it was.
    if (!door || door->kind != SimHost::SiteModel::DoorChannel)
        return -1;
    reader.bEnable = door->hasReader;
    reader.bVisible = door->readerRight;
    return 0;
}

} // namespace SystemCommon

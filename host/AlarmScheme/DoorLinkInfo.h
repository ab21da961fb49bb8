#pragma once

#include <QString>

#include <type_traits>

// One door that an alarm scheme acts on: the door's channel id as decimal text and whether the
// door is kept open (true) or kept closed (false). An element of AlarmInfo::doorLink.
struct DoorLinkInfo
{
    QString strUniqueID;
    bool bAlwaysOpen = false;
};

static_assert(std::is_standard_layout<DoorLinkInfo>::value, "DoorLinkInfo is the host's");

#pragma once

#include "SystemCommon/SplitInfo.h"

#include <cstddef>
#include <cstdint>

// The host's video window settings as its manager hub hands them out. The plug-in reads only
// the default split layout, which starts at byte 1560; the bytes before it are the host's.
struct tagVideoWndDefaults
{
    uint8_t hostData[1560] = {};
    tagSplitInfo defaultSplit;
};

static_assert(offsetof(tagVideoWndDefaults, defaultSplit) == 1560,
              "the default split layout starts at byte 1560");

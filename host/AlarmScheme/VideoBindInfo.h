#pragma once

#include <QString>

#include <cstddef>
#include <type_traits>

// What one window of the alarm video layout shows: the bound channel, device, e-map or
// multiplay stream (strId), its preset and stream, and whether it opens and records when the
// alarm comes. A value of VideoLinkInfo::mapBind; its layout is the host's.
// The defaults are those of a new binding of a channel or whole device; whoever binds an
// e-map (-2) or a multiplay stream (0) sets iStreamType accordingly.
struct VideoBindInfo
{
    QString strId;
    int iPreset = -1;      // 1 to 128; -1 = none
    int iStreamType = 2;   // -2 e-map, 0 multiplay stream, 1 main, 2 assist 1, 3 assist 2
    bool bAutoOpen = true;
    bool bRecord = false;
    int iLastTime = 20;    // seconds, 5 to 43200
};

static_assert(std::is_standard_layout<VideoBindInfo>::value, "VideoBindInfo is the host's");
static_assert(sizeof(VideoBindInfo) == 24, "window binding is 24 bytes");
static_assert(offsetof(VideoBindInfo, strId) == 0, "window binding layout");
static_assert(offsetof(VideoBindInfo, iPreset) == 8, "window binding layout");
static_assert(offsetof(VideoBindInfo, iStreamType) == 12, "window binding layout");
static_assert(offsetof(VideoBindInfo, bAutoOpen) == 16, "window binding layout");
static_assert(offsetof(VideoBindInfo, bRecord) == 17, "window binding layout");
static_assert(offsetof(VideoBindInfo, iLastTime) == 20, "window binding layout");

#pragma once

#include "AlarmScheme/VideoBindInfo.h"
#include "SystemCommon/SplitInfo.h"

#include <QMap>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// The video linkage of an alarm scheme: the split layout of the alarm video window, the link to
// the TV wall with its time, and the binding of each window (0-based index -> binding).
// Part of the alarm scheme record (AlarmInfo::videoLink); its layout is the host's.
// A copy takes the leading kPlainBytes (layout, TV-wall flag and time, padding included) byte
// for byte, as the host does, and assigns the binding map.
struct VideoLinkInfo
{
    static constexpr std::size_t kPlainBytes = 1556;

    tagSplitInfo splitInfo;
    bool bLinkTVWall = false;
    uint8_t reserved[3] = {0, 0, 0};  // alignment; kept zero, copied with the leading bytes
    int iLinkTime = 30;               // TV-wall link time in seconds, 10 to 150
    QMap<int, VideoBindInfo> mapBind;

    VideoLinkInfo() = default;
    VideoLinkInfo(const VideoLinkInfo& other);
    VideoLinkInfo& operator=(const VideoLinkInfo& other);
    ~VideoLinkInfo() = default;
};

static_assert(std::is_standard_layout<VideoLinkInfo>::value, "VideoLinkInfo is the host's");
static_assert(sizeof(VideoLinkInfo) == 1568, "video linkage sub-record is 1568 bytes");
static_assert(offsetof(VideoLinkInfo, splitInfo) == 0, "video linkage layout");
static_assert(offsetof(VideoLinkInfo, bLinkTVWall) == 1548, "video linkage layout");
static_assert(offsetof(VideoLinkInfo, iLinkTime) == 1552, "video linkage layout");
static_assert(offsetof(VideoLinkInfo, mapBind) == 1560, "video linkage layout");
static_assert(offsetof(VideoLinkInfo, iLinkTime) + sizeof(int) == VideoLinkInfo::kPlainBytes,
              "the bytes copied as they are end with the link time");

inline VideoLinkInfo::VideoLinkInfo(const VideoLinkInfo& other)
    : mapBind(other.mapBind)
{
    std::memcpy(static_cast<void*>(this), static_cast<const void*>(&other), kPlainBytes);
}

inline VideoLinkInfo& VideoLinkInfo::operator=(const VideoLinkInfo& other)
{
    if (this != &other) {
        std::memcpy(static_cast<void*>(this), static_cast<const void*>(&other), kPlainBytes);
        mapBind = other.mapBind;
    }
    return *this;
}

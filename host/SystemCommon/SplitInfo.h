#pragma once

#include <QMetaType>

#include <cstddef>
#include <cstdint>

// One window of a split layout. Only the host's split widgets read these fields; everyone else
// copies them unchanged.
struct tagSplitWndInfo
{
    uint8_t bEnable = 1;
    uint8_t reserved[3] = {0, 0, 0};
    int32_t iHostData[3] = {0, 0, 0};
    int32_t iColSpan = 1;
    int32_t iRowSpan = 1;
};

// The host's split layout of a video window grid: a window count and 64 window entries.
// Fewer than one window means that no layout has been chosen yet.
struct tagSplitInfo
{
    static constexpr int kMaxWindows = 64;

    int32_t iSplitMode = 0;
    int32_t iReserved = 0;
    int32_t iWndNum = 0;
    tagSplitWndInfo wnd[kMaxWindows];
};
typedef tagSplitInfo SplitInfo_t;

static_assert(sizeof(tagSplitWndInfo) == 24, "split window entry is 24 bytes");
static_assert(offsetof(tagSplitWndInfo, iHostData) == 4, "split window entry layout");
static_assert(offsetof(tagSplitWndInfo, iColSpan) == 16, "split window entry layout");
static_assert(offsetof(tagSplitWndInfo, iRowSpan) == 20, "split window entry layout");
static_assert(sizeof(tagSplitInfo) == 1548, "split layout is 1548 bytes");
static_assert(offsetof(tagSplitInfo, iWndNum) == 8, "split layout window count at byte 8");
static_assert(offsetof(tagSplitInfo, wnd) == 12, "split layout windows from byte 12");

Q_DECLARE_METATYPE(SplitInfo_t)

#pragma once

#include <QMetaType>

#include <cstddef>
#include <cstdint>

// One window of a split layout. Only the host's split widgets read these fields; everyone else
// copies them unchanged. A window covers iColSpan x iRowSpan cells of the layout's grid (values
// below 1 count as 1); bEnable, reserved and iHostData are kept as they are and not read.
struct tagSplitWndInfo
{
    uint8_t bEnable = 1;
    uint8_t reserved[3] = {0, 0, 0};
    int32_t iHostData[3] = {0, 0, 0};
    int32_t iColSpan = 1;
    int32_t iRowSpan = 1;
};

// The host's split layout of a video window grid: a window count and 64 window entries.
// Fewer than one window means that no layout has been chosen yet. The area is a square grid of
// equal cells; windows 0 to iWndNum - 1 (at most 64) take their places in index order, each in
// the first free place, row by row, where its spans fit. iSplitMode is the grid's side in cells
// (at most 8); 0, or a side too small for the windows, means the smallest grid that holds them.
// iReserved is kept as it is and not read.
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

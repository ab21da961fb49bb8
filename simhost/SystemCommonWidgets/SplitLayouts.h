#pragma once

#include "SystemCommon/SplitInfo.h"

#include <QRect>
#include <QVector>

namespace SimHost {

// The split layouts that the host offers and where the windows of a layout lie. The one place
// that knows the grid arithmetic of tagSplitInfo; the split window and the split tool bar both
// ask it.
class SplitLayouts
{
public:
    // The largest grid side: 8 x 8 cells hold the 64 windows of a layout.
    static constexpr int kMaxSide = 8;

    // Window counts of the offered layouts, smallest first: 1, 4, 6, 8, 9, 16, 25, 36.
    static QVector<int> Counts();

    // The layout of `windows` windows. 6 and 8 are one big window (2 x 2 or 3 x 3 cells) in the
    // top left corner with the small ones to its right and below it; other counts from 1 to 64
    // are a plain square grid. Any other count gives a layout of no windows.
    static SplitInfo_t Make(int windows);

    // The layout the host hands out for schemes that have none yet (the manager hub's default
    // split layout): four windows.
    static SplitInfo_t HostDefault();

    // The cells each window of `split` covers, in window order, in a grid of `*side` x `*side`
    // cells. Spans that do not fit any grid up to kMaxSide are taken as 1. Empty, with side 0,
    // when the layout has no windows.
    static QVector<QRect> Arrange(const SplitInfo_t& split, int* side);
};

} // namespace SimHost

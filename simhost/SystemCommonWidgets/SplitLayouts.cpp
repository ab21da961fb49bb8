#include "simhost/SystemCommonWidgets/SplitLayouts.h"

#include <QtGlobal>

#include <array>

namespace SimHost {

namespace {

int SmallestSide(int cells)
{
    int side = 1;
    while (side * side < cells)
        ++side;
    return side;
}

// Places the windows in index order, each at the first free cell (row by row) where its spans
// fit; false when one does not fit.
bool Place(int side, const QVector<QSize>& spans, QVector<QRect>* cells)
{
    std::array<std::array<bool, SplitLayouts::kMaxSide>, SplitLayouts::kMaxSide> taken{};
    cells->clear();
    for (const QSize& span : spans) {
        bool placed = false;
        for (int row = 0; row + span.height() <= side && !placed; ++row) {
            for (int col = 0; col + span.width() <= side && !placed; ++col) {
                bool free = true;
                for (int r = row; r < row + span.height() && free; ++r) {
                    for (int c = col; c < col + span.width() && free; ++c)
                        free = !taken[r][c];
                }
                if (!free)
                    continue;
                for (int r = row; r < row + span.height(); ++r) {
                    for (int c = col; c < col + span.width(); ++c)
                        taken[r][c] = true;
                }
                cells->append(QRect(col, row, span.width(), span.height()));
                placed = true;
            }
        }
        if (!placed)
            return false;
    }
    return true;
}

} // namespace

QVector<int> SplitLayouts::Counts()
{
    return {1, 4, 6, 8, 9, 16, 25, 36};
}

SplitInfo_t SplitLayouts::Make(int windows)
{
    SplitInfo_t split;
    if (windows < 1 || windows > tagSplitInfo::kMaxWindows)
        return split;
    split.iWndNum = windows;
    // The big window of 6 and 8 fills the grid that the smallest side gives (3 x 3, 4 x 4), so
    // the side need not be stored and the square layouts keep the default entries.
    if (windows == 6)
        split.wnd[0].iColSpan = split.wnd[0].iRowSpan = 2;
    else if (windows == 8)
        split.wnd[0].iColSpan = split.wnd[0].iRowSpan = 3;
    return split;
}

SplitInfo_t SplitLayouts::HostDefault()
{
    return Make(4);
}

QVector<QRect> SplitLayouts::Arrange(const SplitInfo_t& split, int* side)
{
    QVector<QRect> cells;
    *side = 0;
    const int windows = qMin(split.iWndNum, int(tagSplitInfo::kMaxWindows));
    if (windows < 1)
        return cells;

    QVector<QSize> spans;
    int area = 0;
    int widest = 1;
    for (int i = 0; i < windows; ++i) {
        const QSize span(qBound(1, split.wnd[i].iColSpan, kMaxSide), qBound(1, split.wnd[i].iRowSpan, kMaxSide));
        spans.append(span);
        area += span.width() * span.height();
        widest = qMax(widest, qMax(span.width(), span.height()));
    }
    const int first = qMax(qBound(0, split.iSplitMode, kMaxSide), qMax(widest, SmallestSide(area)));
    for (int s = first; s <= kMaxSide; ++s) {
        if (Place(s, spans, &cells)) {
            *side = s;
            return cells;
        }
    }
    // Spans that fit no grid: every window one cell, which 8 x 8 always holds.
    spans.fill(QSize(1, 1));
    *side = qMax(qBound(0, split.iSplitMode, kMaxSide), SmallestSide(windows));
    Place(*side, spans, &cells);
    return cells;
}

} // namespace SimHost

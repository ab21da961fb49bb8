/*
 * Keeps the video window's selection, drag and colour state and paints the widget from it. The
 * setters return early when nothing changes, otherwise store the value and schedule a repaint;
 * selection and colour changes are also signalled. Paint lays down the background, then the
 * uncovered cells, then each window whose rectangle the owner reports as non-empty. CellsToRect
 * turns grid cells into pixels for the windows and the empty places alike.
 */
#include "simhost/SystemCommonWidgets/QVideoWindowPrivate.h"

#include "SystemCommonWidgets/QVideoWindow.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int kFrameWidth = 2;

// The palette roles that stand in for the colours no style sheet has set.
constexpr QPalette::ColorRole kFallbackRoles[QVideoWindowPrivate::ColorCount] = {
    QPalette::Dark,      // Background
    QPalette::Mid,       // EmptyCell
    QPalette::Shadow,    // TileTop
    QPalette::Shadow,    // TileBottom
    QPalette::Dark,      // TileBorder
    QPalette::Mid,       // TileGrid
    QPalette::Light,     // Number
    QPalette::Shadow,    // CaptionBand
    QPalette::Highlight, // Selected
    QPalette::Link,      // Target
};

} // namespace

// The texts and their colours are sized for the largest layout, so they need no resizing when the
// layout changes. The owner is still being constructed here, so its pointer is only stored.
QVideoWindowPrivate::QVideoWindowPrivate(QVideoWindow* owner, bool lockWindows, bool dbClkAutoSwitch)
    : q(owner)
    , bLockWindows(lockWindows)
    , bDBClkAutoSwitch(dbClkAutoSwitch)
    , vecMsg(tagSplitInfo::kMaxWindows)
    , vecMsgColor(tagSplitInfo::kMaxWindows, QColor(Qt::white))
{
}

QColor QVideoWindowPrivate::Color(Color_e role) const
{
    // The palette is asked on each call, so a changed palette takes effect at the next paint.
    return m_colors[role].isValid() ? m_colors[role] : q->palette().color(kFallbackRoles[role]);
}

void QVideoWindowPrivate::SetColor(Color_e role, const QColor& color)
{
    if (color == m_colors[role])
        return;
    m_colors[role] = color;
    q->update();
    emit q->sgnColorsChanged();
}

QRect QVideoWindowPrivate::CellsToRect(const QRect& cells) const
{
    if (iSide < 1)
        return QRect();
    // Edges from integer division, so that neighbouring windows share edges without gaps.
    const int left = q->width() * cells.left() / iSide;
    // QRect's right() is the last cell itself, hence the + 1. A width of 640 over 3 columns gives
    // edges at 0, 213, 426 and 640, the last column taking the spare pixel.
    const int right = q->width() * (cells.right() + 1) / iSide;
    const int top = q->height() * cells.top() / iSide;
    const int bottom = q->height() * (cells.bottom() + 1) / iSide;
    return QRect(left, top, right - left, bottom - top);
}

// Takes -1 for no selection and does not check the range; callers pass an index they have checked.
void QVideoWindowPrivate::SelectWnd(int iWnd)
{
    if (iWnd == iSelWnd)
        return;
    const int previous = iSelWnd;
    iSelWnd = iWnd;
    q->update();
    // Sent after the change, so a receiver that asks for the selected index gets the new one.
    emit q->sgnScreenFoucsChanged(previous, iWnd);
}

void QVideoWindowPrivate::SetTargetWnd(int iWnd)
{
    if (iWnd == iTargetWnd)
        return;
    iTargetWnd = iWnd;
    q->update();
}

// May be called with no drag under way, as a layout change does. It also clears the mark of a tree
// drag, which shares iTargetWnd.
void QVideoWindowPrivate::EndWndDrag()
{
    // Tested before the flag is reset, since only a started drag has changed the cursor.
    if (bDraggingWnd)
        q->unsetCursor();
    iPressWnd = -1;
    bDraggingWnd = false;
    SetTargetWnd(-1);
}

void QVideoWindowPrivate::Paint(QPainter& painter) const
{
    painter.fillRect(q->rect(), Color(Background));

    // Skipped while a window is maximised, as it then covers the whole grid.
    if (iMaxWnd < 0 && iSide > 0) {
        // Cells that no window covers stay visible as faint empty places of the grid.
        QVector<bool> taken(iSide * iSide, false);
        for (const QRect& cells : vecCells) {
            // Cells are numbered row by row: in a grid of side 4, row 2 and column 1 is entry 9.
            for (int r = cells.top(); r <= cells.bottom(); ++r) {
                for (int c = cells.left(); c <= cells.right(); ++c)
                    taken[r * iSide + c] = true;
            }
        }
        const QColor emptyCell = Color(EmptyCell);
        for (int r = 0; r < iSide; ++r) {
            for (int c = 0; c < iSide; ++c) {
                if (!taken.at(r * iSide + c))
                    painter.fillRect(CellsToRect(QRect(c, r, 1, 1)).adjusted(1, 1, -1, -1), emptyCell);
            }
        }
    }

    for (int i = 0; i < vecCells.size(); ++i) {
        const QRect wndRect = q->GetWndRect(i);
        if (!wndRect.isEmpty())
            PaintWnd(painter, i, wndRect);
    }
}

void QVideoWindowPrivate::PaintWnd(QPainter& painter, int iWnd, const QRect& wndRect) const
{
    // One pixel of background around each tile draws the grid between the windows.
    const QRect tile = wndRect.adjusted(1, 1, -1, -1);
    // Windows under 4 pixels wide or high leave no room for a tile and show only background.
    if (tile.width() < 2 || tile.height() < 2)
        return;

    QLinearGradient gradient(tile.topLeft(), tile.bottomLeft());
    gradient.setColorAt(0, Color(TileTop));
    gradient.setColorAt(1, Color(TileBottom));
    painter.fillRect(tile, gradient);

    // Pen, font and brush are restored at the end, so one window's settings do not reach the next.
    painter.save();
    painter.setPen(Color(TileGrid));
    // Two lines each way split the tile into thirds, at 100 and 200 in a tile 300 wide. They stop
    // a pixel short of the border.
    for (int k = 1; k < 3; ++k) {
        const int x = tile.left() + tile.width() * k / 3;
        const int y = tile.top() + tile.height() * k / 3;
        painter.drawLine(x, tile.top() + 1, x, tile.bottom() - 1);
        painter.drawLine(tile.left() + 1, y, tile.right() - 1, y);
    }
    painter.setPen(Color(TileBorder));
    // The outline reaches one pixel past the rectangle's size, so it is shrunk by one to stay
    // inside the tile.
    painter.drawRect(tile.adjusted(0, 0, -1, -1));

    QFont numberFont = q->font();
    numberFont.setPixelSize(12);
    numberFont.setBold(true);
    painter.setFont(numberFont);
    painter.setPen(Color(Number));
    // Indices start at 0, the numbers shown at 1.
    painter.drawText(tile.adjusted(8, 5, -8, -5), Qt::AlignLeft | Qt::AlignTop, QString::number(iWnd + 1));

    const QString caption = vecMsg.value(iWnd);
    if (!caption.isEmpty()) {
        QFont captionFont = q->font();
        captionFont.setPixelSize(12);
        painter.setFont(captionFont);
        const QFontMetrics metrics(captionFont);
        const int bandHeight = qMin(metrics.height() + 8, tile.height());
        // The band sits on the tile's last row: a tile with rows 0 to 99 and a band of 22 starts
        // at row 78.
        const QRect band(tile.left(), tile.bottom() + 1 - bandHeight, tile.width(), bandHeight);
        painter.fillRect(band, Color(CaptionBand));
        const QRect textRect = band.adjusted(8, 0, -8, 0);
        painter.setPen(vecMsgColor.value(iWnd));
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(caption, Qt::ElideRight, textRect.width()));
    }

    // Drawn after the caption band, which would otherwise cover the lower edge.
    if (iWnd == iSelWnd) {
        // Filled edges rather than a stroked rectangle: exact pixels at any size.
        const QColor c = Color(Selected);
        painter.fillRect(QRect(tile.left(), tile.top(), tile.width(), kFrameWidth), c);
        painter.fillRect(QRect(tile.left(), tile.bottom() + 1 - kFrameWidth, tile.width(), kFrameWidth), c);
        painter.fillRect(QRect(tile.left(), tile.top(), kFrameWidth, tile.height()), c);
        painter.fillRect(QRect(tile.right() + 1 - kFrameWidth, tile.top(), kFrameWidth, tile.height()), c);
    }
    if (iWnd == iTargetWnd) {
        QPen pen(Color(Target), kFrameWidth, Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Inset past the selection frame, so both stay visible when a tree node is dragged over
        // the selected window.
        painter.drawRect(tile.adjusted(kFrameWidth + 1, kFrameWidth + 1, -kFrameWidth - 2, -kFrameWidth - 2));
    }
    painter.restore();
}

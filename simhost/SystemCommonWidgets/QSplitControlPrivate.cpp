/*
 * Draws the layout buttons' icons as miniature grids and keeps the buttons in step with the
 * current layout. A pick runs through PickSplit, which stores the new layout, refreshes the check
 * marks and closes the panel before it tells the outside. Colour changes go through SetColor,
 * which repaints the icons before it signals. The buttons, the arrow button and the panel are used
 * without null checks, so the owner has to fill in those pointers before any call that paints,
 * checks or shows.
 */
#include "simhost/SystemCommonWidgets/QSplitControlPrivate.h"

#include "SystemCommonWidgets/QSplitControl.h"
#include "simhost/SystemCommonWidgets/SplitLayouts.h"

#include <QFrame>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QToolButton>

using SimHost::SplitLayouts;

namespace {

// The palette roles that stand in for the colours no style sheet has set.
constexpr QPalette::ColorRole kFallbackRoles[QSplitControlPrivate::ColorCount] = {
    QPalette::WindowText, // Line
    QPalette::Button,     // Fill
    QPalette::Highlight,  // Accent
    QPalette::Base,       // AccentFill
};

// The layout's windows as outlined cells, from the same arithmetic as the split window.
QPixmap GridPixmap(int windows, int side, const QColor& line, const QColor& fill)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    int gridSide = 0;
    const QVector<QRect> cells = SplitLayouts::Arrange(SplitLayouts::Make(windows), &gridSide);
    // A count that Make does not accept yields no cells and side 0; the icon then stays blank and
    // the divisions below are never reached.
    if (gridSide < 1)
        return pixmap;
    QPainter painter(&pixmap);
    painter.setPen(line);
    painter.setBrush(fill);
    // A one-pixel outline drawn by drawRect reaches one pixel past the rectangle's width, so the
    // grid is scaled to side - 1. With side 16 and a 2 x 2 grid the edges fall on 0, 7 and 15, and
    // neighbours share the line at 7.
    const int span = side - 1;
    for (const QRect& c : cells) {
        const int left = span * c.left() / gridSide;
        const int top = span * c.top() / gridSide;
        const int right = span * (c.right() + 1) / gridSide;
        const int bottom = span * (c.bottom() + 1) / gridSide;
        painter.drawRect(QRect(left, top, right - left, bottom - top));
    }
    return pixmap;
}

QPixmap ChevronPixmap(int side, const QColor& line)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(line, 1.6));
    const qreal m = side / 2.0;
    painter.drawPolyline(QPolygonF({QPointF(m - 3.5, m - 1.5), QPointF(m, m + 2), QPointF(m + 3.5, m - 1.5)}));
    return pixmap;
}

} // namespace

QSplitControlPrivate::QSplitControlPrivate(QSplitControl* owner)
    : q(owner)
{
}

// An invalid colour counts as not set, so setting QColor() brings the palette's colour back.
QColor QSplitControlPrivate::Color(Color_e role) const
{
    return m_colors[role].isValid() ? m_colors[role] : q->palette().color(kFallbackRoles[role]);
}

void QSplitControlPrivate::SetColor(Color_e role, const QColor& color)
{
    if (color == m_colors[role])
        return;
    // Stored before painting, because PaintIcons reads the colours back through Color.
    m_colors[role] = color;
    PaintIcons();
    emit q->SignalColorsChanged();
}

void QSplitControlPrivate::PaintIcons()
{
    const QColor line = Color(Line);
    const QColor fill = Color(Fill);
    const QColor accent = Color(Accent);
    const QColor accentFill = Color(AccentFill);
    // The checked button shows the current layout in the accent colours.
    const auto paint = [&](const QMap<int, QToolButton*>& buttons, int side) {
        for (auto it = buttons.cbegin(); it != buttons.cend(); ++it) {
            QIcon icon;
            icon.addPixmap(GridPixmap(it.key(), side, line, fill), QIcon::Normal, QIcon::Off);
            // The On pixmap is what a checked button shows, so UpdateChecks can switch the look
            // without repainting.
            icon.addPixmap(GridPixmap(it.key(), side, accent, accentFill), QIcon::Normal, QIcon::On);
            it.value()->setIcon(icon);
        }
    };
    paint(mapBarButtons, kBarIconSide);
    paint(mapPanelButtons, kPanelIconSide);
    pBtnMore->setIcon(QIcon(ChevronPixmap(kMoreIconSide, line)));
}

void QSplitControlPrivate::PickSplit(int iWindows)
{
    curSplit = SplitLayouts::Make(iWindows);
    UpdateChecks();
    pPanel->hide();
    // Sent last, so a receiver that reads the state finds the new layout and a closed panel.
    // Picking the current layout again signals too.
    emit q->SignalChangeSplit(curSplit);
}

void QSplitControlPrivate::ShowPanel()
{
    // The click toggled the button; its check mark says whether the current layout is a
    // panel-only one, not whether the panel is open.
    UpdateChecks();
    // Sized first, since the right-aligned position below depends on the panel's final width.
    pPanel->adjustSize();
    const QPoint below = pBtnMore->mapToGlobal(QPoint(pBtnMore->width(), pBtnMore->height()));
    pPanel->move(below.x() - pPanel->width(), below.y());
    pPanel->show();
}

void QSplitControlPrivate::UpdateChecks()
{
    const int current = curSplit.iWndNum;
    for (auto it = mapBarButtons.cbegin(); it != mapBarButtons.cend(); ++it)
        it.value()->setChecked(it.key() == current);
    for (auto it = mapPanelButtons.cbegin(); it != mapPanelButtons.cend(); ++it)
        it.value()->setChecked(it.key() == current);
    // A layout without windows leaves the arrow unchecked, although the bar has no button for it
    // either.
    pBtnMore->setChecked(current > 0 && !mapBarButtons.contains(current));
}

#pragma once

#include "SystemCommon/SplitInfo.h"

#include <QColor>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

class QPainter;
class QVideoWindow;

// The state of a QVideoWindow and the work on it that the widget's events share.
class QVideoWindowPrivate
{
public:
    // The colours of the looks, in the order of QVideoWindow's colour properties.
    enum Color_e
    {
        Background,
        EmptyCell,
        TileTop,
        TileBottom,
        TileBorder,
        TileGrid,
        Number,
        CaptionBand,
        Selected,
        Target,
        ColorCount
    };

    QVideoWindowPrivate(QVideoWindow* owner, bool lockWindows, bool dbClkAutoSwitch);

    // The colour set for `role`, else the palette's neutral stand-in for it.
    QColor Color(Color_e role) const;
    void SetColor(Color_e role, const QColor& color);

    void SelectWnd(int iWnd);
    void SetTargetWnd(int iWnd);
    void EndWndDrag();
    QRect CellsToRect(const QRect& cells) const;
    void Paint(QPainter& painter) const;

    QVideoWindow* const q;
    SplitInfo_t split;
    int iSide = 0;
    QVector<QRect> vecCells;
    int iSelWnd = -1;
    int iMaxWnd = -1;
    bool bLockWindows = false;
    bool bDBClkAutoSwitch = false;
    QVector<QString> vecMsg;
    QVector<QColor> vecMsgColor;
    // The window drag: the pressed window, where the press was, whether the pointer has moved
    // far enough to drag, and the window it would land on (also the target of a tree drag).
    int iPressWnd = -1;
    QPoint pressPos;
    bool bDraggingWnd = false;
    int iTargetWnd = -1;

private:
    void PaintWnd(QPainter& painter, int iWnd, const QRect& rect) const;

    QColor m_colors[ColorCount];
};

#pragma once

#include "SystemCommon/SplitInfo.h"

#include <QColor>
#include <QMap>

class QFrame;
class QSplitControl;
class QToolButton;

// The state of a QSplitControl: its buttons by window count, the drop-down panel, the current
// layout and the colours its buttons' grids are painted with.
class QSplitControlPrivate
{
public:
    // The colours of the grids, in the order of QSplitControl's colour properties.
    enum Color_e
    {
        Line,
        Fill,
        Accent,
        AccentFill,
        ColorCount
    };

    // Icon sides of the bar's buttons, of the panel's and of the drop-down arrow.
    static constexpr int kBarIconSide = 16;
    static constexpr int kPanelIconSide = 28;
    static constexpr int kMoreIconSide = 12;

    explicit QSplitControlPrivate(QSplitControl* owner);

    // The colour set for `role`, else the palette's neutral stand-in for it.
    QColor Color(Color_e role) const;
    // Sets a colour and paints the buttons' grids anew.
    void SetColor(Color_e role, const QColor& color);
    void PaintIcons();

    void PickSplit(int iWindows);
    void ShowPanel();
    void UpdateChecks();

    QSplitControl* const q;
    SplitInfo_t curSplit;
    QMap<int, QToolButton*> mapBarButtons;
    QMap<int, QToolButton*> mapPanelButtons;
    QToolButton* pBtnMore = nullptr;
    QFrame* pPanel = nullptr;

private:
    QColor m_colors[ColorCount];
};

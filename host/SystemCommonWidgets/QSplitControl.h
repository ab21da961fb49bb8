#pragma once

#include "SystemCommon/SplitInfo.h"

#include <QMap>
#include <QWidget>

class QFrame;
class QToolButton;

// The host's split layout tool bar, 125 x 30: buttons for the layouts of 1, 4, 9 and 16
// windows and a drop-down panel ("btnSplitMore", "wndSplitPanel") with every layout (1, 4, 6,
// 8, 9, 16, 25 and 36 windows). Each button shows its layout as a painted grid; the current
// layout is checked. Picking a layout makes it current and emits SignalChangeSplit. Buttons:
// "btnSplit<n>" on the bar, "btnSplitPanel<n>" on the panel, n the window count.
class QSplitControl : public QWidget
{
    Q_OBJECT

public:
    explicit QSplitControl(QWidget* parent = nullptr);
    ~QSplitControl() override;

    // Shows `split` as the current layout (by its window count), without a signal.
    void SetCurSplit(const SplitInfo_t& split);
    SplitInfo_t GetCurSplit() const;

    QSize sizeHint() const override;

signals:
    // The operator picked a layout; also when it is the current one.
    void SignalChangeSplit(const SplitInfo_t& split);

private:
    void PickSplit(int iWindows);
    void ShowPanel();
    void UpdateChecks();
    QToolButton* MakeSplitButton(QWidget* parent, const QString& name, int iWindows, const QSize& size,
                                 int iIconSide);

    SplitInfo_t m_curSplit;
    QMap<int, QToolButton*> m_mapBarButtons;
    QMap<int, QToolButton*> m_mapPanelButtons;
    QToolButton* m_pBtnMore = nullptr;
    QFrame* m_pPanel = nullptr;
};

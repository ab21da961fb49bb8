#pragma once

#include "SystemCommon/SplitInfo.h"

#include <QColor>
#include <QWidget>

#include <memory>

class QSplitControlPrivate;

// The host's split layout tool bar, 125 x 30: buttons for the layouts of 1, 4, 9 and 16
// windows and a drop-down panel ("btnSplitMore", "wndSplitPanel") with every layout (1, 4, 6,
// 8, 9, 16, 25 and 36 windows). Each button shows its layout as a painted grid; the current
// layout is checked. Picking a layout makes it current and emits SignalChangeSplit. Buttons:
// "btnSplit<n>" on the bar, "btnSplitPanel<n>" on the panel, n the window count.
//
// Colours of the painted grids come from the skin's style sheet (qproperty-lineColor,
// -fillColor, -accentColor, -accentFillColor); where no sheet sets them they follow the palette.
class QSplitControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor lineColor READ LineColor WRITE SetLineColor NOTIFY SignalColorsChanged)
    Q_PROPERTY(QColor fillColor READ FillColor WRITE SetFillColor NOTIFY SignalColorsChanged)
    Q_PROPERTY(QColor accentColor READ AccentColor WRITE SetAccentColor NOTIFY SignalColorsChanged)
    Q_PROPERTY(QColor accentFillColor READ AccentFillColor WRITE SetAccentFillColor NOTIFY SignalColorsChanged)

public:
    explicit QSplitControl(QWidget* parent = nullptr);
    ~QSplitControl() override;

    // Shows `split` as the current layout (by its window count), without a signal.
    void SetCurSplit(const SplitInfo_t& split);
    SplitInfo_t GetCurSplit() const;

    QSize sizeHint() const override;

    // The outline and the fill of a layout's cells, and of the current layout's; the outline
    // colour also draws the drop-down arrow. An invalid colour returns to the palette's.
    QColor LineColor() const;
    void SetLineColor(const QColor& color);
    QColor FillColor() const;
    void SetFillColor(const QColor& color);
    QColor AccentColor() const;
    void SetAccentColor(const QColor& color);
    QColor AccentFillColor() const;
    void SetAccentFillColor(const QColor& color);

signals:
    // The operator picked a layout; also when it is the current one.
    void SignalChangeSplit(const SplitInfo_t& split);
    // A colour of the grids changed.
    void SignalColorsChanged();

private:
    std::unique_ptr<QSplitControlPrivate> d;
};

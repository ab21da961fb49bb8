#pragma once

#include <QColor>
#include <QWidget>

namespace AlarmConfigUI {

// The hour ruler above the week plan's day timelines: ticks and labels 0 to 24 over a scale
// that spans the widget's width less a margin, half of it on each side. The week plan editor
// sizes and places it so that the scale spans exactly one day's drawing area.
class QAlarmDayItem : public QWidget
{
    Q_OBJECT

public:
    explicit QAlarmDayItem(QWidget* parent = nullptr);

    // Total horizontal margin around the scale.
    int Margin() const { return m_iMargin; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_iMargin = 20;
    QColor m_clrTickDark;
    QColor m_clrTickLight;
    QColor m_clrText;
    QColor m_clrTextDisabled;
};

} // namespace AlarmConfigUI

#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QWidget>

namespace AlarmConfigUI {

// The hour ruler above the week plan's day timelines: ticks and labels 0 to 24 over a scale
// that spans the widget's width less a margin, half of it on each side. The week plan editor
// sizes and places it so that the scale spans exactly one day's drawing area. On a narrow
// scale it labels every second, third ... hour, so that the labels never run together.
//
// Colours come from the skin's style sheet (qproperty-tickDarkColor, -tickLightColor,
// -textColor, -textDisabledColor); where no sheet sets them they follow the palette.
class QAlarmDayItem : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor tickDarkColor READ TickDarkColor WRITE SetTickDarkColor NOTIFY SignalColorsChanged)
    Q_PROPERTY(QColor tickLightColor READ TickLightColor WRITE SetTickLightColor NOTIFY SignalColorsChanged)
    Q_PROPERTY(QColor textColor READ TextColor WRITE SetTextColor NOTIFY SignalColorsChanged)
    Q_PROPERTY(QColor textDisabledColor READ TextDisabledColor WRITE SetTextDisabledColor NOTIFY SignalColorsChanged)

public:
    explicit QAlarmDayItem(QWidget* parent = nullptr);

    // The two lines of each tick, and the hour labels of the enabled and the disabled ruler.
    // An invalid colour returns to the palette's.
    QColor TickDarkColor() const;
    void SetTickDarkColor(const QColor& color);
    QColor TickLightColor() const;
    void SetTickLightColor(const QColor& color);
    QColor TextColor() const;
    void SetTextColor(const QColor& color);
    QColor TextDisabledColor() const;
    void SetTextDisabledColor(const QColor& color);

    // Total horizontal margin around the scale.
    int Margin() const { return m_iMargin; }

signals:
    void SignalColorsChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Hours between two labels: the fewest that keep the labels apart on a scale this wide.
    // Every hour keeps its tick.
    static int LabelStep(const QFontMetrics& metrics, int scaleWidth);
    void SetColor(QColor& member, const QColor& color);

    int m_iMargin = 20;
    QColor m_clrTickDark;
    QColor m_clrTickLight;
    QColor m_clrText;
    QColor m_clrTextDisabled;
};

} // namespace AlarmConfigUI

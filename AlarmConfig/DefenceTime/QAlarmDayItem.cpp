/*
 * Paints an hour ruler: a tall tick at each full hour, a short one at each half hour, and as many
 * hour numbers as fit. paintEvent() derives every place from the widget's current width, so the
 * class stores no geometry but the margin. The colour getters fall back to the palette at the
 * moment of painting, and LabelStep() picks the spacing of the numbers.
 */
#include "AlarmConfig/DefenceTime/QAlarmDayItem.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace AlarmConfigUI {

QAlarmDayItem::QAlarmDayItem(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(23);
    m_iMargin = 20;
}

void QAlarmDayItem::SetColor(QColor& member, const QColor& color)
{
    if (color == member)
        return;
    member = color;
    update();
    emit SignalColorsChanged();
}

QColor QAlarmDayItem::TickDarkColor() const
{
    return m_clrTickDark.isValid() ? m_clrTickDark : palette().color(QPalette::WindowText);
}

void QAlarmDayItem::SetTickDarkColor(const QColor& color)
{
    SetColor(m_clrTickDark, color);
}

QColor QAlarmDayItem::TickLightColor() const
{
    return m_clrTickLight.isValid() ? m_clrTickLight : palette().color(QPalette::Mid);
}

void QAlarmDayItem::SetTickLightColor(const QColor& color)
{
    SetColor(m_clrTickLight, color);
}

QColor QAlarmDayItem::TextColor() const
{
    // The colour group is named because palette() otherwise answers for the widget's current
    // state; the getter gives the enabled colour even on a disabled ruler.
    return m_clrText.isValid() ? m_clrText : palette().color(QPalette::Active, QPalette::WindowText);
}

void QAlarmDayItem::SetTextColor(const QColor& color)
{
    SetColor(m_clrText, color);
}

QColor QAlarmDayItem::TextDisabledColor() const
{
    return m_clrTextDisabled.isValid() ? m_clrTextDisabled
                                       : palette().color(QPalette::Disabled, QPalette::WindowText);
}

void QAlarmDayItem::SetTextDisabledColor(const QColor& color)
{
    SetColor(m_clrTextDisabled, color);
}

void QAlarmDayItem::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);

    const int m = m_iMargin;
    const int w = width() - m;
    const int h = height();
    // A widget up to 220 pixels wide stays without ticks and labels.
    if (w <= 200)
        return;

    QPainter painter(this);
    const QColor tickDark = TickDarkColor();
    const QColor tickLight = TickLightColor();
    // The same columns as a day's hour grid: (i * w) / 24, the last one pulled inside.
    for (int i = 0; i <= 24; ++i) {
        // In a widget 500 pixels wide, w is 480: hour 12 stands at 240 + 10 = 250, hour 24 at 479
        // + 10 = 489.
        int x = (i * w) / 24;
        if (x == w)
            x -= 1;
        x += m / 2;
        painter.setPen(tickDark);
        painter.drawLine(x, h - 7, x, h - 1);
        painter.setPen(tickLight);
        painter.drawLine(x + 1, h - 7, x + 1, h - 1);
    }
    for (int k = 0; k <= 23; ++k) {
        // Half hours lie at the odd 48ths of the scale: in the same widget, k = 0 gives 480 / 48 +
        // 10 = 20.
        const int x = ((2 * k + 1) * w) / 48 + m / 2;
        painter.setPen(tickDark);
        painter.drawLine(x - 1, h - 3, x - 1, h - 1);
        painter.setPen(tickLight);
        painter.drawLine(x, h - 3, x, h - 1);
    }

    QFont labelFont = font();
    labelFont.setPointSize(9);
    painter.setFont(labelFont);
    painter.setPen(isEnabled() ? TextColor() : TextDisabledColor());
    const QFontMetrics metrics(labelFont);
    const int step = LabelStep(metrics, w);
    for (int i = 0; i <= 24; i += step) {
        const QString text = QString::number(i);
        const int tw = metrics.horizontalAdvance(text);
        int x = (i * w) / 24 + m / 2 - tw / 2;
        if (x < 0)
            x = 0;
        if (x + tw > m + w)
            x = m + w - tw;
        painter.drawText(x, 10, text);
    }
}

// Neighbouring labels stand step * scaleWidth / 24 pixels apart; the test is multiplied out to
// avoid rounding. With a room of 20 and a scale of 300, step 1 gives 300 < 480 and step 2 gives
// 600, so every second hour is labelled.
int QAlarmDayItem::LabelStep(const QFontMetrics& metrics, int scaleWidth)
{
    int widest = 0;
    for (int i = 0; i <= 24; ++i)
        widest = std::max(widest, metrics.horizontalAdvance(QString::number(i)));
    // A blank between neighbours; the digits' side bearings absorb the rounding of places.
    const int room = widest + metrics.horizontalAdvance(QLatin1Char(' '));
    // Steps that divide the day, so that 24 keeps its label.
    for (int step : {1, 2, 3, 4, 6, 8, 12}) {
        if (step * scaleWidth >= room * 24)
            return step;
    }
    return 24;
}

} // namespace AlarmConfigUI

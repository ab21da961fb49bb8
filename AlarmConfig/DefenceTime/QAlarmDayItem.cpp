#include "AlarmConfig/DefenceTime/QAlarmDayItem.h"

#include "KvGUI/KvSkin.h"

#include <QFontMetrics>
#include <QPainter>

namespace AlarmConfigUI {

QAlarmDayItem::QAlarmDayItem(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(23);
    m_iMargin = 20;
    const bool white = KvGUI::GetSkinVersion() == QLatin1String("White");
    m_clrTickDark = QColor(white ? "#4b5057" : "#000000");
    m_clrTickLight = QColor(white ? "#4b5057" : "#414141");
    m_clrText = QColor(white ? "#4a4a4a" : "#DDDDDD");
    m_clrTextDisabled = QColor(white ? "#4a4a4a" : "#787878");
}

void QAlarmDayItem::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);

    const int m = m_iMargin;
    const int w = width() - m;
    const int h = height();
    if (w <= 200)
        return;

    QPainter painter(this);
    // The same columns as a day's hour grid: (i * w) / 24, the last one pulled inside.
    for (int i = 0; i <= 24; ++i) {
        int x = (i * w) / 24;
        if (x == w)
            x -= 1;
        x += m / 2;
        painter.setPen(m_clrTickDark);
        painter.drawLine(x, h - 7, x, h - 1);
        painter.setPen(m_clrTickLight);
        painter.drawLine(x + 1, h - 7, x + 1, h - 1);
    }
    for (int k = 0; k <= 23; ++k) {
        const int x = ((2 * k + 1) * w) / 48 + m / 2;
        painter.setPen(m_clrTickDark);
        painter.drawLine(x - 1, h - 3, x - 1, h - 1);
        painter.setPen(m_clrTickLight);
        painter.drawLine(x, h - 3, x, h - 1);
    }

    QFont labelFont = font();
    labelFont.setPointSize(9);
    painter.setFont(labelFont);
    painter.setPen(isEnabled() ? m_clrText : m_clrTextDisabled);
    const QFontMetrics metrics(labelFont);
    for (int i = 0; i <= 24; ++i) {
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

} // namespace AlarmConfigUI

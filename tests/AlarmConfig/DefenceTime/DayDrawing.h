#pragma once

// Mouse input on a day timeline's drawing area "wndDisplay", by time of day: real mouse events
// through the application, so that the timeline's event filter sees them as the operator's.

#include "AlarmConfig/DefenceTime/AlarmDefenceTimeUtil.h"

#include <QApplication>
#include <QHash>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>
#include <QtTest>

namespace DayDrawing {

// Stand for positions beyond the bar's ends, where a drag may go while the button is held.
constexpr int LeftOfBar = -1;
constexpr int RightOfBar = 90000;

constexpr int Hms(int h, int m, int s = 0)
{
    return h * 3600 + m * 60 + s;
}

inline QWidget* Display(QWidget* dayEditor)
{
    return dayEditor->findChild<QWidget*>(QStringLiteral("wndDisplay"));
}

// The pixel column under which the time lies; times beyond the day lie beyond the bar.
inline int XOf(int secs, int width)
{
    if (secs < 0)
        return -40;
    if (secs > AlarmConfigUI::AlarmDefenceTimeUtil::DayEnd)
        return width + 40;
    return AlarmConfigUI::AlarmDefenceTimeUtil::SecondsToPos(secs, width);
}

inline void SendAtColumn(QWidget* display, QEvent::Type type, int x, Qt::MouseButton button,
                         Qt::MouseButtons buttons)
{
    const QPoint local(x, display->height() / 2);
    QMouseEvent event(type, local, display->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(display, &event);
}

inline void Send(QWidget* display, QEvent::Type type, int secs, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    SendAtColumn(display, type, XOf(secs, display->width()), button, buttons);
}

inline void Hover(QWidget* display, int secs)
{
    Send(display, QEvent::MouseMove, secs, Qt::NoButton, Qt::NoButton);
}

inline void Press(QWidget* display, int secs, Qt::MouseButton button = Qt::LeftButton)
{
    Send(display, QEvent::MouseButtonPress, secs, button, button);
}

inline void MoveHeld(QWidget* display, int secs, Qt::MouseButtons held = Qt::LeftButton)
{
    Send(display, QEvent::MouseMove, secs, Qt::NoButton, held);
}

inline void Release(QWidget* display, int secs, Qt::MouseButton button = Qt::LeftButton)
{
    Send(display, QEvent::MouseButtonRelease, secs, button, Qt::NoButton);
}

// Hovers at the start (which decides between drawing and erasing), presses, moves half way
// and to the end with the left button held, and releases there.
inline void Drag(QWidget* display, int fromSecs, int toSecs)
{
    Hover(display, fromSecs);
    Press(display, fromSecs);
    MoveHeld(display, (fromSecs + toSecs) / 2);
    MoveHeld(display, toSecs);
    Release(display, toSecs);
}

// Keys for a focused widget, written as words: "Home", "End", "Left", "Right", "Tab", with "S+"
// for Shift and "*n" for n times; "Space" and "Return" are pressed and released, "Space+" is
// pressed and held, "Space-" released.
inline void Keys(QWidget* widget, const QString& script)
{
    const QStringList words = script.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString word : words) {
        int times = 1;
        const int star = word.indexOf(QLatin1Char('*'));
        if (star > 0) {
            times = word.mid(star + 1).toInt();
            word = word.left(star);
        }
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        if (word.startsWith(QLatin1String("S+"))) {
            modifiers = Qt::ShiftModifier;
            word = word.mid(2);
        }
        char action = 'c';
        if (word.endsWith(QLatin1Char('+')) || word.endsWith(QLatin1Char('-'))) {
            action = word.endsWith(QLatin1Char('+')) ? 'p' : 'r';
            word.chop(1);
        }
        static const QHash<QString, Qt::Key> keys{
            {QStringLiteral("Home"), Qt::Key_Home},   {QStringLiteral("End"), Qt::Key_End},
            {QStringLiteral("Left"), Qt::Key_Left},   {QStringLiteral("Right"), Qt::Key_Right},
            {QStringLiteral("Space"), Qt::Key_Space}, {QStringLiteral("Return"), Qt::Key_Return},
            {QStringLiteral("Tab"), Qt::Key_Tab},
        };
        QVERIFY2(keys.contains(word), qPrintable(QStringLiteral("unknown key ") + word));
        for (int i = 0; i < times; ++i) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : widget;
            if (action == 'p')
                QTest::keyPress(target, keys.value(word), modifiers);
            else if (action == 'r')
                QTest::keyRelease(target, keys.value(word), modifiers);
            else
                QTest::keyClick(target, keys.value(word), modifiers);
        }
    }
}

inline QString PeriodsText(const AlarmDefenceTime_t& periods)
{
    QStringList parts;
    for (const auto& period : periods)
        parts << QStringLiteral("(%1, %2)").arg(period.first).arg(period.second);
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Six separate hour-long periods with an hour between: a full day.
inline AlarmDefenceTime_t SixPeriods()
{
    AlarmDefenceTime_t periods;
    for (int i = 0; i < 6; ++i)
        periods << qMakePair(Hms(2 * i, 0), Hms(2 * i + 1, 0));
    return periods;
}

// Six separate periods and a seventh, as a store may hold them: more than can be edited.
inline AlarmDefenceTime_t SevenPeriods()
{
    AlarmDefenceTime_t periods = SixPeriods();
    periods << qMakePair(Hms(14, 0), Hms(15, 0));
    return periods;
}

} // namespace DayDrawing

// Compares two days by their periods' text, so that a failure prints both lists whole.
#define COMPARE_PERIODS(actual, expected) \
    QCOMPARE(DayDrawing::PeriodsText(actual), DayDrawing::PeriodsText(expected))

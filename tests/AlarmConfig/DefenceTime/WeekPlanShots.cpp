// Renders the week plan page alone, with periods on several days and two days locked, in the
// "White" and "Dark" skins at three widths, the keyboard's cursor cell on a focused day, and
// the period detail dialog of one day in each skin, as it opens and with a reversed row
// marked, and writes the pictures as PNG files:
//
//     WeekPlanShots <folder> [--skin-root <skin folder>]
//
// Each shot also gets two four times enlarged pictures of the ruler over the first two days, to
// check by eye that the hour ticks sit over the days' grid lines. The looks are the skin's style
// sheet "QAlarmSchemeEditor.css" of the module, as skinmaker writes it.

#include "AlarmConfig/DefenceTime/QAlarmDayDetailEditor.h"
#include "AlarmConfig/DefenceTime/QAlarmDayEditor.h"
#include "AlarmConfig/DefenceTime/QAlarmDefenceTimeEditor.h"

#include "SkinShots.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTextStream>
#include <QTime>
#include <QTimeEdit>
#include <QtTest>

namespace {

constexpr int Hour = 3600;

// A week with periods on several days: office hours, a split day, nights, six short periods.
void FillWeek(AlarmConfigUI::QAlarmDefenceTimeEditor& page)
{
    AlarmDefenceTime_t week[7];
    week[0] = {{0, 86399}};
    week[1] = {{8 * Hour, 12 * Hour}, {13 * Hour, 18 * Hour}};
    week[2] = {{8 * Hour + 450, 17 * Hour + 1800}};
    week[3] = {{0, 6 * Hour}, {22 * Hour, 86399}};
    for (int i = 0; i < 6; ++i)
        week[4].append(qMakePair((2 * i + 6) * Hour, (2 * i + 7) * Hour - 900));
    week[5] = {{9 * Hour, 11 * Hour + 2700}, {14 * Hour, 16 * Hour}};
    page.SetDefenceTime(week);
    // Two locked days, to show both looks of the lock buttons.
    for (const char* name : {"btn1", "btn3"}) {
        if (auto* lock = page.findChild<QPushButton*>(QLatin1String(name)))
            lock->setChecked(true);
    }
}

// The detail dialog of Monday, opened from its day as the timeline opens it, so that the page's
// style sheet reaches it.
bool ShootDetail(TestSupport::SkinShots& shots, const QString& skin, AlarmConfigUI::QAlarmDefenceTimeEditor& page)
{
    auto* monday = page.findChild<AlarmConfigUI::QAlarmDayEditor*>(QStringLiteral("editor1"));
    AlarmDefenceTime_t periods;
    monday->GetPeriods(periods);
    AlarmConfigUI::QAlarmDayDetailEditor dialog(monday);
    dialog.SetPeriods(periods);
    dialog.SetCheckedDays(1 << 1);
    dialog.show();
    QApplication::processEvents();
    if (!shots.Save(dialog, QStringLiteral("DetailDialog_%1.png").arg(skin)))
        return false;

    // Row 3 ending before it begins: OK refuses it and marks the row.
    dialog.findChild<QTimeEdit*>(QStringLiteral("timeEditBegin3"))->setTime(QTime(10, 0));
    dialog.findChild<QTimeEdit*>(QStringLiteral("timeEditEnd3"))->setTime(QTime(9, 0));
    dialog.CheckInput();
    QApplication::processEvents();
    return shots.Save(dialog, QStringLiteral("DetailDialogInvalid_%1.png").arg(skin));
}

// Monday focused by the keyboard with its cursor cell at 12:15, between its two periods, and
// the same bar with the cursor over a period; each enlarged four times.
bool ShootCursor(TestSupport::SkinShots& shots, const QString& skin, AlarmConfigUI::QAlarmDefenceTimeEditor& page)
{
    QWidget* display = page.findChild<QWidget*>(QStringLiteral("editor1"))->findChild<QWidget*>(QStringLiteral("wndDisplay"));
    page.activateWindow();
    QApplication::processEvents();
    display->setFocus(Qt::TabFocusReason);
    if (!display->hasFocus()) {
        shots.Out() << "Monday's bar takes no focus: no cursor shot\n";
        return false;
    }
    const struct
    {
        const char* name;
        int right;
    } cursors[] = {{"gap", 12 * 4 + 1}, {"period", 4 * 8 + 2}};
    for (const auto& cursor : cursors) {
        QTest::keyClick(display, Qt::Key_Home);
        for (int i = 0; i < cursor.right; ++i)
            QTest::keyClick(display, Qt::Key_Right);
        const QImage bar = page.grab(QRect(display->mapTo(&page, QPoint(-40, -30)), display->size() + QSize(80, 60))).toImage();
        const QString name = QStringLiteral("WeekPlan_%1_cursor_%2_x4.png").arg(skin, QLatin1String(cursor.name));
        if (!shots.Save(bar.scaled(bar.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation), name))
            return false;
    }
    return true;
}

bool Shoot(TestSupport::SkinShots& shots, const QString& skin, int width, bool withDetail)
{
    AlarmConfigUI::QAlarmDefenceTimeEditor page;
    page.setAutoFillBackground(true);
    if (!shots.ApplyPageSheet(&page))
        return false;
    FillWeek(page);
    page.resize(width, 437);
    page.show();
    QApplication::processEvents();

    const QImage shot = page.grab().toImage();
    if (!shots.Save(shot, QStringLiteral("WeekPlan_%1_%2.png").arg(skin).arg(width)))
        return false;

    // The ruler over the first two days, in two halves enlarged four times without smoothing.
    const QWidget* display = page.findChild<QWidget*>(QStringLiteral("editor1"))
                                 ->findChild<QWidget*>(QStringLiteral("wndDisplay"));
    const QPoint topLeft = display->mapTo(&page, QPoint(0, 0));
    const QPoint bottomRight = display->mapTo(&page, QPoint(display->width(), display->height()));
    const int top = topLeft.y() - 2 * display->height() - 30;
    const int middle = (topLeft.x() + bottomRight.x()) / 2;
    const QRect halves[] = {QRect(QPoint(topLeft.x() - 16, top), QPoint(middle + 8, bottomRight.y() + 2)),
                            QRect(QPoint(middle - 8, top), QPoint(bottomRight.x() + 16, bottomRight.y() + 2))};
    for (int half = 0; half < 2; ++half) {
        const QRect area = halves[half].intersected(shot.rect());
        const QImage zoom = shot.copy(area).scaled(area.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QString zoomName = QStringLiteral("WeekPlan_%1_%2_ruler_%3_x4.png")
                                     .arg(skin)
                                     .arg(width)
                                     .arg(half == 0 ? QStringLiteral("left") : QStringLiteral("right"));
        if (!shots.Save(zoom, zoomName))
            return false;
    }
    return !withDetail || (ShootCursor(shots, skin, page) && ShootDetail(shots, skin, page));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    TestSupport::SkinShots shots(QStringLiteral("Renders the week plan page in both skins."), out);
    int status = 0;
    if (!shots.ReadCommandLine(app, status))
        return status;
    const bool ok = shots.EachSkin([&shots](const QString& skin) {
        bool done = true;
        for (int width : {400, 640, 1100})
            done = Shoot(shots, skin, width, width == 640) && done;
        return done;
    });
    return ok ? 0 : 1;
}

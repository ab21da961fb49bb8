// The week plan: the seven days in and out, the lock buttons, linked drags that change all
// locked days or none, periods copied to other days, and the ruler over the days' grid lines.

#include "AlarmConfig/DefenceTime/QAlarmDayDetailEditor.h"
#include "AlarmConfig/DefenceTime/QAlarmDayEditor.h"
#include "AlarmConfig/DefenceTime/QAlarmDayItem.h"
#include "AlarmConfig/DefenceTime/QAlarmDefenceTimeEditor.h"

#include "DayDrawing.h"
#include "OffscreenNotices.h"
#include "ModalAnswer.h"

#include "simhost/KvGUI/SkinSettings.h"

#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolTip>
#include <QtTest>

#include <memory>

using AlarmConfigUI::QAlarmDayDetailEditor;
using AlarmConfigUI::QAlarmDayEditor;
using AlarmConfigUI::QAlarmDayItem;
using AlarmConfigUI::QAlarmDefenceTimeEditor;
using namespace DayDrawing;
using Periods = AlarmDefenceTime_t;

namespace {

// The week plan on screen, with its days and lock buttons found by name.
struct Week
{
    // Shows the page at once but doesn't wait for the window. A test that drags, clicks a day's
    // controls or grabs pixels waits for exposure or activation itself, while tests that merely
    // set and read periods skip the wait.
    Week()
        : page(new QAlarmDefenceTimeEditor)
    {
        page->show();
    }

    // Days run from 0 for Sunday to 6 for Saturday, the same order as the bits of the day masks.
    // findChild gives null for a name that isn't there, and the helpers built on this one use the
    // result unchecked.
    QAlarmDayEditor* Day(int day) const
    {
        return page->findChild<QAlarmDayEditor*>(QStringLiteral("editor%1").arg(day));
    }
    QWidget* DayDisplay(int day) const { return Display(Day(day)); }
    QPushButton* Lock(int day) const { return page->findChild<QPushButton*>(QStringLiteral("btn%1").arg(day)); }
    QPushButton* LockAll() const { return page->findChild<QPushButton*>(QStringLiteral("btnAll")); }

    void SetAll(const Periods& periods) const
    {
        const Periods week[7] = {periods, periods, periods, periods, periods, periods, periods};
        page->SetDefenceTime(week);
    }
    // Reads the day through its own editor rather than through the page's GetDefenceTime, so a
    // single day can be checked without fetching the whole week.
    Periods PeriodsOf(int day) const
    {
        Periods periods;
        Day(day)->GetPeriods(periods);
        return periods;
    }
    // Locks the days of the mask by clicking their buttons.
    void LockDays(int mask) const
    {
        // Each click toggles its button, so calling this again with the same mask unlocks those
        // days. A mask of 2 | 8 clicks Monday (bit 1) and Wednesday (bit 3).
        for (int day = 0; day < 7; ++day) {
            if (mask & (1 << day))
                QTest::mouseClick(Lock(day), Qt::LeftButton);
        }
    }

    // Owns the page, so the window and all its children go away when the Week leaves its scope.
    std::unique_ptr<QAlarmDefenceTimeEditor> page;
};

// Reads the buttons back into the form LockDays takes: with Monday and Wednesday checked the
// result is 2 + 8 = 10.
int LockedMask(const Week& week)
{
    int mask = 0;
    for (int day = 0; day < 7; ++day)
        mask |= week.Lock(day)->isChecked() ? (1 << day) : 0;
    return mask;
}

// The first column of each run of pixels in `row` that differ from `background`.
QList<int> RunStarts(const QImage& image, int row, int fromX, int toX, const QColor& background)
{
    QList<int> starts;
    // Starting outside a run makes a mark in column fromX itself count as a start. With marks in
    // columns 0, 1 and 4 the result is 0 and 4, so a line two pixels wide counts once. Column toX
    // is not looked at.
    bool inRun = false;
    for (int x = fromX; x < toX; ++x) {
        const bool marked = image.pixelColor(x, row) != background;
        if (marked && !inRun)
            starts << x;
        inRun = marked;
    }
    return starts;
}

QString Text(const QList<int>& columns)
{
    QStringList parts;
    for (int x : columns)
        parts << QString::number(x);
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row, with init() before and
// cleanup() after every run.
class tst_AlarmDefenceTimeEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void getGivesWhatSetGave();
    void lockButtonsAndLockAll();
    void linkedDrag_data();
    void linkedDrag();
    void lockedDaysPreviewWhileDragging();
    void linkedEditAllOrNone_data();
    void linkedEditAllOrNone();
    void firstRefusingDayInDayOrderShowsTheTip();
    void copySettingToOthers_data();
    void copySettingToOthers();
    void detailDialogCopiesToOtherDays_data();
    void detailDialogCopiesToOtherDays();
    void eachDaysDialogTicksItsOwnDay();
    void keyboardWalkGivesTheMouseResult();
    void accessibleNamesAndTips();
    void rulerTicksOverEveryDaysGrid_data();
    void rulerTicksOverEveryDaysGrid();
};

void tst_AlarmDefenceTimeEditor::initTestCase()
{
    // Points the standard locations at test directories, so nothing the widgets store can reach
    // the user's own settings. It has to happen before the first page is created.
    QStandardPaths::setTestModeEnabled(true);
    OffscreenNotices::Install();
}

void tst_AlarmDefenceTimeEditor::init()
{
    // The tool tip belongs to the whole application and outlives the page that showed it. Several
    // rows of linkedEditAllOrNone expect the same text, so a tip left from one row would satisfy
    // the next. Hiding takes effect with a delay, hence the wait.
    QToolTip::hideText();
    QTRY_VERIFY(QToolTip::text().isEmpty());
}

void tst_AlarmDefenceTimeEditor::cleanup()
{
    // The skin is set for the whole process, and the ruler test switches it to Dark. Resetting it
    // here also works when a check fails and leaves the test function early.
    KvGUI::SetSkinVersion(QStringLiteral("White"));
}

void tst_AlarmDefenceTimeEditor::getGivesWhatSetGave()
{
    Week week;
    QVERIFY(QTest::qWaitForWindowExposed(week.page.get()));
    // Lists from the store are taken as they are, unsorted or overlapping ones too.
    const Periods set[7] = {
        {{0, 86399}},
        {},
        {{Hms(8, 7, 30), Hms(9, 0)}, {Hms(13, 0), Hms(18, 0)}},
        {{Hms(20, 0), Hms(21, 0)}, {Hms(1, 0), Hms(2, 0)}},
        SixPeriods(),
        {{Hms(1, 0), Hms(5, 0)}, {Hms(3, 0), Hms(6, 0)}},
        {{Hms(23, 45), 86399}},
    };
    week.page->SetDefenceTime(set);

    // Every list starts with a dummy period, so a day that GetDefenceTime skipped or merely
    // appended to would show up. Monday, whose set list is empty, depends on this most.
    Periods got[7];
    for (Periods& day : got)
        day = {{1, 2}};
    QCOMPARE(week.page->GetDefenceTime(got), 0);
    for (int day = 0; day < 7; ++day)
        COMPARE_PERIODS(got[day], set[day]);

    // A null array must leave the plan as it was: Thursday still holds its six periods at the end.
    // Reading into a null array reports -1 instead of 0.
    week.page->SetDefenceTime(nullptr);
    QCOMPARE(week.page->GetDefenceTime(nullptr), -1);
    // Pressing and releasing on one spot draws the whole quarter-hour cell around it, so 10:07
    // gives 10:00 to 10:15. The page must still take edits after the two null calls.
    Drag(week.DayDisplay(1), Hms(10, 7), Hms(10, 7));
    QCOMPARE(week.page->GetDefenceTime(got), 0);
    COMPARE_PERIODS(got[1], (Periods{{Hms(10, 0), Hms(10, 15)}}));
    COMPARE_PERIODS(got[4], set[4]);
}

void tst_AlarmDefenceTimeEditor::lockButtonsAndLockAll()
{
    Week week;
    for (int day = 0; day < 7; ++day) {
        QVERIFY(!week.Lock(day)->isChecked());
        QVERIFY(week.Lock(day)->property("ImgLock").toBool());
    }

    // The check stands before the click, so the common button is seen unchecked with zero to six
    // days locked. Only the seventh lock may turn it on.
    for (int day = 0; day < 7; ++day) {
        QVERIFY(!week.LockAll()->isChecked());
        QTest::mouseClick(week.Lock(day), Qt::LeftButton);
    }
    QVERIFY(week.LockAll()->isChecked());

    // Unlocking Wednesday alone must release the common button but no other day: 127 & ~8 leaves
    // 119.
    QTest::mouseClick(week.Lock(3), Qt::LeftButton);
    QVERIFY(!week.LockAll()->isChecked());
    QCOMPARE(LockedMask(week), 127 & ~8);

    // With six days locked the common button is unchecked, so clicking it locks the missing day
    // instead of unlocking the rest. Only the next click, made while it is checked, releases all
    // seven.
    QTest::mouseClick(week.LockAll(), Qt::LeftButton);
    QVERIFY(week.LockAll()->isChecked());
    QCOMPARE(LockedMask(week), 127);

    QTest::mouseClick(week.LockAll(), Qt::LeftButton);
    QVERIFY(!week.LockAll()->isChecked());
    QCOMPARE(LockedMask(week), 0);
}

// The columns `locked` and `changed` are day masks with Sunday in bit 0, while `dragged` is a day
// index. Days outside `changed` must keep `before`.
void tst_AlarmDefenceTimeEditor::linkedDrag_data()
{
    QTest::addColumn<Periods>("before");
    QTest::addColumn<int>("locked");
    QTest::addColumn<int>("dragged");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("changed");
    QTest::addColumn<Periods>("after");

    const Periods none;
    // Both ends of a drag snap outwards to the quarter hour: 08:10 goes down to 08:00 and 09:20 up
    // to 09:30.
    const Periods drawn{{Hms(8, 0), Hms(9, 30)}};
    const int monWed = 2 | 8;
    QTest::newRow("no lock: the dragged day only") << none << 0 << 1 << Hms(8, 10) << Hms(9, 20) << 2 << drawn;
    QTest::newRow("drag on locked Monday draws on Wednesday too")
        << none << monWed << 1 << Hms(8, 10) << Hms(9, 20) << monWed << drawn;
    QTest::newRow("drag on unlocked Tuesday changes Tuesday only")
        << none << monWed << 2 << Hms(8, 10) << Hms(9, 20) << 4 << drawn;
    // This drag runs from right to left and must give the same period as the others. Index 6 is
    // Saturday.
    QTest::newRow("all locked") << none << 127 << 6 << Hms(9, 20) << Hms(8, 10) << 127 << drawn;
    // A drag that begins on a filled part erases. The range 10:07 to 11:05 widens to 10:00 to
    // 11:15, which leaves one period before it and one after it on each locked day.
    QTest::newRow("erasing on Monday erases on Wednesday too")
        << Periods{{0, 86399}} << monWed << 1 << Hms(10, 7) << Hms(11, 5) << monWed
        << Periods{{0, Hms(10, 0)}, {Hms(11, 15), 86399}};
}

void tst_AlarmDefenceTimeEditor::linkedDrag()
{
    QFETCH(Periods, before);
    QFETCH(int, locked);
    QFETCH(int, dragged);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, changed);
    QFETCH(Periods, after);

    Week week;
    QVERIFY(QTest::qWaitForWindowExposed(week.page.get()));
    week.SetAll(before);
    // The full mask goes through the common button, so this row also proves that days locked that
    // way are linked, not just shown as locked.
    if (locked == 127)
        QTest::mouseClick(week.LockAll(), Qt::LeftButton);
    else
        week.LockDays(locked);

    Drag(week.DayDisplay(dragged), from, to);

    for (int day = 0; day < 7; ++day) {
        // For the mask 10, days 1 and 3 are compared with `after` and the other five with
        // `before`, so a drag that spills over to an unlocked day fails as well.
        const Periods expected = (changed & (1 << day)) ? after : before;
        const Periods actual = week.PeriodsOf(day);
        QVERIFY2(actual == expected, qPrintable(QStringLiteral("day %1: %2, expected %3")
                                                    .arg(day)
                                                    .arg(PeriodsText(actual), PeriodsText(expected))));
    }
}

// The locked days follow the drag on their own bars, and forget it once it has ended.
void tst_AlarmDefenceTimeEditor::lockedDaysPreviewWhileDragging()
{
    Week week;
    QVERIFY(QTest::qWaitForWindowExposed(week.page.get()));
    week.LockDays(2 | 8);
    QWidget* monday = week.DayDisplay(1);
    // Grabbing paints the bar afresh, and the middle row is then read in the column that
    // SecondsToPos gives for the time. The column is counted in widget pixels, so it fits the
    // image at a scale factor of 1.
    const auto columnFilled = [&week](int day, int secs) {
        QWidget* display = week.DayDisplay(day);
        const QImage image = display->grab().toImage();
        const int x = AlarmConfigUI::AlarmDefenceTimeUtil::SecondsToPos(secs, display->width());
        return image.pixelColor(x, image.height() / 2) == week.Day(day)->FillColor();
    };

    // The drag is made in single steps so that the bars can be looked at while the button is still
    // held. From 08:10 to 09:20 the range shown is 08:00 to 09:30, so 09:10 lies inside it.
    // Tuesday is not locked and must stay empty.
    Hover(monday, Hms(8, 10));
    Press(monday, Hms(8, 10));
    MoveHeld(monday, Hms(9, 20));
    QVERIFY(columnFilled(1, Hms(9, 10)));
    QVERIFY(columnFilled(3, Hms(9, 10)));
    QVERIFY(!columnFilled(2, Hms(9, 10)));
    // Moving on to 10:40 widens the range to 10:45, which brings 10:35 inside it. Wednesday must
    // follow each move, not just the first.
    MoveHeld(monday, Hms(10, 40));
    QVERIFY(columnFilled(3, Hms(10, 35)));
    Release(monday, Hms(10, 40));

    // Unlocked again, Wednesday draws its own drag, not Monday's last one.
    week.LockDays(2 | 8);
    // If Wednesday still held Monday's range, this click would not end as the single cell 14:00 to
    // 14:15. Monday has to keep its list, as the two days are no longer linked.
    Drag(week.DayDisplay(3), Hms(14, 10), Hms(14, 10));
    COMPARE_PERIODS(week.PeriodsOf(3), (Periods{{Hms(8, 0), Hms(10, 45)}, {Hms(14, 0), Hms(14, 15)}}));
    COMPARE_PERIODS(week.PeriodsOf(1), (Periods{{Hms(8, 0), Hms(10, 45)}}));
}

void tst_AlarmDefenceTimeEditor::linkedEditAllOrNone_data()
{
    QTest::addColumn<Periods>("monday");
    QTest::addColumn<Periods>("wednesday");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("tip");

    const QString six = QStringLiteral("6 regions at most.");
    // With its last period stretched to 14:00, Wednesday has room for the erased range 12:15 to
    // 12:45 inside that period. The cut splits it in two, and six periods become seven.
    Periods longLast = SixPeriods();
    longLast.last().second = Hms(14, 0);
    QTest::newRow("a seventh period on Wednesday") << Periods() << SixPeriods() << Hms(19, 10) << Hms(20, 20) << six;
    // Here the dragged day is the one that refuses. Wednesday is empty and could take the period,
    // but must stay empty too.
    QTest::newRow("a seventh period on Monday itself")
        << SixPeriods() << Periods() << Hms(19, 10) << Hms(20, 20) << six;
    // Monday is filled, so the drag erases on both days. Monday alone would merely go from one
    // period to two, which is allowed, yet it has to stay whole because Wednesday refuses.
    QTest::newRow("erasing splits Wednesday into seven")
        << Periods{{0, 86399}} << longLast << Hms(12, 20) << Hms(12, 40) << six;
    // Even a draw that would unite Wednesday into fewer periods: that day is not edited.
    QTest::newRow("Wednesday stored with seven periods")
        << Periods() << SevenPeriods() << Hms(0, 10) << Hms(12, 0)
        << QStringLiteral("This day holds 7 periods; at most 6 can be edited. "
                          "Copy the periods of another day onto it to change it.");
}

void tst_AlarmDefenceTimeEditor::linkedEditAllOrNone()
{
    QFETCH(Periods, monday);
    QFETCH(Periods, wednesday);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, tip);

    Week week;
    // Activation arriving after the tip would hide it.
    QVERIFY(QTest::qWaitForWindowActive(week.page.get()));
    // The lists are set on the day editors directly because the two locked days need different
    // contents. A linked drag could not produce that.
    week.Day(1)->SetPeriods(monday);
    week.Day(3)->SetPeriods(wednesday);
    week.LockDays(2 | 8);

    Drag(week.DayDisplay(1), from, to);

    // Both days are compared with their starting lists. A page that changed Monday first and asked
    // Wednesday afterwards would fail here.
    COMPARE_PERIODS(week.PeriodsOf(1), monday);
    COMPARE_PERIODS(week.PeriodsOf(3), wednesday);
    // The tip may appear a little after the release, so the comparison is repeated until it
    // matches or times out.
    QTRY_COMPARE(QToolTip::text(), tip);
}

// The locked days are tested in day order, so the tip stands on the earliest day that refuses.
void tst_AlarmDefenceTimeEditor::firstRefusingDayInDayOrderShowsTheTip()
{
    Week week;
    QVERIFY(QTest::qWaitForWindowExposed(week.page.get()));
    week.Day(3)->SetPeriods(SixPeriods());
    week.Day(5)->SetPeriods(SixPeriods());
    // The mask is 42: Monday, Wednesday and Friday. Monday is empty and could take the new period,
    // while the other two are full and would both refuse it.
    week.LockDays(2 | 8 | 32);
    QSignalSpy wednesdayTip(week.Day(3), &QAlarmDayEditor::SignalInternalShowTip);
    QSignalSpy fridayTip(week.Day(5), &QAlarmDayEditor::SignalInternalShowTip);

    Drag(week.DayDisplay(1), Hms(19, 10), Hms(20, 20));

    // Exactly one signal from Wednesday and none from Friday shows that the test of the days stops
    // at the first refusal.
    QCOMPARE(wednesdayTip.count(), 1);
    QCOMPARE(fridayTip.count(), 0);
    COMPARE_PERIODS(week.PeriodsOf(1), Periods());
}

void tst_AlarmDefenceTimeEditor::copySettingToOthers_data()
{
    QTest::addColumn<int>("iDays");
    QTest::addColumn<int>("changed");

    QTest::newRow("no day") << 0 << 0;
    // A negative number has its high bits set, and -1 has all of them, so testing the bits alone
    // would change every day. It has to count as no day.
    QTest::newRow("negative") << -1 << 0;
    QTest::newRow("every day") << 127 << 127;
    QTest::newRow("Sunday and Saturday") << 65 << 65;
    // 128 | 4 is 132; bit 7 belongs to no day, and Tuesday, bit 2, is still changed.
    QTest::newRow("bits above Saturday skipped") << (128 | 4) << 4;
}

void tst_AlarmDefenceTimeEditor::copySettingToOthers()
{
    QFETCH(int, iDays);
    QFETCH(int, changed);

    Week week;
    const Periods before{{Hms(1, 0), Hms(2, 0)}};
    const Periods copied{{Hms(8, 0), Hms(12, 0)}, {Hms(13, 0), Hms(18, 0)}};
    week.SetAll(before);

    // No day is locked here, so the mask alone picks the days. The copied list replaces the old
    // one: 01:00 to 02:00 must be gone from a chosen day, not united with the new periods.
    week.page->OnCopySettingToOthers(iDays, copied);

    for (int day = 0; day < 7; ++day)
        COMPARE_PERIODS(week.PeriodsOf(day), (changed & (1 << day)) ? copied : before);
}

void tst_AlarmDefenceTimeEditor::detailDialogCopiesToOtherDays_data()
{
    QTest::addColumn<int>("ticked");
    QTest::addColumn<int>("changed");

    // Monday's dialog opens with Monday ticked.
    QTest::newRow("Monday and Friday") << (2 | 32) << (2 | 32);
    // Monday's own dialog is used, but Monday is not ticked, so Monday must keep its old list
    // while the typed one goes to the other two.
    QTest::newRow("Sunday and Saturday, not Monday") << (1 | 64) << (1 | 64);
    QTest::newRow("every day") << 127 << 127;
}

void tst_AlarmDefenceTimeEditor::detailDialogCopiesToOtherDays()
{
    QFETCH(int, ticked);
    QFETCH(int, changed);

    Week week;
    QVERIFY(QTest::qWaitForWindowExposed(week.page.get()));
    const Periods before{{Hms(1, 0), Hms(2, 0)}};
    week.SetAll(before);

    // The click on the detail button returns only after the modal dialog has closed, so the answer
    // must be arranged before the click. The function given here runs while the dialog is open.
    const auto answer = TestSupport::DoOnNextModal([ticked](QWidget* modal) {
        if (auto* dialog = qobject_cast<QAlarmDayDetailEditor*>(modal)) {
            // The first pair of fields already shows Monday's stored 01:00 to 02:00, so the new
            // period goes into the second pair.
            dialog->findChild<QTimeEdit*>(QStringLiteral("timeEditBegin2"))->setTime(QTime(8, 0));
            dialog->findChild<QTimeEdit*>(QStringLiteral("timeEditEnd2"))->setTime(QTime(12, 30, 15));
            dialog->SetCheckedDays(ticked);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        }
        // If OK left the dialog open, its modal loop would hold the test for ever. Rejecting it
        // lets the test go on to the comparison below and fail there.
        if (modal->isVisible())
            static_cast<QDialog*>(modal)->reject();
    });
    QTest::mouseClick(week.Day(1)->findChild<QPushButton*>(QStringLiteral("btnDetail")), Qt::LeftButton);
    QVERIFY2(answer->Answered(), qPrintable(answer->Error()));

    // The ticked days receive the whole list of the dialog, the untouched first period included.
    // The end at 12:30:15 stays as typed, for only drags snap to the quarter hour.
    const Periods typed{{Hms(1, 0), Hms(2, 0)}, {Hms(8, 0), Hms(12, 30, 15)}};
    for (int day = 0; day < 7; ++day)
        COMPARE_PERIODS(week.PeriodsOf(day), (changed & (1 << day)) ? typed : before);
}

// Each day must know its own weekday: a wrong one would apply the typed periods to another day.
void tst_AlarmDefenceTimeEditor::eachDaysDialogTicksItsOwnDay()
{
    Week week;
    QVERIFY(QTest::qWaitForWindowExposed(week.page.get()));
    for (int day = 0; day < 7; ++day) {
        // No mask of a single day equals -1, so a modal window of another kind makes the
        // comparison below fail.
        int openedWith = -1;
        const auto answer = TestSupport::DoOnNextModal([&openedWith](QWidget* modal) {
            if (auto* dialog = qobject_cast<QAlarmDayDetailEditor*>(modal))
                openedWith = dialog->GetCheckedDays();
            static_cast<QDialog*>(modal)->reject();
        });
        QTest::mouseClick(week.Day(day)->findChild<QPushButton*>(QStringLiteral("btnDetail")), Qt::LeftButton);
        QVERIFY2(answer->Answered(), qPrintable(answer->Error()));
        QCOMPARE(openedWith, 1 << day);
    }
}

namespace {

// Presses Tab until `target` has the focus; false when it is not reached in `limit` presses.
bool TabTo(QWidget* target, int limit = 120)
{
    // Each key goes to the widget that has the focus at that moment, so the walk follows the real
    // tab order. A target that is already focused needs no press, and with a limit of 1 it must be
    // the very next stop.
    for (int i = 0; i < limit && QApplication::focusWidget() != target; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

// Puts the seven days, Sunday first, into one line, so that two whole weeks can be compared as
// text. A day without periods reads [].
QString WeekText(const QAlarmDefenceTimeEditor& page)
{
    Periods week[7];
    page.GetDefenceTime(week);
    QStringList days;
    for (const Periods& day : week)
        days << PeriodsText(day);
    return days.join(QLatin1Char(' '));
}

} // namespace

// A whole edit without the mouse: reach Wednesday, move to 09:00, draw to 17:00, open the
// detail dialog, tick Friday, OK. The week must come out as the same edit by mouse leaves it.
void tst_AlarmDefenceTimeEditor::keyboardWalkGivesTheMouseResult()
{
    // Declared outside the block so that the result survives while the first page is destroyed.
    // The mouse part then starts with a fresh week and no second window competing for the focus.
    QString byKeys;
    {
        Week week;
        QVERIFY(QTest::qWaitForWindowActive(week.page.get()));
        QVERIFY(QApplication::focusWidget());
        QVERIFY(TabTo(week.DayDisplay(3)));
        // Home and nine steps reach 09:00, where Space goes down; eight more steps reach 17:00. A
        // cursor on a grid line covers the cell that begins there, so Left steps back into the
        // cell that ends at 17:00 before Space is released. Otherwise the period would run on to
        // 17:15.
        Keys(week.DayDisplay(3), QStringLiteral("Home S+Right*9 Space+ S+Right*8 Left Space-"));
        auto* detail = week.Day(3)->findChild<QPushButton*>(QStringLiteral("btnDetail"));
        QVERIFY(TabTo(detail, 1));

        // A failed QVERIFY inside the lambda would leave just the lambda, so the outcome is stored
        // and checked after the dialog has closed.
        bool reachedFriday = false;
        const auto answer = TestSupport::DoOnNextModal([&reachedFriday](QWidget* modal) {
            auto* friday = modal->findChild<QCheckBox*>(QStringLiteral("chkFriday"));
            reachedFriday = friday && TabTo(friday);
            if (reachedFriday) {
                // Space ticks Friday, and Return in a check box triggers the dialog's default
                // button. Wednesday needs no key, since its dialog opens with its own day ticked.
                QTest::keyClick(friday, Qt::Key_Space);
                QTest::keyClick(friday, Qt::Key_Return);
            }
            if (modal->isVisible())
                static_cast<QDialog*>(modal)->reject();
        });
        QTest::keyClick(detail, Qt::Key_Space);
        QVERIFY2(answer->Answered(), qPrintable(answer->Error()));
        QVERIFY(reachedFriday);
        byKeys = WeekText(*week.page);
    }

    Week week;
    QVERIFY(QTest::qWaitForWindowExposed(week.page.get()));
    // 09:05 and 16:55 snap outwards to 09:00 and 17:00, the same range the keys drew.
    Drag(week.DayDisplay(3), Hms(9, 5), Hms(16, 55));
    const auto answer = TestSupport::DoOnNextModal([](QWidget* modal) {
        QTest::mouseClick(modal->findChild<QCheckBox*>(QStringLiteral("chkFriday")), Qt::LeftButton);
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        if (modal->isVisible())
            static_cast<QDialog*>(modal)->reject();
    });
    QTest::mouseClick(week.Day(3)->findChild<QPushButton*>(QStringLiteral("btnDetail")), Qt::LeftButton);
    QVERIFY2(answer->Answered(), qPrintable(answer->Error()));

    // Comparing the two weeks alone would also pass if keys and mouse went wrong in the same way,
    // so the expected text is checked as well: 32400 is 9 * 3600 and 61200 is 17 * 3600.
    QCOMPARE(byKeys, WeekText(*week.page));
    QCOMPARE(byKeys, QStringLiteral("[] [] [] [(32400, 61200)] [] [(32400, 61200)] []"));
}

// Every control of the week plan and of the detail dialog can be named by a screen reader and
// explains itself in a tool tip; a day bar's description reads its periods.
void tst_AlarmDefenceTimeEditor::accessibleNamesAndTips()
{
    Week week;
    QVERIFY(QTest::qWaitForWindowExposed(week.page.get()));
    week.Day(1)->SetPeriods(Periods{{Hms(8, 0), Hms(12, 0)}, {Hms(13, 0), Hms(18, 0)}});
    const auto text = [](QWidget* widget, QAccessible::Text kind) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        return iface ? iface->text(kind) : QStringLiteral("no interface");
    };

    // The list holds 22 controls: the common button and, for each of the seven days, its lock
    // button, bar and detail button.
    QList<QWidget*> controls{week.LockAll()};
    for (int day = 0; day < 7; ++day)
        controls << week.Lock(day) << week.DayDisplay(day)
                 << week.Day(day)->findChild<QPushButton*>(QStringLiteral("btnDetail"));
    for (QWidget* control : qAsConst(controls)) {
        QVERIFY2(!text(control, QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
        QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->objectName()));
        QVERIFY2(control->focusPolicy() & Qt::TabFocus, qPrintable(control->objectName()));
    }

    QCOMPARE(week.Lock(1)->toolTip(), QStringLiteral("Edit these days together"));
    QCOMPARE(text(week.Lock(1), QAccessible::Name), QStringLiteral("Edit Monday together with the other locked days"));
    auto* mondayDetail = week.Day(1)->findChild<QPushButton*>(QStringLiteral("btnDetail"));
    QCOMPARE(mondayDetail->toolTip(), QStringLiteral("Edit periods of Monday"));
    QCOMPARE(text(mondayDetail, QAccessible::Name), QStringLiteral("Edit periods of Monday"));
    QCOMPARE(text(week.DayDisplay(1), QAccessible::Name), QStringLiteral("Monday"));
    QCOMPARE(text(week.DayDisplay(1), QAccessible::Description),
             QStringLiteral("Monday: 08:00 to 12:00, 13:00 to 18:00"));
    QCOMPARE(text(week.DayDisplay(0), QAccessible::Description), QStringLiteral("Sunday: no periods"));
    // A drag past the right end runs to the end of the day. That is stored as 86399 but must be
    // read out as 24:00, and the description has to follow the edit at once.
    Drag(week.DayDisplay(0), Hms(23, 10), RightOfBar);
    QCOMPARE(text(week.DayDisplay(0), QAccessible::Description), QStringLiteral("Sunday: 23:00 to 24:00"));

    QString title;
    QStringList unnamed;
    const auto answer = TestSupport::DoOnNextModal([&](QWidget* modal) {
        title = static_cast<QAlarmDayDetailEditor*>(modal)->Title();
        const QList<QWidget*> fields = modal->findChildren<QWidget*>();
        // The failing fields are collected by name instead of checked on the spot, because a check
        // inside the lambda could not end the test. Other children, such as the line edit inside a
        // time field, are passed over.
        for (QWidget* field : fields) {
            if (!qobject_cast<QCheckBox*>(field) && !qobject_cast<QTimeEdit*>(field))
                continue;
            if (text(field, QAccessible::Name).isEmpty() || !(field->focusPolicy() & Qt::TabFocus))
                unnamed << field->objectName();
            if (qobject_cast<QTimeEdit*>(field) && field->toolTip().isEmpty())
                unnamed << field->objectName();
        }
        static_cast<QDialog*>(modal)->reject();
    });
    QTest::mouseClick(mondayDetail, Qt::LeftButton);
    QVERIFY2(answer->Answered(), qPrintable(answer->Error()));
    QCOMPARE(title, QStringLiteral("Defence Time - Monday"));
    QCOMPARE(unnamed, QStringList());
}

void tst_AlarmDefenceTimeEditor::rulerTicksOverEveryDaysGrid_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<int>("width");

    for (const char* skin : {"White", "Dark"}) {
        // Qt Test stores a plain C string from a row as a QString, so it fits the `skin` column.
        // The two skins and two widths give four rows.
        QTest::addRow("%s, narrow", skin) << skin << 640;
        QTest::addRow("%s, wide", skin) << skin << 1100;
    }
}

void tst_AlarmDefenceTimeEditor::rulerTicksOverEveryDaysGrid()
{
    QFETCH(QString, skin);
    QFETCH(int, width);

    KvGUI::SetSkinVersion(skin);
    Week week;
    QVERIFY(QTest::qWaitForWindowExposed(week.page.get()));
    // Resized after it is shown, as the operator resizes the page.
    week.page->resize(width, 437);
    // A minimum width of the layout above the wanted one would quietly turn this into a test of
    // another size.
    QCOMPARE(week.page->width(), width);

    const QImage image = week.page->grab().toImage();
    const auto* ruler = week.page->findChild<QAlarmDayItem*>();
    QVERIFY(ruler);
    // The pixel near the top left corner stands for the empty page, so anything of another colour
    // counts as a mark in the rows below.
    const QColor background = image.pixelColor(2, 2);

    // Row 5 from the ruler's bottom crosses the hour ticks only.
    const int rulerRow = ruler->geometry().bottom() - 4;
    const QList<int> ticks = RunStarts(image, rulerRow, ruler->x(), ruler->geometry().right() + 1, background);
    // Hours 0 to 24 make 25 ticks, one at each end of the ruler included.
    QCOMPARE(ticks.size(), 25);
    for (int day = 0; day < 7; ++day) {
        const QWidget* display = week.DayDisplay(day);
        // The bar sits inside its day editor, so its position is mapped to the page, whose image
        // is being read. No periods are set, which leaves the grid lines as the only marks in the
        // bar's middle row.
        const QRect area(display->mapTo(week.page.get(), QPoint(0, 0)), display->size());
        const QList<int> grid = RunStarts(image, area.center().y(), area.left(), area.right() + 1, background);
        QVERIFY2(grid == ticks, qPrintable(QStringLiteral("day %1: grid %2, ruler %3")
                                               .arg(day)
                                               .arg(Text(grid), Text(ticks))));
    }
    // The ruler has to end above Sunday's bar. If they overlapped, the ruler's row could pick up
    // grid lines and agree with them by itself.
    QVERIFY(ruler->geometry().bottom() < week.DayDisplay(0)->mapTo(week.page.get(), QPoint(0, 0)).y());
}

// Creates a QApplication, which the widgets need, and runs the slots. The moc file is included
// below because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(tst_AlarmDefenceTimeEditor)
#include "tst_AlarmDefenceTimeEditor.moc"

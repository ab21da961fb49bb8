// The day timeline: drawing and erasing periods with the mouse on the 15-minute grid, the
// six-period limit with its queued tool tip, the cursors, the painting, the detail dialog's
// result, and the hour ruler.

#include "AlarmConfig/DefenceTime/QAlarmDayDetailEditor.h"
#include "AlarmConfig/DefenceTime/QAlarmDayEditor.h"
#include "AlarmConfig/DefenceTime/QAlarmDayItem.h"

#include "DayDrawing.h"
#include "OffscreenNotices.h"
#include "ModalAnswer.h"

#include "KvGUI/KvMessageNotify.h"
#include "KvGUI/KvSingleton.h"
#include "simhost/KvGUI/SkinSettings.h"

#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QToolTip>
#include <QtTest>

#include <functional>
#include <memory>

using AlarmConfigUI::AlarmDefenceTimeUtil;
using AlarmConfigUI::QAlarmDayDetailEditor;
using AlarmConfigUI::QAlarmDayEditor;
using AlarmConfigUI::QAlarmDayItem;
using namespace DayDrawing;
using Periods = AlarmDefenceTime_t;

namespace {

// A day timeline on screen whose finished drags are applied, as the week plan applies them.
struct Day
{
    // Takes ownership of the editor it is given. Tests that need a certain weekday pass their own
    // editor; the others get one made without a day.
    explicit Day(const Periods& periods = Periods(), QAlarmDayEditor* dayEditor = new QAlarmDayEditor)
        : editor(dayEditor)
    {
        // Both ends live in one thread, so FinishEdit runs inside the emission: when Drag()
        // returns, periods() already gives the result.
        QObject::connect(editor.get(), &QAlarmDayEditor::SignalEditReady, editor.get(),
                         [](QAlarmDayEditor* ed) { ed->FinishEdit(); });
        // Loaded before the bar is shown, so the first painting already has the periods.
        editor->SetPeriods(periods);
        editor->show();
        // Activation arrives late on some platforms; it would hide a tip shown before it.
        active = QTest::qWaitForWindowActive(editor.get());
        display = Display(editor.get());
    }

    // GetPeriods fills a list passed to it; this wrapper returns that list by value, so it can
    // stand directly in a comparison.
    Periods periods() const
    {
        Periods result;
        editor->GetPeriods(result);
        return result;
    }

    // Owns the editor and with it the drawing area, a child that `display` merely points to.
    std::unique_ptr<QAlarmDayEditor> editor;
    QWidget* display = nullptr;
    // Whether the window became active in time. Tests that wait for a tool tip verify it first, so
    // that a missing activation is reported as such and not as a missing tip.
    bool active = false;
};

// Reads the row at half the bar's height; x must lie inside the image.
QColor PixelAt(const QImage& image, int x)
{
    return QColor(image.pixel(x, image.height() / 2));
}

// QColor::name() gives lower-case digits, while the expected values are written like "#5DE6A3".
QString Hex(const QColor& colour)
{
    return colour.name(QColor::HexRgb).toUpper();
}

// Runs `action` on the detail dialog when it comes up; a dialog the action leaves open is
// cancelled, so that a failing check cannot leave the test in the dialog's event loop.
std::unique_ptr<TestSupport::ModalAnswer> OnDetailDialog(std::function<void(QAlarmDayDetailEditor*)> action)
{
    // Has to be called before the click that opens the dialog, since that click does not return
    // until the dialog is closed. Keep the returned answer until then, to ask whether a dialog
    // came.
    return TestSupport::DoOnNextModal([action](QWidget* modal) {
        // For a modal window of another kind the action is skipped, yet the window is still closed
        // below.
        if (auto* dialog = qobject_cast<QAlarmDayDetailEditor*>(modal))
            action(dialog);
        // After an accepted OK or a Cancel the dialog is already hidden and keeps its result; only
        // one still showing is rejected.
        if (modal->isVisible())
            static_cast<QDialog*>(modal)->reject();
    });
}

} // namespace

// Most tests send mouse events to the drawing area through the DayDrawing helpers and then compare
// the editor's periods. A slot ending in _data supplies the rows for the slot of the same name,
// which Qt Test runs once per row with init() before and cleanup() after it.
class tst_AlarmDayEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void drawAndErase_data();
    void drawAndErase();
    void storedListsLoadShowAndSave_data();
    void storedListsLoadShowAndSave();
    void overFullDayOpensNoDialog();
    void pressOnEachHourLine();
    void dragBetweenHourLines_data();
    void dragBetweenHourLines();
    void seventhPeriodRefusedWithQueuedTip_data();
    void seventhPeriodRefusedWithQueuedTip();
    void keyboardEdits_data();
    void keyboardEdits();
    void cursorCellOnFocusedBar();
    void rightButtonIgnored();
    void rightPressDuringDragNeitherEndsNorChangesIt();
    void doubleClickOnPeriodErasesOnce();
    void disabledBarIgnoresMouse();
    void cursorFollowsHover_data();
    void cursorFollowsHover();
    void paintsPeriodsWidenedToGrid_data();
    void paintsPeriodsWidenedToGrid();
    void erasePreviewClearsRange();
    void styleSheetBackgroundShowsThrough();
    void detailDialogResult_data();
    void detailDialogResult();
    void detailDialogKeepsRowsAfterReversedRow();
    void rulerNeedsScaleWiderThan200_data();
    void rulerNeedsScaleWiderThan200();
    void rulerLabelsKeepApart_data();
    void rulerLabelsKeepApart();

private:
    // Skin folder of the running test. It stays on disk after cleanup() and is deleted when the
    // next init() replaces it or the test object goes.
    std::unique_ptr<QTemporaryDir> m_skin;
};

void tst_AlarmDayEditor::initTestCase()
{
    // Keeps paths from QStandardPaths in Qt's test locations, away from the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    OffscreenNotices::Install();
}

void tst_AlarmDayEditor::init()
{
    // A skin without the cursor images unless a test supplies them.
    m_skin.reset(new QTemporaryDir);
    QVERIFY(m_skin->isValid());
    KvGUI::SetSkinRoot(m_skin->path());
    KvGUI::SetSkinVersion(QStringLiteral("White"));
    // A tip left by the test before could pass for this one's. Hiding may take a moment, so the
    // text is polled until it is empty.
    QToolTip::hideText();
    QTRY_VERIFY(QToolTip::text().isEmpty());
}

void tst_AlarmDayEditor::cleanup()
{
    // The skin settings are shared by the whole process, so they must not go on pointing at this
    // test's temporary folder.
    KvGUI::SetSkinRoot(QStringLiteral("./Skin"));
    KvGUI::SetSkinVersion(QStringLiteral("White"));
}

void tst_AlarmDayEditor::drawAndErase_data()
{
    QTest::addColumn<Periods>("before");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<Periods>("after");

    const Periods none;
    // The begin is rounded down and the end up to the 15-minute grid: 10:07 lies in the cell from
    // 10:00 to 10:15, so a plain click draws that whole cell.
    QTest::newRow("click at 10:07 draws its grid cell")
        << none << Hms(10, 7) << Hms(10, 7) << Periods{{Hms(10, 0), Hms(10, 15)}};
    // Every column stands for the cell painted there, the first one too.
    QTest::newRow("click at the left edge draws the first cell") << none << 0 << 0 << Periods{{0, Hms(0, 15)}};
    // The day ends at second 86399, not 86400, so the last cell runs from 23:45 to 86399.
    QTest::newRow("click at the right edge draws the last cell")
        << none << 86399 << 86399 << Periods{{Hms(23, 45), 86399}};
    // 08:10 goes down to 08:00 and 09:20 up to 09:30. The next row drags the other way and must
    // give the same range.
    QTest::newRow("drag to the right") << none << Hms(8, 10) << Hms(9, 20) << Periods{{Hms(8, 0), Hms(9, 30)}};
    QTest::newRow("drag to the left") << none << Hms(9, 20) << Hms(8, 10) << Periods{{Hms(8, 0), Hms(9, 30)}};
    // LeftOfBar puts the pointer 40 pixels outside the bar; the range is cut at second 0 instead
    // of becoming negative.
    QTest::newRow("drag past the left end") << none << Hms(1, 10) << LeftOfBar << Periods{{0, Hms(1, 15)}};
    QTest::newRow("drag past the right end") << none << Hms(22, 10) << RightOfBar << Periods{{Hms(22, 0), 86399}};
    QTest::newRow("drag over the whole day and beyond") << none << RightOfBar << LeftOfBar << Periods{{0, 86399}};
    // 10:20 to 10:40 widens to 10:15 to 10:45, whose begin equals the old period's end. Periods
    // that merely touch become one.
    QTest::newRow("drawing next to a period joins it")
        << Periods{{Hms(10, 0), Hms(10, 15)}} << Hms(10, 20) << Hms(10, 40) << Periods{{Hms(10, 0), Hms(10, 45)}};
    // The range drawn is 10:00 to 11:15. It touches the first period and overlaps the second, so
    // all three become 08:00 to 12:00.
    QTest::newRow("drawing across two periods unites them")
        << Periods{{Hms(8, 0), Hms(10, 0)}, {Hms(11, 0), Hms(12, 0)}} << Hms(10, 7) << Hms(11, 10)
        << Periods{{Hms(8, 0), Hms(12, 0)}};
    QTest::newRow("drawing beside a period keeps both, sorted")
        << Periods{{Hms(12, 0), Hms(13, 0)}} << Hms(8, 5) << Hms(8, 55)
        << Periods{{Hms(8, 0), Hms(9, 0)}, {Hms(12, 0), Hms(13, 0)}};
    // The drag starts on a period and therefore erases. 10:00 to 11:15 is cut out of the full day,
    // which leaves a piece on either side.
    QTest::newRow("erasing inside a period splits it")
        << Periods{{0, 86399}} << Hms(10, 7) << Hms(11, 5) << Periods{{0, Hms(10, 0)}, {Hms(11, 15), 86399}};
    // The range erased is 10:00 to 11:30. It covers the first period whole and leaves no empty
    // remainder of it in the list.
    QTest::newRow("erasing over a whole period removes it")
        << Periods{{Hms(10, 0), Hms(11, 0)}, {Hms(14, 0), Hms(15, 0)}} << Hms(10, 5) << Hms(11, 20)
        << Periods{{Hms(14, 0), Hms(15, 0)}};
    QTest::newRow("erasing past the right end cuts the tail")
        << Periods{{Hms(20, 0), 86399}} << Hms(22, 10) << RightOfBar << Periods{{Hms(20, 0), Hms(22, 0)}};
    // Hit-testing uses the period widened to the grid, erasing the exact times.
    QTest::newRow("erasing the widened cell of a period entered to the second")
        << Periods{{Hms(8, 7, 30), Hms(9, 0)}} << Hms(8, 5) << Hms(8, 5) << Periods{{Hms(8, 15), Hms(9, 0)}};
}

void tst_AlarmDayEditor::drawAndErase()
{
    QFETCH(Periods, before);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(Periods, after);

    // The periods are loaded before the spies are connected, so only signals from the drag are
    // counted.
    Day day(before);
    QSignalSpy started(day.editor.get(), &QAlarmDayEditor::SignalEditStart);
    QSignalSpy ready(day.editor.get(), &QAlarmDayEditor::SignalEditReady);

    Drag(day.display, from, to);

    COMPARE_PERIODS(day.periods(), after);
    // One drag is one edit: however many moves it has, it starts once and is ready once.
    QCOMPARE(started.count(), 1);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).value<QAlarmDayEditor*>(), day.editor.get());
}

void tst_AlarmDayEditor::storedListsLoadShowAndSave_data()
{
    // `stored` is what the day is loaded with, `shown` what the bar must paint, and `afterDraw`
    // the list after one drag.
    QTest::addColumn<Periods>("stored");
    QTest::addColumn<Periods>("shown");
    QTest::addColumn<Periods>("afterDraw");   // empty: the draw is refused

    const Periods drawn{{Hms(8, 0), Hms(9, 30)}};
    QTest::newRow("seven periods") << SevenPeriods() << SevenPeriods() << Periods();
    // The period from 05:00 to 05:00 has no length: it is kept in the stored list, not expected in
    // the painting, and gone after the first edit.
    QTest::newRow("an empty period") << Periods{{Hms(1, 0), Hms(2, 0)}, {Hms(5, 0), Hms(5, 0)}}
                                     << Periods{{Hms(1, 0), Hms(2, 0)}}
                                     << Periods{{Hms(1, 0), Hms(2, 0)}, {Hms(8, 0), Hms(9, 30)}};
    // Stored unsorted and overlapping: 03:00 to 06:00 and 01:00 to 05:00 are shown and edited as
    // one period from 01:00 to 06:00.
    QTest::newRow("overlapping periods") << Periods{{Hms(3, 0), Hms(6, 0)}, {Hms(1, 0), Hms(5, 0)}}
                                         << Periods{{Hms(1, 0), Hms(6, 0)}}
                                         << Periods{{Hms(1, 0), Hms(6, 0)}, {Hms(8, 0), Hms(9, 30)}};
}

// Lists from the store are the host's: they come back unchanged until the operator edits the
// day, show whole, and are edited in normal form; a day beyond the limit refuses with a word.
void tst_AlarmDayEditor::storedListsLoadShowAndSave()
{
    QFETCH(Periods, stored);
    QFETCH(Periods, shown);
    QFETCH(Periods, afterDraw);

    Day day(stored);
    QVERIFY(day.active);
    QSignalSpy tips(day.editor.get(), &QAlarmDayEditor::SignalInternalShowTip);
    // Reading straight after loading must give the stored list itself, not its sorted and merged
    // form.
    COMPARE_PERIODS(day.periods(), stored);

    const QImage image = day.display->grab().toImage();
    const QString fill = Hex(day.editor->FillColor());
    const int w = day.display->width();
    for (const auto& period : qAsConst(shown)) {
        // Every middle in these rows falls on a half hour, such as 03:30 for 01:00 to 06:00, and
        // so keeps clear of the grid lines painted over the periods on the full hours.
        const int middle = AlarmDefenceTimeUtil::SecondsToPos((period.first + period.second) / 2, w);
        QCOMPARE(Hex(PixelAt(image, middle)), fill);
    }

    Drag(day.display, Hms(8, 10), Hms(9, 20));
    if (afterDraw.isEmpty()) {
        COMPARE_PERIODS(day.periods(), stored);
        // A refusal leaves the stored list as it was and asks for exactly one tip. The tip appears
        // later, so its text is polled.
        QCOMPARE(tips.count(), 1);
        QTRY_VERIFY(QToolTip::text().startsWith(QStringLiteral("This day holds 7 periods; at most 6 can be edited.")));
    } else {
        COMPARE_PERIODS(day.periods(), afterDraw);
        QCOMPARE(tips.count(), 0);
    }
}

// The dialog has six rows: opened on seven periods, its OK would cut the day short.
void tst_AlarmDayEditor::overFullDayOpensNoDialog()
{
    Day day(SevenPeriods(), new QAlarmDayEditor(nullptr, 1));
    QVERIFY(day.active);
    // Should a dialog open after all, this presses its OK, and the comparison of the periods below
    // would show a shortened day.
    const auto answer = OnDetailDialog([](QAlarmDayDetailEditor* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
    QTest::mouseClick(day.editor->findChild<QPushButton*>(QStringLiteral("btnDetail")), Qt::LeftButton);

    // Without a dialog the click returns at once and the prepared action was never used.
    QVERIFY(!answer->Answered());
    COMPARE_PERIODS(day.periods(), SevenPeriods());
    QTRY_VERIFY(QToolTip::text().startsWith(QStringLiteral("This day holds 7 periods")));
}

// The column of an hour line reads as that hour: a press there starts at the hour, a hover
// over a period's first column erases, and the line after a period draws.
void tst_AlarmDayEditor::pressOnEachHourLine()
{
    Day day;
    const int w = day.display->width();
    for (int hour = 0; hour < 24; ++hour) {
        // Integer division as in the painting: on a bar 504 pixels wide the line of 08:00 is
        // column 168. The events go to this column directly, since going through a time could
        // round to a neighbouring one.
        const int line = (w * hour) / 24;   // as the grid is painted
        // Emptied for every hour; otherwise the hour before would stay in the list that is
        // compared.
        day.editor->SetPeriods(Periods());
        SendAtColumn(day.display, QEvent::MouseMove, line, Qt::NoButton, Qt::NoButton);
        SendAtColumn(day.display, QEvent::MouseButtonPress, line, Qt::LeftButton, Qt::LeftButton);
        MoveHeld(day.display, Hms(hour, 20));
        Release(day.display, Hms(hour, 20));
        // Released at 20 past, so the range ends at the half hour; for hour 8 that is 08:00 to
        // 08:30. The extra parentheses keep the commas inside the braces from splitting the
        // macro's arguments.
        COMPARE_PERIODS(day.periods(), (Periods{{Hms(hour, 0), Hms(hour, 30)}}));

        day.editor->SetPeriods(Periods{{Hms(hour, 0), Hms(hour, 30)}});
        SendAtColumn(day.display, QEvent::MouseMove, line, Qt::NoButton, Qt::NoButton);
        // init() leaves the skin without cursor images, so the built-in shapes tell the mode: the
        // pointing hand erases, the cross draws.
        QVERIFY2(day.display->cursor().shape() == Qt::PointingHandCursor, qPrintable(QString::number(hour)));
        // The column at which the period ends no longer belongs to it, so a hover there must offer
        // drawing.
        SendAtColumn(day.display, QEvent::MouseMove, AlarmDefenceTimeUtil::SecondsToPos(Hms(hour, 30), w),
                     Qt::NoButton, Qt::NoButton);
        QVERIFY2(day.display->cursor().shape() == Qt::CrossCursor, qPrintable(QString::number(hour)));
    }
}

void tst_AlarmDayEditor::dragBetweenHourLines_data()
{
    QTest::addColumn<int>("fromHour");
    QTest::addColumn<int>("toHour");
    QTest::addColumn<Periods>("after");

    QTest::newRow("02:00 to 05:00") << 2 << 5 << Periods{{Hms(2, 0), Hms(5, 0)}};
    QTest::newRow("05:00 back to 02:00") << 5 << 2 << Periods{{Hms(2, 0), Hms(5, 0)}};
    QTest::newRow("one hour") << 9 << 10 << Periods{{Hms(9, 0), Hms(10, 0)}};
    // Hour 24 is the bar's last column, which must reach 86399 and not stop at a cell before it.
    QTest::newRow("the whole day") << 0 << 24 << Periods{{0, 86399}};
    QTest::newRow("to the last line") << 23 << 24 << Periods{{Hms(23, 0), 86399}};
}

// A release on a grid line ends the range at that line, as a press on one begins it there:
// the cell after the line is not drawn.
void tst_AlarmDayEditor::dragBetweenHourLines()
{
    QFETCH(int, fromHour);
    QFETCH(int, toHour);
    QFETCH(Periods, after);

    Day day;
    const int w = day.display->width();
    // For hour 24 the formula would give w, one column past the bar, so the last column stands for
    // that line.
    const auto line = [w](int hour) { return hour == 24 ? w - 1 : (w * hour) / 24; };  // as painted
    // The hover comes before the press because it decides between drawing and erasing.
    SendAtColumn(day.display, QEvent::MouseMove, line(fromHour), Qt::NoButton, Qt::NoButton);
    SendAtColumn(day.display, QEvent::MouseButtonPress, line(fromHour), Qt::LeftButton, Qt::LeftButton);
    SendAtColumn(day.display, QEvent::MouseMove, line(toHour), Qt::NoButton, Qt::LeftButton);
    SendAtColumn(day.display, QEvent::MouseButtonRelease, line(toHour), Qt::LeftButton, Qt::NoButton);
    COMPARE_PERIODS(day.periods(), after);
}

void tst_AlarmDayEditor::seventhPeriodRefusedWithQueuedTip_data()
{
    QTest::addColumn<Periods>("before");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");

    // The sixth period ends at 11:00, so 19:00 to 20:30 touches none of them and would be a
    // seventh.
    QTest::newRow("drawing a seventh separate period") << SixPeriods() << Hms(19, 10) << Hms(20, 20);
    Periods longLast = SixPeriods();
    // The last period becomes 10:00 to 14:00. Erasing 12:15 to 12:45 inside it would leave two
    // pieces, seven periods in all: erasing can break the limit as well.
    longLast.last().second = Hms(14, 0);
    QTest::newRow("erasing the middle of one of six") << longLast << Hms(12, 20) << Hms(12, 40);
}

void tst_AlarmDayEditor::seventhPeriodRefusedWithQueuedTip()
{
    QFETCH(Periods, before);
    QFETCH(int, from);
    QFETCH(int, to);

    Day day(before);
    QVERIFY(day.active);
    QSignalSpy tips(day.editor.get(), &QAlarmDayEditor::SignalInternalShowTip);

    Drag(day.display, from, to);

    // A refused edit is dropped as a whole: the day keeps the periods it had before the drag.
    COMPARE_PERIODS(day.periods(), before);
    QCOMPARE(tips.count(), 1);
    const QPoint tipPos = tips.at(0).at(0).toPoint();
    // The signal carries a global position: the release column at the top edge of the bar. One
    // pixel of difference is allowed across.
    const QPoint releasePos = day.display->mapToGlobal(QPoint(XOf(to, day.display->width()), 0));
    QCOMPARE(tipPos.y(), releasePos.y());
    QVERIFY2(qAbs(tipPos.x() - releasePos.x()) <= 1, "the tip stands at the pointer's last column");
    // Queued: not yet shown while the refusing release is being handled.
    QVERIFY(QToolTip::text().isEmpty());
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("6 regions at most."));
}

void tst_AlarmDayEditor::keyboardEdits_data()
{
    QTest::addColumn<Periods>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<Periods>("after");

    const Periods none;
    // Right moves the cursor by one cell of 15 minutes: from Home, two steps lead to 00:30.
    QTest::newRow("Space draws the cell under the cursor") << none << "Home Right*2 Space"
                                                           << Periods{{Hms(0, 30), Hms(0, 45)}};
    QTest::newRow("Return does as Space") << none << "Home Return" << Periods{{0, Hms(0, 15)}};
    // Shift with an arrow moves by an hour: eight of them reach 08:00 and one plain step 08:15, so
    // the cell from 08:15 to 08:30 is erased.
    QTest::newRow("Space on a period erases its cell")
        << Periods{{Hms(8, 0), Hms(10, 0)}} << "Home S+Right*8 Right Space"
        << Periods{{Hms(8, 0), Hms(8, 15)}, {Hms(8, 30), Hms(10, 0)}};
    // Space goes down on the 09:00 cell. Eight hours on and one cell back is the 16:45 cell, whose
    // end is 17:00; the cell under the cursor belongs to the range.
    QTest::newRow("Space held draws a range") << none << "Home S+Right*9 Space+ S+Right*8 Left Space-"
                                              << Periods{{Hms(9, 0), Hms(17, 0)}};
    // The cell where Space went down stays in the range when the cursor moves left: from the 12:00
    // cell back to 10:00 gives 10:00 to 12:15.
    QTest::newRow("drawn to the left") << none << "Home S+Right*12 Space+ S+Left*2 Space-"
                                       << Periods{{Hms(10, 0), Hms(12, 15)}};
    // Three steps from 10:00 end on the 10:45 cell, so everything up to 11:00 is erased.
    QTest::newRow("Space held over a period erases a range")
        << Periods{{0, 86399}} << "Home S+Right*10 Space+ Right*3 Space-"
        << Periods{{0, Hms(10, 0)}, {Hms(11, 0), 86399}};
    // A step right from the last cell stays there and does not wrap round to the day's begin.
    QTest::newRow("End reaches the last cell") << none << "Home End Right Space" << Periods{{Hms(23, 45), 86399}};
    QTest::newRow("Left stops at the day's begin") << none << "Home Left S+Left Space" << Periods{{0, Hms(0, 15)}};
    // 20:00 lies apart from the six periods, so the cell would be a seventh and the list stays as
    // it was.
    QTest::newRow("a seventh period is refused") << SixPeriods() << "Home S+Right*20 Space" << SixPeriods();
}

// The keys do what the mouse does: the same cells, the same draw or erase rule, the same limit.
void tst_AlarmDayEditor::keyboardEdits()
{
    QFETCH(Periods, before);
    QFETCH(QString, keys);
    QFETCH(Periods, after);

    Day day(before);
    QVERIFY(day.active);
    QSignalSpy started(day.editor.get(), &QAlarmDayEditor::SignalEditStart);
    QSignalSpy ready(day.editor.get(), &QAlarmDayEditor::SignalEditReady);
    // Keys() sends to whichever widget has the focus, so the bar must have it before the script
    // runs.
    day.display->setFocus(Qt::TabFocusReason);
    QVERIFY(day.display->hasFocus());

    Keys(day.display, keys);

    COMPARE_PERIODS(day.periods(), after);
    // Each script makes one edit. The refused one too has to start and be ready once.
    QCOMPARE(started.count(), 1);
    QCOMPARE(ready.count(), 1);
}

// The focused bar frames its cursor cell in the skin's cursor colour; without the focus the
// frame goes, so that the mouse alone never shows it.
void tst_AlarmDayEditor::cursorCellOnFocusedBar()
{
    QWidget page;
    // Qt style sheets write the "::" of a class name as "--", and "qproperty-" sets a property of
    // the widget.
    page.setStyleSheet(QStringLiteral("AlarmConfigUI--QAlarmDayEditor { qproperty-cursorColor: #FF00FF; }"));
    auto* editor = new QAlarmDayEditor(&page);
    // A second widget that can take the focus away from the bar later in the test.
    auto* other = new QPushButton(&page);
    other->move(0, 30);
    page.resize(556, 60);
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    QWidget* display = Display(editor);
    const int w = display->width();
    // Tests the column where the given cell begins. The frame has upright sides, so it shows there
    // when the cursor cell begins or ends at that time.
    const auto framed = [display, w](int cellSecs) {
        const QImage image = display->grab().toImage();
        return Hex(image.pixelColor(AlarmDefenceTimeUtil::SecondsToPos(cellSecs, w), image.height() / 2))
            == QStringLiteral("#FF00FF");
    };

    display->setFocus(Qt::TabFocusReason);
    Keys(display, QStringLiteral("Home S+Right*8"));
    QVERIFY(framed(Hms(8, 0)));
    // With the cursor on the 08:00 cell, the frame's other side stands at 08:15, where the next
    // cell begins.
    QVERIFY(framed(Hms(8, 15)));
    QVERIFY(!framed(Hms(7, 0)));
    // One step moves the frame to the cell from 08:15 to 08:30.
    Keys(display, QStringLiteral("Right"));
    QVERIFY(framed(Hms(8, 30)));

    other->setFocus(Qt::TabFocusReason);
    // 08:15 was an edge of the frame until the focus left, so it is the column to look at.
    QVERIFY(!framed(Hms(8, 15)));
}

void tst_AlarmDayEditor::rightButtonIgnored()
{
    Day day;
    QSignalSpy started(day.editor.get(), &QAlarmDayEditor::SignalEditStart);
    QSignalSpy ready(day.editor.get(), &QAlarmDayEditor::SignalEditReady);

    Hover(day.display, Hms(10, 7));
    Press(day.display, Hms(10, 7), Qt::RightButton);
    // Moved with the button held and released elsewhere, as a drag would be: neither signal may
    // come and nothing may be drawn.
    MoveHeld(day.display, Hms(12, 0), Qt::RightButton);
    Release(day.display, Hms(12, 0), Qt::RightButton);

    QVERIFY(day.periods().isEmpty());
    QCOMPARE(started.count(), 0);
    QCOMPARE(ready.count(), 0);
}

void tst_AlarmDayEditor::rightPressDuringDragNeitherEndsNorChangesIt()
{
    Day day;
    QSignalSpy ready(day.editor.get(), &QAlarmDayEditor::SignalEditReady);

    Hover(day.display, Hms(10, 7));
    Press(day.display, Hms(10, 7));
    MoveHeld(day.display, Hms(11, 0));
    // Sent through Send() because both buttons are down now; Press() would report the right one
    // alone.
    Send(day.display, QEvent::MouseButtonPress, Hms(11, 30), Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    MoveHeld(day.display, Hms(12, 10), Qt::LeftButton | Qt::RightButton);
    Send(day.display, QEvent::MouseButtonRelease, Hms(12, 10), Qt::RightButton, Qt::LeftButton);
    // Releasing the right button while the left is still held must not finish the edit.
    QCOMPARE(ready.count(), 0);
    Release(day.display, Hms(12, 10));

    // Movement after the right press still counts: the end follows to 12:10 and is rounded up to
    // 12:15.
    COMPARE_PERIODS(day.periods(), (Periods{{Hms(10, 0), Hms(12, 15)}}));
    QCOMPARE(ready.count(), 1);
}

// A double click delivers press, release, double click, release: the second release must not
// apply the first click's range once more, now in draw mode, which would undo the erasing.
void tst_AlarmDayEditor::doubleClickOnPeriodErasesOnce()
{
    Day day(Periods{{Hms(10, 0), Hms(11, 0)}});
    QSignalSpy ready(day.editor.get(), &QAlarmDayEditor::SignalEditReady);

    Hover(day.display, Hms(10, 20));
    Press(day.display, Hms(10, 20));
    Release(day.display, Hms(10, 20));
    // Qt reports the second press of a double click as MouseButtonDblClick and not as a further
    // MouseButtonPress.
    Send(day.display, QEvent::MouseButtonDblClick, Hms(10, 20), Qt::LeftButton, Qt::LeftButton);
    Release(day.display, Hms(10, 20));

    // 10:20 lies in the cell from 10:15 to 10:30, and just that cell is missing.
    COMPARE_PERIODS(day.periods(), (Periods{{Hms(10, 0), Hms(10, 15)}, {Hms(10, 30), Hms(11, 0)}}));
    QCOMPARE(ready.count(), 1);
}

void tst_AlarmDayEditor::disabledBarIgnoresMouse()
{
    Day day;
    // sendEvent() hands mouse events to an event filter even when the widget is disabled, so the
    // editor itself has to take account of the state.
    day.display->setEnabled(false);
    QSignalSpy started(day.editor.get(), &QAlarmDayEditor::SignalEditStart);

    Drag(day.display, Hms(8, 10), Hms(9, 20));

    QVERIFY(day.periods().isEmpty());
    QCOMPARE(started.count(), 0);
}

void tst_AlarmDayEditor::cursorFollowsHover_data()
{
    QTest::addColumn<bool>("skinImages");
    QTest::addColumn<int>("hover");
    QTest::addColumn<bool>("clean");

    // Two hover positions for each kind of cursor make four rows. The period is 10:00 to 11:00, so
    // 10:30 must offer erasing and 11:20 drawing.
    for (bool images : {true, false}) {
        const char* skin = images ? "skin images" : "built-in cursors";
        QTest::addRow("%s, over a period", skin) << images << Hms(10, 30) << true;
        QTest::addRow("%s, beside a period", skin) << images << Hms(11, 20) << false;
    }
}

void tst_AlarmDayEditor::cursorFollowsHover()
{
    QFETCH(bool, skinImages);
    QFETCH(int, hover);
    QFETCH(bool, clean);

    // Below the root and the skin version set in init(). The images are written before the editor
    // is made.
    const QString folder = m_skin->filePath(QStringLiteral("White/AlarmConfigUI"));
    if (skinImages) {
        // Larger than a cursor, so that the 18 x 18 crop shows; one colour per image.
        QVERIFY(QDir().mkpath(folder));
        QImage draw(24, 24, QImage::Format_ARGB32);
        draw.fill(Qt::red);
        QVERIFY(draw.save(folder + QStringLiteral("/DrawTime.png")));
        QImage erase(24, 24, QImage::Format_ARGB32);
        erase.fill(Qt::blue);
        QVERIFY(erase.save(folder + QStringLiteral("/CleanTime.png")));
    }

    Day day(Periods{{Hms(10, 0), Hms(11, 0)}});
    Hover(day.display, hover);

    const QCursor cursor = day.display->cursor();
    if (!skinImages) {
        QCOMPARE(cursor.shape(), clean ? Qt::PointingHandCursor : Qt::CrossCursor);
        return;
    }
    // The size shows the crop from 24 x 24 to 18 x 18, the hot spot its bottom left pixel, and the
    // colour which of the two images was taken.
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.pixmap().size(), QSize(18, 18));
    QCOMPARE(cursor.hotSpot(), QPoint(0, 17));
    QCOMPARE(cursor.pixmap().toImage().pixelColor(0, 0), clean ? QColor(Qt::blue) : QColor(Qt::red));
}

void tst_AlarmDayEditor::paintsPeriodsWidenedToGrid_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("fill");
    QTest::addColumn<QString>("grid");

    // Without a sheet the colours are the palette's highlight and mid, set here to these two.
    QTest::newRow("from the style sheet")
        << "AlarmConfigUI--QAlarmDayEditor { qproperty-fillColor: #5DE6A3; qproperty-gridColor: #E5E5E5; }"
        << "#5DE6A3" << "#E5E5E5";
    QTest::newRow("from the palette") << QString() << "#3AAA24" << "#DDDDDD";
}

void tst_AlarmDayEditor::paintsPeriodsWidenedToGrid()
{
    QFETCH(QString, sheet);
    QFETCH(QString, fill);
    QFETCH(QString, grid);

    Day day(Periods{{Hms(8, 7, 30), Hms(9, 0)}});
    // An empty sheet marks the palette row. There the two colours are put into the editor's
    // palette, and no style sheet is set.
    if (sheet.isEmpty()) {
        QPalette palette = day.editor->palette();
        palette.setColor(QPalette::Highlight, QColor(fill));
        palette.setColor(QPalette::Mid, QColor(grid));
        day.editor->setPalette(palette);
    } else {
        day.editor->setStyleSheet(sheet);
    }
    const QImage image = day.display->grab().toImage();
    const int w = day.display->width();
    // Turns a time into a column by the editor's own conversion, so the checks hold for any width
    // the bar gets.
    const auto x = [w](int secs) { return AlarmDefenceTimeUtil::SecondsToPos(secs, w); };

    // On a bar of 504 pixels this is column 170, still before the exact begin at 08:07:30; it is
    // filled because the painting starts at the cell's begin, 08:00.
    QCOMPARE(Hex(PixelAt(image, x(Hms(8, 0)) + 2)), fill);
    QCOMPARE(Hex(PixelAt(image, x(Hms(8, 50)))), fill);
    // Two columns before 08:00 and two after 09:00 must stay free: the widening stops at the grid.
    QVERIFY(Hex(PixelAt(image, x(Hms(8, 0)) - 2)) != fill);
    QVERIFY(Hex(PixelAt(image, x(Hms(9, 0)) + 2)) != fill);
    // The hour grid lies over everything, inside periods too; the last line inside the bar.
    QCOMPARE(Hex(PixelAt(image, (w * 12) / 24)), grid);
    QCOMPARE(Hex(PixelAt(image, w - 1)), grid);
    // The column just before the 09:00 line still carries the fill, so the period reaches up to
    // its end without a gap.
    QCOMPARE(Hex(PixelAt(image, (w * 9) / 24 - 1)), fill);
}

void tst_AlarmDayEditor::erasePreviewClearsRange()
{
    Day day(Periods{{0, 86399}});
    const int w = day.display->width();
    const auto x = [w](int secs) { return AlarmDefenceTimeUtil::SecondsToPos(secs, w); };
    // Taken while the whole day is filled and nothing is pressed, as the colour to compare the
    // preview with.
    const QString fill = Hex(PixelAt(day.display->grab().toImage(), x(Hms(10, 30))));

    Hover(day.display, Hms(10, 7));
    Press(day.display, Hms(10, 7));
    // The button stays down, so this is the preview of erasing 10:00 to 11:15. 10:30 lies inside
    // it, 09:30 and 11:40 outside.
    MoveHeld(day.display, Hms(11, 5));
    const QImage preview = day.display->grab().toImage();

    QVERIFY(Hex(PixelAt(preview, x(Hms(10, 30)))) != fill);
    QCOMPARE(Hex(PixelAt(preview, x(Hms(9, 30)))), fill);
    QCOMPARE(Hex(PixelAt(preview, x(Hms(11, 40)))), fill);
    // The preview is painting only; the periods change when the drag is finished.
    COMPARE_PERIODS(day.periods(), (Periods{{0, 86399}}));
}

// The skin gives the bar its background through a style sheet set before the bar is first
// shown: the drawing area must still be polished although it swallows its events.
void tst_AlarmDayEditor::styleSheetBackgroundShowsThrough()
{
    QWidget page;
    // Set on the parent before the editor exists, so the drawing area gets its looks from an
    // ancestor's sheet.
    page.setStyleSheet(QStringLiteral("QWidget#wndDisplay { background: #123456; }\n"
                                      "AlarmConfigUI--QAlarmDayEditor { qproperty-fillColor: #5DE6A3; }"));
    auto* editor = new QAlarmDayEditor(&page);
    editor->SetPeriods(Periods{{Hms(8, 0), Hms(9, 0)}});
    page.resize(556, 20);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    QWidget* display = Display(editor);
    const QImage image = display->grab().toImage();
    const int w = display->width();
    // 10:30 is outside the period and shows the sheet's background, 08:30 inside it shows the
    // fill; neither falls on an hour line.
    QCOMPARE(Hex(PixelAt(image, AlarmDefenceTimeUtil::SecondsToPos(Hms(10, 30), w))), QStringLiteral("#123456"));
    QCOMPARE(Hex(PixelAt(image, AlarmDefenceTimeUtil::SecondsToPos(Hms(8, 30), w))), QStringLiteral("#5DE6A3"));
}

void tst_AlarmDayEditor::detailDialogResult_data()
{
    // Days are given as bits, Sunday being 1, Monday 2 and so on to Saturday with 64. ownMask is
    // the tick the dialog must open with, copiedTo the days handed on to others, 0 for no signal.
    QTest::addColumn<int>("dayIndex");
    QTest::addColumn<int>("ownMask");
    QTest::addColumn<int>("ticked");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<Periods>("ownAfter");
    QTest::addColumn<int>("copiedTo");

    const Periods before{{Hms(1, 0), Hms(2, 0)}};
    const Periods typed{{Hms(8, 0), Hms(12, 0)}};
    // Day 2 is Tuesday (mask 4); an editor made without a day is Sunday's.
    QTest::newRow("own day only") << 2 << 4 << 4 << true << typed << 0;
    // Ticked are Tuesday, Sunday and Saturday. Tuesday is the editor's own day and takes the times
    // itself, so its bit is missing from the copy.
    QTest::newRow("own day and others") << 2 << 4 << (4 | 1 | 64) << true << typed << (1 | 64);
    // With its own day unticked the editor keeps its old period, though the typed times still go
    // to the other days.
    QTest::newRow("other days only") << 2 << 4 << (8 | 16) << true << before << (8 | 16);
    QTest::newRow("no day ticked") << 2 << 4 << 0 << true << before << 0;
    QTest::newRow("cancelled") << 2 << 4 << (4 | 8) << false << before << 0;
    // -1 is the mark for an editor constructed without a day index.
    QTest::newRow("made without a day is Sunday") << -1 << 1 << (1 | 2) << true << typed << 2;
    // No weekday of its own: every ticked day receives a copy and the editor keeps its periods.
    QTest::newRow("day beyond the week") << 7 << 0 << (1 | 2) << true << before << (1 | 2);
}

void tst_AlarmDayEditor::detailDialogResult()
{
    QFETCH(int, dayIndex);
    QFETCH(int, ownMask);
    QFETCH(int, ticked);
    QFETCH(bool, accept);
    QFETCH(Periods, ownAfter);
    QFETCH(int, copiedTo);

    Day day(Periods{{Hms(1, 0), Hms(2, 0)}},
            dayIndex < 0 ? new QAlarmDayEditor : new QAlarmDayEditor(nullptr, dayIndex));
    QSignalSpy copies(day.editor.get(), &QAlarmDayEditor::SignalCopySettingToOthers);

    // Filled while the dialog is open and compared after it has closed: a failing QCOMPARE inside
    // the lambda would leave only the lambda and let the test run on.
    QString title;
    int openedWith = -1;
    QTime openedBegin;
    // Captures by reference, which holds because the click below returns only after the dialog is
    // closed, while these locals still exist.
    const auto answer = OnDetailDialog([&](QAlarmDayDetailEditor* dialog) {
        title = dialog->Title();
        openedWith = dialog->GetCheckedDays();
        openedBegin = dialog->findChild<QTimeEdit*>(QStringLiteral("timeEditBegin1"))->time();
        dialog->findChild<QTimeEdit*>(QStringLiteral("timeEditBegin1"))->setTime(QTime(8, 0));
        dialog->findChild<QTimeEdit*>(QStringLiteral("timeEditEnd1"))->setTime(QTime(12, 0));
        dialog->SetCheckedDays(ticked);
        const char* button = accept ? "btnOk" : "btnCancel";
        QTest::mouseClick(dialog->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    });
    // Blocks in the dialog's own event loop, in which the action prepared above runs and closes
    // it.
    QTest::mouseClick(day.editor->findChild<QPushButton*>(QStringLiteral("btnDetail")), Qt::LeftButton);
    QVERIFY2(answer->Answered(), qPrintable(answer->Error()));

    QCOMPARE(title, QStringLiteral("Defence Time"));
    QCOMPARE(openedWith, ownMask);
    QCOMPARE(openedBegin, QTime(1, 0));
    COMPARE_PERIODS(day.periods(), ownAfter);
    QCOMPARE(copies.count(), copiedTo ? 1 : 0);
    if (copiedTo) {
        QCOMPARE(copies.at(0).at(0).toInt(), copiedTo);
        COMPARE_PERIODS(copies.at(0).at(1).value<Periods>(), (Periods{{Hms(8, 0), Hms(12, 0)}}));
    }
    // The dialog must be gone once it is closed, or each opening would leave another child in the
    // editor.
    QVERIFY(day.editor->findChildren<QAlarmDayDetailEditor*>().isEmpty());
}

// OK with a row ending before it begins keeps the dialog open with everything typed; the
// operator can still cancel, and nothing reaches the day.
void tst_AlarmDayEditor::detailDialogKeepsRowsAfterReversedRow()
{
    auto& notify = KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance();
    // The notifications are kept by a singleton that outlives single tests, so old entries would
    // spoil the count below.
    notify.ClearHistory();
    Day day(Periods{{Hms(1, 0), Hms(2, 0)}}, new QAlarmDayEditor(nullptr, 1));
    QSignalSpy copies(day.editor.get(), &QAlarmDayEditor::SignalCopySettingToOthers);

    bool stayedOpen = false;
    QTime keptBegin;
    QStringList marks;
    const auto answer = OnDetailDialog([&](QAlarmDayDetailEditor* dialog) {
        const auto edit = [dialog](const char* name) { return dialog->findChild<QTimeEdit*>(QLatin1String(name)); };
        // Gives the tool tip of a marked field, or "unmarked", so that one list of texts records
        // both the mark and its message.
        const auto markOf = [](QTimeEdit* e) {
            return e->property("invalid").toBool() ? e->toolTip() : QStringLiteral("unmarked");
        };
        edit("timeEditBegin3")->setTime(QTime(10, 0));
        edit("timeEditEnd3")->setTime(QTime(9, 0));
        // Monday, the editor's own day, and Tuesday are ticked, so a wrongly accepted OK would
        // change the day and send a copy.
        dialog->SetCheckedDays(2 | 4);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        stayedOpen = dialog->isVisible();
        keptBegin = edit("timeEditBegin3")->time();
        // The row is marked in the dialog itself, the notification aside, until corrected.
        marks << markOf(edit("timeEditBegin3")) << markOf(edit("timeEditEnd3")) << markOf(edit("timeEditBegin1"));
        // 10:00 to 11:00 is valid again. Correcting the end alone must clear the mark on both
        // fields of the row.
        edit("timeEditEnd3")->setTime(QTime(11, 0));
        marks << markOf(edit("timeEditBegin3")) << markOf(edit("timeEditEnd3"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    });
    QTest::mouseClick(day.editor->findChild<QPushButton*>(QStringLiteral("btnDetail")), Qt::LeftButton);
    QVERIFY2(answer->Answered(), qPrintable(answer->Error()));

    QVERIFY(stayedOpen);
    QCOMPARE(keptBegin, QTime(10, 0));
    const QString fault = QStringLiteral("At 3 row, the end time is earlier than the start time.");
    // The first three were taken after the refused OK: both fields of row 3 marked, row 1 not. The
    // last two were taken after the correction.
    QCOMPARE(marks, (QStringList{fault, fault, "unmarked", "unmarked", "unmarked"}));
    QCOMPARE(notify.History().size(), 1);
    QCOMPARE(notify.History().last().text,
             QStringLiteral("At 3 row, the end time is earlier than the start time."));
    COMPARE_PERIODS(day.periods(), (Periods{{Hms(1, 0), Hms(2, 0)}}));
    QCOMPARE(copies.count(), 0);
}

void tst_AlarmDayEditor::rulerNeedsScaleWiderThan200_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("drawn");

    // The scale is the width less a margin of 20: 220 leaves 200, which is not enough, and 221
    // leaves 201, the first that is drawn.
    QTest::newRow("scale of 200 pixels") << 220 << false;
    QTest::newRow("scale of 201 pixels") << 221 << true;
}

void tst_AlarmDayEditor::rulerNeedsScaleWiderThan200()
{
    QFETCH(int, width);
    QFETCH(bool, drawn);

    QWidget parent;
    parent.setStyleSheet(QStringLiteral("AlarmConfigUI--QAlarmDayItem { qproperty-tickDarkColor: #4B5057; }"));
    auto* ruler = new QAlarmDayItem(&parent);
    ruler->resize(width, 50);
    // The height asked for was 50; the ruler keeps its own.
    QCOMPARE(ruler->height(), 23);
    const QImage image = ruler->grab().toImage();
    // The top left corner is taken as the background that all other pixels are compared with.
    const QColor background = image.pixelColor(0, 0);

    bool anyPainted = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            anyPainted = anyPainted || image.pixelColor(x, y) != background;
    }
    QCOMPARE(anyPainted, drawn);
    if (drawn) {
        // The first hour tick stands half the margin in.
        QCOMPARE(Hex(image.pixelColor(10, image.height() - 2)), QStringLiteral("#4B5057"));
    }
}

void tst_AlarmDayEditor::rulerLabelsKeepApart_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("everyHour");

    // 504 pixels are 21 for each hour, enough for all 25 labels from 0 to 24; the narrower scales
    // need not show each of them.
    QTest::newRow("widest day, 504 pixels") << 504 << true;
    QTest::newRow("450 pixels") << 450 << false;
    QTest::newRow("380 pixels") << 380 << false;
    QTest::newRow("300 pixels") << 300 << false;
    QTest::newRow("201 pixels") << 201 << false;
}

// Narrow, the hour labels must not run together ("101112"): labels are left out, each one
// kept apart from the next by at least a blank, and every tick stays.
void tst_AlarmDayEditor::rulerLabelsKeepApart()
{
    QFETCH(int, scale);
    QFETCH(bool, everyHour);

    QWidget parent;
    // Red text and blue ticks let the pixel checks below tell labels from ticks by colour alone.
    parent.setStyleSheet(QStringLiteral("AlarmConfigUI--QAlarmDayItem { qproperty-textColor: #FF0000; "
                                        "qproperty-tickDarkColor: #0000FF; qproperty-tickLightColor: #0000FF; }"));
    auto* ruler = new QAlarmDayItem(&parent);
    // The margin is added, so that the scale itself has exactly the width named in the row.
    ruler->resize(scale + ruler->Margin(), 23);
    const QImage image = ruler->grab().toImage();

    // Columns with text in them: reddish pixels above the ticks.
    QList<bool> inked;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        // Leaves out the bottom seven rows. The limits in the colour test also accept reddish
        // pixels from the smoothing of the letters.
        for (int y = 0; y < image.height() - 7; ++y) {
            const QColor c = image.pixelColor(x, y);
            ink = ink || (c.red() > 100 && c.blue() < 100 && c.green() < 100);
        }
        inked << ink;
    }
    QFont font = ruler->font();
    font.setPointSize(9);
    const QFontMetrics metrics(font);
    // A blank is the least gap that must separate two labels, and "24" stands for the widest a
    // single label may be.
    const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
    const int widest = metrics.horizontalAdvance(QStringLiteral("24"));

    // Labels: runs of inked columns; a gap narrower than a blank joins two runs into one.
    QList<QPair<int, int>> labels;
    for (int x = 0; x < inked.size(); ++x) {
        if (!inked.at(x))
            continue;
        // The narrow gap between the two digits of one number stays within a label. Two labels set
        // too close also become one run, which is then wider than "24" and fails below.
        if (!labels.isEmpty() && x - labels.last().second <= blank)
            labels.last().second = x;
        else
            labels << qMakePair(x, x);
    }
    QVERIFY2(labels.size() >= 3, qPrintable(QString::number(labels.size())));
    for (const auto& label : qAsConst(labels))
        QVERIFY2(label.second - label.first < widest + 1,
                 qPrintable(QStringLiteral("labels run together over columns %1 to %2").arg(label.first).arg(label.second)));
    if (everyHour)
        QCOMPARE(labels.size(), 25);
    // The first and the last hour are labelled.
    QVERIFY(labels.first().first <= ruler->Margin() / 2);
    // The last label must reach at least the column of the final tick, half the margin in from the
    // right edge.
    QVERIFY(labels.last().second >= ruler->width() - ruler->Margin() / 2 - 1);

    // Every hour and half-hour tick is there: 25 double ticks and 24 half ticks on the bottom row.
    int ticks = 0;
    for (int x = 0; x < image.width(); ++x) {
        const bool tick = image.pixelColor(x, image.height() - 1) == QColor(Qt::blue);
        const bool before = x > 0 && image.pixelColor(x - 1, image.height() - 1) == QColor(Qt::blue);
        // Counts only where a blue run begins, so a tick two columns wide counts once: 25 and 24
        // make 49.
        ticks += tick && !before ? 1 : 0;
    }
    QCOMPARE(ticks, 49);
}

// Q_OBJECT stands in this source file, so the generated moc file is included after the class.
QTEST_MAIN(tst_AlarmDayEditor)
#include "tst_AlarmDayEditor.moc"

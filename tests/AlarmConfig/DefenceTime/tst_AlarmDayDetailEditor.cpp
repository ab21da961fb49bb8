// The period detail dialog: rows filled from a day, the union of the typed rows, the day boxes
// with "Check All", the row captions by language, and OK with a row that ends before it begins.

#include "AlarmConfig/DefenceTime/QAlarmDayDetailEditor.h"

#include "DayDrawing.h"
#include "OffscreenNotices.h"
#include "ScopedTranslation.h"

#include "KvGUI/KvMessageNotify.h"
#include "KvGUI/KvSingleton.h"
#include "simhost/Runtime/HostRuntime.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

using AlarmConfigUI::QAlarmDayDetailEditor;
using DayDrawing::Hms;
using Periods = AlarmDefenceTime_t;
using Rows = QList<QPair<QTime, QTime>>;

namespace {

// The index is the day's bit in the mask that SetCheckedDays takes, Sunday being bit 0 and
// Saturday bit 6, so 65 (1 + 64) ticks the first and last names. dayMask relies on this order.
const char* const DayBoxes[] = {"chkSunday", "chkMonday", "chkTuesday", "chkWednesday",
                                "chkThursday", "chkFriday", "chkSaturday"};

// Rows count from 1, as in the widgets' names: "timeEditBegin" with row 3 finds "timeEditBegin3".
// findChild gives null for a name that does not exist and callers use the result unchecked, so the
// row must lie in 1 to 6.
QTimeEdit* Edit(QAlarmDayDetailEditor* dialog, const char* base, int row)
{
    return dialog->findChild<QTimeEdit*>(QStringLiteral("%1%2").arg(QLatin1String(base)).arg(row));
}

// Sets the times directly rather than by keystrokes. List entry 0 goes to row 1; rows past the end
// of the list keep what they had, so a short list leaves the rest as the dialog built them.
void TypeRows(QAlarmDayDetailEditor* dialog, const Rows& rows)
{
    for (int i = 0; i < rows.size(); ++i) {
        Edit(dialog, "timeEditBegin", i + 1)->setTime(rows.at(i).first);
        Edit(dialog, "timeEditEnd", i + 1)->setTime(rows.at(i).second);
    }
}

QCheckBox* Box(QAlarmDayDetailEditor* dialog, const char* name)
{
    return dialog->findChild<QCheckBox*>(QLatin1String(name));
}

// Clicks near the left edge, where a check box has its indicator. QTest would otherwise click the
// centre, which in a box wider than its caption can fall outside the part that reacts.
void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(4, widget->height() / 2));
}

} // namespace

// Qt Test runs the private slots in the order declared here, and calls a slot once for each row
// that the slot of the same name with "_data" adds. A new test must therefore be a private slot.
class tst_AlarmDayDetailEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void rowsShowPeriods_data();
    void rowsShowPeriods();
    void periodsAreUnionOfRows_data();
    void periodsAreUnionOfRows();
    void dayMask_data();
    void dayMask();
    void checkAllFollowsAndDrivesDays();
    void captionsByLanguage_data();
    void captionsByLanguage();
    void okAndCancel_data();
    void okAndCancel();
};

void tst_AlarmDayDetailEditor::initTestCase()
{
    // Sends the standard locations to test folders, so it has to come before anything asks for a
    // path.
    QStandardPaths::setTestModeEnabled(true);
    OffscreenNotices::Install();
}

// Runs after each data row, also after a failed one, so the language set by captionsByLanguage and
// the notice raised by okAndCancel do not reach the next row.
void tst_AlarmDayDetailEditor::cleanup()
{
    SimHost::HostRuntime::Instance().Settings().SetLanguageCode(QStringLiteral("en"));
    KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance().DismissAll();
}

void tst_AlarmDayDetailEditor::rowsShowPeriods_data()
{
    QTest::addColumn<Periods>("periods");
    QTest::addColumn<Rows>("rows");

    const QTime zero(0, 0);
    QTest::newRow("two periods, four rows left empty")
        << Periods{{Hms(8, 0), Hms(12, 0)}, {Hms(13, 0), Hms(18, 0)}}
        << Rows{{QTime(8, 0), QTime(12, 0)}, {QTime(13, 0), QTime(18, 0)}, {zero, zero},
                {zero, zero}, {zero, zero}, {zero, zero}};
    // 86399 is 23:59:59, the last second of the day. The start, 29250 seconds, must come back as
    // 8:07:30 and not be rounded to the minute.
    QTest::newRow("to the second, up to the day end")
        << Periods{{Hms(8, 7, 30), 86399}}
        << Rows{{QTime(8, 7, 30), QTime(23, 59, 59)}, {zero, zero}, {zero, zero},
                {zero, zero}, {zero, zero}, {zero, zero}};
    // One period more than there are rows. The expected rows are all zero, so such a list is
    // refused whole instead of showing its first six periods.
    Periods seven = DayDrawing::SixPeriods();
    seven << qMakePair(Hms(20, 0), Hms(21, 0));
    QTest::newRow("seven periods write nothing")
        << seven << Rows{{zero, zero}, {zero, zero}, {zero, zero}, {zero, zero}, {zero, zero}, {zero, zero}};
}

void tst_AlarmDayDetailEditor::rowsShowPeriods()
{
    QFETCH(Periods, periods);
    QFETCH(Rows, rows);

    QAlarmDayDetailEditor dialog;
    dialog.SetPeriods(periods);

    for (int n = 1; n <= 6; ++n) {
        QCOMPARE(Edit(&dialog, "timeEditBegin", n)->time(), rows.at(n - 1).first);
        QCOMPARE(Edit(&dialog, "timeEditEnd", n)->time(), rows.at(n - 1).second);
        // The seconds must be visible too, or an operator could not see that a period starts at
        // 8:07:30.
        QCOMPARE(Edit(&dialog, "timeEditBegin", n)->displayFormat(), QStringLiteral("HH:mm:ss"));
    }
}

void tst_AlarmDayDetailEditor::periodsAreUnionOfRows_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<Periods>("periods");

    QTest::newRow("overlapping rows") << Rows{{QTime(8, 0), QTime(12, 0)}, {QTime(11, 0), QTime(14, 0)}}
                                      << Periods{{Hms(8, 0), Hms(14, 0)}};
    // A shared end point is enough to join: 8:00 to 12:00 and 12:00 to 14:00 give one period, not
    // two that meet at noon.
    QTest::newRow("touching rows") << Rows{{QTime(8, 0), QTime(12, 0)}, {QTime(12, 0), QTime(14, 0)}}
                                   << Periods{{Hms(8, 0), Hms(14, 0)}};
    QTest::newRow("whole day") << Rows{{QTime(0, 0), QTime(23, 59, 59)}} << Periods{{0, 86399}};
    QTest::newRow("rows out of order come out sorted")
        << Rows{{QTime(15, 0, 5), QTime(16, 0)}, {QTime(8, 0), QTime(9, 0)}}
        << Periods{{Hms(8, 0), Hms(9, 0)}, {Hms(15, 0, 5), Hms(16, 0)}};
    // 9:00 to 9:00 has no length and 11:00 to 10:00 runs backwards; both are dropped, leaving 3600
    // to 7200 from the third row.
    QTest::newRow("equal and reversed rows add nothing")
        << Rows{{QTime(9, 0), QTime(9, 0)}, {QTime(11, 0), QTime(10, 0)}, {QTime(1, 0), QTime(2, 0)}}
        << Periods{{Hms(1, 0), Hms(2, 0)}};
    // Nothing is typed, so all six rows still read 0:00 to 0:00, which counts as no period.
    QTest::newRow("untouched rows") << Rows{} << Periods{};
}

void tst_AlarmDayDetailEditor::periodsAreUnionOfRows()
{
    QFETCH(Rows, rows);
    QFETCH(Periods, periods);

    QAlarmDayDetailEditor dialog;
    TypeRows(&dialog, rows);

    // Starts with a period no row contains, to prove that GetPeriods replaces the list. If it
    // appended or left the list alone, (1, 2) would show up in the comparison, even for untouched
    // rows.
    Periods read{{1, 2}};
    // The result is 0 for reversed rows as well: reading skips them silently, and only OK
    // complains about them.
    QCOMPARE(dialog.GetPeriods(read), 0);
    COMPARE_PERIODS(read, periods);
}

void tst_AlarmDayDetailEditor::dayMask_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("read");
    QTest::addColumn<int>("all");

    QTest::newRow("no day") << 0 << 0 << int(Qt::Unchecked);
    QTest::newRow("Sunday and Saturday") << 65 << 65 << int(Qt::PartiallyChecked);
    QTest::newRow("Wednesday") << 8 << 8 << int(Qt::PartiallyChecked);
    QTest::newRow("every day") << 127 << 127 << int(Qt::Checked);
    // The mask is 386, of which only bit 1, Monday, names a day. The other bits must neither be
    // read back nor make "Check All" look fully ticked.
    QTest::newRow("bits above Saturday ignored") << (128 | 256 | 2) << 2 << int(Qt::PartiallyChecked);
}

void tst_AlarmDayDetailEditor::dayMask()
{
    QFETCH(int, mask);
    QFETCH(int, read);
    QFETCH(int, all);

    QAlarmDayDetailEditor dialog;
    dialog.SetCheckedDays(mask);

    QCOMPARE(dialog.GetCheckedDays(), read);
    // Checks each box against its own bit, since a setter and a getter that shared a wrong day
    // order would still agree on the mask.
    for (int day = 0; day < 7; ++day)
        QCOMPARE(Box(&dialog, DayBoxes[day])->isChecked(), (read & (1 << day)) != 0);
    QCOMPARE(int(Box(&dialog, "chkAll")->checkState()), all);
}

void tst_AlarmDayDetailEditor::checkAllFollowsAndDrivesDays()
{
    QAlarmDayDetailEditor dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCheckBox* all = Box(&dialog, "chkAll");
    QCOMPARE(all->text(), QStringLiteral("Check All"));

    for (const char* name : {"chkMonday", "chkTuesday", "chkThursday", "chkSaturday"})
        Click(Box(&dialog, name));
    // Monday 2, Tuesday 4, Thursday 16 and Saturday 64, together 86.
    QCOMPARE(dialog.GetCheckedDays(), 2 | 4 | 16 | 64);
    QCOMPARE(all->checkState(), Qt::PartiallyChecked);

    // From the partial state a click ticks the missing days; it does not clear the ticked ones.
    Click(all);
    QCOMPARE(all->checkState(), Qt::Checked);
    QCOMPARE(dialog.GetCheckedDays(), 127);

    Click(all);
    QCOMPARE(all->checkState(), Qt::Unchecked);
    QCOMPARE(dialog.GetCheckedDays(), 0);

    // Having once been partial, the box would step to partial next: it must tick all instead.
    Click(all);
    QCOMPARE(all->checkState(), Qt::Checked);
    QCOMPARE(dialog.GetCheckedDays(), 127);

    // Sunday off leaves 126, so "Check All" turns partial; Sunday on completes the week and ticks
    // it again without a click of its own.
    Click(Box(&dialog, "chkSunday"));
    QCOMPARE(all->checkState(), Qt::PartiallyChecked);
    Click(Box(&dialog, "chkSunday"));
    QCOMPARE(all->checkState(), Qt::Checked);
}

// An empty catalogue means that the source texts are expected. The caption is a pattern whose %1
// the test replaces with the row number. Qt Test reads these plain literals as UTF-8, so the file
// must keep that encoding.
void tst_AlarmDayDetailEditor::captionsByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("checkAll");
    QTest::addColumn<QString>("sunday");

    QTest::newRow("English") << "en" << "" << "Period %1" << "Check All" << "SUN";
    // The number follows the word directly.
    QTest::newRow("Chinese") << "zh_cn" << "AlarmConfigUI_zh_CN" << "时段%1" << "全选" << "周日";
}

void tst_AlarmDayDetailEditor::captionsByLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, catalogue);
    QFETCH(QString, caption);
    QFETCH(QString, checkAll);
    QFETCH(QString, sunday);

    SimHost::HostRuntime::Instance().Settings().SetLanguageCode(language);
    // Declared before the dialog, so that it outlives it: locals are destroyed in reverse order.
    // Language and catalogue are both in place before the dialog is built.
    std::unique_ptr<TestSupport::ScopedTranslation> translation;
    if (!catalogue.isEmpty()) {
        translation = std::make_unique<TestSupport::ScopedTranslation>(catalogue);
        QVERIFY2(translation->IsLoaded(), qPrintable(translation->File()));
    }
    QAlarmDayDetailEditor dialog;

    for (int n = 1; n <= 6; ++n) {
        const auto* label = dialog.findChild<QLabel*>(QStringLiteral("label_%1").arg(n));
        QVERIFY(label);
        QCOMPARE(label->text(), caption.arg(n));
    }
    QCOMPARE(Box(&dialog, "chkAll")->text(), checkAll);
    QCOMPARE(Box(&dialog, "chkSunday")->text(), sunday);
}

void tst_AlarmDayDetailEditor::okAndCancel_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("notice");

    // The second row begins and ends at 9:00. OK accepts it, as only an end before its beginning
    // is refused.
    const Rows valid{{QTime(8, 0), QTime(12, 0)}, {QTime(9, 0), QTime(9, 0)}};
    const QTime zero(0, 0);
    QTest::newRow("OK with valid rows accepts") << valid << "btnOk" << false << int(QDialog::Accepted) << "";
    QTest::newRow("Cancel rejects") << valid << "btnCancel" << false << int(QDialog::Rejected) << "";
    // Mended: the dialog stays open, so nothing typed is lost.
    QTest::newRow("OK with row 3 reversed stays open")
        << Rows{{QTime(8, 0), QTime(12, 0)}, {zero, zero}, {QTime(10, 0), QTime(9, 0)}} << "btnOk" << true
        << int(QDialog::Rejected) << "At 3 row, the end time is earlier than the start time.";
    // Rows 1 and 3 are both reversed, yet a single notice naming row 1 is expected: the check
    // stops at the first bad row.
    QTest::newRow("only the first reversed row is named")
        << Rows{{QTime(11, 0), QTime(10, 0)}, {zero, zero}, {QTime(10, 0), QTime(9, 0)}} << "btnOk" << true
        << int(QDialog::Rejected) << "At 1 row, the end time is earlier than the start time.";
    // Cancel does not look at the rows, so there is no notice.
    QTest::newRow("Cancel with a reversed row just closes")
        << Rows{{QTime(11, 0), QTime(10, 0)}} << "btnCancel" << false << int(QDialog::Rejected) << "";
}

void tst_AlarmDayDetailEditor::okAndCancel()
{
    QFETCH(Rows, rows);
    QFETCH(QString, button);
    QFETCH(bool, open);
    QFETCH(int, result);
    QFETCH(QString, notice);

    auto& notify = KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance();
    // The notifier is shared by the whole program. Emptying its history first makes the count
    // below cover this row's click alone.
    notify.ClearHistory();
    QAlarmDayDetailEditor dialog;
    TypeRows(&dialog, rows);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);

    QCOMPARE(dialog.isVisible(), open);
    // For a dialog that stays open this is the value it started with: result() is 0, the same as
    // Rejected, until the dialog is finished. Only the visibility check tells the two cases apart.
    QCOMPARE(dialog.result(), result);
    QCOMPARE(notify.History().size(), notice.isEmpty() ? 0 : 1);
    if (!notice.isEmpty())
        QCOMPARE(notify.History().last().text, notice);
    // Still open: what was typed is all there.
    for (int i = 0; open && i < rows.size(); ++i)
        QCOMPARE(Edit(&dialog, "timeEditBegin", i + 1)->time(), rows.at(i).first);
}

// Supplies main with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_AlarmDayDetailEditor)
#include "tst_AlarmDayDetailEditor.moc"

// The defence schedule's time arithmetic: grid snapping, the time/pixel mapping of a timeline,
// union and removal of periods, the six-period limit and the day mask.

#include "AlarmConfig/DefenceTime/AlarmDefenceTimeUtil.h"

#include <QtTest>

using AlarmConfigUI::AlarmDefenceTimeUtil;
using Periods = AlarmDefenceTime_t;
using Boundaries = QList<int>;

namespace {

// Times in these tables are seconds since midnight. The last valid one is 86399, not 24 * Hour, so
// periods reaching the end of the day are written with 86399.
constexpr int Hour = 3600;

// Six separate periods, each an hour long with an hour between: a full day's list.
Periods SixPeriods()
{
    Periods periods;
    // Period i runs from hour 2i to hour 2i + 1, so the last one, i = 5, is 36000 to 39600. The
    // result is sorted and nothing touches, so merging it unchanged gives back the same twelve
    // boundaries. The hours from 11 on stay free for cases that add a period.
    for (int i = 0; i < 6; ++i)
        periods.append(qMakePair(2 * i * Hour, (2 * i + 1) * Hour));
    return periods;
}

// Receives the day list through a queued connection, which needs the type's name registered.
class PeriodsReceiver : public QObject
{
    Q_OBJECT
public:
    Periods m_received;
    int m_calls = 0;
public slots:
    // The parameter is spelled AlarmDefenceTime_t rather than Periods because moc records the text
    // of the signature, and the invokeMethod call below looks the slot up by that same text.
    void Take(AlarmDefenceTime_t periods)
    {
        m_received = periods;
        ++m_calls;
    }
};

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row
// of that table. The smaller rules are pinned first in their own tables; editFullDay then chains
// cutting or merging with accepting, as one edit does. Column names and types in a _data slot must
// match the QFETCH lines of its partner, or the fetch fails at run time.
class tst_AlarmDefenceTimeUtil : public QObject
{
    Q_OBJECT

private slots:
    void snapToGrid_data();
    void snapToGrid();
    void posToSeconds_data();
    void posToSeconds();
    void columnsAndTimesAgree_data();
    void columnsAndTimesAgree();
    void editRange_data();
    void editRange();
    void normalForm_data();
    void normalForm();
    void secondsToPos_data();
    void secondsToPos();
    void mergePeriods_data();
    void mergePeriods();
    void cutPeriods_data();
    void cutPeriods();
    void acceptBoundaries_data();
    void acceptBoundaries();
    void editFullDay_data();
    void editFullDay();
    void isDayInMask_data();
    void isDayInMask();
    void dayMask_data();
    void dayMask();
    void metaTypeCarriesListThroughQueuedCall();
};

void tst_AlarmDefenceTimeUtil::snapToGrid_data()
{
    QTest::addColumn<int>("secs");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("expected");

    QTest::newRow("0 up stays 0") << 0 << true << 0;
    QTest::newRow("0 down stays 0") << 0 << false << 0;
    QTest::newRow("1 up goes to 900") << 1 << true << 900;
    QTest::newRow("899 down goes to 0") << 899 << false << 0;
    QTest::newRow("899 up goes to 900") << 899 << true << 900;
    QTest::newRow("900 down stays") << 900 << false << 900;
    // A time already on the 15-minute grid must not move in either direction. Rounding up by
    // always adding a cell would turn 900 into 1800 and widen ranges that end exactly on a line.
    QTest::newRow("900 up stays") << 900 << true << 900;
    QTest::newRow("901 down goes to 900") << 901 << false << 900;
    QTest::newRow("1800 up stays") << 1800 << true << 1800;
    QTest::newRow("10:07 down is 10:00") << 36420 << false << 36000;
    QTest::newRow("10:07 up is 10:15") << 36420 << true << 36900;
    QTest::newRow("23:45 up stays") << 85500 << true << 85500;
    // The next multiple of 900 after 85501 is 86400, which is past the last second of the day, so
    // the result is cut to 86399. That makes 86399 the one value snapping may return that is not a
    // multiple of 900.
    QTest::newRow("23:45:01 up capped at day end") << 85501 << true << 86399;
    QTest::newRow("86399 down is 23:45") << 86399 << false << 85500;
    QTest::newRow("86399 up capped at day end") << 86399 << true << 86399;
    // The cap applies to the out-of-range time itself. Limiting 100000 to 86399 first and then
    // snapping down would give 85500 instead.
    QTest::newRow("beyond the day down capped") << 100000 << false << 86399;
}

void tst_AlarmDefenceTimeUtil::snapToGrid()
{
    QFETCH(int, secs);
    QFETCH(bool, up);
    QFETCH(int, expected);
    QCOMPARE(AlarmDefenceTimeUtil::SnapToGrid(secs, up), expected);
}

void tst_AlarmDefenceTimeUtil::posToSeconds_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("expected");

    QTest::newRow("left of the bar") << -3 << 500 << 0;
    QTest::newRow("left edge") << 0 << 500 << 0;
    // At 500 pixels a column spans 172.8 seconds, so the first whole second inside column 1 is
    // 173. Rounding down to 172 would name a time that is painted in column 0.
    QTest::newRow("first column: its earliest time") << 1 << 500 << 173;
    QTest::newRow("column of the 12:00 line is 12:00") << 250 << 500 << 43200;
    // A grid time inside the column wins over the column's earliest time. Column 41 begins at
    // 7084.8 seconds, so its earliest whole second is 7085, but 02:00 falls at 41.67 and is
    // painted there, so the column reads 7200. Column 42 holds no grid line and reads its first
    // second, 7258.
    QTest::newRow("column of the 02:00 line is 02:00") << 41 << 500 << 7200;
    QTest::newRow("column after a grid line") << 42 << 500 << 7258;
    QTest::newRow("right edge is day end") << 500 << 500 << 86399;
    QTest::newRow("right of the bar") << 505 << 500 << 86399;
    QTest::newRow("width 0") << 10 << 0 << 0;
    QTest::newRow("width 0 at column 0") << 0 << 0 << 0;
    // x > width holds here too; the width check must win.
    QTest::newRow("negative width") << 10 << -5 << 0;
    // 30000 * 86400 is 2592000000, more than a 32-bit int can hold, so the scaling needs a wider
    // type.
    QTest::newRow("very wide bar does not overflow") << 30000 << 30000 << 86399;
}

void tst_AlarmDefenceTimeUtil::posToSeconds()
{
    QFETCH(int, x);
    QFETCH(int, width);
    QFETCH(int, expected);
    QCOMPARE(AlarmDefenceTimeUtil::PosToSeconds(x, width), expected);
}

void tst_AlarmDefenceTimeUtil::columnsAndTimesAgree_data()
{
    // Most of these widths do not divide the day evenly, which is where rounding in the two
    // directions could disagree. Even the narrowest, 200 pixels, gives 432 seconds per column,
    // less than a 900-second cell, so no column holds two grid times. With two in one column the
    // second loop could not hold.
    QTest::addColumn<int>("width");
    for (int width : {200, 437, 480, 500, 503, 504})
        QTest::addRow("%d pixels", width) << width;
}

// Hit-testing must read every column as the time painted there: a time read from column x
// lies in column x, and the column of a grid time reads back as that time.
void tst_AlarmDefenceTimeUtil::columnsAndTimesAgree()
{
    QFETCH(int, width);
    // The right edge, x == width, is left out because it stands for the end of the day and not for
    // a column of its own.
    for (int x = 0; x < width; ++x) {
        const int secs = AlarmDefenceTimeUtil::PosToSeconds(x, width);
        QVERIFY2(AlarmDefenceTimeUtil::SecondsToPos(secs, width) == x,
                 qPrintable(QStringLiteral("column %1 reads %2").arg(x).arg(secs)));
    }
    // This visits the 96 grid times from 0 to 85500. The end of the day, 86399, is not on the grid
    // and has its own rows in the two mapping tables.
    for (int grid = 0; grid < 86400; grid += 900) {
        const int x = AlarmDefenceTimeUtil::SecondsToPos(grid, width);
        QVERIFY2(AlarmDefenceTimeUtil::PosToSeconds(x, width) == grid,
                 qPrintable(QStringLiteral("grid time %1 at column %2").arg(grid).arg(x)));
    }
}

void tst_AlarmDefenceTimeUtil::editRange_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");

    QTest::newRow("inside one cell") << 36420 << 36420 << 36000 << 36900;
    // Snapping 7200 down and up both give 7200, which would be an empty range. A click on a line
    // therefore has to take the cell to its right, 7200 to 8100.
    QTest::newRow("on a grid line: the cell it begins") << 7200 << 7200 << 7200 << 8100;
    QTest::newRow("left edge: the first cell") << 0 << 0 << 0 << 900;
    // No cell begins at the end of the day, so a click there takes the cell that ends there, 85500
    // to 86399.
    QTest::newRow("day end: the last cell") << 86399 << 86399 << 85500 << 86399;
    // The two ends may come in either order. 33600 is 09:20 and 29400 is 08:10; the smaller is
    // snapped down to 08:00 and the larger up to 09:30.
    QTest::newRow("right to left") << 33600 << 29400 << 28800 << 34200;
    // An end that lies on a grid line adds no further cell once the range is not empty: 18000
    // stays 18000, while 18420 in the next row grows to 18900.
    QTest::newRow("from one grid line to another") << 7200 << 18000 << 7200 << 18000;
    QTest::newRow("released inside a cell: that cell too") << 7200 << 18420 << 7200 << 18900;
    QTest::newRow("to the day end") << 82800 << 86399 << 82800 << 86399;
}

void tst_AlarmDefenceTimeUtil::editRange()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, from);
    QFETCH(int, to);
    QCOMPARE(AlarmDefenceTimeUtil::EditRange(a, b), qMakePair(from, to));
}

void tst_AlarmDefenceTimeUtil::normalForm_data()
{
    QTest::addColumn<Periods>("stored");
    QTest::addColumn<Periods>("expected");

    QTest::newRow("normal form stays") << SixPeriods() << SixPeriods();
    Periods seven = SixPeriods();
    seven << qMakePair(20 * Hour, 21 * Hour);
    // Normalising does not apply the six-period limit. A stored list that already exceeds it must
    // come through whole, since dropping an entry here would lose data without any refusal.
    QTest::newRow("seven periods all kept") << seven << seven;
    QTest::newRow("empty period dropped")
        << Periods{{Hour, 2 * Hour}, {5 * Hour, 5 * Hour}} << Periods{{Hour, 2 * Hour}};
    QTest::newRow("overlapping and unsorted united")
        << Periods{{20 * Hour, 21 * Hour}, {3 * Hour, 6 * Hour}, {Hour, 5 * Hour}}
        << Periods{{Hour, 6 * Hour}, {20 * Hour, 21 * Hour}};
    QTest::newRow("touching united") << Periods{{0, 900}, {900, 1800}} << Periods{{0, 1800}};
    QTest::newRow("reversed period dropped") << Periods{{5 * Hour, 4 * Hour}} << Periods{};
    // Limiting comes with the other repairs: -60 becomes 0 and 90000 becomes 86399, and both
    // periods survive because something of them remains inside the day.
    QTest::newRow("times beyond the day limited") << Periods{{-60, 900}, {86000, 90000}}
                                                  << Periods{{0, 900}, {86000, 86399}};
    QTest::newRow("empty day") << Periods{} << Periods{};
}

void tst_AlarmDefenceTimeUtil::normalForm()
{
    QFETCH(Periods, stored);
    QFETCH(Periods, expected);
    QCOMPARE(AlarmDefenceTimeUtil::NormalForm(stored), expected);
}

void tst_AlarmDefenceTimeUtil::secondsToPos_data()
{
    QTest::addColumn<int>("secs");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("expected");

    QTest::newRow("negative time") << -1 << 500 << 0;
    QTest::newRow("midnight") << 0 << 500 << 0;
    // 172 * 500 / 86400 is 0.995 and 173 * 500 / 86400 is 1.001, so the position is rounded down.
    // Rounding to nearest would move the change of column away from where PosToSeconds expects it.
    QTest::newRow("just before column 1 rounds down") << 172 << 500 << 0;
    QTest::newRow("column 1") << 173 << 500 << 1;
    QTest::newRow("noon on 500") << 43200 << 500 << 250;
    // Plain rounding down would give 499 here. The last second counts as the right edge instead,
    // so that a period lasting to the end of the day is painted over the full width.
    QTest::newRow("day end on 500") << 86399 << 500 << 500;
    QTest::newRow("86400 is the right edge") << 86400 << 500 << 500;
    QTest::newRow("far beyond the day") << 200000 << 500 << 500;
    QTest::newRow("width 0") << 43200 << 0 << 0;
    // secs > day end holds here too; the width check must win.
    QTest::newRow("negative width") << 86400 << -5 << 0;
    QTest::newRow("very wide bar does not overflow") << 86399 << 30000 << 30000;
}

void tst_AlarmDefenceTimeUtil::secondsToPos()
{
    QFETCH(int, secs);
    QFETCH(int, width);
    QFETCH(int, expected);
    QCOMPARE(AlarmDefenceTimeUtil::SecondsToPos(secs, width), expected);
}

void tst_AlarmDefenceTimeUtil::mergePeriods_data()
{
    QTest::addColumn<Periods>("periods");
    QTest::addColumn<Boundaries>("expected");

    // A merged list is flat: begin and end of each united period in turn, so two entries make one
    // period. AcceptBoundaries takes lists in this form.
    QTest::newRow("nothing") << Periods{} << Boundaries{};
    QTest::newRow("whole day") << Periods{{0, 86399}} << Boundaries{0, 86399};
    QTest::newRow("touching become one")
        << Periods{{0, 900}, {900, 1800}} << Boundaries{0, 1800};
    QTest::newRow("overlapping become one")
        << Periods{{0, 3600}, {1800, 7200}} << Boundaries{0, 7200};
    QTest::newRow("disjoint stay two")
        << Periods{{0, 900}, {1800, 2700}} << Boundaries{0, 900, 1800, 2700};
    QTest::newRow("unordered input comes out sorted")
        << Periods{{1800, 2700}, {0, 900}} << Boundaries{0, 900, 1800, 2700};
    QTest::newRow("nested")
        << Periods{{0, 7200}, {1800, 3600}} << Boundaries{0, 7200};
    QTest::newRow("identical")
        << Periods{{900, 1800}, {900, 1800}} << Boundaries{900, 1800};
    QTest::newRow("same begin")
        << Periods{{0, 900}, {0, 1800}} << Boundaries{0, 1800};
    QTest::newRow("same end")
        << Periods{{0, 1800}, {900, 1800}} << Boundaries{0, 1800};
    // In order of begin time, the first three periods chain into 0 to 2700. 36000 to 39600
    // overlaps 38000 to 40000, which touches 40000 to 41000, giving 36000 to 41000. 60000 to 70000
    // disappears inside 50000 to 86399.
    QTest::newRow("many: chains, overlaps, nesting and gaps")
        << Periods{{36000, 39600}, {0, 900}, {1800, 2700}, {900, 1800}, {40000, 41000},
                   {38000, 40000}, {60000, 70000}, {50000, 86399}}
        << Boundaries{0, 2700, 36000, 41000, 50000, 86399};
    // Stored lists are used as they are; an empty period among them yields an odd list,
    // which accepting refuses.
    QTest::newRow("empty period gives odd count")
        << Periods{{3600, 3600}, {7200, 8100}} << Boundaries{3600, 7200, 8100};
}

void tst_AlarmDefenceTimeUtil::mergePeriods()
{
    QFETCH(Periods, periods);
    QFETCH(Boundaries, expected);
    QCOMPARE(AlarmDefenceTimeUtil::MergePeriods(periods), expected);
}

void tst_AlarmDefenceTimeUtil::cutPeriods_data()
{
    QTest::addColumn<Periods>("periods");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<Boundaries>("expected");

    // Removing the middle leaves a piece on both sides, so one period becomes two. This is how
    // erasing can push a day over the six-period limit.
    QTest::newRow("split the whole day")
        << Periods{{0, 86399}} << 3600 << 7200 << Boundaries{0, 3600, 7200, 86399};
    QTest::newRow("trim tail")
        << Periods{{0, 7200}} << 3600 << 10800 << Boundaries{0, 3600};
    QTest::newRow("trim tail, to on the end")
        << Periods{{0, 7200}} << 3600 << 7200 << Boundaries{0, 3600};
    QTest::newRow("trim head")
        << Periods{{3600, 10800}} << 0 << 7200 << Boundaries{7200, 10800};
    QTest::newRow("trim head, from on the begin")
        << Periods{{3600, 10800}} << 3600 << 7200 << Boundaries{7200, 10800};
    QTest::newRow("remove, range wider")
        << Periods{{3600, 7200}} << 0 << 10800 << Boundaries{};
    QTest::newRow("remove, range on both boundaries")
        << Periods{{3600, 7200}} << 3600 << 7200 << Boundaries{};
    // Periods that only share an edge with the range keep their boundaries and must not gain an
    // empty piece such as 3600 to 3600.
    QTest::newRow("range touching the end changes nothing")
        << Periods{{0, 3600}} << 3600 << 7200 << Boundaries{0, 3600};
    QTest::newRow("range touching the begin changes nothing")
        << Periods{{7200, 10800}} << 3600 << 7200 << Boundaries{7200, 10800};
    QTest::newRow("range covering all gives empty")
        << Periods{{0, 900}, {3600, 7200}, {80000, 86399}} << 0 << 86399 << Boundaries{};
    // Cutting neither sorts nor unites, unlike merging. The first period keeps 40000 to 43200, the
    // second keeps 0 to 3600, and the third lies outside the range, so the result follows the
    // input order and is not ascending.
    QTest::newRow("several periods keep list order")
        << Periods{{36000, 43200}, {0, 7200}, {50000, 60000}} << 3600 << 40000
        << Boundaries{40000, 43200, 0, 3600, 50000, 60000};
    QTest::newRow("no periods") << Periods{} << 0 << 3600 << Boundaries{};
}

void tst_AlarmDefenceTimeUtil::cutPeriods()
{
    QFETCH(Periods, periods);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(Boundaries, expected);
    QCOMPARE(AlarmDefenceTimeUtil::CutPeriods(periods, from, to), expected);
}

void tst_AlarmDefenceTimeUtil::acceptBoundaries_data()
{
    QTest::addColumn<Boundaries>("boundaries");
    QTest::addColumn<bool>("tooMany");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<Periods>("expected");

    // The same list that the test slot starts from. Rows that expect it back show that a refusal
    // leaves the caller's periods untouched.
    const Periods old{{0, 86399}};
    QTest::newRow("12 boundaries accepted")
        << Boundaries{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << false << true
        << Periods{{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}};
    QTest::newRow("2 boundaries accepted")
        << Boundaries{900, 1800} << false << true << Periods{{900, 1800}};
    QTest::newRow("empty accepted, day cleared")
        << Boundaries{} << false << true << Periods{};
    // The limit is on the number of boundaries, above 12. Halving first would turn 13 into 6 pairs
    // and report this list as merely odd.
    QTest::newRow("13 boundaries refused, too many")
        << Boundaries{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << true << false << old;
    QTest::newRow("14 boundaries refused, too many")
        << Boundaries{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13} << true << false << old;
    // Three boundaries cannot be paired into periods, yet they are not too many. HasTooManyPeriods
    // must answer false while AcceptBoundaries still refuses, so a caller can tell the two
    // refusals apart.
    QTest::newRow("odd count refused silently")
        << Boundaries{3600, 7200, 8100} << false << false << old;
    QTest::newRow("single boundary refused silently")
        << Boundaries{3600} << false << false << old;
}

void tst_AlarmDefenceTimeUtil::acceptBoundaries()
{
    QFETCH(Boundaries, boundaries);
    QFETCH(bool, tooMany);
    QFETCH(bool, accepted);
    QFETCH(Periods, expected);

    // Starts as a non-empty day, so that the row with no boundaries proves the list is really
    // cleared and the refused rows prove it is kept.
    Periods periods{{0, 86399}};
    QCOMPARE(AlarmDefenceTimeUtil::HasTooManyPeriods(boundaries), tooMany);
    QCOMPARE(AlarmDefenceTimeUtil::AcceptBoundaries(boundaries, periods), accepted);
    QCOMPARE(periods, expected);
}

// Drawing and erasing on a day that already holds six periods, as the timeline does it:
// the edit's boundary list decides whether the day changes.
void tst_AlarmDefenceTimeUtil::editFullDay_data()
{
    QTest::addColumn<bool>("erase");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<Periods>("expected");

    const Periods six = SixPeriods();   // 0-1h, 2-3h, 4-5h, 6-7h, 8-9h, 10-11h

    // The range 8100 to 9000 lies inside 7200 to 10800 and splits it into 7200 to 8100 and 9000 to
    // 10800. That gives 14 boundaries, so the whole edit is refused and nothing of it is kept.
    QTest::newRow("erasing inside a period gives seven: refused")
        << true << 2 * Hour + 900 << 2 * Hour + 1800 << false << six;
    QTest::newRow("drawing a seventh separate period: refused")
        << false << 20 * Hour << 21 * Hour << false << six;
    Periods bridged = six;
    // The second period goes and the first is stretched to three hours, since 1h to 2h touches
    // both 0h to 1h and 2h to 3h. The full day shrinks to five periods, so a full list does not by
    // itself forbid drawing.
    bridged.removeAt(1);
    bridged[0].second = 3 * Hour;
    QTest::newRow("drawing across a gap joins two: accepted")
        << false << Hour << 2 * Hour << true << bridged;
    Periods extended = six;
    extended[5].second = 12 * Hour;
    QTest::newRow("drawing onto the end of one: accepted")
        << false << 11 * Hour << 12 * Hour << true << extended;
    Periods removed = six;
    removed.removeAt(2);
    QTest::newRow("erasing a whole period: accepted")
        << true << 4 * Hour << 5 * Hour << true << removed;
    // The range touches its neighbours only at 1h and 2h, so the cut returns the same twelve
    // boundaries. They are accepted and written back as an equal list: accepted does not mean
    // changed.
    QTest::newRow("erasing between periods: no change")
        << true << Hour << 2 * Hour << true << six;
}

void tst_AlarmDefenceTimeUtil::editFullDay()
{
    QFETCH(bool, erase);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, accepted);
    QFETCH(Periods, expected);

    Periods day = SixPeriods();
    Boundaries boundaries;
    if (erase) {
        boundaries = AlarmDefenceTimeUtil::CutPeriods(day, from, to);
    } else {
        Periods withRange = day;
        // The new range is appended out of order and may overlap others. That is fine because
        // merging sorts and unites; the copy keeps the day itself unchanged until the result is
        // accepted.
        withRange.append(qMakePair(from, to));
        boundaries = AlarmDefenceTimeUtil::MergePeriods(withRange);
    }
    // Accepting rewrites the day in place, so the comparison after it covers both outcomes: the
    // edited list when accepted, the original six when refused.
    QCOMPARE(AlarmDefenceTimeUtil::AcceptBoundaries(boundaries, day), accepted);
    QCOMPARE(day, expected);
}

void tst_AlarmDefenceTimeUtil::isDayInMask_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QList<int>>("days");

    QTest::newRow("127 is every day") << 127 << QList<int>{0, 1, 2, 3, 4, 5, 6};
    QTest::newRow("65 is Sunday and Saturday") << 65 << QList<int>{0, 6};
    QTest::newRow("2 is Monday") << 2 << QList<int>{1};
    QTest::newRow("0 is no day") << 0 << QList<int>{};
    QTest::newRow("bit 7 alone names no day") << 128 << QList<int>{};
    QTest::newRow("bits above 6 ignored") << (256 | 128 | 16) << QList<int>{4};
    // -1 has every bit set, so a lookup without a range check would also find days 7 and 8 here.
    QTest::newRow("all bits are still only seven days") << -1 << QList<int>{0, 1, 2, 3, 4, 5, 6};
}

void tst_AlarmDefenceTimeUtil::isDayInMask()
{
    QFETCH(int, mask);
    QFETCH(QList<int>, days);

    // Indices outside 0..6 are asked too: they must never be found in a mask.
    QList<int> found;
    // Day -1 needs a range check before any shift, because shifting by a negative count is
    // undefined in C++. Days are tried in ascending order, so the expected lists must be ascending
    // too.
    for (int day = -1; day <= 8; ++day) {
        if (AlarmDefenceTimeUtil::IsDayInMask(mask, day))
            found.append(day);
    }
    QCOMPARE(found, days);
}

void tst_AlarmDefenceTimeUtil::dayMask_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("mask");

    QTest::newRow("Sunday") << 0 << 1;
    QTest::newRow("Wednesday") << 3 << 8;
    QTest::newRow("Saturday") << 6 << 64;
    // Zero is the answer for an index that is no day, so combining it into a mask with a bitwise
    // or adds nothing. Day 3 gives 1 shifted left by 3, which is 8.
    QTest::newRow("index 7 is no day") << 7 << 0;
    QTest::newRow("negative index is no day") << -1 << 0;
}

void tst_AlarmDefenceTimeUtil::dayMask()
{
    QFETCH(int, day);
    QFETCH(int, mask);
    QCOMPARE(AlarmDefenceTimeUtil::DayMask(day), mask);
}

// A queued call names its argument type by text; without the registration under
// "AlarmDefenceTime_t" Qt cannot queue it and the slot is never called.
void tst_AlarmDefenceTimeUtil::metaTypeCarriesListThroughQueuedCall()
{
    const int id = AlarmDefenceTimeUtil::RegisterMetaType();
    // Registering again must return the same id, so callers may repeat it without keeping track of
    // who came first.
    QCOMPARE(AlarmDefenceTimeUtil::RegisterMetaType(), id);
    // The type looked up by its text name and the type known at compile time must be one and the
    // same, or the queued copy would be made for another type.
    QCOMPARE(QMetaType::type("AlarmDefenceTime_t"), qMetaTypeId<Periods>());

    PeriodsReceiver receiver;
    const Periods sent{{0, 900}, {3600, 86399}};
    QVERIFY(QMetaObject::invokeMethod(&receiver, "Take", Qt::QueuedConnection,
                                      Q_ARG(AlarmDefenceTime_t, sent)));
    // Still zero: this shows the call was really queued and not run directly, which would pass
    // without copying the argument through the meta type.
    QCOMPARE(receiver.m_calls, 0);
    // No event loop runs inside the test, so the posted call is delivered by hand, limited to this
    // receiver and to queued calls.
    QCoreApplication::sendPostedEvents(&receiver, QEvent::MetaCall);
    QCOMPARE(receiver.m_calls, 1);
    QCOMPARE(receiver.m_received, sent);
}

// This main creates a QCoreApplication without any GUI, so the tests need no display. The moc
// output is included after it because the Q_OBJECT classes are defined in a source file and not in
// a header.
QTEST_GUILESS_MAIN(tst_AlarmDefenceTimeUtil)
#include "tst_AlarmDefenceTimeUtil.moc"

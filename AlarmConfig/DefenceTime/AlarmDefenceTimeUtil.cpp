#include "AlarmConfig/DefenceTime/AlarmDefenceTimeUtil.h"

#include <QMap>
#include <QMetaType>

#include <algorithm>

namespace AlarmConfigUI {

namespace {

// The periods (b1, b2), (b3, b4), ... of an even boundary list.
AlarmDefenceTime_t PairsOf(const QList<int>& boundaries)
{
    AlarmDefenceTime_t periods;
    periods.reserve(boundaries.size() / 2);
    for (int i = 0; i + 1 < boundaries.size(); i += 2)
        periods.append(qMakePair(boundaries.at(i), boundaries.at(i + 1)));
    return periods;
}

} // namespace

bool AlarmDefenceTimeUtil::IsDayInMask(int iDays, int day)
{
    return (iDays & DayMask(day)) != 0;
}

int AlarmDefenceTimeUtil::DayMask(int day)
{
    return (day >= 0 && day < DayCount) ? (1 << day) : 0;
}

AlarmDefenceTime_t AlarmDefenceTimeUtil::DefaultDayPeriods()
{
    return AlarmDefenceTime_t{qMakePair(0, DayEnd)};
}

int AlarmDefenceTimeUtil::SnapToGrid(int secs, bool up)
{
    int q = secs / GridStep;
    if (up && secs % GridStep != 0)
        ++q;
    // 64-bit so that a time far beyond the day still caps instead of overflowing.
    return int(std::min<qint64>(qint64(q) * GridStep, DayEnd));
}

// The products below fit 32 bits for any timeline of realistic width; 64 bits keep absurd
// widths well defined without changing any result.
int AlarmDefenceTimeUtil::PosToSeconds(int x, int width)
{
    if (width <= 0 || x < 0)
        return 0;
    if (x > width)
        return DayEnd;
    // Rounded up: the earliest time whose column is x. Rounding down would give a time of the
    // column before, so that a press on a grid line read as the cell left of it.
    const int earliest = int((qint64(DayEnd) * x + width - 1) / width);
    // Columns are narrower than a grid cell, so at most one grid time falls in a column.
    const int grid = SnapToGrid(earliest, true);
    return SecondsToPos(grid, width) == x ? grid : earliest;
}

int AlarmDefenceTimeUtil::SecondsToPos(int secs, int width)
{
    if (width <= 0 || secs < 0)
        return 0;
    if (secs > DayEnd)
        return width;
    return int(qint64(secs) * width / DayEnd);
}

QPair<int, int> AlarmDefenceTimeUtil::EditRange(int a, int b)
{
    const int from = SnapToGrid(std::min(a, b), false);
    // A release on a grid line ends the range there, as a press on one begins it.
    const int to = a == b ? std::min(from + GridStep, int(DayEnd)) : SnapToGrid(std::max(a, b), true);
    return qMakePair(from, to);
}

AlarmDefenceTime_t AlarmDefenceTimeUtil::NormalForm(const AlarmDefenceTime_t& periods)
{
    AlarmDefenceTime_t valid;
    for (const auto& period : periods) {
        const int b = qBound(0, period.first, DayEnd);
        const int e = qBound(0, period.second, DayEnd);
        if (b < e)
            valid.append(qMakePair(b, e));
    }
    // Every period has begin < end, so the union's boundary count is even.
    return PairsOf(MergePeriods(valid));
}

QList<int> AlarmDefenceTimeUtil::MergePeriods(const AlarmDefenceTime_t& periods)
{
    // Net count per time: +1 where a period begins, -1 where one ends.
    QMap<int, int> net;
    for (const auto& period : periods) {
        net[period.first] += 1;
        net[period.second] -= 1;
    }

    // A key is a boundary where the covered count leaves or returns to 0. Where one period
    // ends and the next begins, the net value is 0 while the count stays above 0.
    QList<int> boundaries;
    int running = 0;
    for (auto it = net.cbegin(); it != net.cend(); ++it) {
        if (running == 0) {
            boundaries.append(it.key());
            running = it.value();
        } else {
            running += it.value();
            if (running == 0)
                boundaries.append(it.key());
        }
    }
    return boundaries;
}

QList<int> AlarmDefenceTimeUtil::CutPeriods(const AlarmDefenceTime_t& periods, int from, int to)
{
    QList<int> boundaries;
    for (const auto& period : periods) {
        const int b = period.first;
        const int e = period.second;
        if (b >= to || e <= from)
            boundaries << b << e;                 // untouched
        else if (b < from && e > to)
            boundaries << b << from << to << e;   // split in two
        else if (b < from)
            boundaries << b << from;              // tail cut off (from < e <= to)
        else if (e > to)
            boundaries << to << e;                // head cut off (from <= b < to)
        // else: from <= b and e <= to, the period is removed
    }
    return boundaries;
}

bool AlarmDefenceTimeUtil::HasTooManyPeriods(const QList<int>& boundaries)
{
    return boundaries.size() >= RefusedBoundaryCount;
}

bool AlarmDefenceTimeUtil::AcceptBoundaries(const QList<int>& boundaries, AlarmDefenceTime_t& periods)
{
    if (HasTooManyPeriods(boundaries) || boundaries.size() % 2 != 0)
        return false;

    periods = PairsOf(boundaries);
    return true;
}

int AlarmDefenceTimeUtil::RegisterMetaType()
{
    static const int id = qRegisterMetaType<AlarmDefenceTime_t>("AlarmDefenceTime_t");
    return id;
}

} // namespace AlarmConfigUI

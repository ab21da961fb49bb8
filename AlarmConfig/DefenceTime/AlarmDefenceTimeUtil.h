#pragma once

#include "AlarmScheme/AlarmDefenceTime.h"

#include <QList>
#include <QPair>

namespace AlarmConfigUI {

// Time arithmetic shared by the defence schedule editors. All times are seconds of the day;
// a period is (begin, end) with 0 <= begin < end <= DayEnd. Holds no state, touches no widget.
class AlarmDefenceTimeUtil
{
public:
    static constexpr int DayEnd = 86399;       // 23:59:59, the largest time in a schedule
    static constexpr int GridStep = 900;       // 15 minutes, the resolution of mouse drawing
    static constexpr int PeriodLimit = 6;      // periods per day
    // A boundary list this long or longer holds more than PeriodLimit periods.
    static constexpr int RefusedBoundaryCount = 2 * PeriodLimit + 1;

    // Day mask: bit i stands for day index i (0 = Sunday ... 6 = Saturday); higher bits name no day.
    static constexpr int DayCount = 7;
    static constexpr int AllDaysMask = (1 << DayCount) - 1;   // 127

    // True when day index 0..6 is set in the mask; false for any other index.
    static bool IsDayInMask(int iDays, int day);
    // The mask of one day index 0..6; 0 for any other index.
    static int DayMask(int day);

    // One day armed from 00:00:00 to 23:59:59: [(0, DayEnd)].
    static AlarmDefenceTime_t DefaultDayPeriods();

    // Moves secs down (or up) to the grid, capped at DayEnd. secs is not negative.
    static int SnapToGrid(int secs, bool up);
    // Time under pixel column x of a timeline width pixels wide, 0..DayEnd: the grid time
    // whose column x is (so the column of a grid line reads as that line's time), else the
    // earliest time drawn in column x. Either way SecondsToPos gives x back.
    static int PosToSeconds(int x, int width);
    // Pixel column of time secs on a timeline width pixels wide, 0..width.
    static int SecondsToPos(int secs, int width);

    // The range an edit from time a to time b covers: for a click (a equal to b) the grid cell
    // under the pointer, the one after the grid line it is on; for a drag the cells between the
    // grid lines at or around a and b, so that a drag from one hour line to another covers
    // exactly those hours. from < to always.
    static QPair<int, int> EditRange(int a, int b);

    // The editors' normal form of a day: times limited to 0..DayEnd, empty periods dropped,
    // overlapping and touching periods united, sorted. It may hold more than PeriodLimit periods.
    static AlarmDefenceTime_t NormalForm(const AlarmDefenceTime_t& periods);

    // Sorted boundaries (begin, end, begin, end, ...) of the union of periods given in any
    // order; touching and overlapping periods become one.
    static QList<int> MergePeriods(const AlarmDefenceTime_t& periods);
    // Boundaries of periods with the range from..to (from < to) removed, in the order of periods.
    static QList<int> CutPeriods(const AlarmDefenceTime_t& periods, int from, int to);

    // True when the boundary list holds more than PeriodLimit periods (RefusedBoundaryCount or
    // more entries); such an edit is refused with the "6 regions at most." tip.
    static bool HasTooManyPeriods(const QList<int>& boundaries);
    // Turns a boundary list into the day's periods (b1, b2), (b3, b4), ... Refuses a list with
    // too many periods or an odd count: returns false and leaves periods unchanged.
    static bool AcceptBoundaries(const QList<int>& boundaries, AlarmDefenceTime_t& periods);

    // Registers AlarmDefenceTime_t with the meta-type system under its own name, so that it can
    // travel through queued connections. Safe to call any number of times; returns the type id.
    static int RegisterMetaType();
};

} // namespace AlarmConfigUI

#pragma once

#include <QList>
#include <QMetaType>
#include <QPair>

// One day of a weekly defence (arming) schedule: periods (begin, end) in seconds since
// 00:00:00, 0 <= begin < end <= 86399. A week is AlarmDefenceTime_t[7], index 0 = Sunday.
typedef QList<QPair<int, int>> AlarmDefenceTime_t;

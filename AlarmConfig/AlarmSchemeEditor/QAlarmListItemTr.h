#pragma once

#include <QCoreApplication>

namespace AlarmConfigUI {

// The texts of an event-type row, translated in the context "QAlarmListItem".
struct QAlarmListItemTr
{
    Q_DECLARE_TR_FUNCTIONS(QAlarmListItem)
};

} // namespace AlarmConfigUI

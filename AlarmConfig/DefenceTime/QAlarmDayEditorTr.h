#pragma once

#include <QCoreApplication>

namespace AlarmConfigUI {

// The texts of the day timeline are translated in the context "QAlarmDayEditor", the bare class name,
// not in the namespaced one its own tr() would give.
struct QAlarmDayEditorTr
{
    Q_DECLARE_TR_FUNCTIONS(QAlarmDayEditor)
};

} // namespace AlarmConfigUI

#pragma once

#include <QCoreApplication>

namespace AlarmConfigUI {

// The texts of the period detail dialog are translated in the context "QAlarmDayDetailEditor", the bare class name,
// not in the namespaced one its own tr() would give.
struct QAlarmDayDetailEditorTr
{
    Q_DECLARE_TR_FUNCTIONS(QAlarmDayDetailEditor)
};

} // namespace AlarmConfigUI

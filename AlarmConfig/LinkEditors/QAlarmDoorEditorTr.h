#pragma once

#include <QCoreApplication>

namespace AlarmConfigUI {

// The texts of the door linkage page are translated in the context "QAlarmDoorEditor", the bare
// class name, not in the namespaced one its own tr() would give.
struct QAlarmDoorEditorTr
{
    Q_DECLARE_TR_FUNCTIONS(QAlarmDoorEditor)
};

} // namespace AlarmConfigUI

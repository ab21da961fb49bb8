#pragma once

#include <QCoreApplication>

namespace AlarmConfigUI {

// The texts of the conflict list are translated in the context "QAlarmSchemeConflictDialog",
// the bare class name, not in the namespaced one its own tr() would give.
struct QAlarmSchemeConflictDialogTr
{
    Q_DECLARE_TR_FUNCTIONS(QAlarmSchemeConflictDialog)
};

} // namespace AlarmConfigUI

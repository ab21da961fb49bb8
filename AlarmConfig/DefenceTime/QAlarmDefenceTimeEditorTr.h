#pragma once

#include <QCoreApplication>

namespace AlarmConfigUI {

// The texts of the week plan editor are translated in the context "QAlarmDefenceTimeEditor", the bare class name,
// not in the namespaced one its own tr() would give.
struct QAlarmDefenceTimeEditorTr
{
    Q_DECLARE_TR_FUNCTIONS(QAlarmDefenceTimeEditor)
};

} // namespace AlarmConfigUI

#pragma once

#include <QCoreApplication>

namespace AlarmConfigUI {

// The texts of the copy-to dialog are translated in the context "QAlarmCopyToPopup", the bare
// class name, not in the namespaced one its own tr() would give.
struct QAlarmCopyToPopupTr
{
    Q_DECLARE_TR_FUNCTIONS(QAlarmCopyToPopup)
};

} // namespace AlarmConfigUI

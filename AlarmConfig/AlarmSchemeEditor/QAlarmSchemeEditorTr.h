#pragma once

#include <QCoreApplication>

namespace AlarmConfigUI {

// The texts of the scheme editor's form, translated in the context "QAlarmSchemeEditor".
struct QAlarmSchemeEditorTr
{
    Q_DECLARE_TR_FUNCTIONS(QAlarmSchemeEditor)
};

} // namespace AlarmConfigUI

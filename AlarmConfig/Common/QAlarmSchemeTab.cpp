/*
 * Passes the parent to QWidget; loading and writing stay with subclasses.
 */
#include "AlarmConfig/Common/QAlarmSchemeTab.h"

namespace AlarmConfigUI {

QAlarmSchemeTab::QAlarmSchemeTab(QWidget* parent)
    : QWidget(parent)
{
}

QAlarmSchemeTab::~QAlarmSchemeTab() = default;

} // namespace AlarmConfigUI

/*
 * A QComboBox as it is; only the parent is passed on.
 */
#include "KvGUI/KvComboBox.h"

namespace KvGUI {

KvComboBox::KvComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

} // namespace KvGUI

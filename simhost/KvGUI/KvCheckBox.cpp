/*
 * A QCheckBox as it is; only the parent is passed on.
 */
#include "KvGUI/KvCheckBox.h"

namespace KvGUI {

KvCheckBox::KvCheckBox(QWidget* parent)
    : QCheckBox(parent)
{
}

} // namespace KvGUI

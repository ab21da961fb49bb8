/*
 * Passes the parent on to QPushButton and changes none of its defaults.
 */
#include "KvGUI/KvPushButton.h"

namespace KvGUI {

KvPushButton::KvPushButton(QWidget* parent)
    : QPushButton(parent)
{
}

} // namespace KvGUI

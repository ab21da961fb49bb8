/*
 * A QMenu as it is; only the parent is passed on.
 */
#include "KvGUI/KvMenu.h"

namespace KvGUI {

KvMenu::KvMenu(QWidget* parent)
    : QMenu(parent)
{
}

} // namespace KvGUI

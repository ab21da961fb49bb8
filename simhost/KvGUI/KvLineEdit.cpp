/*
 * A QLineEdit as it is; only the parent is passed on.
 */
#include "KvGUI/KvLineEdit.h"

namespace KvGUI {

KvLineEdit::KvLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

} // namespace KvGUI

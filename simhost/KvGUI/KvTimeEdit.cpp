/*
 * Passes the parent on to QTimeEdit and changes none of its defaults.
 */
#include "KvGUI/KvTimeEdit.h"

namespace KvGUI {

KvTimeEdit::KvTimeEdit(QWidget* parent)
    : QTimeEdit(parent)
{
}

} // namespace KvGUI

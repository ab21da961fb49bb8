/*
 * Constructs a QPushButton subclass, handing the parent widget to Qt.
 */
#include "UICommonMdl/KvImpPushButton.h"

namespace UICommonMdl {

KvImpPushButton::KvImpPushButton(QWidget* parent)
    : QPushButton(parent)
{
}

} // namespace UICommonMdl

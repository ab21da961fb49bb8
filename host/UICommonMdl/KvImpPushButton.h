#pragma once

#include <QPushButton>

namespace UICommonMdl {

// The client's emphasised push button (the main action of a form, such as Save).
class KvImpPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit KvImpPushButton(QWidget* parent = nullptr);
};

} // namespace UICommonMdl

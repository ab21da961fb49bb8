#pragma once

#include <QPushButton>

namespace KvGUI {

// The host kit's push button: a QPushButton in the client's look.
class KvPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit KvPushButton(QWidget* parent = nullptr);
};

} // namespace KvGUI

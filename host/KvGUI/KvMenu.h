#pragma once

#include <QMenu>

namespace KvGUI {

// The host kit's menu: a QMenu in the client's look.
class KvMenu : public QMenu
{
    Q_OBJECT

public:
    explicit KvMenu(QWidget* parent = nullptr);
};

} // namespace KvGUI

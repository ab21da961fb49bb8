#pragma once

#include <QLineEdit>

namespace KvGUI {

// The host kit's line edit: a QLineEdit in the client's look.
class KvLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit KvLineEdit(QWidget* parent = nullptr);
};

} // namespace KvGUI

#pragma once

#include <QTimeEdit>

namespace KvGUI {

// The host kit's time edit: a QTimeEdit in the client's look.
class KvTimeEdit : public QTimeEdit
{
    Q_OBJECT

public:
    explicit KvTimeEdit(QWidget* parent = nullptr);
};

} // namespace KvGUI

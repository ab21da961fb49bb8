#pragma once

#include <QComboBox>

namespace KvGUI {

// The host kit's combo box: a QComboBox in the client's look.
class KvComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit KvComboBox(QWidget* parent = nullptr);
};

} // namespace KvGUI

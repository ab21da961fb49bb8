#pragma once

#include <QCheckBox>

namespace KvGUI {

// The host kit's check box: a QCheckBox in the client's look.
class KvCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit KvCheckBox(QWidget* parent = nullptr);
};

} // namespace KvGUI

#pragma once

#include <QTreeView>

namespace KvGUI {

// The kit's base of item views: a QTreeView in the client's look.
class KvBaseView : public QTreeView
{
    Q_OBJECT

public:
    explicit KvBaseView(QWidget* parent = nullptr);
};

} // namespace KvGUI

#pragma once

#include <QTreeView>

namespace KvGUI {

// The kit's base of item views: a QTreeView in the client's look (colours of the skin chosen by
// GetSkinVersion() at construction, alternating rows, whole rows selected, no animation).
class KvBaseView : public QTreeView
{
    Q_OBJECT

public:
    explicit KvBaseView(QWidget* parent = nullptr);
};

} // namespace KvGUI

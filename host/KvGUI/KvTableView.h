#pragma once

#include "KvGUI/KvBaseView.h"

namespace KvGUI {

// The kit's table: a flat list of rows with a header, built on the tree view.
class KvTableView : public KvBaseView
{
    Q_OBJECT

public:
    explicit KvTableView(QWidget* parent = nullptr);
};

} // namespace KvGUI

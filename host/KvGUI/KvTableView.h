#pragma once

#include "KvGUI/KvBaseView.h"

namespace KvGUI {

// The kit's table: a flat list of rows with a visible header, built on the tree view: no root
// decoration or indentation, uniform row heights, items that do not expand, alternating rows,
// selection by rows.
class KvTableView : public KvBaseView
{
    Q_OBJECT

public:
    explicit KvTableView(QWidget* parent = nullptr);
};

} // namespace KvGUI

#pragma once

#include <QTableView>

// The host's table view in the client's look: no vertical header, no grid lines, rows and
// header of the skin's height and colours, and an item delegate that paints no focus frame.
// Selection, editing and columns are left to the owner.
class QStyleTableView : public QTableView
{
    Q_OBJECT

public:
    explicit QStyleTableView(QWidget* parent = nullptr);
    ~QStyleTableView() override;
};

/*
 * Makes a tree view look like a flat table, with no indentation or expanding and with whole rows
 * selected.
 */
#include "KvGUI/KvTableView.h"

#include <QHeaderView>

namespace KvGUI {

KvTableView::KvTableView(QWidget* parent)
    : KvBaseView(parent)
{
    setRootIsDecorated(false);
    setIndentation(0);
    // Rows must all be equally tall, as the view then measures just one.
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setHeaderHidden(false);
    setAlternatingRowColors(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    header()->setDefaultAlignment(Qt::AlignCenter);
}

} // namespace KvGUI

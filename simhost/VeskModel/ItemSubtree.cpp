#include "simhost/VeskModel/ItemSubtree.h"

#include <QStandardItem>
#include <QtAlgorithms>

#include <vector>

namespace VeskModel {

void ItemSubtree::ForEach(QStandardItem* root, const std::function<void(QStandardItem*)>& visit)
{
    std::vector<QStandardItem*> pending{root};
    while (!pending.empty()) {
        QStandardItem* item = pending.back();
        pending.pop_back();
        if (!item)
            continue;
        visit(item);
        // Pushed last row first, so that the first row comes off first.
        for (int row = item->rowCount() - 1; row >= 0; --row) {
            for (int column = item->columnCount() - 1; column >= 0; --column)
                pending.push_back(item->child(row, column));
        }
    }
}

void ItemSubtree::Delete(QStandardItem* root)
{
    Q_ASSERT(root && !root->model() && !root->parent());
    // The items from the root down to the one whose last row goes next.
    std::vector<QStandardItem*> path{root};
    while (!path.empty()) {
        QStandardItem* item = path.back();
        const int lastRow = item->rowCount() - 1;
        if (lastRow < 0) {
            path.pop_back();
            continue;
        }
        QStandardItem* deeper = nullptr;
        for (int column = 0; column < item->columnCount() && !deeper; ++column) {
            QStandardItem* child = item->child(lastRow, column);
            if (child && child->hasChildren())
                deeper = child;
        }
        if (deeper)
            path.push_back(deeper);
        else
            qDeleteAll(item->takeRow(lastRow));  // items without children: taking them is cheap
    }
    delete root;
}

} // namespace VeskModel

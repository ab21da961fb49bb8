#pragma once

#include <functional>

class QStandardItem;

namespace VeskModel {

// Walks over an item and everything below it without recursion, so that a tree as deep as a
// site's groups are chained (any depth) neither overflows the stack nor costs more than its
// nodes.
class ItemSubtree
{
public:
    // `root` and every item below it, parents before their children, in row order.
    static void ForEach(QStandardItem* root, const std::function<void(QStandardItem*)>& visit);
    // Deletes `root`, which is in no model and has no parent, with everything below it. A
    // QStandardItem deletes its children recursively and walks each child's subtree first,
    // which takes the square of the depth; here each item is deleted once it has no children.
    static void Delete(QStandardItem* root);
};

} // namespace VeskModel

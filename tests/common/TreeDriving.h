#pragma once

// Reading and driving the host's device tree in a view, as the operator sees and uses it: nodes
// found by type and id, the shown tree written as a string, ticks given with the mouse; and a
// node's mark as the stand-in's tree keeps it.

#include "simhost/VeskComponent/GroupTreeFilterModel.h"
#include "VeskComponent/GroupTreeCtrl.h"
#include "VeskModel/GroupTreeModel.h"

#include <QAbstractItemView>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTest>

namespace TestSupport {

// The first node below `model`'s top with that type and id (GroupTreeModel's NodeType_e);
// invalid where the model shows none.
inline QModelIndex FindNode(const QAbstractItemModel* model, int nodeType, qint64 id)
{
    const QModelIndexList found = model->match(model->index(0, 0), VeskModel::GroupTreeModel::RoleNodeId, id, -1,
                                               Qt::MatchExactly | Qt::MatchRecursive);
    for (const QModelIndex& index : found) {
        if (index.data(VeskModel::GroupTreeModel::RoleNodeType).toInt() == nodeType)
            return index;
    }
    return QModelIndex();
}

// A node as a letter for its type (group, device, channel, e-map; '?' for any other) and its
// id: "g1", "d101", "c5", "e2".
inline QString NodeKey(const QModelIndex& index)
{
    static const char letters[] = "?gdce";
    const int type = index.data(VeskModel::GroupTreeModel::RoleNodeType).toInt();
    return QLatin1Char(type >= 1 && type <= 4 ? letters[type] : '?')
        + QString::number(index.data(VeskModel::GroupTreeModel::RoleNodeId).toLongLong());
}

// The tree below `parent` as keys, children in brackets: works on a model and on a view's
// filter alike, so it shows what a view shows.
inline QString DescribeTree(const QAbstractItemModel* model, const QModelIndex& parent = QModelIndex())
{
    QStringList parts;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        QString part = NodeKey(index);
        if (model->rowCount(index) > 0)
            part += QLatin1Char('(') + DescribeTree(model, index) + QLatin1Char(')');
        parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

// Where `view` paints the check box of the row at `index` (an index of the view's own model).
inline QPoint CheckBoxCentre(const QAbstractItemView* view, const QModelIndex& index)
{
    // The delegate's style option says where the box is painted; only a subclass may ask it.
    struct OptionDelegate : QStyledItemDelegate
    {
        using QStyledItemDelegate::initStyleOption;
    };
    OptionDelegate delegate;
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualRect(index);
    delegate.initStyleOption(&option, index);
    return view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view).center();
}

// Ticks or unticks the row at `index` with the mouse on its check box, as the operator does.
inline void ClickCheckBox(QAbstractItemView* view, const QModelIndex& index)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, CheckBoxCentre(view, index));
}

// The node's mark in this tree (checked, unchecked or partly), whether the tree shows it or
// not: the stand-in's own record, which the plug-in reaches only through the tree's getters.
inline Qt::CheckState MarkOf(const VeskComponent::GroupTreeCtrl& tree, const QStandardItem* item)
{
    return tree.findChild<VeskComponent::GroupTreeFilterModel*>()->CheckState(item);
}

} // namespace TestSupport

#include "AlarmConfig/Common/HostWidgetAccess.h"

#include "KvGUI/KvCustomDialog.h"
#include "VeskComponent/GroupTreeCtrl.h"

#include <QAbstractProxyModel>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QStandardItem>
#include <QLineEdit>
#include <QTreeView>
#include <QVector>

namespace AlarmConfigUI {

namespace HostWidgetAccess {

namespace {

// The node's index in the view's model, which is the tree model or a chain of proxies over
// it; invalid when the view does not show the node or shows another model.
QModelIndex ViewIndexOf(const QAbstractItemView& view, const QStandardItem& item)
{
    QVector<const QAbstractProxyModel*> proxies;
    const QAbstractItemModel* model = view.model();
    while (model && model != item.model()) {
        const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model);
        if (!proxy)
            return QModelIndex();
        proxies.prepend(proxy);
        model = proxy->sourceModel();
    }
    if (!model)
        return QModelIndex();
    QModelIndex index = item.index();
    for (const QAbstractProxyModel* proxy : qAsConst(proxies))
        index = proxy->mapFromSource(index);
    return index;
}

} // namespace

bool SelectItem(VeskComponent::GroupTreeCtrl& tree, QStandardItem* item)
{
    auto* view = tree.findChild<QTreeView*>();
    if (!item || !view || !view->selectionModel())
        return false;
    // Asking the tree what it shows also brings its view up to date with its filters.
    if (!tree.GetVisibleItem(item).contains(item))
        return false;
    const QModelIndex index = ViewIndexOf(*view, *item);
    if (!index.isValid())
        return false;
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        view->expand(parent);
    // Selected the way the view selects a clicked row; the click signal stays the operator's.
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    view->scrollTo(index);
    return true;
}

bool ClearSearch(VeskComponent::GroupTreeCtrl& tree)
{
    // The search box is the tree's one line edit.
    auto* search = tree.findChild<QLineEdit*>();
    if (!search || search->text().isEmpty())
        return false;
    search->clear();
    return true;
}

bool IsChecked(const VeskComponent::GroupTreeCtrl& tree, QStandardItem* item)
{
    return item && tree.GetCheckedItem(item).contains(item);
}

void ShowChannels(VeskComponent::GroupTreeCtrl& tree, std::initializer_list<int> kinds,
                  const QSet<qint64>& hiddenIds)
{
    // Hidden ids add up over calls; clearing the channel filter is what lets one show again.
    tree.ClearChannel();
    for (int kind : kinds)
        tree.AddChannelWhiteList(kind);
    tree.HideNodeChannel(hiddenIds);
}

QPushButton* DialogButton(const KvGUI::KvCustomDialog& dialog, int button)
{
    // The kit names its standard buttons.
    switch (button) {
    case KvGUI::KvCustomDialog::ButtonOk:
        return dialog.findChild<QPushButton*>(QStringLiteral("btnOk"));
    case KvGUI::KvCustomDialog::ButtonCancel:
        return dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"));
    default:
        return nullptr;
    }
}

} // namespace HostWidgetAccess

} // namespace AlarmConfigUI

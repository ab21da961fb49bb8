#include "simhost/VeskComponent/GroupTreeFilterModel.h"

#include "VeskLogic/IDeviceManager.h"
#include "VeskModel/GroupTreeModel.h"

#include <QBrush>
#include <QColor>
#include <QStandardItem>

#include <functional>

namespace VeskComponent {

namespace {

using VeskModel::GroupTreeModel;

constexpr int kMaxMatches = 50;
constexpr int kAlarmOutputKind = 4;
constexpr int kLastKnownKind = 8;

int NodeTypeOf(const QStandardItem* item)
{
    return item->data(GroupTreeModel::RoleNodeType).toInt();
}

QSet<int> DefaultChannelWhiteList()
{
    QSet<int> kinds;
    for (int kind = 0; kind <= kLastKnownKind; ++kind) {
        if (kind != kAlarmOutputKind)
            kinds.insert(kind);
    }
    return kinds;
}

} // namespace

GroupTreeFilterModel::GroupTreeFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent), m_setChannelWhite(DefaultChannelWhiteList())
{
    // Filtering follows MarkStale and Refresh, not every change of data.
    setDynamicSortFilter(false);
}

GroupTreeFilterModel::~GroupTreeFilterModel() = default;

void GroupTreeFilterModel::SetTreeModel(GroupTreeModel* model)
{
    if (m_pModel)
        disconnect(m_pModel, nullptr, this, nullptr);
    ForgetAll();
    m_pModel = model;
    if (model) {
        // Connected before the proxy's own connections, so that the shown set is stale by
        // the time the proxy filters inserted rows, and removed items are forgotten first.
        connect(model, &QAbstractItemModel::rowsInserted, this, &GroupTreeFilterModel::MarkStale);
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &GroupTreeFilterModel::ForgetRows);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &GroupTreeFilterModel::MarkStale);
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this,
                &GroupTreeFilterModel::ForgetAll);
        connect(model, &QAbstractItemModel::modelReset, this, &GroupTreeFilterModel::MarkStale);
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) {
                    if (roles.isEmpty() || roles.contains(Qt::DisplayRole)
                        || roles.contains(GroupTreeModel::RoleDeviceType))
                        MarkStale();
                });
        connect(model, &QObject::destroyed, this, &GroupTreeFilterModel::ForgetAll);
    }
    m_bShownStale = true;
    setSourceModel(model);
    MarkStale();
}

GroupTreeModel* GroupTreeFilterModel::TreeModel() const
{
    return m_pModel;
}

void GroupTreeFilterModel::SetDeviceManager(VeskLogic::IDeviceManager* deviceManager)
{
    m_pDeviceManager = deviceManager;
}

void GroupTreeFilterModel::SetDragEnabled(bool enabled)
{
    m_bDragEnabled = enabled;
}

void GroupTreeFilterModel::SetCheckable(bool checkable)
{
    if (m_bCheckable == checkable)
        return;
    m_bCheckable = checkable;
    MarkStale();
    emit SignalMarksChanged();
}

void GroupTreeFilterModel::SetHideEmap(bool hide)
{
    m_bHideEmap = hide;
    MarkStale();
}

void GroupTreeFilterModel::SetHideAllChannels(bool hide)
{
    m_bHideAllChannels = hide;
    MarkStale();
}

void GroupTreeFilterModel::HideChannels(const QSet<qint64>& channelIds)
{
    m_setHiddenChannels.unite(channelIds);
    MarkStale();
}

void GroupTreeFilterModel::SetHiddenChannels(const QSet<qint64>& channelIds)
{
    m_setHiddenChannels = channelIds;
    MarkStale();
}

void GroupTreeFilterModel::HideDevices(const QSet<qint64>& deviceIds)
{
    m_setHiddenDevices.unite(deviceIds);
    MarkStale();
}

void GroupTreeFilterModel::AddDeviceBlackList(int deviceType)
{
    m_setDeviceBlack.insert(deviceType);
    MarkStale();
}

void GroupTreeFilterModel::AddDeviceWhiteList(int deviceType)
{
    m_setDeviceWhite.insert(deviceType);
    MarkStale();
}

void GroupTreeFilterModel::AddChannelBlackList(int channelKind)
{
    m_setChannelBlack.insert(channelKind);
    MarkStale();
}

void GroupTreeFilterModel::AddChannelWhiteList(int channelKind)
{
    m_setChannelWhite.insert(channelKind);
    MarkStale();
}

void GroupTreeFilterModel::DelChannelWhiteList(int channelKind)
{
    m_setChannelWhite.remove(channelKind);
    MarkStale();
}

void GroupTreeFilterModel::ClearChannelLists()
{
    m_setChannelWhite.clear();
    m_setChannelBlack.clear();
    MarkStale();
}

void GroupTreeFilterModel::SetSearchText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == m_strSearch)
        return;
    m_strSearch = trimmed;
    MarkStale();
}

void GroupTreeFilterModel::Refresh()
{
    if (!m_bFilterStale && !m_bShownStale)
        return;
    EnsureShown();
    m_bFilterStale = false;
    emit SignalAboutToFilter();
    invalidateFilter();
    emit SignalFiltered();
}

bool GroupTreeFilterModel::IsShown(const QStandardItem* item) const
{
    EnsureShown();
    return item && m_setShown.contains(item);
}

QList<QStandardItem*> GroupTreeFilterModel::SearchMatches() const
{
    EnsureShown();
    return m_listMatches;
}

Qt::CheckState GroupTreeFilterModel::CheckState(const QStandardItem* item) const
{
    EnsureShown();
    return m_hashMarks.value(item, Qt::Unchecked);
}

void GroupTreeFilterModel::CheckSubtree(QStandardItem* item, bool checked)
{
    if (!item)
        return;
    EnsureShown();
    MarkSubtree(item, checked ? Qt::Checked : Qt::Unchecked);
    FollowUp(item);
    NotifyPath(item);
    emit SignalMarksChanged();
}

void GroupTreeFilterModel::SetOwnState(QStandardItem* item, bool checked)
{
    if (!item)
        return;
    EnsureShown();
    SetMark(item, checked ? Qt::Checked : Qt::Unchecked);
    FollowShownChildren(item);
    FollowUp(item);
    NotifyPath(item);
    emit SignalMarksChanged();
}

QList<QStandardItem*> GroupTreeFilterModel::ShownItems(QStandardItem* root) const
{
    EnsureShown();
    QList<QStandardItem*> items;
    if (!m_pModel)
        return items;
    // A node that does not show hides everything below it, so its subtree is skipped.
    std::function<void(QStandardItem*)> walk = [&](QStandardItem* item) {
        if (!m_setShown.contains(item))
            return;
        items.append(item);
        for (int row = 0; row < item->rowCount(); ++row)
            walk(item->child(row));
    };
    if (root) {
        walk(root);
    } else {
        QStandardItem* top = m_pModel->invisibleRootItem();
        for (int row = 0; row < top->rowCount(); ++row)
            walk(top->child(row));
    }
    return items;
}

QList<QStandardItem*> GroupTreeFilterModel::ItemsInState(QStandardItem* root,
                                                         Qt::CheckState state) const
{
    EnsureShown();
    QList<QStandardItem*> items;
    if (!m_pModel)
        return items;
    std::function<void(QStandardItem*)> walk = [&](QStandardItem* item) {
        if (m_hashMarks.value(item, Qt::Unchecked) == state)
            items.append(item);
        for (int row = 0; row < item->rowCount(); ++row)
            walk(item->child(row));
    };
    if (root) {
        walk(root);
    } else {
        QStandardItem* top = m_pModel->invisibleRootItem();
        for (int row = 0; row < top->rowCount(); ++row)
            walk(top->child(row));
    }
    return items;
}

QStandardItem* GroupTreeFilterModel::ItemFromSource(const QModelIndex& sourceIndex) const
{
    if (!m_pModel || !sourceIndex.isValid() || sourceIndex.model() != m_pModel)
        return nullptr;
    return m_pModel->itemFromIndex(sourceIndex);
}

QVariant GroupTreeFilterModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    switch (role) {
    case Qt::CheckStateRole:
        if (!m_bCheckable)
            return QVariant();
        return int(CheckState(ItemFromSource(SourceIndexOf(index))));
    case Qt::ToolTipRole:
        return QSortFilterProxyModel::data(index, Qt::DisplayRole);
    case Qt::ForegroundRole: {
        if (!m_pDeviceManager)
            break;
        const QStandardItem* item = ItemFromSource(SourceIndexOf(index));
        if (!item)
            break;
        const QStandardItem* device = nullptr;
        if (NodeTypeOf(item) == GroupTreeModel::NodeDevice)
            device = item;
        else if (NodeTypeOf(item) == GroupTreeModel::NodeChannel)
            device = item->parent();
        if (device
            && !m_pDeviceManager->IsDeviceAvailable(
                device->data(GroupTreeModel::RoleNodeId).toLongLong()))
            return QBrush(QColor(Qt::gray));
        break;
    }
    default:
        break;
    }
    return QSortFilterProxyModel::data(index, role);
}

bool GroupTreeFilterModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole)
        return false;
    QStandardItem* item = ItemFromSource(SourceIndexOf(index));
    if (!m_bCheckable || !item)
        return false;
    // Only the view sets marks this way: the operator's tick.
    const bool checked = value.toInt() == Qt::Checked;
    CheckSubtree(item, checked);
    emit SignalOperatorChecked(item, checked);
    return true;
}

Qt::ItemFlags GroupTreeFilterModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QSortFilterProxyModel::flags(index);
    if (!index.isValid())
        return result;
    if (!m_bDragEnabled)
        result &= ~Qt::ItemIsDragEnabled;
    if (m_bCheckable)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

Qt::DropActions GroupTreeFilterModel::supportedDragActions() const
{
    return Qt::CopyAction;
}

bool GroupTreeFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!m_pModel)
        return false;
    QStandardItem* parentItem =
        sourceParent.isValid() ? m_pModel->itemFromIndex(sourceParent) : m_pModel->invisibleRootItem();
    const QStandardItem* item = parentItem ? parentItem->child(sourceRow) : nullptr;
    EnsureShown();
    return item && m_setShown.contains(item);
}

void GroupTreeFilterModel::MarkStale()
{
    m_bShownStale = true;
    m_bFilterStale = true;
    if (m_bRefreshPosted)
        return;
    m_bRefreshPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_bRefreshPosted = false;
            Refresh();
        },
        Qt::QueuedConnection);
}

void GroupTreeFilterModel::EnsureShown() const
{
    if (!m_bShownStale)
        return;
    m_bShownStale = false;
    m_setShown.clear();
    m_listMatches.clear();
    if (!m_pModel)
        return;
    QStandardItem* top = m_pModel->invisibleRootItem();
    for (int row = 0; row < top->rowCount(); ++row)
        WorkOutNode(top->child(row), false);
}

// Whether the node shows; on the way marks of nodes that show nodes below them follow those.
bool GroupTreeFilterModel::WorkOutNode(QStandardItem* item, bool aboveMatches) const
{
    const int nodeType = NodeTypeOf(item);
    if (!PassesLists(item, nodeType))
        return false;
    bool matches = aboveMatches || m_strSearch.isEmpty();
    if (!matches && item->text().contains(m_strSearch, Qt::CaseInsensitive)) {
        matches = true;
        if (m_listMatches.size() < kMaxMatches)
            m_listMatches.append(item);
    }
    bool anyChildShown = false;
    for (int row = 0; row < item->rowCount(); ++row) {
        if (WorkOutNode(item->child(row), matches))
            anyChildShown = true;
    }
    const bool shown = nodeType == GroupTreeModel::NodeGroup ? anyChildShown
                                                             : (matches || anyChildShown);
    if (shown)
        m_setShown.insert(item);
    if (m_bCheckable && anyChildShown)
        FollowShownChildren(item);
    return shown;
}

bool GroupTreeFilterModel::PassesLists(const QStandardItem* item, int nodeType) const
{
    switch (nodeType) {
    case GroupTreeModel::NodeDevice: {
        // Item data is looked up only when a list can refuse the node: this runs per node.
        if (!m_setHiddenDevices.isEmpty()
            && m_setHiddenDevices.contains(item->data(GroupTreeModel::RoleNodeId).toLongLong()))
            return false;
        if (m_setDeviceBlack.isEmpty() && m_setDeviceWhite.isEmpty())
            return true;
        const int deviceType = item->data(GroupTreeModel::RoleDeviceType).toInt();
        return !m_setDeviceBlack.contains(deviceType)
            && (m_setDeviceWhite.isEmpty() || m_setDeviceWhite.contains(deviceType));
    }
    case GroupTreeModel::NodeChannel: {
        if (m_bHideAllChannels)
            return false;
        const int kind = item->data(GroupTreeModel::RoleChannelKind).toInt();
        return m_setChannelWhite.contains(kind) && !m_setChannelBlack.contains(kind)
            && (m_setHiddenChannels.isEmpty()
                || !m_setHiddenChannels.contains(item->data(GroupTreeModel::RoleNodeId).toLongLong()));
    }
    case GroupTreeModel::NodeEmap:
        return !m_bHideEmap;
    default:
        return true;
    }
}

void GroupTreeFilterModel::SetMark(const QStandardItem* item, Qt::CheckState state) const
{
    if (state == Qt::Unchecked)
        m_hashMarks.remove(item);
    else
        m_hashMarks.insert(item, state);
}

void GroupTreeFilterModel::FollowShownChildren(const QStandardItem* item) const
{
    int checked = 0;
    int unchecked = 0;
    for (int row = 0; row < item->rowCount(); ++row) {
        const QStandardItem* child = item->child(row);
        if (!m_setShown.contains(child))
            continue;
        switch (m_hashMarks.value(child, Qt::Unchecked)) {
        case Qt::Checked:
            ++checked;
            break;
        case Qt::Unchecked:
            ++unchecked;
            break;
        default:
            SetMark(item, Qt::PartiallyChecked);
            return;
        }
        if (checked && unchecked) {
            SetMark(item, Qt::PartiallyChecked);
            return;
        }
    }
    if (checked)
        SetMark(item, Qt::Checked);
    else if (unchecked)
        SetMark(item, Qt::Unchecked);
    // No shown child: the node keeps its own mark.
}

void GroupTreeFilterModel::FollowUp(QStandardItem* item)
{
    for (QStandardItem* parent = item->parent(); parent; parent = parent->parent())
        FollowShownChildren(parent);
}

void GroupTreeFilterModel::MarkSubtree(QStandardItem* item, Qt::CheckState state)
{
    SetMark(item, state);
    for (int row = 0; row < item->rowCount(); ++row) {
        QStandardItem* child = item->child(row);
        if (m_setShown.contains(child))
            MarkSubtree(child, state);
    }
}

void GroupTreeFilterModel::NotifyPath(QStandardItem* item)
{
    // The node and those above it; views repaint the rest on SignalMarksChanged.
    for (QStandardItem* node = item; node; node = node->parent()) {
        const QModelIndex index = mapFromSource(node->index());
        if (index.isValid())
            emit dataChanged(index, index, {Qt::CheckStateRole});
    }
}

void GroupTreeFilterModel::ForgetRows(const QModelIndex& sourceParent, int first, int last)
{
    if (!m_pModel)
        return;
    QStandardItem* parentItem =
        sourceParent.isValid() ? m_pModel->itemFromIndex(sourceParent) : m_pModel->invisibleRootItem();
    if (!parentItem)
        return;
    std::function<void(QStandardItem*)> forget = [&](QStandardItem* item) {
        m_hashMarks.remove(item);
        m_setShown.remove(item);
        m_listMatches.removeAll(item);
        for (int row = 0; row < item->rowCount(); ++row)
            forget(item->child(row));
    };
    for (int row = first; row <= last; ++row) {
        if (QStandardItem* item = parentItem->child(row))
            forget(item);
    }
}

void GroupTreeFilterModel::ForgetAll()
{
    m_hashMarks.clear();
    m_setShown.clear();
    m_listMatches.clear();
    m_bShownStale = true;
}

QModelIndex GroupTreeFilterModel::SourceIndexOf(const QModelIndex& proxyIndex) const
{
    return mapToSource(proxyIndex);
}

} // namespace VeskComponent

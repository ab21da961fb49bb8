/*
 * Builds a tree of groups, devices, channels and e-maps from a device manager and offers its nodes
 * for lookup and dragging. Reload puts a whole new tree together outside the model and swaps it in
 * with one reset, while ReloadDevice and RemoveDevice change a single device's branch. CreateNode
 * enters each node in an index by type and id, which serves GetItem and the search for a parent
 * group. The index holds plain pointers, so nodes must be taken out of it before they are deleted.
 * With automatic updates on, a relay's signals drive the two single-device methods.
 */
#include "VeskModel/GroupTreeModel.h"

#include "simhost/Site/SiteModel.h"
#include "VeskLogic/ChannelInfo.h"
#include "VeskLogic/DeviceInfo.h"
#include "VeskLogic/EmapInfo.h"
#include "VeskLogic/IDeviceManager.h"
#include "simhost/VeskLogic/SiteDeviceManager.h"
#include "simhost/VeskModel/DeviceUpdateRelay.h"
#include "simhost/VeskModel/GroupTreeItem.h"
#include "simhost/VeskModel/ItemSubtree.h"

#include <QDataStream>
#include <QMimeData>

#include <vector>

namespace VeskModel {

namespace {

constexpr int kDoorKind = 6;
constexpr int kSmartLockKind = 7;
// Shared by CreateMimeData and ParserMimeData: both ends must use the same version, whatever
// default the Qt library in use would pick.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_0;

// Serves only the constructor without an explicit set. The other one takes its set as given and
// does not consult the mode for it, so ModeDevice with an empty set keeps doors and smart locks.
QSet<int> ExcludedKindsOfMode(int mode)
{
    if (mode == GroupTreeModel::ModeDevice)
        return {kDoorKind, kSmartLockKind};
    return {};
}

} // namespace

class GroupTreeModelPrivate
{
public:
    GroupTreeModelPrivate(GroupTreeModel* model, VeskLogic::IDeviceManager* deviceManager, int mode,
                          const QSet<int>& excludedChannelKinds)
        : q(model), m_pDeviceManager(deviceManager), m_iMode(mode),
          m_setExcludedKinds(excludedChannelKinds)
    {
    }

    void CollectTopItems(QList<QStandardItem*>& topItems);
    void DeleteAllRows();
    QStandardItem* CreateDeviceItem(qint64 deviceId);
    void AppendChannelItems(QStandardItem* deviceItem, qint64 deviceId, int deviceType);
    QStandardItem* CreateNode(int nodeType, qint64 id, const QString& text);
    void Forget(QStandardItem* item);
    void ForgetAll();
    bool HoldsChannelKind(int kind) const;

    GroupTreeModel* const q;
    // May be null: Reload then leaves an empty tree, and ReloadDevice falls back to removing the
    // node.
    VeskLogic::IDeviceManager* m_pDeviceManager;
    VeskLogic::IAlarmManager* m_pAlarmManager = nullptr;
    ACSTreeModelExpand* m_pExpand = nullptr;
    const int m_iMode;
    // Compared with ChannelInfo::iKind while channel rows are made. It is fixed for the model's
    // life, as a change would need a Reload to show.
    const QSet<int> m_setExcludedKinds;
    QObject* m_pUpdateRelay = nullptr;  // the observer of the device manager, with bAutoUpdate
    // Nodes by type (index = node type) and id.
    QHash<qint64, QStandardItem*> m_hashNodes[GroupTreeModel::NodeEmap + 1];
    // Serials of the nodes (GroupTreeItem): the next one never given, and those of removed
    // nodes, given again first.
    int m_iNextSerial = 0;
    // Used as a stack. With the next serial at 5 and 2, 4 in here, three new nodes get 4, then 2,
    // then 5.
    QVector<int> m_vecFreeSerials;
};

GroupTreeModel::GroupTreeModel(VeskLogic::IDeviceManager* deviceManager, int mode,
                               QObject* parent, bool bAutoUpdate)
    : GroupTreeModel(deviceManager, mode, parent, bAutoUpdate, ExcludedKindsOfMode(mode))
{
}

GroupTreeModel::GroupTreeModel(VeskLogic::IDeviceManager* deviceManager, int mode,
                               QObject* parent, bool bAutoUpdate,
                               const QSet<int>& excludedChannelKinds)
    : QStandardItemModel(parent),
      d(new GroupTreeModelPrivate(this, deviceManager, mode, excludedChannelKinds))
{
    // Fills the tree before the relay is connected, so the first signal already meets a complete
    // index.
    Reload();
    if (bAutoUpdate && d->m_pDeviceManager) {
        // The relay is also a QObject child of the model. Deleting it by hand in the destructor
        // takes it off the child list, so it is not deleted twice.
        auto* relay = new DeviceUpdateRelay(d->m_pDeviceManager, this);
        connect(relay, &DeviceUpdateRelay::SignalDeviceRemoved, this,
                &GroupTreeModel::RemoveDevice);
        connect(relay, &DeviceUpdateRelay::SignalDeviceUpdated, this,
                &GroupTreeModel::ReloadDevice);
        d->m_pUpdateRelay = relay;
    }
}

GroupTreeModel::~GroupTreeModel()
{
    // First of all, so that no host thread calls in while the model is taken apart.
    delete d->m_pUpdateRelay;
    // Without signals, as the item model's own destructor deletes its items: a receiver may be
    // the parent that is deleting this model.
    d->DeleteAllRows();
}

void GroupTreeModel::SetExpandInterface(ACSTreeModelExpand* expand)
{
    d->m_pExpand = expand;
}

void GroupTreeModel::SetAlarmManager(VeskLogic::IAlarmManager* alarmManager)
{
    d->m_pAlarmManager = alarmManager;
}

ACSTreeModelExpand* GroupTreeModel::GetExpandInterface() const
{
    return d->m_pExpand;
}

VeskLogic::IAlarmManager* GroupTreeModel::GetAlarmManager() const
{
    return d->m_pAlarmManager;
}

VeskLogic::IDeviceManager* GroupTreeModel::GetDeviceManager() const
{
    return d->m_pDeviceManager;
}

int GroupTreeModel::GetMode() const
{
    return d->m_iMode;
}

// The range check keeps nodeType inside the index array; an unknown id gives null. The pointer is
// good only until the node is removed or the tree is reloaded.
QStandardItem* GroupTreeModel::GetItem(int nodeType, qint64 id) const
{
    if (nodeType < NodeGroup || nodeType > NodeEmap)
        return nullptr;
    return d->m_hashNodes[nodeType].value(id);
}

// Reads just the first node of the data, even if several were dragged. Empty or cut-off data and
// node types out of range give false, and `node` is then left as it was.
bool GroupTreeModel::ParserMimeData(const QByteArray& data, tagMimeData& node)
{
    QDataStream in(data);
    in.setVersion(kStreamVersion);
    qint64 id = 0;
    qint32 nodeType = 0;
    in >> id >> nodeType;
    if (in.status() != QDataStream::Ok || nodeType < NodeGroup || nodeType > NodeEmap)
        return false;
    node.llId = id;
    node.iNodeType = nodeType;
    return true;
}

// Writes 12 bytes per node, 8 for the id and 4 for the type, with no count in front: three nodes
// make 36 bytes, of which ParserMimeData reads the first 12. An empty list gives an empty array,
// which the parser rejects.
QByteArray GroupTreeModel::CreateMimeData(const QList<tagMimeData>& nodes)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    for (const tagMimeData& node : nodes)
        out << qint64(node.llId) << qint32(node.iNodeType);
    return data;
}

void GroupTreeModel::Reload()
{
    // Has to come before the new nodes are made. Otherwise the search for a parent group could
    // find a node of the old tree, and the new items would be deleted with it.
    d->ForgetAll();
    // Subtrees are put together outside the model.
    QList<QStandardItem*> topItems;
    if (d->m_pDeviceManager)
        d->CollectTopItems(topItems);

    // Then one reset instead of a signal per top-level node, which would make every attached
    // view and proxy work the tree again for each. Items enter one by one because only the
    // one-row insertion hands the model on to the grandchildren of an item.
    beginResetModel();
    {
        // The index already holds the new nodes at this point, so the old rows are deleted without
        // touching it.
        d->DeleteAllRows();
        const QSignalBlocker blocker(this);
        // Taking out column 0 left the model with no columns; this restores the single one, even
        // when there is nothing to insert.
        setColumnCount(1);
        for (QStandardItem* item : qAsConst(topItems))
            appendRow(item);
    }
    // Outside the block on purpose: the blocker is gone by now, so the reset signal reaches the
    // views.
    endResetModel();
}

// Brings one device's branch up to date, whether its node exists or not. A device that the manager
// can no longer describe is treated as removed.
void GroupTreeModel::ReloadDevice(qint64 deviceId)
{
    DeviceInfo info;
    if (!d->m_pDeviceManager || d->m_pDeviceManager->GetDeviceInfo(deviceId, info) != 0) {
        RemoveDevice(deviceId);
        return;
    }
    if (QStandardItem* item = GetItem(NodeDevice, deviceId)) {
        // In place, so that the device node keeps its place, ticks and expansion.
        for (int row = 0; row < item->rowCount(); ++row)
            d->Forget(item->child(row));
        // Deletes the channel items, so they must have been forgotten just before; the serials
        // freed there are given out again by AppendChannelItems below.
        item->removeRows(0, item->rowCount());
        const int deviceType = d->m_pDeviceManager->GetDeviceType(deviceId);
        item->setText(QString::fromStdString(info.strName));
        item->setData(deviceType, RoleDeviceType);
        d->AppendChannelItems(item, deviceId, deviceType);
        return;
    }
    // The channels are attached to the item before it enters the model, so the whole branch
    // arrives with a single row insertion.
    QStandardItem* item = d->CreateDeviceItem(deviceId);
    if (!item)
        return;
    QStandardItem* parentItem = nullptr;
    if (auto* siteManager = dynamic_cast<SimHost::SiteDeviceManager*>(d->m_pDeviceManager)) {
        const SimHost::SiteModel site = siteManager->Site();
        if (const SimHost::SiteModel::Device* device = site.device(deviceId))
            parentItem = GetItem(NodeGroup, device->groupId);
    }
    // Reached when the manager has no site, the site does not list the device, or its group has no
    // node. The device then stands at the top level.
    if (!parentItem)
        parentItem = invisibleRootItem();
    // Devices come before the e-maps of their group.
    int row = parentItem->rowCount();
    // Finds the first e-map. Among the children group, device, e-map, e-map the loop stops at 2
    // and the new device goes in there; without an e-map the row stays at the count and the device
    // goes last.
    for (int i = 0; i < parentItem->rowCount(); ++i) {
        if (parentItem->child(i)->data(RoleNodeType).toInt() == NodeEmap) {
            row = i;
            break;
        }
    }
    parentItem->insertRow(row, item);
}

void GroupTreeModel::RemoveDevice(qint64 deviceId)
{
    QStandardItem* item = GetItem(NodeDevice, deviceId);
    if (!item)
        return;
    // Must precede removeRow, which deletes the items that Forget still has to read.
    d->Forget(item);
    // QStandardItem::parent() gives null for a top-level item, whose rows belong to the invisible
    // root.
    QStandardItem* parentItem = item->parent() ? item->parent() : invisibleRootItem();
    parentItem->removeRow(item->row());
}

// Builds the flags from scratch, so flags set on an item itself have no effect. No node is
// editable or accepts drops, and channels are marked as leaves.
Qt::ItemFlags GroupTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
    if (index.data(RoleNodeType).toInt() == NodeChannel)
        result |= Qt::ItemNeverHasChildren;
    return result;
}

QMap<int, QVariant> GroupTreeModel::itemData(const QModelIndex& index) const
{
    QMap<int, QVariant> roles = QStandardItemModel::itemData(index);
    // Items that are not a GroupTreeItem keep just the roles that the base class reports.
    if (const GroupTreeItem* node = GroupTreeItem::Of(itemFromIndex(index)))
        node->AddFieldRoles(roles);
    return roles;
}

QStringList GroupTreeModel::mimeTypes() const
{
    return {QString::fromLatin1(kMimeType)};
}

QMimeData* GroupTreeModel::mimeData(const QModelIndexList& indexes) const
{
    QList<tagMimeData> nodes;
    for (const QModelIndex& index : indexes) {
        // One entry per row: cells outside the first column and indexes of another model, such as
        // a proxy's, are dropped.
        if (!index.isValid() || index.model() != this || index.column() != 0)
            continue;
        tagMimeData node;
        node.llId = index.data(RoleNodeId).toLongLong();
        node.iNodeType = index.data(RoleNodeType).toInt();
        nodes.append(node);
    }
    // Item views start no drag when they get null here.
    if (nodes.isEmpty())
        return nullptr;
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kMimeType), CreateMimeData(nodes));
    return mime;
}

Qt::DropActions GroupTreeModel::supportedDragActions() const
{
    // Never a move: a view would remove the dragged nodes after the drop.
    return Qt::CopyAction;
}

Qt::DropActions GroupTreeModel::supportedDropActions() const
{
    return Qt::IgnoreAction;
}

// Needs a device manager, which Reload checks. Fills the index as it goes and returns only the
// nodes without a parent group; the others already hang below theirs. Groups, devices and e-maps
// are placed in that order, which ReloadDevice relies on when it looks for a row.
void GroupTreeModelPrivate::CollectTopItems(QList<QStandardItem*>& topItems)
{
    // The groups and the placing of devices and e-maps are the stand-in host's site, which
    // the device manager's interface does not offer.
    SimHost::SiteModel site;
    auto* siteManager = dynamic_cast<SimHost::SiteDeviceManager*>(m_pDeviceManager);
    if (siteManager)
        site = siteManager->Site();
    const bool hasSite = siteManager != nullptr;

    // Group id 0 and a group without a node both lead to the top level, so no item is lost. For
    // example, a device in group 9 becomes a top item if 9 was not created.
    auto place = [&](QStandardItem* item, qint64 groupId) {
        QStandardItem* groupItem =
            groupId ? q->GetItem(GroupTreeModel::NodeGroup, groupId) : nullptr;
        if (groupItem)
            groupItem->appendRow(item);
        else
            topItems.append(item);
    };

    // Parents come before their children in the site's list.
    for (qint64 groupId : site.groupIds()) {
        const SimHost::SiteModel::Group* group = site.group(groupId);
        QStandardItem* item = CreateNode(GroupTreeModel::NodeGroup, groupId, group->name);
        place(item, group->parentId);
    }

    std::vector<int64_t> deviceIds;
    m_pDeviceManager->GetAllDeviceIds(deviceIds);
    for (int64_t deviceId : deviceIds) {
        QStandardItem* item = CreateDeviceItem(deviceId);
        if (!item)
            continue;
        const SimHost::SiteModel::Device* device = hasSite ? site.device(deviceId) : nullptr;
        place(item, device ? device->groupId : 0);
    }

    for (qint64 emapId : site.emapIds()) {
        EmapInfo info;
        if (m_pDeviceManager->GetEmapInfo(emapId, info) != 0)
            continue;
        QStandardItem* item = CreateNode(GroupTreeModel::NodeEmap, emapId,
                                         QString::fromStdString(info.strName));
        place(item, site.emap(emapId)->groupId);
    }
}

// Asks for the device first, so a failure returns null with nothing created or indexed. On success
// the caller has to insert the item, as it belongs to no parent yet.
QStandardItem* GroupTreeModelPrivate::CreateDeviceItem(qint64 deviceId)
{
    DeviceInfo info;
    if (m_pDeviceManager->GetDeviceInfo(deviceId, info) != 0)
        return nullptr;
    const int deviceType = m_pDeviceManager->GetDeviceType(deviceId);
    QStandardItem* item =
        CreateNode(GroupTreeModel::NodeDevice, deviceId, QString::fromStdString(info.strName));
    item->setData(deviceType, GroupTreeModel::RoleDeviceType);
    AppendChannelItems(item, deviceId, deviceType);
    return item;
}

void GroupTreeModelPrivate::AppendChannelItems(QStandardItem* deviceItem, qint64 deviceId,
                                               int deviceType)
{
    // If the channel list cannot be read, the device node simply stays without children.
    std::vector<int64_t> channelIds;
    if (m_pDeviceManager->GetChannelIds(deviceId, channelIds) != 0)
        return;
    QList<QStandardItem*> rows;
    rows.reserve(int(channelIds.size()));
    for (int64_t channelId : channelIds) {
        ChannelInfo info;
        if (m_pDeviceManager->GetChannelInfo(channelId, &info) != 0 || !HoldsChannelKind(info.iKind))
            continue;
        // The length is bounded by the array, so a name that fills szName without a terminating
        // zero is not read past its end.
        const QString name =
            QString::fromUtf8(info.szName, int(qstrnlen(info.szName, sizeof(info.szName))));
        QStandardItem* item = CreateNode(GroupTreeModel::NodeChannel, channelId, name);
        item->setData(info.iKind, GroupTreeModel::RoleChannelKind);
        item->setData(deviceType, GroupTreeModel::RoleDeviceType);
        if (info.iKind == kDoorKind)
            item->setData(deviceType, GroupTreeModel::RoleDoorDeviceType);
        rows.append(item);
    }
    // One insertion for all channels. Inserting several rows at once is fine here because channels
    // have no children of their own.
    if (!rows.isEmpty())
        deviceItem->appendRows(rows);
}

QStandardItem* GroupTreeModelPrivate::CreateNode(int nodeType, qint64 id, const QString& text)
{
    int serial = m_iNextSerial;
    if (m_vecFreeSerials.isEmpty())
        ++m_iNextSerial;
    else
        serial = m_vecFreeSerials.takeLast();
    auto* item = new GroupTreeItem(nodeType, id, text, serial);
    // A repeated id of the same type replaces the earlier entry, so the index points to the newest
    // node.
    m_hashNodes[nodeType].insert(id, item);
    return item;
}

// Takes the item and everything below it out of the index and frees their serials, but deletes
// nothing. The items must still be alive and connected to their children.
void GroupTreeModelPrivate::Forget(QStandardItem* item)
{
    ItemSubtree::ForEach(item, [this](QStandardItem* below) {
        if (const GroupTreeItem* node = GroupTreeItem::Of(below))
            m_vecFreeSerials.append(node->Serial());
        const int nodeType = below->data(GroupTreeModel::RoleNodeType).toInt();
        if (nodeType >= GroupTreeModel::NodeGroup && nodeType <= GroupTreeModel::NodeEmap) {
            QHash<qint64, QStandardItem*>& nodes = m_hashNodes[nodeType];
            auto found = nodes.find(below->data(GroupTreeModel::RoleNodeId).toLongLong());
            // The pointer is compared because the entry may belong to a newer node with the same
            // id, which must stay findable.
            if (found != nodes.end() && found.value() == below)
                nodes.erase(found);
        }
    });
}

// Within a reset or the destructor: the rows leave the model in one piece, unannounced, then go
// from the bottom up.
void GroupTreeModelPrivate::DeleteAllRows()
{
    QList<QStandardItem*> items;
    {
        const QSignalBlocker blocker(q);
        items = q->takeColumn(0);
        // takeColumn removes the cells but leaves the row count, so the empty rows are dropped
        // separately.
        q->setRowCount(0);
    }
    for (QStandardItem* item : qAsConst(items)) {
        // The item was detached by takeColumn, as Delete requires: no model and no parent.
        if (item)
            ItemSubtree::Delete(item);
    }
}

// Unlike Forget it visits no node, so it fits only when the whole tree is being replaced.
// Numbering starts again at 0.
void GroupTreeModelPrivate::ForgetAll()
{
    for (QHash<qint64, QStandardItem*>& nodes : m_hashNodes)
        nodes.clear();
    m_iNextSerial = 0;
    m_vecFreeSerials.clear();
}

bool GroupTreeModelPrivate::HoldsChannelKind(int kind) const
{
    return !m_setExcludedKinds.contains(kind);
}

} // namespace VeskModel

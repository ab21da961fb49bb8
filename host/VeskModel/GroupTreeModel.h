#pragma once

#include "VeskModel/MimeData.h"

#include <QSet>
#include <QStandardItemModel>

#include <memory>

class QStandardItem;

namespace VeskLogic {
class IAlarmManager;
class IDeviceManager;
} // namespace VeskLogic

namespace VeskModel {

class ACSTreeModelExpand;
class GroupTreeModelPrivate;

// The host's device tree model: the site's groups with their devices, each device's channels
// and the e-maps, read from the host's device manager. One column; every node carries its id
// and node type in data roles, so views and callers never depend on rows.
//
// Nodes, in the order of the host's lists: below a group its child groups, then its devices,
// then its e-maps; below a device its channels by kind, then index. Groups and the placing of
// devices and e-maps in groups come from the host's site; a device manager that offers no site
// gives a flat list of devices without groups or e-maps.
//
// The model holds no check state and no filter: each device tree control (GroupTreeCtrl)
// filters and ticks through its own proxy, so several trees can share one model.
//
// Content by mode: ModeDevice leaves out door and smart-lock channels (the access-control
// channels); ModeAccessControl holds them too, a door with its device's type in
// RoleDoorDeviceType.
//
// Updates: with bAutoUpdate the model follows the device manager's notifications (a removed
// device leaves the tree, a device whose update finished is read again; the host calls them
// in its own threads, the model changes in its own thread). Without it the model is a
// snapshot that changes only through Reload, ReloadDevice and RemoveDevice, so that callers
// may keep item pointers while it lives.
//
// GUI thread only (the nodes' icons are made there). Building reads every device and channel
// once and puts each subtree together before it enters the model, in one model reset.
class GroupTreeModel : public QStandardItemModel
{
    Q_OBJECT

public:
    // Positions 45 and 46 of the table of virtual operations: the first operations after the
    // base class's, so declared first. Both objects are kept, not owned.
    virtual void SetExpandInterface(ACSTreeModelExpand* expand);
    virtual void SetAlarmManager(VeskLogic::IAlarmManager* alarmManager);

    enum NodeType_e {
        NodeGroup = 1,
        NodeDevice = 2,
        NodeChannel = 3,
        NodeEmap = 4,
    };

    // Data roles of every node (id and type) and of channel and device nodes.
    enum Role_e {
        RoleNodeId = 1057,          // qint64
        RoleNodeType = 1058,        // int, NodeType_e
        RoleDoorDeviceType = 1059,  // int, door channels only: the type of the door's device
        RoleChannelKind = 1060,     // int, channel nodes: the host's channel kind
        RoleDeviceType = 1061,      // int, device and channel nodes: the (owning) device's type
    };

    enum Mode_e {
        ModeDevice = 0,
        ModeAccessControl = 1,
    };

    // The mime type of dragged nodes; the payload is described with tagMimeData.
    static constexpr const char* kMimeType = "application/x-vesk-tree-node";

    // Builds the whole tree at once. The device manager must outlive the model.
    GroupTreeModel(VeskLogic::IDeviceManager* deviceManager, int mode,
                   QObject* parent = nullptr, bool bAutoUpdate = false);
    ~GroupTreeModel() override;

    ACSTreeModelExpand* GetExpandInterface() const;
    VeskLogic::IAlarmManager* GetAlarmManager() const;
    VeskLogic::IDeviceManager* GetDeviceManager() const;
    int GetMode() const;

    // The node of a type with an id; null when there is none. A hash look-up.
    QStandardItem* GetItem(int nodeType, qint64 id) const;

    // Reads the first node of a drag payload; false (and `node` unchanged) when the data holds
    // no whole record or the node type is not 1 to 4.
    static bool ParserMimeData(const QByteArray& data, tagMimeData& node);
    // The drag payload of the nodes, in order.
    static QByteArray CreateMimeData(const QList<tagMimeData>& nodes);

    // Host side: builds the whole tree again (one model reset).
    void Reload();
    // Host side: reads one device again (name, type, channels); a device new to the tree is
    // added in its group, one that the manager no longer knows is removed.
    void ReloadDevice(qint64 deviceId);
    // Host side: drops a device's node with its channels; nothing when there is none.
    void RemoveDevice(qint64 deviceId);

    // Nodes are selectable and can be dragged (copied, never moved); nothing is editable and
    // nothing can be dropped on them.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Every role of a node, the data roles (Role_e) included.
    QMap<int, QVariant> itemData(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;

protected:
    // For flavours that leave out channels of some kinds.
    GroupTreeModel(VeskLogic::IDeviceManager* deviceManager, int mode, QObject* parent,
                   bool bAutoUpdate, const QSet<int>& excludedChannelKinds);

private:
    std::unique_ptr<GroupTreeModelPrivate> d;
};

} // namespace VeskModel

#pragma once

#include <QList>
#include <QModelIndex>
#include <QSet>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <set>

class QStandardItem;

namespace VeskLogic {
class IDeviceManager;
} // namespace VeskLogic

namespace VeskModel {
class GroupTreeModel;
} // namespace VeskModel

namespace VeskComponent {

class GroupTreeCtrlPrivate;

// The host's device tree control: a search field ("edtSearch") over a tree view ("treeView")
// of a GroupTreeModel. Each control shows the model through its own filter, so several trees
// can share one model and still filter, tick and expand differently.
//
// What a tree shows. A device shows unless its id is hidden (HideNodeDevice), its type is on
// the device black list, or the device white list is not empty and lacks its type. A channel
// shows unless all channels are hidden (HideNodeChannel(true)) or its id is hidden, and only
// when its kind is on the channel white list and not on the channel black list; the channel
// white list starts with every kind the host knows (0 to 8) except alarm outputs (4), which a
// tree shows only when asked (AddChannelWhiteList(4)). E-maps show unless HideNodeEmap(true).
// A group shows while something below it shows. Hidden ids add up over calls of
// HideNodeChannel and HideNodeDevice; ClearChannel forgets the channels hidden by id. A node
// below a hidden node is hidden.
//
// The search (case-insensitive, part of the name) keeps the nodes whose name matches, the
// nodes below them and the nodes above them; the matching set is computed once per change of
// the text, and the paths to the first matches are expanded; clearing it brings back the
// operator's expansions. Down in the search field moves the focus into the tree, selecting its
// first shown node when the tree has no current node (as Down in the tree does). While the selected node is filtered out nothing is selected (the
// selection never moves to another node by itself); it is selected again once it shows. The
// view's selection is the control's: a node selected through the view's selection model is
// the one GetSelectedItem gives, and selecting it so emits none of the control's signals.
//
// Check state (EnableCheckBox) belongs to the control, not to the model: ticks in one tree do
// not show in another tree on the same model, and the model's own Qt::CheckStateRole is not
// read. Ticking a node ticks every node below it that the tree shows; a parent's mark then
// follows the nodes it shows below it (checked, unchecked or partly). A node that the tree
// does not show keeps its mark, so a search or filter never loses ticks, and the check-state
// queries cover such nodes too; GetAllVisibleItem and GetVisibleItem cover shown nodes only.
// Only the operator's ticks (mouse or keyboard) emit SignalChecked; CheckItem and
// UpdateSelectedState change marks silently.
//
// Indexes: the signals carry indexes of the model (not of the control's filter); the
// operations that take an index accept an index of either. Items are the model's items, in
// the model's order (a node before the nodes below it). Filter changes take effect in the
// view at the next turn of the event loop, so that a run of list calls filters once; every
// query sees them at once, and GetSelectedItem, GetAllVisibleItem and GetVisibleItem bring
// the view up to date.
class GroupTreeCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit GroupTreeCtrl(QWidget* parent = nullptr);
    ~GroupTreeCtrl() override;

    // Used to grey out the nodes of unavailable devices; kept, not owned.
    void SetDeviceManager(VeskLogic::IDeviceManager* deviceManager);
    // Shows a model (kept, not owned); the control's ticks and expansions start afresh,
    // expansions from the model's expand interface when it has one.
    void SetModel(VeskModel::GroupTreeModel* model);
    VeskModel::GroupTreeModel* GetModel() const;

    // 0: no dragging; 1: nodes can be dragged (copied) onto video windows.
    void SetDragDropMode(int mode);
    void EnableCheckBox(bool enable);

    void HideNodeEmap(bool hide);
    // All channel nodes, or (adding to those hidden before) the channels with these ids.
    void HideNodeChannel(bool hideAll);
    void HideNodeChannel(const std::set<int64_t>& channelIds);
    void HideNodeChannel(const QSet<qint64>& channelIds);
    // Adds to the devices hidden before.
    void HideNodeDevice(const std::set<int64_t>& deviceIds);
    void HideNodeDevice(const QSet<qint64>& deviceIds);

    void AddDeviceBlackList(int deviceType);
    void AddDeviceWhiteList(int deviceType);
    void AddChannelBlackList(int channelKind);
    void AddChannelWhiteList(int channelKind);
    void DelChannelWhiteList(int channelKind);
    // Empties both channel lists and forgets the channels hidden by id (not HideNodeChannel(true)):
    // no channel shows until a kind is white-listed again.
    void ClearChannel();

    // The selected node; null when none is selected or it is not shown.
    QStandardItem* GetSelectedItem() const;
    // The node of an index of the model or of the control's filter; null when invalid.
    QStandardItem* GetItem(const QModelIndex& index) const;

    // Nodes ticked (checked, not partly) and not ticked (unchecked) in this tree.
    QList<QStandardItem*> GetAllCheckedItem() const;
    QList<QStandardItem*> GetAllUnCheckedItem() const;
    // The same for a node and the nodes below it.
    QList<QStandardItem*> GetCheckedItem(const QModelIndex& index) const;
    QList<QStandardItem*> GetCheckedItem(QStandardItem* item) const;
    QList<QStandardItem*> GetUnCheckedItem(const QModelIndex& index) const;
    QList<QStandardItem*> GetUnCheckedItem(QStandardItem* item) const;
    // Nodes that the tree shows; for one node: it and the shown nodes below it (nothing when
    // it is not shown itself).
    QList<QStandardItem*> GetAllVisibleItem() const;
    QList<QStandardItem*> GetVisibleItem(const QModelIndex& index) const;
    QList<QStandardItem*> GetVisibleItem(QStandardItem* item) const;

    // Ticks or unticks a node as the operator would: with the shown nodes below it, and the
    // marks above follow.
    void CheckItem(QStandardItem* item, bool checked);
    void CheckItem(const QModelIndex& index, bool checked);
    // Sets one node's own mark (as its caller has set it on the item); the marks above follow.
    // A node that shows nodes below it keeps the mark that follows from them.
    void UpdateSelectedState(QStandardItem* item, bool checked);

signals:
    // A click released on the node it was pressed on; button: 1 left, 2 right, 4 middle. A
    // click on a check box comes after the SignalChecked of the tick. A key that moves the
    // current node (arrows, Page Up/Down, Home/End, typing a name) selects it and emits this
    // with button 1, as a left click on it would.
    void SignalClicked(const QModelIndex& index, int button);
    void SignalDblClicked(const QModelIndex& index);
    // After the tree has been filtered by the new text.
    void SignalSearchChanged(const QString& text);
    // The operator ticked (true) or unticked a node; the marks below and above are set.
    void SignalChecked(const QModelIndex& index, bool checked);

private:
    std::unique_ptr<GroupTreeCtrlPrivate> d;
};

} // namespace VeskComponent

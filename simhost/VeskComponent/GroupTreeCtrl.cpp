/*
 * Joins a search box, a tree view and a filtering proxy into one widget, and translates between
 * the proxy indexes the view works with and the source items and indexes that callers get. Filter,
 * search and check requests are passed to the proxy, which holds the marks and the shown set. Each
 * refilter is bracketed by two proxy signals: from the first on, selection changes are ignored; at
 * the second, the operator's selection and expansions are put back. Both are therefore remembered
 * by source node, not by view row. Getters that report selected or visible nodes refresh the proxy
 * first.
 */
#include "VeskComponent/GroupTreeCtrl.h"

#include "KvGUI/KvLineEdit.h"
#include "simhost/VeskComponent/GroupTreeFilterModel.h"
#include "simhost/VeskComponent/GroupTreeView.h"
#include "VeskModel/ACSTreeModelExpand.h"
#include "VeskModel/GroupTreeModel.h"

#include <QHeaderView>
#include <QPair>
#include <QPersistentModelIndex>
#include <QStandardItem>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace VeskComponent {

namespace {

using VeskModel::GroupTreeModel;

// The levels a search opens above a match, from the top: far more than any site's groups. The
// view and its proxy recurse once per open level, so a path as deep as a site file can chain
// its groups (any depth) stays closed below these.
constexpr std::size_t kMaxOpenedLevels = 64;

QSet<qint64> ToQSet(const std::set<int64_t>& ids)
{
    QSet<qint64> result;
    result.reserve(int(ids.size()));
    for (int64_t id : ids)
        result.insert(id);
    return result;
}

} // namespace

class GroupTreeCtrlPrivate
{
public:
    using NodeKey = QPair<int, qint64>;

    explicit GroupTreeCtrlPrivate(GroupTreeCtrl* ctrl) : q(ctrl) {}

    QStandardItem* ItemOf(const QModelIndex& index) const;
    void OnSearchTextChanged(const QString& text);
    void OnSelectionChanged();
    void OnFiltered();
    void OnExpandedChanged(const QModelIndex& index, bool expanded);
    void ApplyExpansion();

    GroupTreeCtrl* const q;
    QLineEdit* m_pSearch = nullptr;
    GroupTreeView* m_pView = nullptr;
    GroupTreeFilterModel* m_pFilter = nullptr;
    // Keyed by node type and id, so an entry outlives the view row it came from and may name a
    // node that does not show now.
    QSet<NodeKey> m_setExpanded;  // expanded by the operator
    bool m_bExpanding = false;    // expansion set by the control, not by the operator
    // Being persistent, it follows its node when source rows move and turns invalid when the node
    // is removed.
    QPersistentModelIndex m_selected;  // of the model: the node the operator selected
    bool m_bFiltering = false;         // the view's selection moves because rows go
};

GroupTreeCtrl::GroupTreeCtrl(QWidget* parent)
    : QWidget(parent)
    , d(new GroupTreeCtrlPrivate(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    d->m_pSearch = new KvGUI::KvLineEdit(this);
    d->m_pSearch->setObjectName(QStringLiteral("edtSearch"));
    d->m_pSearch->setPlaceholderText(tr("Search"));
    d->m_pSearch->setClearButtonEnabled(true);
    layout->addWidget(d->m_pSearch);

    d->m_pFilter = new GroupTreeFilterModel(this);

    d->m_pView = new GroupTreeView(this);
    d->m_pView->setObjectName(QStringLiteral("treeView"));
    d->m_pView->setHeaderHidden(true);
    // Rows of one height let the view lay out a large tree without asking every row.
    d->m_pView->setUniformRowHeights(true);
    d->m_pView->setSelectionMode(QAbstractItemView::SingleSelection);
    d->m_pView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d->m_pView->setTextElideMode(Qt::ElideRight);
    d->m_pView->setAnimated(false);
    d->m_pView->header()->setStretchLastSection(true);
    // This gives the view its selection model, so it has to come before the connection to
    // selectionModel() below. Later model changes only swap the proxy's source and leave that
    // connection intact.
    d->m_pView->setModel(d->m_pFilter);
    layout->addWidget(d->m_pView);
    SetDragDropMode(0);

    connect(d->m_pSearch, &QLineEdit::textChanged, this,
            [this](const QString& text) { d->OnSearchTextChanged(text); });
    // The view sees the search box's events before the box itself does.
    d->m_pSearch->installEventFilter(d->m_pView);
    connect(d->m_pView, &GroupTreeView::SignalMouseClicked, this,
            [this](const QModelIndex& index, int button) {
                // Listeners know only the source model, so proxy indexes are mapped before they
                // leave the control.
                emit SignalClicked(d->m_pFilter->mapToSource(index), button);
            });
    connect(d->m_pView, &GroupTreeView::SignalKeyboardSelected, this, [this](const QModelIndex& index) {
        // A keyboard selection is reported as a left click, so listeners need a single handler for
        // both.
        emit SignalClicked(d->m_pFilter->mapToSource(index), int(Qt::LeftButton));
    });
    connect(d->m_pView, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        emit SignalDblClicked(d->m_pFilter->mapToSource(index));
    });
    connect(d->m_pView, &QTreeView::expanded, this,
            [this](const QModelIndex& index) { d->OnExpandedChanged(index, true); });
    connect(d->m_pView, &QTreeView::collapsed, this,
            [this](const QModelIndex& index) { d->OnExpandedChanged(index, false); });
    connect(d->m_pView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { d->OnSelectionChanged(); });
    connect(d->m_pFilter, &GroupTreeFilterModel::SignalAboutToFilter, this,
            [this] { d->m_bFiltering = true; });
    connect(d->m_pFilter, &GroupTreeFilterModel::SignalFiltered, this, [this] { d->OnFiltered(); });
    // A changed mark adds or removes no row, so a repaint is enough.
    connect(d->m_pFilter, &GroupTreeFilterModel::SignalMarksChanged, d->m_pView->viewport(),
            QOverload<>::of(&QWidget::update));
    connect(d->m_pFilter, &GroupTreeFilterModel::SignalOperatorChecked, this,
            [this](QStandardItem* item, bool checked) { emit SignalChecked(item->index(), checked); });
}

GroupTreeCtrl::~GroupTreeCtrl() = default;

// The proxy asks the manager for device availability when it colours a row, but announces no
// change when the manager is set; hence the repaint here.
void GroupTreeCtrl::SetDeviceManager(VeskLogic::IDeviceManager* deviceManager)
{
    d->m_pFilter->SetDeviceManager(deviceManager);
    d->m_pView->viewport()->update();
}

// The remembered expansions must be loaded before Refresh, which ends in OnFiltered and applies
// them at once. A null model leaves both the selection and the expansions empty.
void GroupTreeCtrl::SetModel(GroupTreeModel* model)
{
    d->m_selected = QPersistentModelIndex();
    d->m_setExpanded.clear();
    if (model && model->GetExpandInterface()) {
        using NodeKey = GroupTreeCtrlPrivate::NodeKey;
        // Held in a local so that both iterators below come from the same list.
        const QList<NodeKey> nodes = model->GetExpandInterface()->GetExpandedNodes();
        d->m_setExpanded = QSet<NodeKey>(nodes.cbegin(), nodes.cend());
    }
    d->m_pFilter->SetTreeModel(model);
    d->m_pFilter->Refresh();
}

GroupTreeModel* GroupTreeCtrl::GetModel() const
{
    return d->m_pFilter->TreeModel();
}

// Only mode 1 turns dragging on; any other value turns it off. The proxy and the view must agree,
// as the proxy strips the drag flag from its items while dragging is off.
void GroupTreeCtrl::SetDragDropMode(int mode)
{
    const bool drag = mode == 1;
    d->m_pFilter->SetDragEnabled(drag);
    d->m_pView->setDragEnabled(drag);
    d->m_pView->setDragDropMode(drag ? QAbstractItemView::DragOnly : QAbstractItemView::NoDragDrop);
    d->m_pView->setDefaultDropAction(Qt::CopyAction);
}

void GroupTreeCtrl::EnableCheckBox(bool enable)
{
    d->m_pFilter->SetCheckable(enable);
}

// Like the other filter setters, this only marks the proxy stale and posts one refresh to the
// event loop, so several calls in a row cost one refilter.
void GroupTreeCtrl::HideNodeEmap(bool hide)
{
    d->m_pFilter->SetHideEmap(hide);
}

// This switch is separate from the id and kind lists: passing false does not bring back channels
// that those hide.
void GroupTreeCtrl::HideNodeChannel(bool hideAll)
{
    d->m_pFilter->SetHideAllChannels(hideAll);
}

// Ids add up over calls: hiding {1, 2} and then {3} hides 1, 2 and 3. ClearChannel empties the
// set.
void GroupTreeCtrl::HideNodeChannel(const std::set<int64_t>& channelIds)
{
    d->m_pFilter->HideChannels(ToQSet(channelIds));
}

void GroupTreeCtrl::HideNodeChannel(const QSet<qint64>& channelIds)
{
    d->m_pFilter->HideChannels(channelIds);
}

// Ids add up here too, and ClearChannel leaves them alone. A hidden device takes everything below
// it along.
void GroupTreeCtrl::HideNodeDevice(const std::set<int64_t>& deviceIds)
{
    d->m_pFilter->HideDevices(ToQSet(deviceIds));
}

void GroupTreeCtrl::HideNodeDevice(const QSet<qint64>& deviceIds)
{
    d->m_pFilter->HideDevices(deviceIds);
}

void GroupTreeCtrl::AddDeviceBlackList(int deviceType)
{
    d->m_pFilter->AddDeviceBlackList(deviceType);
}

// While this list is empty every type passes; the first entry limits the tree to listed types. A
// type on both lists stays hidden.
void GroupTreeCtrl::AddDeviceWhiteList(int deviceType)
{
    d->m_pFilter->AddDeviceWhiteList(deviceType);
}

void GroupTreeCtrl::AddChannelBlackList(int channelKind)
{
    d->m_pFilter->AddChannelBlackList(channelKind);
}

// Unlike the device list, this one starts filled, with kinds 0 to 8 except 4, and a channel shows
// only if its kind is listed.
void GroupTreeCtrl::AddChannelWhiteList(int channelKind)
{
    d->m_pFilter->AddChannelWhiteList(channelKind);
}

void GroupTreeCtrl::DelChannelWhiteList(int channelKind)
{
    d->m_pFilter->DelChannelWhiteList(channelKind);
}

// Empties the white list as well, so no channel shows until a kind is added: ClearChannel followed
// by AddChannelWhiteList(2) shows kind 2 alone. The switch that hides all channels keeps its
// value.
void GroupTreeCtrl::ClearChannel()
{
    d->m_pFilter->ClearChannelFilter();
}

QStandardItem* GroupTreeCtrl::GetSelectedItem() const
{
    // A pending refilter may still drop or restore the selected row, so it is run before the
    // selection is read.
    d->m_pFilter->Refresh();
    const QModelIndexList selected = d->m_pView->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? nullptr : d->ItemOf(selected.first());
}

QStandardItem* GroupTreeCtrl::GetItem(const QModelIndex& index) const
{
    return d->ItemOf(index);
}

// Walks the whole tree, including nodes the filter hides. A partially checked node is in neither
// this list nor the unchecked one.
QList<QStandardItem*> GroupTreeCtrl::GetAllCheckedItem() const
{
    return d->m_pFilter->ItemsInState(nullptr, Qt::Checked);
}

QList<QStandardItem*> GroupTreeCtrl::GetAllUnCheckedItem() const
{
    return d->m_pFilter->ItemsInState(nullptr, Qt::Unchecked);
}

QList<QStandardItem*> GroupTreeCtrl::GetCheckedItem(const QModelIndex& index) const
{
    return GetCheckedItem(d->ItemOf(index));
}

QList<QStandardItem*> GroupTreeCtrl::GetCheckedItem(QStandardItem* item) const
{
    // The proxy takes a null root to mean the whole tree, so a missing item has to be caught here.
    if (!item)
        return {};
    return d->m_pFilter->ItemsInState(item, Qt::Checked);
}

QList<QStandardItem*> GroupTreeCtrl::GetUnCheckedItem(const QModelIndex& index) const
{
    return GetUnCheckedItem(d->ItemOf(index));
}

QList<QStandardItem*> GroupTreeCtrl::GetUnCheckedItem(QStandardItem* item) const
{
    if (!item)
        return {};
    return d->m_pFilter->ItemsInState(item, Qt::Unchecked);
}

QList<QStandardItem*> GroupTreeCtrl::GetAllVisibleItem() const
{
    d->m_pFilter->Refresh();
    return d->m_pFilter->ShownItems(nullptr);
}

QList<QStandardItem*> GroupTreeCtrl::GetVisibleItem(const QModelIndex& index) const
{
    return GetVisibleItem(d->ItemOf(index));
}

// The list starts with the item itself and is empty when the item does not show.
QList<QStandardItem*> GroupTreeCtrl::GetVisibleItem(QStandardItem* item) const
{
    if (!item)
        return {};
    d->m_pFilter->Refresh();
    return d->m_pFilter->ShownItems(item);
}

// Marks the item and the shown nodes below it, then works out the nodes above; hidden nodes below
// keep their marks. SignalChecked is not emitted, as it reports only ticks made through the view.
void GroupTreeCtrl::CheckItem(QStandardItem* item, bool checked)
{
    d->m_pFilter->CheckSubtree(item, checked);
}

void GroupTreeCtrl::CheckItem(const QModelIndex& index, bool checked)
{
    d->m_pFilter->CheckSubtree(d->ItemOf(index), checked);
}

// Sets one mark without passing it down. If the item has shown children its mark is then derived
// from them again: checking a device whose shown channels are all unchecked leaves it unchecked.
void GroupTreeCtrl::UpdateSelectedState(QStandardItem* item, bool checked)
{
    d->m_pFilter->SetOwnState(item, checked);
}

// Accepts an index of the proxy or of the source model; an index of any other model gives null.
QStandardItem* GroupTreeCtrlPrivate::ItemOf(const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    if (index.model() == m_pFilter)
        return m_pFilter->ItemFromSource(m_pFilter->mapToSource(index));
    return m_pFilter->ItemFromSource(index);
}

void GroupTreeCtrlPrivate::OnSearchTextChanged(const QString& text)
{
    m_pFilter->SetSearchText(text);
    // Filtering at once, not from the event loop, means listeners of SignalSearchChanged already
    // find the filtered tree.
    m_pFilter->Refresh();
    emit q->SignalSearchChanged(text);
}

void GroupTreeCtrlPrivate::OnSelectionChanged()
{
    if (m_bFiltering)
        return;
    const QModelIndexList selected = m_pView->selectionModel()->selectedIndexes();
    // Stored as a source index, since the proxy's row disappears when a search hides the node.
    m_selected = selected.isEmpty() ? QPersistentModelIndex()
                                    : QPersistentModelIndex(m_pFilter->mapToSource(selected.first()));
}

void GroupTreeCtrlPrivate::OnFiltered()
{
    // A view keeps one row selected by moving the selection off a row that goes; the tree
    // instead shows the operator's node selected while it shows, and nothing selected else.
    QItemSelectionModel* selection = m_pView->selectionModel();
    QStandardItem* item = m_pFilter->ItemFromSource(m_selected);
    if (item && m_pFilter->IsShown(item)) {
        const QModelIndex index = m_pFilter->mapFromSource(m_selected);
        if (!selection->isSelected(index))
            selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    } else if (selection->hasSelection() || selection->currentIndex().isValid()) {
        selection->clear();
    }
    // Cleared only after the selection has been adjusted: otherwise clearing it for a hidden node
    // would also forget that node, and it could not be selected again when the search ends.
    m_bFiltering = false;
    ApplyExpansion();
    m_pView->viewport()->update();
}

void GroupTreeCtrlPrivate::OnExpandedChanged(const QModelIndex& index, bool expanded)
{
    if (m_bExpanding)
        return;
    const NodeKey key(index.data(GroupTreeModel::RoleNodeType).toInt(),
                      index.data(GroupTreeModel::RoleNodeId).toLongLong());
    if (expanded)
        m_setExpanded.insert(key);
    else
        m_setExpanded.remove(key);
    GroupTreeModel* model = m_pFilter->TreeModel();
    if (model && model->GetExpandInterface())
        model->GetExpandInterface()->SetExpanded(key.first, key.second, expanded);
}

// After filtering, rows that came back have lost their expansion in the view: the operator's
// expansions are put back, and a search opens the paths to its first matches.
void GroupTreeCtrlPrivate::ApplyExpansion()
{
    GroupTreeModel* model = m_pFilter->TreeModel();
    if (!model)
        return;
    // Expanding a row emits the same signal as the operator's click. Without the flag, paths
    // opened by a search would be recorded as the operator's and passed to the expand interface.
    m_bExpanding = true;
    // Starting from a closed tree also closes the paths an earlier search opened.
    m_pView->collapseAll();
    for (const NodeKey& key : qAsConst(m_setExpanded)) {
        QStandardItem* item = model->GetItem(key.first, key.second);
        // A key whose node is absent or hidden is skipped but kept, so the node opens again once
        // it shows.
        if (item && m_pFilter->IsShown(item))
            m_pView->expand(m_pFilter->mapFromSource(item->index()));
    }
    if (!m_pFilter->SearchText().isEmpty()) {
        // From the top down, so that each node's parent is known to the proxy when the node
        // is looked up. Matches share most of their paths: each node is opened once.
        const QList<QStandardItem*> matches = m_pFilter->SearchMatches();
        QSet<const QStandardItem*> opened;
        std::vector<QStandardItem*> path;
        for (QStandardItem* match : matches) {
            path.clear();
            for (QStandardItem* parent = match->parent(); parent; parent = parent->parent())
                path.push_back(parent);
            // The path runs from the match's parent up to the top, so it is read backwards. With
            // 70 nodes above a match, the top 64 open and the lowest 6 stay closed.
            const std::size_t levels = std::min(path.size(), kMaxOpenedLevels);
            for (auto it = path.crbegin(); it != path.crbegin() + std::ptrdiff_t(levels); ++it) {
                // Fifty matching channels of one device inside one group cost two expansions
                // instead of a hundred.
                if (!opened.contains(*it)) {
                    opened.insert(*it);
                    m_pView->expand(m_pFilter->mapFromSource((*it)->index()));
                }
            }
        }
    }
    m_bExpanding = false;
}

} // namespace VeskComponent

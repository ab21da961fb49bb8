#include "simhost/VeskComponent/GroupTreeFilterModel.h"

#include "VeskLogic/IDeviceManager.h"
#include "VeskModel/GroupTreeModel.h"
#include "simhost/VeskModel/GroupTreeItem.h"
#include "simhost/VeskModel/ItemSubtree.h"

#include <QBrush>
#include <QColor>
#include <QStandardItem>

#include <algorithm>

namespace VeskComponent {

namespace {

using VeskModel::GroupTreeItem;
using VeskModel::GroupTreeModel;

// Limits only the list of matches; nodes that match after the fiftieth still show.
constexpr int kMaxMatches = 50;
// Shown sets kept of searches before the current one: enough to erase a long word again
// character by character.
constexpr std::size_t kEarlierSearches = 24;
constexpr int kAlarmOutputKind = 4;
constexpr int kLastKnownKind = 8;

// Gives 0 for an item that is not a GroupTreeItem.
int NodeTypeOf(const QStandardItem* item)
{
    const GroupTreeItem* node = GroupTreeItem::Of(item);
    return node ? node->NodeType() : 0;
}


// Yields kinds 0 to 3 and 5 to 8. A channel of kind 4, or of a kind above 8, stays hidden until
// AddChannelWhiteList names it.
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
        connect(model, &QAbstractItemModel::rowsInserted, this, &GroupTreeFilterModel::MarkRowsStale);
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &GroupTreeFilterModel::ForgetRows);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &GroupTreeFilterModel::MarkRowsStale);
        connect(model, &QAbstractItemModel::rowsMoved, this, &GroupTreeFilterModel::MarkRowsStale);
        connect(model, &QAbstractItemModel::layoutChanged, this, &GroupTreeFilterModel::MarkRowsStale);
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this,
                &GroupTreeFilterModel::ForgetAll);
        connect(model, &QAbstractItemModel::modelReset, this, &GroupTreeFilterModel::MarkRowsStale);
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) {
                    if (roles.isEmpty() || roles.contains(Qt::DisplayRole)
                        || roles.contains(GroupTreeModel::RoleDeviceType))
                        MarkStale();
                });
    }
    m_bShownStale = true;
    setSourceModel(model);
    if (model) {
        // After the proxy's own handler, which has let go of the source by then: the views must
        // drop their rows too, whose indexes name mappings of the gone nodes.
        connect(model, &QObject::destroyed, this, [this] {
            beginResetModel();
            ForgetAll();
            endResetModel();
        });
    }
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
    // The same nodes show; the marks of those above others are worked out again.
    MarkSearchStale();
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

// Joins the ids to those already hidden, whereas SetHiddenChannels replaces them.
void GroupTreeFilterModel::HideChannels(const QSet<qint64>& channelIds)
{
    m_setHiddenChannels.unite(channelIds);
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

void GroupTreeFilterModel::ClearChannelFilter()
{
    m_setChannelWhite.clear();
    m_setChannelBlack.clear();
    m_setHiddenChannels.clear();
    MarkStale();
}

// Compares trimmed text, so going from "cam" to "cam " costs no filter run. The lists are
// unchanged, hence the lighter MarkSearchStale, which lets earlier shown sets be reused.
void GroupTreeFilterModel::SetSearchText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == m_strSearch)
        return;
    m_strSearch = trimmed;
    MarkSearchStale();
}

void GroupTreeFilterModel::Refresh()
{
    // There are two flags because a reader may have brought the shown set up to date through
    // EnsureShown while the proxy's rows still follow the old one.
    if (!m_bFilterStale && !m_bShownStale)
        return;
    EnsureShown();
    // Cleared before the signals, so a slot that calls Refresh again returns at once instead of
    // starting a nested run.
    m_bFilterStale = false;
    emit SignalAboutToFilter();
    invalidateFilter();
    emit SignalFiltered();
}

bool GroupTreeFilterModel::IsShown(const QStandardItem* item) const
{
    EnsureShown();
    return ShownBit(item);
}

QList<QStandardItem*> GroupTreeFilterModel::SearchMatches() const
{
    EnsureShown();
    return m_listMatches;
}

Qt::CheckState GroupTreeFilterModel::CheckState(const QStandardItem* item) const
{
    // Working out the shown set also updates the marks of parents, so a mark read before it could
    // be out of date.
    EnsureShown();
    return MarkOf(SerialOf(item));
}

void GroupTreeFilterModel::CheckSubtree(QStandardItem* item, bool checked)
{
    if (!item)
        return;
    EnsureShown();
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    const int position = PositionOf(item);
    // The node is not in the flattened order, so there is no range to walk; SetMark ignores a
    // serial of -1.
    if (position < 0) {
        SetMark(SerialOf(item), state);
    } else {
        // A node that does not show hides everything below it. With check boxes a shown
        // node's mark follows the shown nodes below it, so one that has the mark already has
        // it all the way down.
        SetMark(m_vecSerial[position], state);
        // The end of a node's range is the position just after its last descendant. If position 2
        // has end 5 and does not show, the walk jumps from 2 to 5; if it takes the mark, the walk
        // goes on to 3.
        for (int below = position + 1; below < m_vecEnd[position];) {
            const int serial = m_vecSerial[below];
            if (!ShownBit(serial) || (m_bCheckable && MarkOf(serial) == state)) {
                below = m_vecEnd[below];
                continue;
            }
            SetMark(serial, state);
            ++below;
        }
        // Run after the whole range is marked, because the parents are computed from their
        // children's marks.
        FollowUp(position);
    }
    NotifyPath(item);
    emit SignalMarksChanged();
}

// The given state lasts only where no child shows. For a device with one checked and one unchecked
// channel showing, the result is partially checked whatever is passed.
void GroupTreeFilterModel::SetOwnState(QStandardItem* item, bool checked)
{
    if (!item)
        return;
    EnsureShown();
    SetMark(SerialOf(item), checked ? Qt::Checked : Qt::Unchecked);
    const int position = PositionOf(item);
    if (position >= 0) {
        FollowShownChildren(position);
        FollowUp(position);
    }
    NotifyPath(item);
    emit SignalMarksChanged();
}

// Lists in depth-first order, the root included; a null root means the whole tree, and a root
// outside the order gives an empty list.
QList<QStandardItem*> GroupTreeFilterModel::ShownItems(QStandardItem* root) const
{
    EnsureShown();
    QList<QStandardItem*> items;
    int first = 0;
    int end = int(m_vecOrder.size());
    if (root) {
        first = PositionOf(root);
        if (first < 0)
            return items;
        end = m_vecEnd[first];
    }
    // A node that does not show hides everything below it, so its subtree is skipped.
    for (int position = first; position < end;) {
        if (!ShownBit(m_vecSerial[position])) {
            position = m_vecEnd[position];
            continue;
        }
        items.append(m_vecOrder[position]);
        ++position;
    }
    return items;
}

QList<QStandardItem*> GroupTreeFilterModel::ItemsInState(QStandardItem* root,
                                                         Qt::CheckState state) const
{
    QList<QStandardItem*> items;
    // A tree with no mark at all, as most trees are between ticks, has no node to walk to.
    if (state != Qt::Unchecked && m_iMarked == 0)
        return items;
    EnsureShown();
    int first = 0;
    int end = int(m_vecOrder.size());
    if (root) {
        first = PositionOf(root);
        if (first < 0)
            return items;
        end = m_vecEnd[first];
    }
    for (int position = first; position < end; ++position) {
        if (MarkOf(m_vecSerial[position]) == state)
            items.append(m_vecOrder[position]);
    }
    return items;
}

QStandardItem* GroupTreeFilterModel::ItemFromSource(const QModelIndex& sourceIndex) const
{
    // itemFromIndex belongs to the source model, so an index of any other model is turned away
    // here.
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
        // The mark comes from m_vecMarks and not from the source item's own check state.
        return int(CheckState(ItemFromSource(SourceIndexOf(index))));
    case Qt::ToolTipRole:
        // The view elides long names, so the tooltip repeats the display text in full.
        return QSortFilterProxyModel::data(index, Qt::DisplayRole);
    case Qt::ForegroundRole: {
        if (!m_pDeviceManager)
            break;
        const QStandardItem* item = ItemFromSource(SourceIndexOf(index));
        if (!item)
            break;
        // A channel is greyed with the device it hangs under; other node types keep their normal
        // colour.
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
    // Other roles are refused, so an edit through the proxy never reaches the source model.
    if (role != Qt::CheckStateRole)
        return false;
    QStandardItem* item = ItemFromSource(SourceIndexOf(index));
    if (!m_bCheckable || !item)
        return false;
    // Only the view sets marks this way: the operator's tick.
    const bool checked = value.toInt() == Qt::Checked;
    CheckSubtree(item, checked);
    // Emitted after the subtree and the parents are marked, so a listener that asks for check
    // states gets the final ones.
    emit SignalOperatorChecked(item, checked);
    return true;
}

Qt::ItemFlags GroupTreeFilterModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QSortFilterProxyModel::flags(index);
    if (!index.isValid())
        return result;
    // Dragging is only ever taken away here: a node that the source model does not let drag stays
    // fixed even when dragging is enabled.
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
    // The proxy can ask on its own, for example when rows are inserted, before the posted Refresh
    // has run.
    EnsureShown();
    return ShownBit(item);
}

void GroupTreeFilterModel::MarkRowsStale()
{
    // Adding, removing or moving rows shifts positions, so the flattened order must be rebuilt
    // before the next read.
    m_bOrderStale = true;
    MarkStale();
}

void GroupTreeFilterModel::MarkStale()
{
    // Says that the lists or the tree changed, so the present shown set and those of earlier
    // searches are no basis for narrowing; EnsureShown then drops them.
    m_bShownValid = false;
    MarkSearchStale();
}

void GroupTreeFilterModel::MarkSearchStale()
{
    m_bShownStale = true;
    m_bFilterStale = true;
    // Several changes in a row share one run: hiding channels, then devices, then setting a search
    // text posts a single Refresh for when control returns to the event loop.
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
    EnsureOrder();
    if (!m_bShownStale)
        return;
    m_bShownStale = false;
    m_listMatches.clear();
    if (m_bShownValid)
        RememberShown();
    else
        m_vecEarlier.clear();
    m_bShownValid = false;
    if (!m_pModel) {
        m_vecShown.clear();
        return;
    }
    // Every node a search shows is shown by a search for a part of its text under the same
    // lists (a node above or below a match shows too), so only the nodes of that set are
    // visited. Without such a set every node is.
    const std::vector<quint64>* start = NarrowestEarlierSet();
    const bool narrowing = start != nullptr;
    if (narrowing)
        m_vecShown = *start;
    else
        std::fill(m_vecShown.begin(), m_vecShown.end(), 0);
    m_iShownCount = 0;
    WorkOutNodes(narrowing);
    m_strShownFor = m_strSearch;
    m_bShownValid = true;
}

// Which nodes show, in two passes over the pre-order, so that no depth of the tree costs
// stack: down, the nodes that are visited and whether they or a node above them match; up,
// children before their parents, whether each shows, and the marks of nodes that show nodes
// below them follow those. A node that fails the lists hides everything below it. While
// narrowing, only the nodes of the earlier set are visited and the lists have not changed.
void GroupTreeFilterModel::WorkOutNodes(bool narrowing) const
{
    enum Flag : quint8 { Matches = 1, ChildShown = 2 };
    std::vector<int> visited;
    const int end = int(m_vecOrder.size());
    for (int position = 0; position < end;) {
        GroupTreeItem* node = m_vecOrder[position];
        if (narrowing ? !ShownBit(m_vecSerial[position]) : !PassesLists(node)) {
            position = m_vecEnd[position];
            continue;
        }
        const int parent = m_vecParent[position];
        bool matches = parent >= 0 ? (m_vecFlags[parent] & Matches) != 0 : m_strSearch.isEmpty();
        if (!matches && node->Text().contains(m_strSearch, Qt::CaseInsensitive)) {
            matches = true;
            if (m_listMatches.size() < kMaxMatches)
                m_listMatches.append(node);
        }
        m_vecFlags[position] = matches ? Matches : 0;
        visited.push_back(position);
        ++position;
    }
    for (auto it = visited.crbegin(); it != visited.crend(); ++it) {
        const int position = *it;
        const bool anyChildShown = (m_vecFlags[position] & ChildShown) != 0;
        const bool shown = m_vecOrder[position]->NodeType() == GroupTreeModel::NodeGroup
            ? anyChildShown
            : ((m_vecFlags[position] & Matches) != 0 || anyChildShown);
        SetShownBit(m_vecSerial[position], shown);
        if (shown) {
            ++m_iShownCount;
            if (m_vecParent[position] >= 0)
                m_vecFlags[m_vecParent[position]] |= ChildShown;
        }
        if (m_bCheckable && anyChildShown)
            FollowShownChildren(position);
    }
}

// For devices an empty white list admits every type; for channels it admits none. The black list
// wins in both cases: with device types {3} black and {3, 5} white, type 5 passes while 3 and 7 do
// not. Types without a case, such as groups, always pass.
bool GroupTreeFilterModel::PassesLists(const GroupTreeItem* node) const
{
    switch (node->NodeType()) {
    case GroupTreeModel::NodeDevice: {
        if (m_setHiddenDevices.contains(node->Id()))
            return false;
        if (m_setDeviceBlack.isEmpty() && m_setDeviceWhite.isEmpty())
            return true;
        const int deviceType = node->DeviceType();
        return !m_setDeviceBlack.contains(deviceType)
            && (m_setDeviceWhite.isEmpty() || m_setDeviceWhite.contains(deviceType));
    }
    case GroupTreeModel::NodeChannel: {
        if (m_bHideAllChannels)
            return false;
        const int kind = node->ChannelKind();
        return m_setChannelWhite.contains(kind) && !m_setChannelBlack.contains(kind)
            && !m_setHiddenChannels.contains(node->Id());
    }
    case GroupTreeModel::NodeEmap:
        return !m_bHideEmap;
    default:
        return true;
    }
}

// Keeps the current shown set among the earlier ones, the oldest making room.
void GroupTreeFilterModel::RememberShown() const
{
    // A repeated text replaces its old entry and moves to the newest end, so no text is held twice
    // and the list never exceeds its limit.
    auto same = std::find_if(m_vecEarlier.begin(), m_vecEarlier.end(), [this](const EarlierSearch& earlier) {
        return earlier.text == m_strShownFor;
    });
    if (same != m_vecEarlier.end())
        m_vecEarlier.erase(same);
    else if (m_vecEarlier.size() == kEarlierSearches)
        m_vecEarlier.erase(m_vecEarlier.begin());
    m_vecEarlier.push_back({m_strShownFor, m_vecShown, m_iShownCount});
}

// Of the earlier searches whose text is part of the current one, the one that shows fewest
// nodes; null when there is none.
const std::vector<quint64>* GroupTreeFilterModel::NarrowestEarlierSet() const
{
    // With sets kept for "a" (900 nodes) and "ab" (120 nodes), a search for "abc" starts from the
    // 120 and one for "ac" from the 900. The set of an empty search suits any text. The returned
    // pointer is valid only until m_vecEarlier changes.
    const EarlierSearch* narrowest = nullptr;
    for (const EarlierSearch& earlier : m_vecEarlier) {
        if (m_strSearch.contains(earlier.text, Qt::CaseInsensitive)
            && (!narrowest || earlier.count < narrowest->count))
            narrowest = &earlier;
    }
    return narrowest ? &narrowest->shown : nullptr;
}

bool GroupTreeFilterModel::ShownBit(const QStandardItem* item) const
{
    return ShownBit(SerialOf(item));
}

// One bit per serial, 64 to a word: serial 130 is bit 2 of word 2. A negative serial or one past
// the end counts as not shown.
bool GroupTreeFilterModel::ShownBit(int serial) const
{
    if (serial < 0 || std::size_t(serial / 64) >= m_vecShown.size())
        return false;
    return (m_vecShown[std::size_t(serial / 64)] >> (serial % 64)) & 1;
}

// The serial must not be negative. Clearing a bit past the end leaves the vector as it is, since a
// missing bit already reads as not shown.
void GroupTreeFilterModel::SetShownBit(int serial, bool shown) const
{
    const std::size_t word = std::size_t(serial / 64);
    const quint64 bit = quint64(1) << (serial % 64);
    if (word >= m_vecShown.size()) {
        if (!shown)
            return;
        m_vecShown.resize(word + 1, 0);
    }
    if (shown)
        m_vecShown[word] |= bit;
    else
        m_vecShown[word] &= ~bit;
}

// Serials number the nodes of one model: an item of another model, or one that the model did
// not make, has no state here.
int GroupTreeFilterModel::SerialOf(const QStandardItem* item) const
{
    const GroupTreeItem* node = GroupTreeItem::Of(item);
    return node && m_pModel && node->model() == m_pModel.data() ? node->Serial() : -1;
}

Qt::CheckState GroupTreeFilterModel::MarkOf(int serial) const
{
    return serial >= 0 && std::size_t(serial) < m_vecMarks.size() ? Qt::CheckState(m_vecMarks[serial])
                                                                  : Qt::Unchecked;
}

void GroupTreeFilterModel::SetMark(int serial, Qt::CheckState state) const
{
    if (serial < 0)
        return;
    if (std::size_t(serial) >= m_vecMarks.size()) {
        if (state == Qt::Unchecked)
            return;
        m_vecMarks.resize(std::size_t(serial) + 1, Qt::Unchecked);
    }
    quint8& mark = m_vecMarks[std::size_t(serial)];
    m_iMarked += (state != Qt::Unchecked ? 1 : 0) - (mark != Qt::Unchecked ? 1 : 0);
    mark = quint8(state);
}

// Computes a node's mark from its shown direct children: all checked gives checked, all unchecked
// gives unchecked, and a mixture or any partially checked child gives partially checked. Hidden
// children have no say.
void GroupTreeFilterModel::FollowShownChildren(int position) const
{
    const int serial = m_vecSerial[position];
    int checked = 0;
    int unchecked = 0;
    for (int child = position + 1; child < m_vecEnd[position]; child = m_vecEnd[child]) {
        const int childSerial = m_vecSerial[child];
        if (!ShownBit(childSerial))
            continue;
        switch (MarkOf(childSerial)) {
        case Qt::Checked:
            ++checked;
            break;
        case Qt::Unchecked:
            ++unchecked;
            break;
        default:
            SetMark(serial, Qt::PartiallyChecked);
            return;
        }
        if (checked && unchecked) {
            SetMark(serial, Qt::PartiallyChecked);
            return;
        }
    }
    if (checked)
        SetMark(serial, Qt::Checked);
    else if (unchecked)
        SetMark(serial, Qt::Unchecked);
    // No shown child: the node keeps its own mark.
}

void GroupTreeFilterModel::FollowUp(int position) const
{
    // Goes from the nearest parent upwards, as each step reads marks that the step before may have
    // changed.
    for (int parent = m_vecParent[position]; parent >= 0; parent = m_vecParent[parent])
        FollowShownChildren(parent);
}

void GroupTreeFilterModel::EnsureOrder() const
{
    if (!m_bOrderStale)
        return;
    m_bOrderStale = false;
    const std::size_t nodes = m_vecOrder.size();
    m_vecOrder.clear();
    m_vecSerial.clear();
    m_vecEnd.clear();
    m_vecParent.clear();
    m_vecPosition.clear();
    if (!m_pModel)
        return;
    m_vecOrder.reserve(nodes);
    m_vecSerial.reserve(nodes);
    m_vecEnd.reserve(nodes);
    m_vecParent.reserve(nodes);
    AppendToOrder(m_pModel->invisibleRootItem());
}

// Appends the nodes below `root` in pre-order; an item that is not the model's node is left
// out with all below it, as it never shows. Without recursion: a chain of groups may be as deep
// as the site makes it.
void GroupTreeFilterModel::AppendToOrder(const QStandardItem* root) const
{
    struct Level
    {
        const QStandardItem* item;
        int position;  // -1 for the root
        int nextRow;
    };
    std::vector<Level> levels{{root, -1, 0}};
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.nextRow == level.item->rowCount()) {
            if (level.position >= 0)
                m_vecEnd[std::size_t(level.position)] = int(m_vecOrder.size());
            levels.pop_back();
            continue;
        }
        GroupTreeItem* node = GroupTreeItem::Of(level.item->child(level.nextRow++));
        if (!node)
            continue;
        const int position = int(m_vecOrder.size());
        m_vecOrder.push_back(node);
        m_vecSerial.push_back(node->Serial());
        m_vecEnd.push_back(position + 1);
        m_vecParent.push_back(level.position);
        const std::size_t serial = std::size_t(node->Serial());
        if (serial >= m_vecPosition.size())
            m_vecPosition.resize(serial + 1, -1);
        m_vecPosition[serial] = position;
        levels.push_back({node, position, 0});
    }
    m_vecFlags.resize(m_vecOrder.size());
}

int GroupTreeFilterModel::PositionOf(const QStandardItem* item) const
{
    const int serial = SerialOf(item);
    if (serial < 0 || std::size_t(serial) >= m_vecPosition.size())
        return -1;
    const int position = m_vecPosition[std::size_t(serial)];
    // A serial outlives its node when the node goes: it then belongs to another node or none.
    return position >= 0 && m_vecOrder[std::size_t(position)] == item ? position : -1;
}


void GroupTreeFilterModel::NotifyPath(QStandardItem* item)
{
    // The node and those above it; views repaint the rest on SignalMarksChanged.
    for (QStandardItem* node = item; node; node = node->parent()) {
        const QModelIndex index = mapFromSource(node->index());
        // A node that the filter hides has no proxy index and is passed over.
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
    const auto forget = [this](QStandardItem* item) {
        // Its serial goes to a later node, which starts unchecked and not shown.
        const int serial = SerialOf(item);
        SetMark(serial, Qt::Unchecked);
        if (serial >= 0)
            SetShownBit(serial, false);
        m_listMatches.removeAll(item);
    };
    for (int row = first; row <= last; ++row) {
        if (QStandardItem* item = parentItem->child(row))
            VeskModel::ItemSubtree::ForEach(item, forget);
    }
    m_bOrderStale = true;
}

void GroupTreeFilterModel::ForgetAll()
{
    m_bOrderStale = true;
    m_vecMarks.clear();
    m_iMarked = 0;
    m_vecShown.clear();
    m_listMatches.clear();
    m_vecEarlier.clear();
    m_bShownValid = false;
    m_bShownStale = true;
}

QModelIndex GroupTreeFilterModel::SourceIndexOf(const QModelIndex& proxyIndex) const
{
    return mapToSource(proxyIndex);
}

} // namespace VeskComponent

#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QSortFilterProxyModel>

#include <vector>

class QStandardItem;

namespace VeskLogic {
class IDeviceManager;
} // namespace VeskLogic

namespace VeskModel {
class GroupTreeItem;
class GroupTreeModel;
} // namespace VeskModel

namespace VeskComponent {

// One device tree control's view of a GroupTreeModel: which nodes it shows (lists, hidden
// ids, search) and its check marks. The rules are those of GroupTreeCtrl.
//
// Which nodes show is worked out in one pass whenever something that decides it changes (a
// list, the search, the model's rows), and kept as one bit per node; the filter then only
// looks bits up. A change marks the set stale; it is worked out again when it is next needed
// and the proxy is filtered anew at the next turn of the event loop (or at once with
// Refresh), so a run of changes costs one pass. A search shows a part of what a search for a
// part of its text shows, so while only the text changes, the pass starts from the narrowest
// such set at hand (the current one, or one of the few searches before it, which are kept)
// and visits only the nodes shown there: typing on costs what the tree shows, and so does
// erasing back to an earlier text.
//
// Marks are kept per node; a node that shows nodes below it takes its mark from them.
class GroupTreeFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit GroupTreeFilterModel(QObject* parent = nullptr);
    ~GroupTreeFilterModel() override;

    void SetTreeModel(VeskModel::GroupTreeModel* model);
    VeskModel::GroupTreeModel* TreeModel() const;
    void SetDeviceManager(VeskLogic::IDeviceManager* deviceManager);
    void SetDragEnabled(bool enabled);
    void SetCheckable(bool checkable);
    bool IsCheckable() const { return m_bCheckable; }

    void SetHideEmap(bool hide);
    void SetHideAllChannels(bool hide);
    void HideChannels(const QSet<qint64>& channelIds);
    void HideDevices(const QSet<qint64>& deviceIds);
    void AddDeviceBlackList(int deviceType);
    void AddDeviceWhiteList(int deviceType);
    void AddChannelBlackList(int channelKind);
    void AddChannelWhiteList(int channelKind);
    void DelChannelWhiteList(int channelKind);
    // Both channel lists and the channels hidden by id.
    void ClearChannelFilter();
    void SetSearchText(const QString& text);
    QString SearchText() const { return m_strSearch; }

    // Works out what shows and filters the proxy now, when anything changed.
    void Refresh();
    bool IsShown(const QStandardItem* item) const;
    // The first nodes whose own name matches the search (at most a few dozen).
    QList<QStandardItem*> SearchMatches() const;

    Qt::CheckState CheckState(const QStandardItem* item) const;
    // The node and the shown nodes below it; the marks above follow.
    void CheckSubtree(QStandardItem* item, bool checked);
    // The node's own mark, unless it follows shown nodes below it; the marks above follow.
    void SetOwnState(QStandardItem* item, bool checked);

    // Pre-order, from `root` (null: the whole tree).
    QList<QStandardItem*> ShownItems(QStandardItem* root) const;
    QList<QStandardItem*> ItemsInState(QStandardItem* root, Qt::CheckState state) const;

    QStandardItem* ItemFromSource(const QModelIndex& sourceIndex) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDragActions() const override;

signals:
    // The proxy is about to be filtered anew; rows may go and come.
    void SignalAboutToFilter();
    // The proxy has been filtered anew.
    void SignalFiltered();
    // Marks changed, maybe of many nodes, without a signal per node.
    void SignalMarksChanged();
    // The operator ticked or unticked a node through the view (the marks are set).
    void SignalOperatorChecked(QStandardItem* item, bool checked);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    // A new search text alone: the shown set can be worked out from an earlier one.
    void MarkSearchStale();
    // Anything else that decides what shows (lists, hidden ids, the model's names).
    void MarkStale();
    // The model's rows changed.
    void MarkRowsStale();
    void EnsureShown() const;
    void EnsureOrder() const;
    void AppendToOrder(const QStandardItem* root) const;
    int PositionOf(const QStandardItem* item) const;
    void WorkOutNodes(bool narrowing) const;
    bool PassesLists(const VeskModel::GroupTreeItem* node) const;
    void RememberShown() const;
    const std::vector<quint64>* NarrowestEarlierSet() const;
    bool ShownBit(const QStandardItem* item) const;
    bool ShownBit(int serial) const;
    void SetShownBit(int serial, bool shown) const;
    int SerialOf(const QStandardItem* item) const;
    Qt::CheckState MarkOf(int serial) const;
    void SetMark(int serial, Qt::CheckState state) const;
    void FollowShownChildren(int position) const;
    void FollowUp(int position) const;
    void NotifyPath(QStandardItem* item);
    void ForgetRows(const QModelIndex& sourceParent, int first, int last);
    void ForgetAll();
    QModelIndex SourceIndexOf(const QModelIndex& proxyIndex) const;

    QPointer<VeskModel::GroupTreeModel> m_pModel;
    VeskLogic::IDeviceManager* m_pDeviceManager = nullptr;
    bool m_bDragEnabled = false;
    bool m_bCheckable = false;

    bool m_bHideEmap = false;
    bool m_bHideAllChannels = false;
    QSet<qint64> m_setHiddenChannels;
    QSet<qint64> m_setHiddenDevices;
    QSet<int> m_setDeviceBlack;
    QSet<int> m_setDeviceWhite;  // empty: every type
    QSet<int> m_setChannelBlack;
    QSet<int> m_setChannelWhite;
    QString m_strSearch;

    // The model's nodes in pre-order, made again when its rows change, so that walks run over
    // arrays: each node's serial, the position after the nodes below it and its parent's
    // position (-1 at the top); and the position of each serial (-1: none).
    mutable std::vector<VeskModel::GroupTreeItem*> m_vecOrder;
    mutable std::vector<int> m_vecSerial;
    mutable std::vector<int> m_vecEnd;
    mutable std::vector<int> m_vecParent;
    mutable std::vector<int> m_vecPosition;
    mutable std::vector<quint8> m_vecFlags;  // by position: scratch of the shown set's passes
    mutable bool m_bOrderStale = true;
    // State of the model's nodes, indexed by their serial (GroupTreeItem); nodes past the end
    // are not shown and unchecked.
    mutable std::vector<quint64> m_vecShown;  // one bit per node
    mutable std::vector<quint8> m_vecMarks;   // Qt::CheckState per node
    mutable int m_iMarked = 0;                // nodes whose mark is not Qt::Unchecked
    mutable QList<QStandardItem*> m_listMatches;
    // The search text m_vecShown was worked out for, when it is still right for the lists and
    // the model's rows; and the shown sets of a few searches before it, under the same lists.
    struct EarlierSearch
    {
        QString text;
        std::vector<quint64> shown;
        int count = 0;  // nodes shown
    };
    mutable bool m_bShownValid = false;
    mutable QString m_strShownFor;
    mutable int m_iShownCount = 0;
    mutable std::vector<EarlierSearch> m_vecEarlier;  // oldest first
    mutable bool m_bShownStale = true;
    bool m_bFilterStale = true;
    bool m_bRefreshPosted = false;
};

} // namespace VeskComponent

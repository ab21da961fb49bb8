#include "VeskComponent/GroupTreeCtrl.h"

#include "KvGUI/KvLineEdit.h"
#include "simhost/VeskComponent/GroupTreeFilterModel.h"
#include "simhost/VeskComponent/GroupTreeView.h"
#include "VeskModel/ACSTreeModelExpand.h"
#include "VeskModel/GroupTreeModel.h"

#include <QHeaderView>
#include <QStandardItem>
#include <QVBoxLayout>

namespace VeskComponent {

namespace {

using VeskModel::GroupTreeModel;

QSet<qint64> ToQSet(const std::set<int64_t>& ids)
{
    QSet<qint64> result;
    result.reserve(int(ids.size()));
    for (int64_t id : ids)
        result.insert(id);
    return result;
}

} // namespace

GroupTreeCtrl::GroupTreeCtrl(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    m_pSearch = new KvGUI::KvLineEdit(this);
    m_pSearch->setObjectName(QStringLiteral("edtSearch"));
    m_pSearch->setPlaceholderText(tr("Search"));
    m_pSearch->setClearButtonEnabled(true);
    layout->addWidget(m_pSearch);

    m_pFilter = new GroupTreeFilterModel(this);

    m_pView = new GroupTreeView(this);
    m_pView->setObjectName(QStringLiteral("treeView"));
    m_pView->setHeaderHidden(true);
    // Rows of one height let the view lay out a large tree without asking every row.
    m_pView->setUniformRowHeights(true);
    m_pView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pView->setTextElideMode(Qt::ElideRight);
    m_pView->setAnimated(false);
    m_pView->header()->setStretchLastSection(true);
    m_pView->setModel(m_pFilter);
    layout->addWidget(m_pView);
    SetDragDropMode(0);

    connect(m_pSearch, &QLineEdit::textChanged, this, &GroupTreeCtrl::OnSearchTextChanged);
    connect(m_pView, &GroupTreeView::SignalMouseClicked, this,
            [this](const QModelIndex& index, int button) {
                emit SignalClicked(m_pFilter->mapToSource(index), button);
            });
    connect(m_pView, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        emit SignalDblClicked(m_pFilter->mapToSource(index));
    });
    connect(m_pView, &QTreeView::expanded, this,
            [this](const QModelIndex& index) { OnExpandedChanged(index, true); });
    connect(m_pView, &QTreeView::collapsed, this,
            [this](const QModelIndex& index) { OnExpandedChanged(index, false); });
    connect(m_pView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &GroupTreeCtrl::OnSelectionChanged);
    connect(m_pFilter, &GroupTreeFilterModel::SignalAboutToFilter, this,
            [this] { m_bFiltering = true; });
    connect(m_pFilter, &GroupTreeFilterModel::SignalFiltered, this, &GroupTreeCtrl::OnFiltered);
    connect(m_pFilter, &GroupTreeFilterModel::SignalMarksChanged, m_pView->viewport(),
            QOverload<>::of(&QWidget::update));
    connect(m_pFilter, &GroupTreeFilterModel::SignalOperatorChecked, this,
            [this](QStandardItem* item, bool checked) { emit SignalChecked(item->index(), checked); });
}

GroupTreeCtrl::~GroupTreeCtrl() = default;

void GroupTreeCtrl::SetDeviceManager(VeskLogic::IDeviceManager* deviceManager)
{
    m_pFilter->SetDeviceManager(deviceManager);
    m_pView->viewport()->update();
}

void GroupTreeCtrl::SetModel(GroupTreeModel* model)
{
    m_selected = QPersistentModelIndex();
    m_setExpanded.clear();
    if (model && model->GetExpandInterface()) {
        const QList<NodeKey> nodes = model->GetExpandInterface()->GetExpandedNodes();
        m_setExpanded = QSet<NodeKey>(nodes.cbegin(), nodes.cend());
    }
    m_pFilter->SetTreeModel(model);
    m_pFilter->Refresh();
}

GroupTreeModel* GroupTreeCtrl::GetModel() const
{
    return m_pFilter->TreeModel();
}

void GroupTreeCtrl::SetDragDropMode(int mode)
{
    const bool drag = mode == 1;
    m_pFilter->SetDragEnabled(drag);
    m_pView->setDragEnabled(drag);
    m_pView->setDragDropMode(drag ? QAbstractItemView::DragOnly : QAbstractItemView::NoDragDrop);
    m_pView->setDefaultDropAction(Qt::CopyAction);
}

void GroupTreeCtrl::EnableCheckBox(bool enable)
{
    m_pFilter->SetCheckable(enable);
}

void GroupTreeCtrl::HideNodeEmap(bool hide)
{
    m_pFilter->SetHideEmap(hide);
}

void GroupTreeCtrl::HideNodeChannel(bool hideAll)
{
    m_pFilter->SetHideAllChannels(hideAll);
}

void GroupTreeCtrl::HideNodeChannel(const std::set<int64_t>& channelIds)
{
    m_pFilter->HideChannels(ToQSet(channelIds));
}

void GroupTreeCtrl::HideNodeChannel(const QSet<qint64>& channelIds)
{
    m_pFilter->HideChannels(channelIds);
}

void GroupTreeCtrl::HideNodeDevice(const std::set<int64_t>& deviceIds)
{
    m_pFilter->HideDevices(ToQSet(deviceIds));
}

void GroupTreeCtrl::HideNodeDevice(const QSet<qint64>& deviceIds)
{
    m_pFilter->HideDevices(deviceIds);
}

void GroupTreeCtrl::AddDeviceBlackList(int deviceType)
{
    m_pFilter->AddDeviceBlackList(deviceType);
}

void GroupTreeCtrl::AddDeviceWhiteList(int deviceType)
{
    m_pFilter->AddDeviceWhiteList(deviceType);
}

void GroupTreeCtrl::AddChannelBlackList(int channelKind)
{
    m_pFilter->AddChannelBlackList(channelKind);
}

void GroupTreeCtrl::AddChannelWhiteList(int channelKind)
{
    m_pFilter->AddChannelWhiteList(channelKind);
}

void GroupTreeCtrl::DelChannelWhiteList(int channelKind)
{
    m_pFilter->DelChannelWhiteList(channelKind);
}

void GroupTreeCtrl::ClearChannel()
{
    m_pFilter->ClearChannelLists();
}

QStandardItem* GroupTreeCtrl::GetSelectedItem() const
{
    m_pFilter->Refresh();
    const QModelIndexList selected = m_pView->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? nullptr : ItemOf(selected.first());
}

QStandardItem* GroupTreeCtrl::GetItem(const QModelIndex& index) const
{
    return ItemOf(index);
}

QList<QStandardItem*> GroupTreeCtrl::GetAllCheckedItem() const
{
    return m_pFilter->ItemsInState(nullptr, Qt::Checked);
}

QList<QStandardItem*> GroupTreeCtrl::GetAllUnCheckedItem() const
{
    return m_pFilter->ItemsInState(nullptr, Qt::Unchecked);
}

QList<QStandardItem*> GroupTreeCtrl::GetCheckedItem(const QModelIndex& index) const
{
    return GetCheckedItem(ItemOf(index));
}

QList<QStandardItem*> GroupTreeCtrl::GetCheckedItem(QStandardItem* item) const
{
    if (!item)
        return {};
    return m_pFilter->ItemsInState(item, Qt::Checked);
}

QList<QStandardItem*> GroupTreeCtrl::GetUnCheckedItem(const QModelIndex& index) const
{
    return GetUnCheckedItem(ItemOf(index));
}

QList<QStandardItem*> GroupTreeCtrl::GetUnCheckedItem(QStandardItem* item) const
{
    if (!item)
        return {};
    return m_pFilter->ItemsInState(item, Qt::Unchecked);
}

QList<QStandardItem*> GroupTreeCtrl::GetAllVisibleItem() const
{
    m_pFilter->Refresh();
    return m_pFilter->ShownItems(nullptr);
}

QList<QStandardItem*> GroupTreeCtrl::GetVisibleItem(const QModelIndex& index) const
{
    return GetVisibleItem(ItemOf(index));
}

QList<QStandardItem*> GroupTreeCtrl::GetVisibleItem(QStandardItem* item) const
{
    if (!item)
        return {};
    m_pFilter->Refresh();
    return m_pFilter->ShownItems(item);
}

Qt::CheckState GroupTreeCtrl::GetCheckState(QStandardItem* item) const
{
    return m_pFilter->CheckState(item);
}

void GroupTreeCtrl::CheckItem(QStandardItem* item, bool checked)
{
    m_pFilter->CheckSubtree(item, checked);
}

void GroupTreeCtrl::CheckItem(const QModelIndex& index, bool checked)
{
    m_pFilter->CheckSubtree(ItemOf(index), checked);
}

void GroupTreeCtrl::UpdateSelectedState(QStandardItem* item, bool checked)
{
    m_pFilter->SetOwnState(item, checked);
}

QStandardItem* GroupTreeCtrl::ItemOf(const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    if (index.model() == m_pFilter)
        return m_pFilter->ItemFromSource(m_pFilter->mapToSource(index));
    return m_pFilter->ItemFromSource(index);
}

void GroupTreeCtrl::OnSearchTextChanged(const QString& text)
{
    m_pFilter->SetSearchText(text);
    m_pFilter->Refresh();
    emit SignalSearchChanged(text);
}

void GroupTreeCtrl::OnSelectionChanged()
{
    if (m_bFiltering)
        return;
    const QModelIndexList selected = m_pView->selectionModel()->selectedIndexes();
    m_selected = selected.isEmpty() ? QPersistentModelIndex()
                                    : QPersistentModelIndex(m_pFilter->mapToSource(selected.first()));
}

void GroupTreeCtrl::OnFiltered()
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
    m_bFiltering = false;
    ApplyExpansion();
    m_pView->viewport()->update();
}

void GroupTreeCtrl::OnExpandedChanged(const QModelIndex& index, bool expanded)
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
void GroupTreeCtrl::ApplyExpansion()
{
    GroupTreeModel* model = m_pFilter->TreeModel();
    if (!model)
        return;
    m_bExpanding = true;
    m_pView->collapseAll();
    for (const NodeKey& key : qAsConst(m_setExpanded)) {
        QStandardItem* item = model->GetItem(key.first, key.second);
        if (item && m_pFilter->IsShown(item))
            m_pView->expand(m_pFilter->mapFromSource(item->index()));
    }
    if (!m_pFilter->SearchText().isEmpty()) {
        const QList<QStandardItem*> matches = m_pFilter->SearchMatches();
        for (QStandardItem* match : matches) {
            for (QStandardItem* parent = match->parent(); parent; parent = parent->parent())
                m_pView->expand(m_pFilter->mapFromSource(parent->index()));
        }
    }
    m_bExpanding = false;
}

} // namespace VeskComponent

#include "AlarmConfig/LinkEditors/QAlarmDoorEditor.h"

#include "AlarmConfig/Common/AlarmHostCodes.h"
#include "AlarmConfig/Common/HostWidgetAccess.h"
#include "AlarmConfig/Common/StoredLinkIds.h"
#include "AlarmConfig/LinkEditors/DoorReaderRights.h"
#include "AlarmConfig/LinkEditors/EventLinkBtnWidget.h"
#include "AlarmConfig/LinkEditors/QAlarmDoorEditorTr.h"
#include "AlarmConfig/LinkEditors/QAlarmVideoModel.h"
#include "AlarmConfig/LinkEditors/QAlarmVideoView.h"
#include "AlarmConfig/LinkEditors/TreeReloadFollower.h"
#include "AlarmScheme/AlarmInfo.h"
#include "KvGUI/KvComboBox.h"
#include "SystemCommonWidgets/PixmapButtonEx.h"
#include "SystemCommonWidgets/QStyleTableView.h"
#include "UICommonMdl/CommonFun.h"
#include "VeskComponent/GroupTreeCtrl.h"
#include "VeskLogic/ChannelInfo.h"
#include "VeskLogic/DeviceInfo.h"
#include "VeskLogic/IDeviceManager.h"
#include "VeskModel/GroupTreeModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPixmap>
#include <QPointer>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStringList>
#include <QVBoxLayout>

#include <vector>

namespace AlarmConfigUI {

namespace {

// The ColNo cell also carries the door id under Qt::UserRole, and the ColControl cell the
// always-open flag; the code reads those values, not the shown texts. ColumnCount must stay last,
// as it sizes the header and width arrays.
enum Column_e
{
    ColNo = 0,
    ColName,
    ColControl,
    ColOperation,
    ColumnCount
};

constexpr int kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr int kDelButtonSide = 18;

// A door id of the table: decimal text as QString::number writes it. Stored links are brought
// into that form when they are loaded.
bool ParseDoorId(const QString& strUniqueID, qint64& llDoorId)
{
    bool ok = false;
    llDoorId = strUniqueID.toLongLong(&ok);
    return ok && QString::number(llDoorId) == strUniqueID;
}

bool ReadChannel(VeskLogic::IDeviceManager* devices, qint64 llChannelId, ChannelInfo& channel)
{
    return devices && devices->GetChannelInfo(llChannelId, &channel) == 0;
}

QString ChannelName(const ChannelInfo& channel)
{
    // The host terminates the name; a record that fills the field is still read within it.
    return QString::fromUtf8(channel.szName, int(qstrnlen(channel.szName, sizeof(channel.szName))));
}

bool IsDoorNode(const QStandardItem* node)
{
    if (node->data(VeskModel::GroupTreeModel::RoleNodeType).toInt() != VeskModel::GroupTreeModel::NodeChannel)
        return false;
    return HostCodes::IsOneOf(node->data(VeskModel::GroupTreeModel::RoleDoorDeviceType).toInt(),
                              HostCodes::kDoorDeviceTypes);
}

// Serves both the table cell and the combo box, so the two show the same wording.
QString ControlText(bool bAlwaysOpen)
{
    return bAlwaysOpen ? QAlarmDoorEditorTr::tr("Always Open") : QAlarmDoorEditorTr::tr("Always Close");
}

} // namespace

struct QAlarmDoorEditor::Form
{
    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* wndDev = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QAlarmVideoView* tableView = nullptr;

    void Setup(QWidget* page)
    {
        if (page->objectName().isEmpty())
            page->setObjectName(QStringLiteral("QAlarmDoorEditor"));
        page->resize(1537, 710);
        page->setWindowTitle(QStringLiteral("Form"));

        horizontalLayout = new QHBoxLayout(page);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(10);
        horizontalLayout->setContentsMargins(10, 10, 10, 10);

        wndDev = new QWidget(page);
        wndDev->setObjectName(QStringLiteral("wndDev"));
        wndDev->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        wndDev->setFixedWidth(200);
        verticalLayout_3 = new QVBoxLayout(wndDev);
        verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
        verticalLayout_3->setSpacing(0);
        verticalLayout_3->setContentsMargins(0, 0, 0, 0);
        verticalLayout_2 = new QVBoxLayout();
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(0);
        verticalLayout_3->addLayout(verticalLayout_2);
        horizontalLayout->addWidget(wndDev);

        verticalLayout = new QVBoxLayout();
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(10);
        // The video table's view and model, kept empty behind the door table: a model that
        // names no binding needs no host service.
        tableView = new QAlarmVideoView(page);
        tableView->setObjectName(QStringLiteral("tableView"));
        tableView->setModel(new QAlarmVideoModel(HostServiceRegistry(), tableView));
        verticalLayout->addWidget(tableView);
        horizontalLayout->addLayout(verticalLayout);
    }
};

QAlarmDoorEditor::QAlarmDoorEditor(const HostServiceRegistry& services, QWidget* parent)
    : QAlarmSchemeTab(parent)
    , m_services(services)
    , m_pUi(new Form)
{
    m_pUi->Setup(this);
    BuildDoorTable();
    connect(m_pDoorTable, &QAbstractItemView::clicked, this, &QAlarmDoorEditor::OnDoorTableClicked);
    connect(this, &QAlarmDoorEditor::SignalLoadLinkDoorInfo, this, &QAlarmDoorEditor::OnLoadLinkDoorInfo,
            Qt::QueuedConnection);
    m_pUi->tableView->lower();
    m_pDoorTable->raise();
}

QAlarmDoorEditor::~QAlarmDoorEditor() = default;

void QAlarmDoorEditor::BuildDoorTable()
{
    m_pDoorModel = new QStandardItemModel(0, ColumnCount, this);
    const QString headers[ColumnCount] = {
        QAlarmDoorEditorTr::tr("No."),
        QAlarmDoorEditorTr::tr("Link Channel"),
        QAlarmDoorEditorTr::tr("Control"),
        QAlarmDoorEditorTr::tr("Operation"),
    };
    for (int column = 0; column < ColumnCount; ++column) {
        m_pDoorModel->setHeaderData(column, Qt::Horizontal, headers[column], Qt::EditRole);
        m_pDoorModel->setHeaderData(column, Qt::Horizontal, kCentred, Qt::TextAlignmentRole);
    }

    m_pDoorTable = new QStyleTableView(this);
    m_pDoorTable->setObjectName(QStringLiteral("tableDoor"));
    m_pDoorTable->setModel(m_pDoorModel);
    m_pDoorTable->horizontalHeader()->setStretchLastSection(true);
    m_pDoorTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pDoorTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pDoorTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_pDoorTable->setAlternatingRowColors(true);
    // The control state is changed through the combo box that OnDoorTableClicked() puts into the
    // cell, not through the view's own editors.
    m_pDoorTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int widths[ColumnCount] = {80, 260, 200, 100};
    for (int column = 0; column < ColumnCount; ++column)
        m_pDoorTable->setColumnWidth(column, widths[column]);
}

void QAlarmDoorEditor::BuildDoorTree()
{
    // Most pages are opened and left without this tab ever shown: its tree is made at the first
    // show. Until then the table alone holds the doors, which is all a load or a save needs.
    VeskLogic::IDeviceManager* devices = m_services.deviceManager;
    m_pDoorTreeModel = new VeskModel::GroupTreeModel(devices, VeskModel::GroupTreeModel::ModeAccessControl, this, true);
    m_pDoorTreeModel->SetAlarmManager(m_services.alarmManager);

    m_pDoorTree = new VeskComponent::GroupTreeCtrl(m_pUi->wndDev);
    m_pDoorTree->setObjectName(QStringLiteral("wndDoorTree"));
    m_pUi->verticalLayout_2->addWidget(m_pDoorTree);
    m_pDoorTree->SetDeviceManager(devices);
    m_pDoorTree->SetModel(m_pDoorTreeModel);
    m_pDoorTree->SetDragDropMode(0);
    m_pDoorTree->EnableCheckBox(true);
    m_pDoorTree->HideNodeEmap(true);
    // Access controllers, the devices whose doors the tree offers.
    for (int type : HostCodes::kAccessControllerTypes)
        m_pDoorTree->AddDeviceWhiteList(type);
    // Doors only: the controllers' other channels (exit buttons, alarm inputs) cannot be linked.
    HostWidgetAccess::ShowChannels(*m_pDoorTree, {HostCodes::ChannelDoor}, {});

    connect(m_pDoorTree, &VeskComponent::GroupTreeCtrl::SignalClicked, this, &QAlarmDoorEditor::OnGroupTreeClick);
    connect(m_pDoorTree, &VeskComponent::GroupTreeCtrl::SignalChecked, this, &QAlarmDoorEditor::OnGroupItemChecked);
    // Rebuilt from the ticks, the table would lose the doors of an updated controller.
    new TreeReloadFollower(m_pDoorTreeModel, [this] { CheckTableDoors(); }, this);

    // The ticks the loads would have made in a tree made before them.
    CheckTableDoors();
    // Made while the tab comes up: nothing else would show it before the next turn.
    m_pDoorTree->show();
}

void QAlarmDoorEditor::CheckTableDoors()
{
    // Rows still on their way included.
    QStringList doors;
    for (int row = 0; row < m_pDoorModel->rowCount(); ++row)
        doors << m_pDoorModel->index(row, ColNo).data(Qt::UserRole).toString();
    for (const Announcement& announced : qAsConst(m_listAnnounced))
        doors << announced.first;
    for (const QString& strUniqueID : qAsConst(doors)) {
        qint64 llDoorId = 0;
        if (!ParseDoorId(strUniqueID, llDoorId))
            continue;
        if (QStandardItem* node = DoorNode(llDoorId))
            SetNodeChecked(node, true);
    }
}

void QAlarmDoorEditor::LoadDoorLink(const std::list<DoorLinkInfo>& doorLink)
{
    m_mapDoor.clear();
    const QList<QStandardItem*> checked = m_pDoorTree ? m_pDoorTree->GetAllCheckedItem() : QList<QStandardItem*>();
    for (QStandardItem* node : checked)
        SetNodeChecked(node, false);
    for (const DoorLinkInfo& door : doorLink) {
        // Under the id the tree's node has, however it was stored: "+23" and "23" are one door.
        DoorLinkInfo entry = door;
        entry.strUniqueID = StoredLinkIds::DoorKey(door.strUniqueID);
        m_mapDoor.insert(entry.strUniqueID, entry);
    }

    ClearDoorTable();
    for (auto it = m_mapDoor.cbegin(); it != m_mapDoor.cend(); ++it) {
        Announce(it.key(), it->bAlwaysOpen);
        qint64 llDoorId = 0;
        if (!ParseDoorId(it.key(), llDoorId))
            continue;
        if (QStandardItem* node = DoorNode(llDoorId))
            SetNodeChecked(node, true);
    }
}

int QAlarmDoorEditor::SaveDoorLink(std::list<DoorLinkInfo>& doorLink)
{
    // A commit may come before the event loop has brought the rows of a load.
    DeliverAnnounced();
    doorLink.clear();
    m_mapDoor.clear();
    for (int row = 0; row < m_pDoorModel->rowCount(); ++row) {
        const QString strUniqueID = m_pDoorModel->index(row, ColNo).data(Qt::UserRole).toString();
        qint64 llDoorId = 0;
        ChannelInfo channel;
        if (!ParseDoorId(strUniqueID, llDoorId) || !ReadChannel(m_services.deviceManager, llDoorId, channel)
            || channel.iKind != HostCodes::ChannelDoor)
            continue;
        DoorLinkInfo door;
        door.strUniqueID = strUniqueID;
        door.bAlwaysOpen = m_pDoorModel->index(row, ColControl).data(Qt::UserRole).toBool();
        m_mapDoor.insert(strUniqueID, door);
    }
    for (const DoorLinkInfo& door : qAsConst(m_mapDoor))
        doorLink.push_back(door);
    return 0;
}

void QAlarmDoorEditor::LoadRecord(const AlarmInfo& record)
{
    LoadDoorLink(record.doorLink);
}

void QAlarmDoorEditor::WriteRecord(AlarmInfo& record)
{
    // The record is written after every edit: were the kept controls forgotten each time,
    // a door unticked and ticked again would lose its control.
    DeliverAnnounced();
    const QMap<QString, DoorLinkInfo> kept = m_mapDoor;
    SaveDoorLink(record.doorLink);
    m_mapDoor = kept;
}

// The list entry is what makes the signal count: OnLoadLinkDoorInfo() ignores a signal that does
// not match the first entry.
void QAlarmDoorEditor::Announce(const QString& strUniqueID, bool bAlwaysOpen)
{
    m_listAnnounced.append(qMakePair(strUniqueID, bAlwaysOpen));
    emit SignalLoadLinkDoorInfo(strUniqueID, bAlwaysOpen);
}

// Suppose one rebuild announces door A, and a second one follows at once with A and B. The signals
// arrive as A, A, B: the first adds A, the second does not match B and is dropped, the third adds
// B.
void QAlarmDoorEditor::OnLoadLinkDoorInfo(const QString& strUniqueID, bool bAlwaysOpen)
{
    // Announcements arrive in the order they were made, after those of earlier tables. An earlier
    // one that equals the next row expected stands in for it, which adds the same row; every
    // other earlier one matches nothing and is dropped.
    if (m_listAnnounced.isEmpty() || m_listAnnounced.first() != qMakePair(strUniqueID, bAlwaysOpen))
        return;
    m_listAnnounced.removeFirst();
    AppendDoorRow(strUniqueID, bAlwaysOpen);
}

// Adds the rows due without waiting for the event loop. Their signals still arrive later, but find
// the list empty and add nothing.
void QAlarmDoorEditor::DeliverAnnounced()
{
    while (!m_listAnnounced.isEmpty()) {
        const Announcement next = m_listAnnounced.takeFirst();
        AppendDoorRow(next.first, next.second);
    }
}

// Appends one row and records the door in m_mapDoor, so that OnCmbDoorControlChanged() finds an
// entry for a newly ticked door too. The model owns the items, the view owns the cell widget, and
// the cell owns its button.
void QAlarmDoorEditor::AppendDoorRow(const QString& strUniqueID, bool bAlwaysOpen)
{
    const int row = m_pDoorModel->rowCount();
    auto* number = new QStandardItem;
    number->setData(row + 1, Qt::EditRole);
    number->setData(strUniqueID, Qt::UserRole);
    auto* name = new QStandardItem(DoorName(strUniqueID));
    auto* control = new QStandardItem;
    control->setData(ControlText(bAlwaysOpen), Qt::EditRole);
    control->setData(bAlwaysOpen, Qt::UserRole);
    for (QStandardItem* item : {number, name, control})
        item->setData(kCentred, Qt::TextAlignmentRole);
    m_pDoorModel->appendRow({number, name, control, new QStandardItem});

    auto* cell = new EventLinkBtnWidget;
    cell->setObjectName(QStringLiteral("wgtOperation"));
    cell->SetBtn(CreateDelButton());
    // Only possible once the row is in the model, since the widget is attached to a valid index.
    m_pDoorTable->setIndexWidget(m_pDoorModel->index(row, ColOperation), cell);

    DoorLinkInfo door;
    door.strUniqueID = strUniqueID;
    door.bAlwaysOpen = bAlwaysOpen;
    m_mapDoor.insert(strUniqueID, door);
}

// The button is returned without a parent; EventLinkBtnWidget::SetBtn() adopts it.
QAbstractButton* QAlarmDoorEditor::CreateDelButton()
{
    auto* button = new PixmapButtonEx;
    button->setObjectName(QStringLiteral("btnDel"));
    button->setFixedSize(kDelButtonSide, kDelButtonSide);
    button->setToolTip(QObject::tr("Delete"));
    const QPixmap strip(UICommonMdl::CommonFun::GetSkinPath(QStringLiteral("AlarmConfigUI"), QString())
                        + QStringLiteral("delete.png"));
    QPixmap pieces[4];
    // The picture is a strip of four squares side by side, cut at x = 0, 18, 36 and 54.
    for (int state = 0; state < 4; ++state)
        pieces[state] = strip.copy(state * kDelButtonSide, 0, kDelButtonSide, kDelButtonSide);
    button->load(pieces[0], pieces[1], pieces[2], pieces[3], QPixmap());
    connect(button, &QAbstractButton::clicked, this, &QAlarmDoorEditor::OnBtnDelDoorClicked);
    return button;
}

QString QAlarmDoorEditor::DoorName(const QString& strUniqueID) const
{
    qint64 llDoorId = 0;
    ChannelInfo channel;
    if (!ParseDoorId(strUniqueID, llDoorId) || !ReadChannel(m_services.deviceManager, llDoorId, channel))
        return QString();
    QString name;
    DeviceInfo device;
    if (m_services.deviceManager->GetDeviceInfo(channel.llDevId, device) == 0)
        name = QString::fromStdString(device.strName) + QLatin1Char('/');
    return name + ChannelName(channel);
}

// Empties the table and cancels the rows still due; their signals then match nothing. m_mapDoor is
// left alone, because RebuildDoorTable() takes the control states from it afterwards.
void QAlarmDoorEditor::ClearDoorTable()
{
    // Must precede the removal, which would make the index of the open box invalid.
    CloseControlBox();
    m_pDoorModel->removeRows(0, m_pDoorModel->rowCount());
    m_listAnnounced.clear();
}

// Makes the table follow the ticks. A door known to m_mapDoor keeps its control state, and a new
// one starts as always open: with door 7 stored as always close and door 9 newly ticked, the
// announcements are 7 with false and 9 with true.
void QAlarmDoorEditor::RebuildDoorTable()
{
    ClearDoorTable();
    const QList<QStandardItem*> checked = m_pDoorTree->GetAllCheckedItem();
    for (const QStandardItem* node : checked) {
        if (!IsDoorNode(node))
            continue;
        const QString key = QString::number(node->data(VeskModel::GroupTreeModel::RoleNodeId).toLongLong());
        const auto kept = m_mapDoor.constFind(key);
        Announce(key, kept == m_mapDoor.cend() || kept->bAlwaysOpen);
    }
}

// Searches the rows rather than m_mapDoor, since the map can still hold doors that were deleted
// from the table.
bool QAlarmDoorEditor::IsDoorInTable(qint64 llDoorId) const
{
    for (int row = 0; row < m_pDoorModel->rowCount(); ++row) {
        if (m_pDoorModel->index(row, ColNo).data(Qt::UserRole).toLongLong() == llDoorId)
            return true;
    }
    return false;
}

QStandardItem* QAlarmDoorEditor::DoorNode(qint64 llDoorId) const
{
    // The model holds the controllers' other channels and other devices' channels too, which
    // the tree does not offer: a row of one of those ticks nothing.
    QStandardItem* node =
        m_pDoorTreeModel ? m_pDoorTreeModel->GetItem(VeskModel::GroupTreeModel::NodeChannel, llDoorId) : nullptr;
    return node && IsDoorNode(node) ? node : nullptr;
}

// Both calls belong together when the code sets a tick. OnGroupItemChecked() makes only the
// second, as the tree has already changed the tick it reports.
void QAlarmDoorEditor::SetNodeChecked(QStandardItem* node, bool bCheck)
{
    m_pDoorTree->CheckItem(node, bCheck);
    m_pDoorTree->UpdateSelectedState(node, bCheck);
}

void QAlarmDoorEditor::OnGroupTreeClick(const QModelIndex& index, int iMouseButton)
{
    if (iMouseButton != Qt::LeftButton)
        return;
    // A tick with the mouse comes with this click; only a tick without one is left to settle.
    const bool ticked = m_indexTicked.isValid();
    m_indexTicked = QPersistentModelIndex();
    ApplyNodeClick(index);
    // The table's new rows are announced by now: a commit delivers them at once.
    if (ticked)
        emit SignalEdited();
}

void QAlarmDoorEditor::ApplyNodeClick(const QModelIndex& index)
{
    QStandardItem* node = m_pDoorTree ? m_pDoorTree->GetItem(index) : nullptr;
    if (!node)
        return;
    VeskLogic::IDeviceManager* devices = m_services.deviceManager;
    const qint64 llId = node->data(VeskModel::GroupTreeModel::RoleNodeId).toLongLong();
    const int iNodeType = node->data(VeskModel::GroupTreeModel::RoleNodeType).toInt();

    if (iNodeType == VeskModel::GroupTreeModel::NodeChannel) {
        ChannelInfo channel;
        if (!ReadChannel(devices, llId, channel) || devices->IsDeviceAvailable(channel.llDevId)) {
            RebuildDoorTable();
            return;
        }
        // A device that cannot be used keeps its doors as the table has them.
        SetNodeChecked(node, IsDoorInTable(llId));
        return;
    }
    if (iNodeType == VeskModel::GroupTreeModel::NodeDevice && devices && !devices->IsDeviceAvailable(llId)) {
        SetNodeChecked(node, false);
        DeviceInfo device;
        if (devices->GetDeviceInfo(llId, device) != 0)
            return;
        for (int64_t llChannelId : device.setChannelIds) {
            ChannelInfo channel;
            if (!ReadChannel(devices, llChannelId, channel) || !IsDoorInTable(channel.llChannelId))
                continue;
            if (QStandardItem* door = DoorNode(channel.llChannelId))
                SetNodeChecked(door, true);
        }
    }
    RebuildDoorTable();
}

void QAlarmDoorEditor::OnGroupItemChecked(const QModelIndex& iIndex, bool bCheck)
{
    QStandardItem* node = m_pDoorTree ? m_pDoorTree->GetItem(iIndex) : nullptr;
    if (!node)
        return;
    m_pDoorTree->UpdateSelectedState(node, bCheck);
    // A tick with the keyboard comes without a click: once it is clear that none follows, it
    // changes the table as a click would, and is put back on a device that cannot be used.
    m_indexTicked = iIndex;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_indexTicked.isValid())
                return;
            const QModelIndex ticked = m_indexTicked;
            m_indexTicked = QPersistentModelIndex();
            ApplyNodeClick(ticked);
            emit SignalEdited();
        },
        Qt::QueuedConnection);
}

// Taking the widget out of the cell also makes the view dispose of it. Without an open box this
// does nothing.
void QAlarmDoorEditor::CloseControlBox()
{
    if (m_indexEdit.isValid())
        m_pDoorTable->setIndexWidget(m_indexEdit, nullptr);
    m_indexEdit = QPersistentModelIndex();
}

// Each click closes the box left open before; only a click in the control column opens a new one.
void QAlarmDoorEditor::OnDoorTableClicked(const QModelIndex& index)
{
    CloseControlBox();
    if (sender() != m_pDoorTable || index.column() != ColControl)
        return;
    m_indexEdit = index;
    auto* combo = new KvGUI::KvComboBox(m_pDoorTable);
    combo->setObjectName(QStringLiteral("cmbDoorControl"));
    // The order of the entries is fixed: OnCmbDoorControlChanged() reads index 0 as always open.
    combo->addItem(ControlText(true));
    combo->addItem(ControlText(false));
    // Set before the signal is connected, so that the preset value is not taken for a choice by
    // the user.
    combo->setCurrentIndex(index.data(Qt::UserRole).toBool() ? 0 : 1);
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QAlarmDoorEditor::OnCmbDoorControlChanged);
    m_pDoorTable->setIndexWidget(index, combo);
}

void QAlarmDoorEditor::OnCmbDoorControlChanged(int iIndex)
{
    auto* combo = qobject_cast<QComboBox*>(sender());
    if (!combo || !m_indexEdit.isValid())
        return;
    disconnect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &QAlarmDoorEditor::OnCmbDoorControlChanged);
    const bool bAlwaysOpen = iIndex == 0;
    const QPersistentModelIndex cell = m_indexEdit;
    m_indexEdit = QPersistentModelIndex();
    m_pDoorModel->setData(cell, bAlwaysOpen, Qt::UserRole);
    m_pDoorModel->setData(cell, ControlText(bAlwaysOpen), Qt::EditRole);
    const QString strUniqueID = cell.sibling(cell.row(), ColNo).data(Qt::UserRole).toString();
    const auto kept = m_mapDoor.find(strUniqueID);
    if (kept != m_mapDoor.end())
        kept->bAlwaysOpen = bAlwaysOpen;
    emit SignalEdited();

    // The combo box is still inside its own signal: take it out of the cell once that is over.
    combo->hide();
    QPointer<QComboBox> guard(combo);
    QMetaObject::invokeMethod(
        this,
        [this, cell, guard] {
            if (guard && cell.isValid() && m_pDoorTable->indexWidget(cell) == guard)
                m_pDoorTable->setIndexWidget(cell, nullptr);
        },
        Qt::QueuedConnection);
}

void QAlarmDoorEditor::OnBtnDelDoorClicked()
{
    auto* button = qobject_cast<QWidget*>(sender());
    const QWidget* cell = button ? button->parentWidget() : nullptr;
    if (!cell)
        return;
    for (int row = 0; row < m_pDoorModel->rowCount(); ++row) {
        if (m_pDoorTable->indexWidget(m_pDoorModel->index(row, ColOperation)) != cell)
            continue;
        qint64 llDoorId = 0;
        if (ParseDoorId(m_pDoorModel->index(row, ColNo).data(Qt::UserRole).toString(), llDoorId)) {
            if (QStandardItem* node = DoorNode(llDoorId))
                SetNodeChecked(node, false);
        }
        // The view lets go of the row's widgets, the sender among them, only after this signal.
        m_pDoorModel->removeRow(row);
        emit SignalEdited();
        return;
    }
}

void QAlarmDoorEditor::showEvent(QShowEvent* event)
{
    QAlarmSchemeTab::showEvent(event);
    m_pDoorTable->setGeometry(m_pUi->tableView->geometry());
    if (!m_pDoorTree)
        BuildDoorTree();
    VeskLogic::IDeviceManager* devices = m_services.deviceManager;
    if (!devices)
        return;
    HostWidgetAccess::ShowChannels(*m_pDoorTree, {HostCodes::ChannelDoor}, DoorsWithHiddenReaders(*devices));
}

void QAlarmDoorEditor::resizeEvent(QResizeEvent* event)
{
    QAlarmSchemeTab::resizeEvent(event);
    m_pDoorTable->setGeometry(m_pUi->tableView->geometry());
}

} // namespace AlarmConfigUI

#include "AlarmConfig/AlarmSchemeEditor/QAlarmCopyToPopup.h"

#include "AlarmConfig/AlarmSchemeEditor/QAlarmCopyToPopupTr.h"
#include "AlarmConfig/Common/AlarmHostCodes.h"
#include "AlarmConfig/Common/AlarmSourceId.h"
#include "AlarmConfig/Common/HostWidgetAccess.h"
#include "VeskComponent/GroupTreeCtrl.h"
#include "VeskLogic/ChannelInfo.h"
#include "VeskLogic/IDevice.h"
#include "VeskLogic/IDeviceManager.h"
#include "VeskModel/ACSGroupTreeModel.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSizeGrip>
#include <QStandardItem>
#include <QVBoxLayout>

namespace AlarmConfigUI {

using namespace HostCodes;

namespace {

constexpr int kButtons = KvGUI::KvCustomDialog::ButtonOk | KvGUI::KvCustomDialog::ButtonCancel;
constexpr int kGapAboveParent = 10;
// The channels that a click in the editor's device tree selects as sources, filed under their
// index on the device (AlarmSourceClassifier), whatever the device.
constexpr int kChannelKindsSelectedByClick[] = {ChannelVideo, ChannelDoor, ChannelSmartLock};

} // namespace

struct QAlarmCopyToPopup::Form
{
    QWidget* page = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* wndDevTree = nullptr;
    QHBoxLayout* treeLayout = nullptr;
    QLabel* lblTicked = nullptr;

    void Setup(QWidget* parent)
    {
        page = new QWidget(parent);
        page->setObjectName(QStringLiteral("QAlarmCopyToPopup"));
        page->resize(376, 554);
        page->setWindowTitle(QStringLiteral("Form"));

        verticalLayout = new QVBoxLayout(page);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(10);
        verticalLayout->setContentsMargins(10, 10, 10, 10);

        wndDevTree = new QWidget(page);
        wndDevTree->setObjectName(QStringLiteral("wndDevTree"));
        wndDevTree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        verticalLayout->addWidget(wndDevTree);

        treeLayout = new QHBoxLayout(wndDevTree);
        treeLayout->setObjectName(QStringLiteral("horizontalLayout"));
        treeLayout->setContentsMargins(1, 1, 1, 1);
        treeLayout->setSpacing(0);

        // The dialog has no frame of its own to drag: the grip resizes it.
        auto* footer = new QHBoxLayout();
        footer->setContentsMargins(0, 0, 0, 0);
        lblTicked = new QLabel(page);
        lblTicked->setObjectName(QStringLiteral("lblTicked"));
        footer->addWidget(lblTicked, 1);
        auto* grip = new QSizeGrip(page);
        grip->setObjectName(QStringLiteral("gripResize"));
        footer->addWidget(grip, 0, Qt::AlignRight | Qt::AlignBottom);
        verticalLayout->addLayout(footer);
    }
};

// Marks one of the dialog's handlers as running, for Dismiss. A deleteLater called in an event
// loop that a handler's call opened is delivered in that loop, under the handler's feet: the
// delete waits for the outermost handler to return.
class QAlarmCopyToPopup::HandlerScope
{
public:
    explicit HandlerScope(QAlarmCopyToPopup* popup)
        : m_popup(popup)
    {
        ++m_popup->m_iRunningHandlers;
    }
    ~HandlerScope()
    {
        if (--m_popup->m_iRunningHandlers == 0 && m_popup->m_bDismissed)
            m_popup->deleteLater();
    }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

private:
    QAlarmCopyToPopup* m_popup;
};

QAlarmCopyToPopup::QAlarmCopyToPopup(const HostServiceRegistry& services, int iMode, QWidget* parent)
    : KvGUI::KvCustomDialog(kButtons, parent, 1)
    , m_services(services)
    , m_iMode(iMode)
    , m_pUi(new Form)
{
    SetTitle(QAlarmCopyToPopupTr::tr("Copy to"));
    // Names are cut at the first width: the operator may widen the dialog.
    setMinimumSize(222, 300);
    resize(222, 500);
    m_pUi->Setup(GetCentralWidget());
    AddCentralWidget(m_pUi->page);
    BuildTree();
    ShowTickedCount();

    connect(m_pTree, &VeskComponent::GroupTreeCtrl::SignalChecked, this, &QAlarmCopyToPopup::OnGroupTreeChkChanged);
    connect(this, &KvGUI::KvCustomDialog::SignalOkButtonClicked, this, &QAlarmCopyToPopup::OnOk);
    connect(this, &KvGUI::KvCustomDialog::SignalCancelButtonClicked, this, &QAlarmCopyToPopup::OnCancel);
    PlaceAboveParent();
}

QAlarmCopyToPopup::~QAlarmCopyToPopup() = default;

void QAlarmCopyToPopup::Dismiss()
{
    hide();
    m_bDismissed = true;
    if (m_iRunningHandlers == 0)
        deleteLater();
}

bool QAlarmCopyToPopup::CanCopy(int iMode)
{
    return iMode >= CopyRecorderChannels && iMode <= kLastCopyableMode;
}

QString QAlarmCopyToPopup::CannotCopyText()
{
    return QAlarmCopyToPopupTr::tr("The schemes of this device cannot be copied to other devices.");
}

int QAlarmCopyToPopup::TargetChannel(VeskLogic::IDeviceManager* devices, qint64 llDevId, qint64 llNumber)
{
    if (!devices)
        return int(llNumber);
    // Ids are unique per kind only: the number names a channel of this device or none.
    ChannelInfo channel;
    const bool ofDevice = devices->GetChannelInfo(llNumber, &channel) == 0 && channel.llDevId == llDevId;
    if (IsOneOf(devices->GetDeviceType(llDevId), kChannelsFiledByIndexTypes))
        return ofDevice ? channel.iIndex : 0;
    return ofDevice && IsOneOf(channel.iKind, kChannelKindsSelectedByClick) ? channel.iIndex : int(llNumber);
}

void QAlarmCopyToPopup::BuildTree()
{
    m_pTreeModel = new VeskModel::ACSGroupTreeModel(m_services.deviceManager,
                                                    VeskModel::GroupTreeModel::ModeAccessControl, m_pUi->wndDevTree);
    m_pTreeModel->SetAlarmManager(m_services.alarmManager);
    m_pTreeModel->SetExpandInterface(m_services.treeExpand);

    m_pTree = new VeskComponent::GroupTreeCtrl(m_pUi->wndDevTree);
    m_pTree->setObjectName(QStringLiteral("wndCopyToTree"));
    m_pTree->SetDeviceManager(m_services.deviceManager);
    m_pTree->SetModel(m_pTreeModel);
    m_pTree->SetDragDropMode(0);
    m_pTree->HideNodeEmap(true);
    m_pTree->EnableCheckBox(true);
    ApplyFilter();
    m_pUi->treeLayout->addWidget(m_pTree);
}

void QAlarmCopyToPopup::ApplyFilter()
{
    // The types a mode offers go on the white list, so that a device type the host adds later
    // is not offered as a target by default.
    const auto showDevices = [this](const auto& types) {
        for (int type : types)
            m_pTree->AddDeviceWhiteList(type);
    };
    const auto showChannelKind = [this](int kind) {
        for (int other = ChannelKind0; other <= kLastChannelKind; ++other) {
            if (other != kind)
                m_pTree->AddChannelBlackList(other);
        }
    };

    switch (m_iMode) {
    case CopyRecorderChannels:
        showDevices(kWholeRecorderTypes);
        showChannelKind(ChannelVideo);
        break;
    case CopyWholeRecorders:
        showDevices(kWholeRecorderCopyShownTypes);
        m_pTree->HideNodeChannel(true);
        break;
    case CopyIpCameras:
        m_pTree->AddDeviceWhiteList(DeviceIpCamera);
        break;
    case CopyAlarmHosts:
        m_pTree->AddDeviceWhiteList(DeviceAlarmHost);
        break;
    case CopyAlarmInputs:
        // Every device with alarm inputs but those whose inputs copy to access controllers'
        // inputs, and devices without any.
        for (int type : kAlarmInputCopyHiddenTypes)
            m_pTree->AddDeviceBlackList(type);
        showChannelKind(ChannelAlarmInput);
        break;
    case CopyAccessAlarmInputs:
        showDevices(kAccessControllerTypes);
        showChannelKind(ChannelAlarmInput);
        break;
    case CopyAccessControllers:
        showDevices(kAccessControllerTypes);
        m_pTree->HideNodeChannel(true);
        break;
    case CopyDoors:
        showDevices(kAccessControllerTypes);
        showChannelKind(ChannelDoor);
        break;
    case CopySmartLocks:
        m_pTree->AddDeviceWhiteList(DeviceSmartLock);
        m_pTree->HideNodeChannel(true);
        break;
    case CopySmartLockChannels:
        m_pTree->AddDeviceWhiteList(DeviceSmartLock);
        showChannelKind(ChannelSmartLock);
        break;
    case CopyDoorStations:
        m_pTree->AddDeviceWhiteList(DeviceDoorStation);
        m_pTree->ClearChannel();
        break;
    case CopyIndoorMonitors:
        m_pTree->AddDeviceWhiteList(DeviceIndoorMonitor);
        break;
    default:
        break;
    }
}

void QAlarmCopyToPopup::PlaceAboveParent()
{
    QWidget* anchor = parentWidget();
    if (!anchor)
        return;
    // The dialog's right edge lines up with the parent's, and its bottom sits 10 above the
    // parent's top. With that corner at (1000, 600) and a size of 222 by 500, it opens at (778,
    // 90).
    const QPoint corner = anchor->mapToGlobal(QPoint(anchor->width(), 0));
    QPoint topLeft(corner.x() - width(), corner.y() - kGapAboveParent - height());
    // Near the top of the screen the dialog would open out of sight: keep it on the screen.
    if (const QScreen* screen = QGuiApplication::screenAt(corner)) {
        const QRect area = screen->availableGeometry();
        // QRect::right() is the last column inside the area, hence the + 1. The qMax() keeps the
        // upper bound from falling below the lower one when the dialog is wider than the screen;
        // its left edge then stays visible.
        topLeft.setX(qBound(area.left(), topLeft.x(), qMax(area.left(), area.right() + 1 - width())));
        // The same for the height: a corner at y = 300 would give -210, which is raised to the top
        // of the area.
        topLeft.setY(qBound(area.top(), topLeft.y(), qMax(area.top(), area.bottom() + 1 - height())));
    }
    move(topLeft);
}

void QAlarmCopyToPopup::OnOk()
{
    const HandlerScope running(this);
    QList<QString> targets;
    m_listUnavailable.clear();
    const QList<QPair<QString, const QStandardItem*>> checked = CheckedTargets();
    for (const auto& target : checked) {
        if (IsAvailable(target.first))
            targets.append(target.first);
        else
            m_listUnavailable.append(target.second->text());
    }
    if (!targets.isEmpty())
        emit SignalCopyTo(targets);
    close();
}

void QAlarmCopyToPopup::OnCancel()
{
    const HandlerScope running(this);
    close();
}

void QAlarmCopyToPopup::OnGroupTreeChkChanged(const QModelIndex& index, bool)
{
    const HandlerScope running(this);
    QStandardItem* item = m_pTree->GetItem(index);
    if (!item)
        return;
    // The tree has set the marks below and above the node: take them all over, so that a
    // device whose channel was unticked is no longer counted as ticked.
    const QList<QStandardItem*> checked = m_pTree->GetCheckedItem(item);
    for (QStandardItem* node : checked)
        m_setChecked.insert(node);
    const QList<QStandardItem*> unchecked = m_pTree->GetUnCheckedItem(item);
    for (QStandardItem* node : unchecked)
        m_setChecked.remove(node);
    for (QStandardItem* above = item->parent(); above; above = above->parent()) {
        if (HostWidgetAccess::IsChecked(*m_pTree, above))
            m_setChecked.insert(above);
        else
            m_setChecked.remove(above);
    }
    ShowTickedCount();
}

QList<QPair<QString, const QStandardItem*>> QAlarmCopyToPopup::CheckedTargets() const
{
    QList<QPair<QString, const QStandardItem*>> targets;
    QSet<QString> seen;
    const QList<QStandardItem*> checked = CheckedInTreeOrder();
    for (const QStandardItem* item : checked) {
        const QString target = IdentifierOf(item);
        // A single-channel camera gives its device for the device node and for its channel.
        if (target.isEmpty() || seen.contains(target))
            continue;
        seen.insert(target);
        targets.append({target, item});
    }
    return targets;
}

void QAlarmCopyToPopup::ShowTickedCount()
{
    m_pUi->lblTicked->setText(QAlarmCopyToPopupTr::tr("%n target(s) ticked", nullptr, CheckedTargets().size()));
}

QList<QStandardItem*> QAlarmCopyToPopup::CheckedInTreeOrder() const
{
    // The tree's order, so that the targets (and the copy's log) come in the order shown.
    QList<QStandardItem*> ordered;
    // A depth-first walk with its own stack. Nodes are compared with the set by address only, so
    // an entry for a node no longer in the tree is neither followed nor returned.
    QList<QStandardItem*> pending{m_pTreeModel->invisibleRootItem()};
    while (!pending.isEmpty()) {
        QStandardItem* node = pending.takeLast();
        if (m_setChecked.contains(node))
            ordered.append(node);
        // Children are pushed last row first because takeLast() pops from the end. With rows A
        // (holding A1 and A2) and B, the nodes come off as A, A1, A2, B.
        for (int row = node->rowCount() - 1; row >= 0; --row) {
            if (QStandardItem* child = node->child(row))
                pending.append(child);
        }
    }
    return ordered;
}

bool QAlarmCopyToPopup::IsAvailable(const QString& target) const
{
    AlarmSourceId source;
    // Every target names its device in field 1.
    return !AlarmSourceId::Parse(target, &source) || m_services.deviceManager->IsDeviceAvailable(source.DeviceId());
}

QString QAlarmCopyToPopup::IdentifierOf(const QStandardItem* item) const
{
    VeskLogic::IDeviceManager* devices = m_services.deviceManager;
    if (!devices)
        return QString();
    const qint64 id = item->data(VeskModel::GroupTreeModel::RoleNodeId).toLongLong();
    const int nodeType = item->data(VeskModel::GroupTreeModel::RoleNodeType).toInt();

    // Ids are unique per kind only: a node is read as a channel or as a device by its type.
    const bool isChannel = nodeType == VeskModel::GroupTreeModel::NodeChannel;
    ChannelInfo channel;
    qint64 devId = -1;
    if (isChannel) {
        if (devices->GetChannelInfo(id, &channel) != 0)
            return QString();
        devId = channel.llDevId;
    } else if (nodeType == VeskModel::GroupTreeModel::NodeDevice) {
        devId = id;
    } else {
        return QString();
    }
    if (devId < 0)
        return QString();

    const bool isDevice = !isChannel;
    const int devType = devices->GetDeviceType(devId);
    const auto channelOfKind = [&](int kind) {
        return isChannel && channel.iKind == kind ? AlarmSourceId::Channel(devId, channel.llChannelId).ToString()
                                                  : QString();
    };
    const auto deviceOf = [&](bool offered, const AlarmSourceId& id) {
        return isDevice && offered ? id.ToString() : QString();
    };

    switch (m_iMode) {
    case CopyRecorderChannels:
        return channelOfKind(ChannelVideo);
    case CopyWholeRecorders:
        return deviceOf(IsOneOf(devType, kWholeRecorderCopyTargetTypes), AlarmSourceId::Device(devId));
    case CopyIpCameras: {
        // A camera with one video channel is selected as the device, one with more by channel.
        if (isChannel && channel.iKind != ChannelVideo)
            return QString();
        VeskLogic::IDevice* device = devices->GetDevice(devId);
        if (!device)
            return QString();
        const bool isCamera = device->GetType() == DeviceIpCamera;
        const int videoChannels = device->GetChannelCount(ChannelVideo);
        device->Release();
        if (!isCamera)
            return QString();
        return videoChannels <= 1 ? AlarmSourceId::Device(devId).ToString() : channelOfKind(ChannelVideo);
    }
    case CopyAlarmHosts:
        return deviceOf(devType == DeviceAlarmHost, AlarmSourceId::AlarmHost(devId));
    case CopyAlarmInputs:
    case CopyAccessAlarmInputs: {
        if (!isChannel || channel.iKind != ChannelAlarmInput)
            return QString();
        const AlarmSourceId input = m_iMode == CopyAccessAlarmInputs
            ? AlarmSourceId::AccessAlarmInput(devId, channel.llChannelId)
            : AlarmSourceId::AlarmInput(devId, channel.llChannelId);
        return input.ToString();
    }
    case CopyAccessControllers:
        return deviceOf(IsOneOf(devType, kAccessControllerTypes), AlarmSourceId::AccessDevice(devId));
    case CopyDoors:
        return channelOfKind(ChannelDoor);
    case CopySmartLocks:
        // A smart lock is selected as a whole device, unlike an access controller.
        return deviceOf(devType == DeviceSmartLock, AlarmSourceId::Device(devId));
    case CopySmartLockChannels:
        return channelOfKind(ChannelSmartLock);
    case CopyDoorStations:
        return deviceOf(devType == DeviceDoorStation, AlarmSourceId::Device(devId));
    case CopyIndoorMonitors:
        return deviceOf(devType == DeviceIndoorMonitor, AlarmSourceId::Device(devId));
    default:
        return QString();
    }
}

} // namespace AlarmConfigUI

#include "AlarmConfig/AlarmSchemeEditor/QAlarmCopyToPopup.h"

#include "AlarmConfig/AlarmSchemeEditor/QAlarmCopyToPopupTr.h"
#include "AlarmConfig/Common/HostWidgetAccess.h"
#include "VeskComponent/GroupTreeCtrl.h"
#include "VeskLogic/ChannelInfo.h"
#include "VeskLogic/IDevice.h"
#include "VeskLogic/IDeviceManager.h"
#include "VeskModel/ACSGroupTreeModel.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QStandardItem>
#include <QVBoxLayout>

#include <initializer_list>

namespace AlarmConfigUI {

namespace {

constexpr int kButtons = KvGUI::KvCustomDialog::ButtonOk | KvGUI::KvCustomDialog::ButtonCancel;
constexpr int kLastChannelKind = 8;
constexpr int kGapAboveParent = 10;

constexpr int kVideoKind = 1;
constexpr int kAlarmInputKind = 3;
constexpr int kDoorKind = 6;
constexpr int kSmartLockKind = 7;

constexpr int kIpCameraType = 1;

bool IsOneOf(int value, std::initializer_list<int> values)
{
    for (int candidate : values) {
        if (candidate == value)
            return true;
    }
    return false;
}

// Devices whose channel schemes are filed under the channel's index rather than its id.
bool FilesChannelsByIndex(int deviceType)
{
    return IsOneOf(deviceType, {2, 3, 4, 5, 14, 19, 30});
}

QString Identifier(qint64 llDevId, int iClass, int iSubClass, qint64 llNumber)
{
    return QStringLiteral("%1$%2$%3$%4").arg(llDevId).arg(iClass).arg(iSubClass).arg(llNumber);
}

} // namespace

struct QAlarmCopyToPopup::Form
{
    QWidget* page = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* wndDevTree = nullptr;
    QHBoxLayout* treeLayout = nullptr;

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
    }
};

QAlarmCopyToPopup::QAlarmCopyToPopup(const HostServiceRegistry& services, int iMode, QWidget* parent)
    : KvGUI::KvCustomDialog(kButtons, parent, 1)
    , m_services(services)
    , m_iMode(iMode)
    , m_pUi(new Form)
{
    SetTitle(QAlarmCopyToPopupTr::tr("Copy to"));
    setFixedSize(222, 500);
    m_pUi->Setup(GetCentralWidget());
    AddCentralWidget(m_pUi->page);
    BuildTree();

    connect(m_pTree, &VeskComponent::GroupTreeCtrl::SignalChecked, this, &QAlarmCopyToPopup::OnGroupTreeChkChanged);
    connect(this, &KvGUI::KvCustomDialog::SignalOkButtonClicked, this, &QAlarmCopyToPopup::OnOk);
    connect(this, &KvGUI::KvCustomDialog::SignalCancelButtonClicked, this, &QAlarmCopyToPopup::OnCancel);
    PlaceAboveParent();
}

QAlarmCopyToPopup::~QAlarmCopyToPopup() = default;

bool QAlarmCopyToPopup::CanCopy(int iMode)
{
    return iMode >= 1 && iMode <= 12;
}

QString QAlarmCopyToPopup::CannotCopyText()
{
    return QAlarmCopyToPopupTr::tr("The schemes of this device cannot be copied to other devices.");
}

bool QAlarmCopyToPopup::ParseTarget(const QString& strTarget, qint64& llDevId, qint64& llNumber)
{
    const QVector<QStringRef> fields = strTarget.splitRef(QLatin1Char('$'), Qt::KeepEmptyParts);
    if (fields.size() != 4)
        return false;
    bool devOk = false;
    bool numberOk = false;
    const qint64 dev = fields.first().toLongLong(&devOk, 10);
    const qint64 number = fields.last().toLongLong(&numberOk, 10);
    if (!devOk || !numberOk)
        return false;
    llDevId = dev;
    llNumber = number;
    return true;
}

int QAlarmCopyToPopup::TargetChannel(VeskLogic::IDeviceManager* devices, qint64 llDevId, qint64 llNumber)
{
    if (!devices || !FilesChannelsByIndex(devices->GetDeviceType(llDevId)))
        return int(llNumber);
    // Ids are unique per kind only: the number names a channel of this device or none.
    ChannelInfo channel;
    if (devices->GetChannelInfo(llNumber, &channel) != 0 || channel.llDevId != llDevId)
        return 0;
    return channel.iIndex;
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
    const auto showDevices = [this](std::initializer_list<int> types) {
        for (int type : types)
            m_pTree->AddDeviceWhiteList(type);
    };
    const auto showChannelKind = [this](int kind) {
        for (int other = 0; other <= kLastChannelKind; ++other) {
            if (other != kind)
                m_pTree->AddChannelBlackList(other);
        }
    };

    switch (m_iMode) {
    case 1:
        showDevices({2, 3, 4, 5, 14, 19, 21, 30});
        showChannelKind(kVideoKind);
        break;
    case 2:
        showDevices({2, 3, 14});
        m_pTree->HideNodeChannel(true);
        break;
    case 3:
        showDevices({kIpCameraType});
        break;
    case 4:
        showDevices({16});
        break;
    case 5:
        // Every device with alarm inputs but those whose inputs mode 6 copies, and devices
        // without any.
        for (int type : {13, 29, 20, 22, 27})
            m_pTree->AddDeviceBlackList(type);
        showChannelKind(kAlarmInputKind);
        break;
    case 6:
        showDevices({13, 29});
        showChannelKind(kAlarmInputKind);
        break;
    case 7:
        showDevices({13, 29});
        m_pTree->HideNodeChannel(true);
        break;
    case 8:
        showDevices({13, 29});
        showChannelKind(kDoorKind);
        break;
    case 9:
        showDevices({22});
        m_pTree->HideNodeChannel(true);
        break;
    case 10:
        showDevices({22});
        showChannelKind(kSmartLockKind);
        break;
    case 11:
        showDevices({10});
        m_pTree->ClearChannel();
        break;
    case 12:
        showDevices({12});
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
    const QPoint corner = anchor->mapToGlobal(QPoint(anchor->width(), 0));
    QPoint topLeft(corner.x() - width(), corner.y() - kGapAboveParent - height());
    // Near the top of the screen the dialog would open out of sight: keep it on the screen.
    if (const QScreen* screen = QGuiApplication::screenAt(corner)) {
        const QRect area = screen->availableGeometry();
        topLeft.setX(qBound(area.left(), topLeft.x(), qMax(area.left(), area.right() + 1 - width())));
        topLeft.setY(qBound(area.top(), topLeft.y(), qMax(area.top(), area.bottom() + 1 - height())));
    }
    move(topLeft);
}

void QAlarmCopyToPopup::OnOk()
{
    QList<QString> targets;
    QSet<QString> seen;
    QSet<QString> unavailable;
    const QList<QStandardItem*> checked = CheckedInTreeOrder();
    for (const QStandardItem* item : checked) {
        bool deviceGone = false;
        const QString target = TargetOf(item, deviceGone);
        if (deviceGone)
            unavailable.insert(target);
        // A single-channel camera gives its device for the device node and for its channel.
        if (!target.isEmpty() && !seen.contains(target)) {
            seen.insert(target);
            targets.append(target);
        }
    }
    m_iUnavailable = unavailable.size();
    if (!targets.isEmpty())
        emit SignalCopyTo(targets);
    close();
}

void QAlarmCopyToPopup::OnCancel()
{
    close();
}

void QAlarmCopyToPopup::OnGroupTreeChkChanged(const QModelIndex& index, bool)
{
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
}

QList<QStandardItem*> QAlarmCopyToPopup::CheckedInTreeOrder() const
{
    // The tree's order, so that the targets (and the copy's log) come in the order shown.
    QList<QStandardItem*> ordered;
    QList<QStandardItem*> pending{m_pTreeModel->invisibleRootItem()};
    while (!pending.isEmpty()) {
        QStandardItem* node = pending.takeLast();
        if (m_setChecked.contains(node))
            ordered.append(node);
        for (int row = node->rowCount() - 1; row >= 0; --row) {
            if (QStandardItem* child = node->child(row))
                pending.append(child);
        }
    }
    return ordered;
}

QString QAlarmCopyToPopup::TargetOf(const QStandardItem* item, bool& unavailable) const
{
    unavailable = false;
    const QString target = IdentifierOf(item);
    if (target.isEmpty())
        return target;
    qint64 devId = -1;
    qint64 number = 0;
    // Every target names its device in field 1.
    if (ParseTarget(target, devId, number) && !m_services.deviceManager->IsDeviceAvailable(devId)) {
        unavailable = true;
        return QString();
    }
    return target;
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
        return isChannel && channel.iKind == kind ? Identifier(devId, 1, 0, channel.llChannelId) : QString();
    };

    switch (m_iMode) {
    case 1:
        return channelOfKind(kVideoKind);
    case 2:
        return isDevice && IsOneOf(devType, {2, 3, 4, 5, 14, 30}) ? Identifier(devId, 1, 0, 0) : QString();
    case 3: {
        // A camera with one video channel is selected as the device, one with more by channel.
        if (isChannel && channel.iKind != kVideoKind)
            return QString();
        VeskLogic::IDevice* device = devices->GetDevice(devId);
        if (!device)
            return QString();
        const bool isCamera = device->GetType() == kIpCameraType;
        const int videoChannels = device->GetChannelCount(kVideoKind);
        device->Release();
        if (!isCamera)
            return QString();
        return videoChannels <= 1 ? Identifier(devId, 1, 0, 0) : channelOfKind(kVideoKind);
    }
    case 4:
        return isDevice && devType == 16 ? Identifier(devId, 3, 0, 0) : QString();
    case 5:
    case 6:
        return isChannel && channel.iKind == kAlarmInputKind
            ? Identifier(devId, 3, m_iMode == 6 ? 1 : 0, channel.llChannelId)
            : QString();
    case 7:
        return isDevice && IsOneOf(devType, {13, 29}) ? Identifier(devId, 1, 0, -1) : QString();
    case 8:
        return channelOfKind(kDoorKind);
    case 9:
        // A smart lock is selected as "%1$1$0$0", unlike an access controller.
        return isDevice && devType == 22 ? Identifier(devId, 1, 0, 0) : QString();
    case 10:
        return channelOfKind(kSmartLockKind);
    case 11:
        return isDevice && devType == 10 ? Identifier(devId, 1, 0, 0) : QString();
    case 12:
        return isDevice && devType == 12 ? Identifier(devId, 1, 0, 0) : QString();
    default:
        return QString();
    }
}

} // namespace AlarmConfigUI

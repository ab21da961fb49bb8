#include "AlarmConfig/LinkEditors/QAlarmOutEditor.h"

#include "AlarmConfig/Common/AlarmHostCodes.h"
#include "AlarmConfig/Common/AlarmSourceId.h"
#include "AlarmConfig/Common/HostWidgetAccess.h"
#include "AlarmConfig/Common/StoredLinkIds.h"
#include "AlarmConfig/LinkEditors/TreeReloadFollower.h"
#include "AlarmScheme/AlarmInfo.h"
#include "KvGUI/KvLineEdit.h"
#include "KvGUI/KvNotification.h"
#include "KvGUI/KvSwitchButton.h"
#include "VeskComponent/GroupTreeCtrl.h"
#include "VeskLogic/ChannelInfo.h"
#include "VeskLogic/IDeviceManager.h"
#include "VeskModel/GroupTreeModel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegExp>
#include <QRegExpValidator>
#include <QSpacerItem>
#include <QStandardItem>
#include <QStringList>
#include <QVBoxLayout>

namespace AlarmConfigUI {

namespace {

using VeskModel::GroupTreeModel;

struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(QAlarmOutEditor)
};

constexpr int kMinTime = 5;
constexpr int kMaxTime = 43200;

// Whole numbers 1 to 43200 without leading zeros; 1 to 4 are raised to the minimum when stored.
const char kTimePattern[] =
    "([1-9]([0-9]{0,3}))|([1-3]([0-9]{4}))|(4[0-2]([0-9]{3})|43[0-1]([0-9]{2}))|(43200)";

bool IsAlarmOutputNode(const QStandardItem* item)
{
    return item && item->data(GroupTreeModel::RoleNodeType).toInt() == GroupTreeModel::NodeChannel
        && item->data(GroupTreeModel::RoleChannelKind).toInt() == HostCodes::ChannelAlarmOutput;
}

qint64 NodeId(const QStandardItem* item)
{
    return item->data(GroupTreeModel::RoleNodeId).toLongLong();
}

// An output is named by its own channel id, not by its device.
QString OutputId(qint64 channelId)
{
    return AlarmSourceId::AlarmOutput(channelId).ToString();
}

QString OutputId(const QStandardItem* item)
{
    return OutputId(NodeId(item));
}

// The channel id of an output identifier; -1 for any other text, another source's among them.
qint64 ChannelIdOf(const QString& strId)
{
    AlarmSourceId output;
    if (!AlarmSourceId::Parse(strId, &output) || output != AlarmSourceId::AlarmOutput(output.DeviceId()))
        return -1;
    return output.DeviceId();
}

int TimeOf(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

QSpacerItem* HorizontalSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

QAlarmOutEditor::QAlarmOutEditor(const HostServiceRegistry& services, QWidget* parent)
    : QAlarmSchemeTab(parent)
    , m_services(services)
{
    BuildForm();

    m_pEdtTime->setValidator(new QRegExpValidator(QRegExp(QString::fromLatin1(kTimePattern)), this));
    m_pEdtTime->setToolTip(QStringLiteral("%1s - 43200s").arg(kMinTime));
    m_pEdtTime->installEventFilter(this);

    connect(m_pBtnAutoOpen, &KvGUI::KvSwitchButton::toggled, this, &QAlarmOutEditor::OnToolBtnClicked);
    connect(m_pEdtTime, &QLineEdit::textEdited, this, &QAlarmOutEditor::OnTimeEdited);
    // The operator's edits, each once it has been taken: the switch emits toggledEnd for clicks
    // only, the field textEdited for typing only, the tree SignalChecked for ticks only (see
    // BuildTree). Correcting the field on focus-out keeps the stored value, which typing had
    // already limited.
    connect(m_pBtnAutoOpen, &KvGUI::KvSwitchButton::toggledEnd, this, &QAlarmSchemeTab::SignalEdited);
    connect(m_pEdtTime, &QLineEdit::textEdited, this, &QAlarmSchemeTab::SignalEdited);

    m_pWndSetting->setEnabled(false);
    m_pBtnAutoOpen->setToggleNoSignal(false);
    m_pEdtTime->clear();
}

QAlarmOutEditor::~QAlarmOutEditor() = default;

void QAlarmOutEditor::BuildForm()
{
    setObjectName(QStringLiteral("QAlarmOutEditor"));
    resize(1075, 623);
    setWindowTitle(QStringLiteral("Form"));

    auto* horizontalLayout_4 = new QHBoxLayout(this);
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    horizontalLayout_4->setSpacing(10);
    horizontalLayout_4->setContentsMargins(10, 10, 10, 10);

    m_pWndTree = new QWidget(this);
    m_pWndTree->setObjectName(QStringLiteral("wndTree"));
    m_pWndTree->setFixedWidth(200);
    horizontalLayout_4->addWidget(m_pWndTree);

    m_pWndSetting = new QWidget(this);
    m_pWndSetting->setObjectName(QStringLiteral("wndSetting"));
    horizontalLayout_4->addWidget(m_pWndSetting);

    auto* verticalLayout = new QVBoxLayout(m_pWndSetting);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(10);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    // Which output the settings below belong to.
    m_pLblOutput = new QLabel(m_pWndSetting);
    m_pLblOutput->setObjectName(QStringLiteral("lblOutputName"));
    m_pLblOutput->setWordWrap(true);
    verticalLayout->addWidget(m_pLblOutput);

    auto* horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto* label = new QLabel(m_pWndSetting);
    label->setObjectName(QStringLiteral("label"));
    label->setText(Tr::tr("Auto Open:"));
    horizontalLayout_2->addWidget(label);
    m_pBtnAutoOpen = new KvGUI::KvSwitchButton(m_pWndSetting);
    m_pBtnAutoOpen->setObjectName(QStringLiteral("btnAutoOpen"));
    m_pBtnAutoOpen->setFixedWidth(36);
    horizontalLayout_2->addWidget(m_pBtnAutoOpen);
    horizontalLayout_2->addItem(HorizontalSpacer());
    verticalLayout->addLayout(horizontalLayout_2);

    auto* horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    auto* label_2 = new QLabel(m_pWndSetting);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setText(Tr::tr("Last Time:"));
    horizontalLayout_3->addWidget(label_2);
    horizontalLayout_3->addItem(HorizontalSpacer());
    verticalLayout->addLayout(horizontalLayout_3);

    auto* horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_pEdtTime = new KvGUI::KvLineEdit(m_pWndSetting);
    m_pEdtTime->setObjectName(QStringLiteral("edtTime"));
    m_pEdtTime->setMaximumWidth(120);
    horizontalLayout->addWidget(m_pEdtTime);
    auto* label_3 = new QLabel(m_pWndSetting);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setText(Tr::tr("Second"));
    horizontalLayout->addWidget(label_3);
    horizontalLayout->addItem(HorizontalSpacer());
    verticalLayout->addLayout(horizontalLayout);

    verticalLayout->addItem(new QSpacerItem(20, 502, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void QAlarmOutEditor::BuildTree()
{
    // The editor's own model and tree: its ticks and filters are no other tree's. Most pages
    // are opened and left without this tab ever shown, so they are made at its first show;
    // until then the links live in m_mapAlarmOut alone, which is all a load or a save needs.
    m_pTreeModel = new GroupTreeModel(m_services.deviceManager, GroupTreeModel::ModeDevice, m_pWndTree, true);
    m_pTreeModel->SetAlarmManager(m_services.alarmManager);

    m_pTree = new VeskComponent::GroupTreeCtrl(m_pWndTree);
    m_pTree->setObjectName(QStringLiteral("treeAlarmOut"));
    m_pTree->SetDeviceManager(m_services.deviceManager);
    m_pTree->SetModel(m_pTreeModel);
    m_pTree->SetDragDropMode(0);
    m_pTree->HideNodeEmap(true);
    m_pTree->EnableCheckBox(true);
    for (int deviceType : HostCodes::kTypesHiddenFromOutputTree)
        m_pTree->AddDeviceBlackList(deviceType);
    m_pTree->AddChannelWhiteList(HostCodes::ChannelAlarmOutput);
    for (int channelKind = HostCodes::ChannelKind0; channelKind <= HostCodes::kLastChannelKind; ++channelKind) {
        if (channelKind != HostCodes::ChannelAlarmOutput)
            m_pTree->AddChannelBlackList(channelKind);
    }

    auto* layout = new QHBoxLayout(m_pWndTree);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(m_pTree);
    // Made while the tab comes up: nothing else would show it before the next turn.
    m_pTree->show();

    connect(m_pTree, &VeskComponent::GroupTreeCtrl::SignalChecked, this,
            &QAlarmOutEditor::OnGroupTreeChkChanged);
    connect(m_pTree, &VeskComponent::GroupTreeCtrl::SignalClicked, this,
            &QAlarmOutEditor::OnGroupTreeClicked);
    connect(m_pTree, &VeskComponent::GroupTreeCtrl::SignalSearchChanged, this,
            &QAlarmOutEditor::OnSearchChanged);
    connect(m_pTree, &VeskComponent::GroupTreeCtrl::SignalChecked, this, &QAlarmSchemeTab::SignalEdited);
    new TreeReloadFollower(m_pTreeModel, [this] { CheckLinked(); }, this);

    // The marks a tree made before the loads would have been given by them.
    CheckLinked();
    // The filters reach the view at once, not at the next turn: the tab is shown now.
    ShowSelected();
}

void QAlarmOutEditor::showEvent(QShowEvent* event)
{
    QAlarmSchemeTab::showEvent(event);
    if (!m_pTree)
        BuildTree();
}

void QAlarmOutEditor::LoadAlarmOut(const QList<AlarmOutInfo>& listAlarmOut)
{
    m_mapAlarmOut.clear();
    for (const AlarmOutInfo& info : listAlarmOut) {
        AlarmOutInfo entry = info;
        // Under the identifier the tree's node has, however it was stored.
        entry.strId = StoredLinkIds::SourceKey(info.strId);
        // A stored time outside the range is shown and saved as the nearest allowed one.
        entry.iLastTime = qBound(kMinTime, info.iLastTime, kMaxTime);
        m_mapAlarmOut.insert(entry.strId, entry);
    }
    if (!m_pTree)
        return;
    RefreshChecks();
    ShowSelected();
}

int QAlarmOutEditor::SaveAlarmOut(QList<AlarmOutInfo>& listAlarmOut) const
{
    listAlarmOut.clear();
    VeskLogic::IDeviceManager* manager = m_services.deviceManager;
    for (auto it = m_mapAlarmOut.cbegin(); it != m_mapAlarmOut.cend(); ++it) {
        AlarmOutInfo info = it.value();
        info.strId = it.key();
        // Without a device manager nothing can be checked, so nothing is dropped.
        if (manager) {
            ChannelInfo channel;
            if (manager->GetChannelInfo(ChannelIdOf(it.key()), &channel) != 0
                || channel.iKind != HostCodes::ChannelAlarmOutput)
                continue;
        }
        listAlarmOut.append(info);
    }
    return 0;
}

void QAlarmOutEditor::LoadRecord(const AlarmInfo& record)
{
    LoadAlarmOut(record.alarmOut);
}

void QAlarmOutEditor::WriteRecord(AlarmInfo& record)
{
    SaveAlarmOut(record.alarmOut);
}

bool QAlarmOutEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pEdtTime && event->type() == QEvent::FocusOut) {
        const int value = TimeOf(m_pEdtTime->text());
        if (value > kMaxTime) {
            m_pEdtTime->setText(QString::number(kMaxTime));
            OnTimeEdited();
        } else if (value < kMinTime) {
            m_pEdtTime->setText(QString::number(kMinTime));
            OnTimeEdited();
        }
    }
    return QAlarmSchemeTab::eventFilter(watched, event);
}

void QAlarmOutEditor::OnGroupTreeChkChanged(const QModelIndex& iIndex, bool /*bCheck*/)
{
    // The tree has already set the marks at, below and above the node.
    QStandardItem* root = m_pTree ? m_pTree->GetItem(iIndex) : nullptr;
    if (!root)
        return;

    QList<QStandardItem*> refused;
    const QList<QStandardItem*> checked = m_pTree->GetCheckedItem(root);
    for (QStandardItem* item : checked) {
        if (!IsAlarmOutputNode(item))
            continue;
        const QString id = OutputId(item);
        if (IsUsableOutput(item)) {
            if (!m_mapAlarmOut.contains(id)) {
                AlarmOutInfo info;
                info.strId = id;
                m_mapAlarmOut.insert(id, info);
            }
        } else {
            m_mapAlarmOut.remove(id);
            m_pTree->UpdateSelectedState(item, false);
            refused.append(item);
        }
    }
    const QList<QStandardItem*> unchecked = m_pTree->GetUnCheckedItem(root);
    for (QStandardItem* item : unchecked) {
        if (IsAlarmOutputNode(item))
            m_mapAlarmOut.remove(OutputId(item));
    }

    if (refused.size() == 1) {
        const QStandardItem* item = refused.first();
        const QString device = item->parent() ? item->parent()->text() : QString();
        //: %1 the alarm output's name, %2 the name of its device
        const QString text = Tr::tr("Alarm output %1 of %2 is not available and cannot be linked.");
        KvGUI::ShowNotification(QString(), text.arg(item->text(), device), 1);
    } else if (refused.size() > 1) {
        //: %1 a number of alarm outputs, 2 or more
        const QString text = Tr::tr("%1 alarm outputs are not available and cannot be linked.");
        KvGUI::ShowNotification(QString(), text.arg(refused.size()), 1);
    }
    // A tick on one output makes it the one the pane edits, as a click on its name would.
    if (IsAlarmOutputNode(root) && m_mapAlarmOut.contains(OutputId(root)))
        HostWidgetAccess::SelectItem(*m_pTree, root);
    // A tick by keyboard comes without a click; the pane follows the selected output either way.
    ShowSelected();
}

void QAlarmOutEditor::OnGroupTreeClicked(const QModelIndex& /*index*/, int /*iButton*/)
{
    ShowSelected();
}

void QAlarmOutEditor::OnSearchChanged(const QString& /*strFilter*/)
{
    if (!m_pTree)
        return;
    // The links are few next to the nodes of a large site: the marks are put back from them
    // alone, so a keystroke costs the same however many nodes the search shows.
    CheckLinked();
    ShowSelected();
}

void QAlarmOutEditor::OnToolBtnClicked()
{
    auto it = m_mapAlarmOut.find(m_strCurId);
    if (it != m_mapAlarmOut.end())
        it->bAutoOpen = m_pBtnAutoOpen->isToggled();
}

void QAlarmOutEditor::OnTimeEdited()
{
    ApplyTime(TimeOf(m_pEdtTime->text()));
}

void QAlarmOutEditor::ApplyTime(int iValue)
{
    auto it = m_mapAlarmOut.find(m_strCurId);
    if (it != m_mapAlarmOut.end())
        it->iLastTime = qBound(kMinTime, iValue, kMaxTime);
}

bool QAlarmOutEditor::IsUsableOutput(const QStandardItem* item) const
{
    VeskLogic::IDeviceManager* manager = m_services.deviceManager;
    if (!manager || !IsAlarmOutputNode(item))
        return false;
    ChannelInfo channel;
    return manager->GetChannelInfo(NodeId(item), &channel) == 0 && manager->IsDeviceAvailable(channel.llDevId);
}

void QAlarmOutEditor::RefreshChecks()
{
    // Whatever is ticked and not linked loses its tick, hidden nodes included; nodes that show
    // nodes below them keep the mark that follows from those.
    const QList<QStandardItem*> checked = m_pTree->GetAllCheckedItem();
    for (QStandardItem* item : checked) {
        if (!IsAlarmOutputNode(item) || !m_mapAlarmOut.contains(OutputId(item)))
            m_pTree->UpdateSelectedState(item, false);
    }
    CheckLinked();
}

void QAlarmOutEditor::CheckLinked()
{
    // Between two loads no alarm output is ticked without its link: every tick of the operator
    // is settled in OnGroupTreeChkChanged, and the editor ticks nothing else.
    for (auto it = m_mapAlarmOut.cbegin(); it != m_mapAlarmOut.cend(); ++it) {
        QStandardItem* item = m_pTreeModel->GetItem(GroupTreeModel::NodeChannel, ChannelIdOf(it.key()));
        if (IsAlarmOutputNode(item) && OutputId(item) == it.key()
            && !HostWidgetAccess::IsChecked(*m_pTree, item))
            m_pTree->UpdateSelectedState(item, true);
    }
}

void QAlarmOutEditor::ShowSelected()
{
    const QStandardItem* item = m_pTree ? m_pTree->GetSelectedItem() : nullptr;
    const AlarmOutInfo* shown = nullptr;
    QString id;
    if (IsUsableOutput(item)) {
        id = OutputId(item);
        auto it = m_mapAlarmOut.constFind(id);
        if (it != m_mapAlarmOut.cend())
            shown = &it.value();
    }
    m_strCurId = shown ? id : QString();
    m_pBtnAutoOpen->setToggleNoSignal(shown && shown->bAutoOpen);
    m_pEdtTime->setText(shown ? QString::number(shown->iLastTime) : QString());
    m_pWndSetting->setEnabled(shown != nullptr);
    if (shown) {
        const QString device = item->parent() ? item->parent()->text() : QString();
        //: %1 the alarm output's name, %2 the name of its device
        m_pLblOutput->setText(Tr::tr("Alarm output %1 of %2").arg(item->text(), device));
    } else {
        m_pLblOutput->setText(Tr::tr("Tick an alarm output to link it; select a linked one to set it."));
    }
}

} // namespace AlarmConfigUI

/*
 * Lets the operator choose what each window of a split layout shows when an alarm fires, and edits
 * that as one record. ShowRecord copies a record into m_linkInfo, the table's model works directly
 * on that copy's binding map, and SaveVideoLink copies the result out. Double clicks, drops and
 * menu actions on the tree all end in BindWnd, which changes the model, reselects the row and
 * reports the edit. The selected window and the table's current row follow each other, so each
 * side's signal is disconnected while the other is being moved. Bindings cut off by a smaller
 * layout wait in m_mapStash until the layout grows again.
 */
#include "AlarmConfig/LinkEditors/QAlarmVideoEditor.h"

#include "AlarmConfig/Common/AlarmHostCodes.h"
#include "AlarmConfig/Common/AlarmSourceId.h"
#include "AlarmConfig/Common/HostWidgetAccess.h"
#include "AlarmConfig/LinkEditors/DoorReaderRights.h"
#include "AlarmConfig/LinkEditors/QAlarmVideoModel.h"
#include "AlarmConfig/LinkEditors/QAlarmVideoView.h"
#include "AlarmScheme/AlarmInfo.h"
#include "KvGUI/KvLineEdit.h"
#include "KvGUI/KvMenu.h"
#include "KvGUI/KvMessageBox.h"
#include "KvGUI/KvSwitchButton.h"
#include "SystemCommon/UserExperienceCtrl.h"
#include "SystemCommonWidgets/QSplitControl.h"
#include "SystemCommonWidgets/QVideoWindow.h"
#include "VeskComponent/GroupTreeCtrl.h"
#include "VeskLogic/ChannelInfo.h"
#include "VeskLogic/DeviceInfo.h"
#include "VeskLogic/IDevice.h"
#include "VeskLogic/IDeviceManager.h"
#include "VeskModel/GroupTreeModel.h"
#include "VeskModel/MimeData.h"

#include <QCoreApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QRegExpValidator>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStandardItem>
#include <QVBoxLayout>

#include <algorithm>
#include <set>
#include <vector>

namespace AlarmConfigUI {

namespace {

// Gives the Form and the slots one translation context, "QAlarmVideoEditor". The QT_TRANSLATE_NOOP
// calls below name the same context and must keep doing so: a lookup under another context finds
// no entry and returns the source text.
struct QAlarmVideoEditorTr
{
    Q_DECLARE_TR_FUNCTIONS(QAlarmVideoEditor)
};

using VeskModel::GroupTreeModel;

// Seconds, both ends included: OnLinkTimeChanged accepts 10 and 150 and turns down 9 and 151. The
// default stands in for an unusable value and for the time of a record whose TV wall link is off.
constexpr int kMinLinkTime = 10;
constexpr int kMaxLinkTime = 150;
constexpr int kDefaultLinkTime = 30;
constexpr int kBuiltInWindows = 4;
constexpr int kTvWallSolution = 3;
constexpr int kRightButton = 2;

// Alarm controllers by model name: the video tree hides them whatever their type says.
const char* const kAlarmControllerModels[] = {"IP-8", "IP-16", "IP-32", "IP-64"};

// The video tree offers video channels, doors and smart locks, less the given doors. A channel
// of another kind has no video: bound, its identifier would name the video channel that shares
// its index.
void ShowLinkableChannels(VeskComponent::GroupTreeCtrl& tree, const QSet<qint64>& hiddenDoors)
{
    using namespace HostCodes;
    HostWidgetAccess::ShowChannels(tree, {ChannelVideo, ChannelDoor, ChannelSmartLock}, hiddenDoors);
}

// Recorders and encoders: their channels are bound one by one, never the device as a whole.
bool IsChannelDevice(int type)
{
    return HostCodes::IsOneOf(type, HostCodes::kTypesBoundByChannel);
}

// Gives -1 without a device manager, so callers can compare the result with the known types and
// need no null check of their own.
int DeviceType(VeskLogic::IDeviceManager* manager, qint64 deviceId)
{
    return manager ? manager->GetDeviceType(deviceId) : -1;
}

// A new binding as the operator makes it: no preset, opens by itself, not recorded, 20 s.
VideoBindInfo NewBind(const QString& id, int streamType)
{
    VideoBindInfo bind;
    bind.strId = id;
    bind.iPreset = -1;
    bind.iStreamType = streamType;
    bind.bAutoOpen = true;
    bind.bRecord = false;
    bind.iLastTime = 20;
    return bind;
}

// Devices and maps are both stored in this form. What sets a map's binding apart is its stream
// type, StreamEmap, so the two must be set together.
QString WholeId(qint64 id)
{
    return AlarmSourceId::Device(id).ToString();
}

// The host's default layout; a built-in one of four windows when the host has none to give.
SplitInfo_t DefaultSplit(const tagSplitInfo* host)
{
    if (host && host->iWndNum >= 1)
        return *host;
    // Everything but the window count keeps the struct's own defaults.
    SplitInfo_t builtIn;
    builtIn.iWndNum = kBuiltInWindows;
    return builtIn;
}

// An index that carries no such role gives 0, because toInt() on an empty QVariant does.
int NodeType(const QModelIndex& index)
{
    return index.data(GroupTreeModel::RoleNodeType).toInt();
}

qint64 NodeId(const QModelIndex& index)
{
    return index.data(GroupTreeModel::RoleNodeId).toLongLong();
}

// Passing the owner to the constructor also installs the layout on it, so call this once per
// widget; Qt refuses a second layout on a widget that has one.
QHBoxLayout* HLayout(QWidget* owner, const char* name, int spacing, const QMargins& margins)
{
    auto* layout = new QHBoxLayout(owner);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    return layout;
}

} // namespace

// Raw pointers to widgets that Qt's parent chain owns: they are valid as long as the page is and
// must not be deleted through this struct. The page is a fixed 200 px tree column on the left and,
// on the right, the windows above a button bar above the table.
struct QAlarmVideoEditor::Form
{
    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* wndDev = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QVideoWindow* wndSplitWindow = nullptr;
    QPushButton* btnVideo = nullptr;
    QPushButton* btnDoor = nullptr;
    QWidget* wgtLinkTVWallInfo = nullptr;
    QWidget* wgtLinkTVWall = nullptr;
    KvGUI::KvSwitchButton* btnLinkTVWall = nullptr;
    QWidget* wgtLinkTime = nullptr;
    KvGUI::KvLineEdit* edtLinkTime = nullptr;
    QSplitControl* wndSplitToolBar = nullptr;
    QAlarmVideoView* tableView = nullptr;

    void Setup(QWidget* page)
    {
        if (page->objectName().isEmpty())
            page->setObjectName(QStringLiteral("QAlarmVideoEditor"));
        page->resize(1537, 710);
        page->setWindowTitle(QStringLiteral("Form"));

        horizontalLayout = HLayout(page, "horizontalLayout", 10, QMargins(10, 10, 10, 10));

        wndDev = new QWidget(page);
        wndDev->setObjectName(QStringLiteral("wndDev"));
        wndDev->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        wndDev->setFixedWidth(200);
        auto* verticalLayout_3 = new QVBoxLayout(wndDev);
        verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
        verticalLayout_3->setSpacing(0);
        verticalLayout_3->setContentsMargins(0, 0, 0, 0);
        // Stays empty here. CreateVideoTree puts the tree into it at the first show, which is why
        // this layout is kept as a member while its outer one is not.
        verticalLayout_2 = new QVBoxLayout();
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(0);
        verticalLayout_3->addLayout(verticalLayout_2);
        horizontalLayout->addWidget(wndDev);

        auto* verticalLayout = new QVBoxLayout();
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(10);
        horizontalLayout->addLayout(verticalLayout);

        wndSplitWindow = new QVideoWindow(page, 4, false, false);
        wndSplitWindow->setObjectName(QStringLiteral("wndSplitWindow"));
        wndSplitWindow->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        verticalLayout->addWidget(wndSplitWindow);

        auto* wndSplitBtn = new QWidget(page);
        wndSplitBtn->setObjectName(QStringLiteral("wndSplitBtn"));
        wndSplitBtn->setFixedHeight(30);
        auto* horizontalLayout_2 = HLayout(wndSplitBtn, "horizontalLayout_2", 0, QMargins(2, 0, 10, 0));
        btnVideo = MakeTabButton(wndSplitBtn, "btnVideo", QT_TRANSLATE_NOOP("QAlarmVideoEditor", "Video"));
        btnDoor = MakeTabButton(wndSplitBtn, "btnDoor", QT_TRANSLATE_NOOP("QAlarmVideoEditor", "Door"));
        horizontalLayout_2->addWidget(btnVideo);
        horizontalLayout_2->addWidget(btnDoor);

        // Holds both the link switch and the link time, so hiding this one widget takes the whole
        // TV wall group away. Inside it, wgtLinkTime is shown and hidden separately, following the
        // link flag.
        wgtLinkTVWallInfo = new QWidget(wndSplitBtn);
        wgtLinkTVWallInfo->setObjectName(QStringLiteral("wgtLinkTVWallInfo"));
        auto* horizontalLayout_5 = HLayout(wgtLinkTVWallInfo, "horizontalLayout_5", 11, QMargins(10, 0, 0, 0));

        wgtLinkTVWall = new QWidget(wgtLinkTVWallInfo);
        wgtLinkTVWall->setObjectName(QStringLiteral("wgtLinkTVWall"));
        auto* horizontalLayout_3 = HLayout(wgtLinkTVWall, "horizontalLayout_3", 5, QMargins());
        auto* label = new QLabel(wgtLinkTVWall);
        label->setObjectName(QStringLiteral("label"));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setText(QAlarmVideoEditorTr::tr("Link TVWall:"));
        horizontalLayout_3->addWidget(label);
        btnLinkTVWall = new KvGUI::KvSwitchButton(wgtLinkTVWall);
        btnLinkTVWall->setObjectName(QStringLiteral("btnLinkTVWall"));
        btnLinkTVWall->setFixedSize(36, 20);
        horizontalLayout_3->addWidget(btnLinkTVWall);
        horizontalLayout_5->addWidget(wgtLinkTVWall);

        wgtLinkTime = new QWidget(wgtLinkTVWallInfo);
        wgtLinkTime->setObjectName(QStringLiteral("wgtLinkTime"));
        auto* horizontalLayout_4 = HLayout(wgtLinkTime, "horizontalLayout_4", 5, QMargins());
        edtLinkTime = new KvGUI::KvLineEdit(wgtLinkTime);
        edtLinkTime->setObjectName(QStringLiteral("edtLinkTime"));
        edtLinkTime->setFixedSize(50, 20);
        horizontalLayout_4->addWidget(edtLinkTime);
        auto* label_2 = new QLabel(wgtLinkTime);
        label_2->setObjectName(QStringLiteral("label_2"));
        label_2->setFixedWidth(15);
        label_2->setText(QAlarmVideoEditorTr::tr("S"));
        horizontalLayout_4->addWidget(label_2);
        horizontalLayout_4->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        horizontalLayout_5->addWidget(wgtLinkTime);
        horizontalLayout_5->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        horizontalLayout_2->addWidget(wgtLinkTVWallInfo);

        horizontalLayout_2->addItem(new QSpacerItem(732, 14, QSizePolicy::Expanding, QSizePolicy::Minimum));
        wndSplitToolBar = new QSplitControl(wndSplitBtn);
        wndSplitToolBar->setObjectName(QStringLiteral("wndSplitToolBar"));
        wndSplitToolBar->setFixedSize(125, 30);
        horizontalLayout_2->addWidget(wndSplitToolBar);
        verticalLayout->addWidget(wndSplitBtn);

        tableView = new QAlarmVideoView(page);
        tableView->setObjectName(QStringLiteral("tableView"));
        tableView->setFixedHeight(210);
        verticalLayout->addWidget(tableView);
    }

    // Expects a literal already marked with QT_TRANSLATE_NOOP: the translation tools cannot
    // extract a string from tr(text) with a variable, so an unmarked one would stay untranslated.
    // With NoFocus a click on the button leaves the keyboard focus, and any open editor, where it
    // was.
    static QPushButton* MakeTabButton(QWidget* parent, const char* name, const char* text)
    {
        auto* button = new QPushButton(parent);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(91, 30);
        button->setFocusPolicy(Qt::NoFocus);
        button->setText(QAlarmVideoEditorTr::tr(text));
        return button;
    }
};

QAlarmVideoEditor::QAlarmVideoEditor(const HostServiceRegistry& services, QWidget* parent)
    : QAlarmSchemeTab(parent)
    , m_services(services)
    , m_pUi(new Form)
{
    m_pUi->Setup(this);
    m_pModel = new QAlarmVideoModel(m_services, this);
    QAlarmVideoView* table = m_pUi->tableView;
    table->setModel(m_pModel);
    table->SetColumnMinimumWidth(QAlarmVideoModel::ColWindow, 75);
    table->SetColumnMinimumWidth(QAlarmVideoModel::ColName, 200);
    table->SetColumnMinimumWidth(QAlarmVideoModel::ColStream, 120);

    // There are no bindings yet, and the TV wall link needs at least one; UpdateTVWallSwitch
    // enables the switch once the table has rows.
    m_pUi->btnLinkTVWall->setEnabled(false);
    m_pUi->wgtLinkTime->hide();
    connect(m_pUi->btnLinkTVWall, &KvGUI::KvSwitchButton::toggled, this, &QAlarmVideoEditor::OnLinkTVWallClick);

    KvGUI::KvLineEdit* linkTime = m_pUi->edtLinkTime;
    // Accepts zero to three digits, so "5" and "999" can be typed and the range is checked in
    // OnLinkTimeChanged. Zero digits must stay allowed: QLineEdit does not emit editingFinished
    // while its validator finds the text unacceptable, so an emptied field would otherwise stay
    // empty without the handler hearing of it.
    linkTime->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[0-9]{0,3}"), Qt::CaseSensitive), linkTime));
    linkTime->setMaxLength(3);
    linkTime->setText(QString::number(kDefaultLinkTime));
    linkTime->setToolTip(QString::number(kMinLinkTime) + QStringLiteral(" - ") + QString::number(kMaxLinkTime)
                         + QAlarmVideoEditorTr::tr("S"));

    connect(table, &QAlarmVideoView::SignalDelBtnClicked, this, &QAlarmVideoEditor::OnDeleteChannel);
    connect(table, &QAlarmVideoView::SignalSaveRecord, this, &QAlarmVideoEditor::OnSaveRecord);
    // Has to come after setModel, which gives the table a new selection model. A connection made
    // earlier would sit on an object the table no longer uses.
    ConnectTableRowChanged(true);
    QVideoWindow* windows = m_pUi->wndSplitWindow;
    ConnectWndFocus(true);
    connect(linkTime, &QLineEdit::editingFinished, this, &QAlarmVideoEditor::OnLinkTimeChanged);
    connect(windows, &QVideoWindow::sgnChangeWndOrder, this, &QAlarmVideoEditor::OnWndChangeOrder);
    connect(m_pUi->wndSplitToolBar, &QSplitControl::SignalChangeSplit, this, &QAlarmVideoEditor::OnUpdateSplit);
    connect(windows, &QVideoWindow::sgnAcceptDropEvent, this, &QAlarmVideoEditor::OnAcceptDropSplitWnd);
    connect(windows, &QVideoWindow::sgnRClick, this, &QAlarmVideoEditor::OnSplitWndRClick);
    windows->SetDBClkAutoSwitch(false);
    // The table's model changes its data only for the operator's edits in the table (its
    // cell editors and switches); bindings and layouts are reported where they are made.
    connect(m_pModel, &QAbstractItemModel::dataChanged, this, &QAlarmSchemeTab::SignalEdited);
    // Reports the edit only; the record itself is brought up to date by OnLinkTVWallClick through
    // the toggled signal.
    connect(m_pUi->btnLinkTVWall, &KvGUI::KvSwitchButton::toggledEnd, this, &QAlarmSchemeTab::SignalEdited);

    m_pUi->btnVideo->hide();
    m_pUi->btnDoor->hide();
    // Hides the switch but not the time field beside it, whose visibility ShowRecord sets from the
    // record's link flag.
    m_pUi->wgtLinkTVWall->hide();

    // Until the scheme editor loads a scheme, the page edits a record of its own defaults.
    ShowRecord(VideoLinkInfo());
}

QAlarmVideoEditor::~QAlarmVideoEditor()
{
    // The model shows m_linkInfo's map and outlives it (children go after members): let go
    // first, so that nothing done while the children are torn down reaches a dead map.
    m_pModel->ClearBinds();
}

// Most pages are opened and left without this tab ever shown: the tree is made at its first show.
// Loading and saving a record need none of it.
void QAlarmVideoEditor::CreateVideoTree()
{
    m_pVideoTree = new VeskComponent::GroupTreeCtrl(m_pUi->wndDev);
    m_pVideoTree->setObjectName(QStringLiteral("videoTree"));
    m_pUi->verticalLayout_2->addWidget(m_pVideoTree);
    m_pVideoTree->SetDeviceManager(m_services.deviceManager);
    m_pVideoTree->SetModel(m_services.groupTreeModel);
    m_pVideoTree->SetDragDropMode(1);
    m_pVideoTree->HideNodeEmap(false);
    m_pVideoTree->EnableCheckBox(false);
    // Filters by device type. DealWithAlarmhostTree then hides further devices by model name,
    // which catches controllers whose type is not on this list.
    for (int type : HostCodes::kTypesHiddenFromVideoTree)
        m_pVideoTree->AddDeviceBlackList(type);
    // No doors are held back yet. showEvent calls this again with the doors the operator may not
    // use, right after the tree is made.
    ShowLinkableChannels(*m_pVideoTree, {});
    DealWithAlarmhostTree();
    connect(m_pVideoTree, &VeskComponent::GroupTreeCtrl::SignalDblClicked, this,
            &QAlarmVideoEditor::OnGroupTreeDBClick);
    connect(m_pVideoTree, &VeskComponent::GroupTreeCtrl::SignalClicked, this, &QAlarmVideoEditor::OnGroupTreeClick);
    // Made while the tab comes up: nothing else would show it before the next turn.
    m_pVideoTree->show();
}

// Collects the devices whose model name equals one of kAlarmControllerModels and hides them in one
// call. The comparison is exact and case sensitive: "IP-16" is hidden, "IP-16A" is not. It needs
// the tree, so CreateVideoTree calls it after m_pVideoTree is set.
void QAlarmVideoEditor::DealWithAlarmhostTree()
{
    VeskLogic::IDeviceManager* manager = m_services.deviceManager;
    if (!manager || !m_pVideoTree)
        return;
    std::vector<int64_t> deviceIds;
    manager->GetAllDeviceIds(deviceIds);
    std::set<int64_t> hidden;
    for (int64_t id : deviceIds) {
        VeskLogic::IDevice* device = manager->GetDevice(id);
        // An id from the list may have no device behind it any more; such an id is passed over.
        if (!device)
            continue;
        const QString model = QString::fromStdString(device->GetModelName());
        // GetDevice hands out a reference that has to be given back. The model name is copied into
        // a QString first, so nothing of the device is used after this line.
        device->Release();
        for (const char* controller : kAlarmControllerModels) {
            if (model == QLatin1String(controller)) {
                hidden.insert(id);
                break;
            }
        }
    }
    m_pVideoTree->HideNodeDevice(hidden);
}

// Doors whose readers the operator may not use are not offered; rights can change while the
// page is hidden, so this is read again each time it shows.
void QAlarmVideoEditor::showEvent(QShowEvent* event)
{
    QAlarmSchemeTab::showEvent(event);
    // The tree must exist before the door filter below is applied to it. Later shows keep the same
    // tree and renew only the filter.
    if (!m_pVideoTree)
        CreateVideoTree();
    VeskLogic::IDeviceManager* manager = m_services.deviceManager;
    if (!manager)
        return;
    ShowLinkableChannels(*m_pVideoTree, DoorsWithHiddenReaders(*manager));
}

// A null pointer leaves the page as it is. Records are told apart by address, not by content:
// loading the same object again keeps the stashed bindings, while an equal copy elsewhere counts
// as another record and drops them.
void QAlarmVideoEditor::LoadVideoLink(const VideoLinkInfo* p)
{
    if (!p)
        return;
    // Bindings cut off by a smaller layout belong to the record they were cut from: another
    // record must never receive them when its own layout grows.
    if (p != m_pStashOwner) {
        m_mapStash.clear();
        m_pStashOwner = p;
    }
    ShowRecord(*p);
}

void QAlarmVideoEditor::ShowRecord(const VideoLinkInfo& record)
{
    // The model shows the map inside m_linkInfo, so it has to let go before the assignment
    // replaces that map's contents. Without this its rows would describe bindings that are gone.
    // SetBindMap then attaches it to the new contents.
    m_pModel->ClearBinds();
    m_linkInfo = record;
    m_pModel->SetBindMap(&m_linkInfo.mapBind);
    // The default goes into the working record, not just onto the screen, so a record that came
    // without a layout is saved with the one shown here.
    if (m_linkInfo.splitInfo.iWndNum < 1)
        m_linkInfo.splitInfo = DefaultSplit(m_services.splitDefaults);

    m_pUi->wndSplitWindow->SetWndSplitInfo(m_linkInfo.splitInfo);
    m_pUi->wndSplitToolBar->SetCurSplit(m_linkInfo.splitInfo);
    // Runs after the layout is set, because the number of windows shown depends on it. Windows
    // without a binding are visited too, which clears the text left by the previous record.
    for (int wnd = 0; wnd < m_pUi->wndSplitWindow->GetShowWindowNum(); ++wnd)
        UpdateWndMsg(wnd);

    if (UserExperienceCtrl::SolutionEnable(kTvWallSolution)) {
        m_pUi->wgtLinkTVWallInfo->show();
        UpdateTVWallSwitch();
        m_pUi->btnLinkTVWall->setToggleNoSignal(m_linkInfo.bLinkTVWall);
        m_pUi->wgtLinkTime->setVisible(m_linkInfo.bLinkTVWall);
        // With the link off the field shows 30 whatever the record holds, in line with
        // SaveVideoLink, which writes 30 for an unlinked record.
        m_pUi->edtLinkTime->setText(QString::number(m_linkInfo.bLinkTVWall ? m_linkInfo.iLinkTime : kDefaultLinkTime));
        // A link stored without bindings could be neither used nor switched off.
        ResetWhenEmpty();
    } else {
        m_pUi->wgtLinkTVWallInfo->hide();
    }
    // Comes last, when both the model's rows and the window selection belong to the new record.
    SelectRowOfSelectedWnd();
}

// Returns -1 for a null target, before anything is touched, and 0 once the record is copied. Open
// cell editors are committed first because they write into m_linkInfo through the model; copying
// before that would lose the value being typed.
int QAlarmVideoEditor::SaveVideoLink(VideoLinkInfo* p)
{
    if (!p)
        return -1;
    {
        // The page commits on clicks that take no focus: a value still in an open cell is the
        // operator's all the same. Written, not edited: the page is collecting the record.
        const QSignalBlocker quiet(this);
        // The blocker silences this page's own signals, so SignalEdited stays quiet. The model's
        // signals still go out, and the table repaints as usual.
        m_pUi->tableView->CommitOpenEditors();
    }
    // Changes the working record as well as the copy handed out: with a time of 60 and the link
    // off, both hold 30 afterwards.
    if (!m_linkInfo.bLinkTVWall)
        m_linkInfo.iLinkTime = kDefaultLinkTime;
    *p = m_linkInfo;
    return 0;
}

// The address of this record's videoLink becomes the key for the stash, so what counts is which
// AlarmInfo object the caller passes, not just what is in it.
void QAlarmVideoEditor::LoadRecord(const AlarmInfo& record)
{
    LoadVideoLink(&record.videoLink);
}

// Writes the bindings of the current layout. Those waiting in the stash are left out.
void QAlarmVideoEditor::WriteRecord(AlarmInfo& record)
{
    SaveVideoLink(&record.videoLink);
}

// Negative when no window is selected. BindWnd turns such a value down, and the other users that
// need a window test for it.
int QAlarmVideoEditor::SelectedWnd() const
{
    return m_pUi->wndSplitWindow->GetSelWndIndex();
}

// Null until the tab has been shown once, since there is no tree before that.
QStandardItem* QAlarmVideoEditor::SelectedNode() const
{
    return m_pVideoTree ? m_pVideoTree->GetSelectedItem() : nullptr;
}

// The common last step of every new binding. With four windows shown it accepts 0 to 3; for
// anything else, including the -1 of a missing selection, it returns false with nothing changed or
// reported. After a true result the caller still has to refresh the window's text with
// UpdateWndMsg. Each call reports its own edit, so binding three channels emits SignalEdited three
// times.
bool QAlarmVideoEditor::BindWnd(int iWnd, const VideoBindInfo& bind)
{
    if (!m_pModel || iWnd < 0 || iWnd >= m_pUi->wndSplitWindow->GetShowWindowNum())
        return false;
    WithoutRowFeedback([&] { m_pModel->SetBind(iWnd, bind); });
    UpdateTVWallSwitch();
    // The new binding can add or move rows, so the row of the selected window is looked up again,
    // even if another window was the one bound.
    OnFocusChanged(0, SelectedWnd());
    emit SignalEdited();
    return true;
}

// A negative window means the selected one, here and in BindDevice and BindEmap. The binding
// stores the channel as its device id and index, not as the tree's node id, so the channel has to
// be looked up first; when the lookup gives anything but 0, nothing is bound.
void QAlarmVideoEditor::BindChannel(qint64 channelId, int iWnd)
{
    VeskLogic::IDeviceManager* manager = m_services.deviceManager;
    ChannelInfo info;
    if (!manager || manager->GetChannelInfo(channelId, &info) != 0)
        return;
    const int wnd = iWnd < 0 ? SelectedWnd() : iWnd;
    if (BindWnd(wnd, NewBind(AlarmSourceId::BoundChannel(info.llDevId, info.iIndex).ToString(),
                             QAlarmVideoModel::StreamAssist1)))
        UpdateWndMsg(wnd);
}

// The whole device's id in full: ids past 32 bits must not be cut.
void QAlarmVideoEditor::BindDevice(qint64 deviceId, int iWnd)
{
    const int wnd = iWnd < 0 ? SelectedWnd() : iWnd;
    if (BindWnd(wnd, NewBind(WholeId(deviceId), QAlarmVideoModel::StreamAssist1)))
        UpdateWndMsg(wnd);
}

void QAlarmVideoEditor::BindEmap(qint64 emapId, int iWnd)
{
    const int wnd = iWnd < 0 ? SelectedWnd() : iWnd;
    if (BindWnd(wnd, NewBind(WholeId(emapId), QAlarmVideoModel::StreamEmap)))
        UpdateWndMsg(wnd);
}

// An IP camera goes into the selected window as one device. Any other device is spread over the
// windows through the nodes the tree shows under it.
void QAlarmVideoEditor::BindDevChannels(qint64 deviceId)
{
    if (DeviceType(m_services.deviceManager, deviceId) == HostCodes::DeviceIpCamera) {
        BindDevice(deviceId, -1);
        return;
    }
    GroupTreeModel* model = m_services.groupTreeModel;
    // The lookup may find no node; BindVisibleNodes returns at once for a null one.
    if (model)
        BindVisibleNodes(model->GetItem(GroupTreeModel::NodeDevice, deviceId));
}

void QAlarmVideoEditor::BindGroupChannels(qint64 groupId)
{
    GroupTreeModel* model = m_services.groupTreeModel;
    if (model)
        BindVisibleNodes(model->GetItem(GroupTreeModel::NodeGroup, groupId));
}

// The nodes the tree shows under `top`, bound to consecutive windows from the selected one;
// a node that cannot be bound takes no window.
void QAlarmVideoEditor::BindVisibleNodes(QStandardItem* top)
{
    // The start is read once and counted on from there, so the run does not depend on the
    // selection while bindings are being made.
    int wnd = SelectedWnd();
    if (!top || !m_pVideoTree || wnd < 0)
        return;
    const int windows = m_pUi->wndSplitWindow->GetShowWindowNum();
    const QList<QStandardItem*> nodes = m_pVideoTree->GetVisibleItem(top);
    for (int i = 0; i < nodes.size(); ++i) {
        // Nodes beyond the last window are dropped and do not wrap around. With four windows and
        // window 2 selected, five channels fill windows 2 and 3 and the other three stay unbound.
        if (wnd >= windows)
            break;
        QStandardItem* node = nodes.at(i);
        const qint64 id = NodeId(node->index());
        switch (NodeType(node->index())) {
        case GroupTreeModel::NodeDevice:
            // Such a device is not bound itself; its visible channels follow in the list as nodes
            // of their own. The continue acts on the loop, not the switch, and so skips the ++wnd
            // below.
            if (DeviceType(m_services.deviceManager, id) != HostCodes::DeviceIpCamera)
                continue;
            // A camera is bound by its channels where they show (they come next), so that each
            // is bound once; the camera as a whole only where none shows.
            if (i + 1 < nodes.size() && nodes.at(i + 1)->parent() == node)
                continue;
            BindDevice(id, wnd);
            break;
        case GroupTreeModel::NodeChannel:
            BindChannel(id, wnd);
            break;
        case GroupTreeModel::NodeEmap:
            BindEmap(id, wnd);
            break;
        default:
            continue;
        }
        ++wnd;
    }
}

// Sends a node to the binding that suits its type, starting at the selected window: groups and
// devices may fill several windows, channels and maps fill one. Node types not listed bind
// nothing.
void QAlarmVideoEditor::BindNode(int nodeType, qint64 id)
{
    switch (nodeType) {
    case GroupTreeModel::NodeGroup:
        BindGroupChannels(id);
        break;
    case GroupTreeModel::NodeDevice:
        BindDevChannels(id);
        break;
    case GroupTreeModel::NodeChannel:
        BindChannel(id, -1);
        break;
    case GroupTreeModel::NodeEmap:
        BindEmap(id, -1);
        break;
    default:
        break;
    }
}

// Reads the text from the binding map, so it must be called after the map has changed. An unbound
// window gets an empty string, which wipes its old text.
void QAlarmVideoEditor::UpdateWndMsg(int iWnd)
{
    const auto it = m_linkInfo.mapBind.constFind(iWnd);
    const QString text = it == m_linkInfo.mapBind.cend() ? QString() : m_pModel->GetBindName(it.value()).toString();
    m_pUi->wndSplitWindow->SetMsgOfVideoWnd(iWnd, text, Qt::white);
}

// Sets only whether the switch can be used. Turning the link off when the last binding goes is the
// work of ResetWhenEmpty.
void QAlarmVideoEditor::UpdateTVWallSwitch()
{
    m_pUi->btnLinkTVWall->setEnabled(m_pModel->rowCount() > 0);
}

void QAlarmVideoEditor::SelectRowOfSelectedWnd()
{
    OnFocusChanged(0, SelectedWnd());
}

// Without bindings there is nothing to show on the TV wall.
void QAlarmVideoEditor::ResetWhenEmpty()
{
    // Does nothing while a binding is left, so it can be called after any change that might have
    // removed the last one.
    if (m_pModel->rowCount() > 0)
        return;
    m_pUi->btnLinkTVWall->setEnabled(false);
    m_pUi->btnLinkTVWall->setToggleNoSignal(false);
    // Takes the flag back from the switch, so that record and display cannot disagree. The stored
    // time is left alone here; SaveVideoLink resets it for an unlinked record.
    m_linkInfo.bLinkTVWall = m_pUi->btnLinkTVWall->isToggled();
    m_pUi->wgtLinkTime->hide();
}

// Disconnects just this one slot and does not block the selection model's signals, because the
// table view listens to the same signals to draw its selection. Calls must go in pairs: Qt does
// not merge equal connections, so connecting twice runs the slot twice for each change.
void QAlarmVideoEditor::ConnectTableRowChanged(bool connected)
{
    QItemSelectionModel* selection = m_pUi->tableView->selectionModel();
    if (connected)
        connect(selection, &QItemSelectionModel::currentRowChanged, this, &QAlarmVideoEditor::OnTableViewRowChanged);
    else
        disconnect(selection, &QItemSelectionModel::currentRowChanged, this,
                   &QAlarmVideoEditor::OnTableViewRowChanged);
}

// A change of the table's rows can move its current row; that is not the operator choosing a
// window, so it must not reach the windows.
void QAlarmVideoEditor::WithoutRowFeedback(const std::function<void()>& change)
{
    // The change must not itself call OnFocusChanged or this function. Either would reconnect
    // early, and the reconnect below would then leave the slot connected twice.
    ConnectTableRowChanged(false);
    change();
    ConnectTableRowChanged(true);
}

void QAlarmVideoEditor::ConnectWndFocus(bool connected)
{
    QVideoWindow* windows = m_pUi->wndSplitWindow;
    if (connected)
        connect(windows, &QVideoWindow::sgnScreenFoucsChanged, this, &QAlarmVideoEditor::OnFocusChanged);
    else
        disconnect(windows, &QVideoWindow::sgnScreenFoucsChanged, this, &QAlarmVideoEditor::OnFocusChanged);
}

void QAlarmVideoEditor::OnDeleteChannel(int row)
{
    // The window has to be read before the row is removed. The column counts windows from 1 and
    // the code from 0, so a cell showing 3 means window 2.
    const int wnd = m_pModel->index(row, QAlarmVideoModel::ColWindow).data().toInt() - 1;
    WithoutRowFeedback([&] { m_pModel->removeRows(row, 1); });
    UpdateWndMsg(wnd);
    SelectRowOfSelectedWnd();
    ResetWhenEmpty();
    emit SignalEdited();
}

void QAlarmVideoEditor::OnTableViewRowChanged()
{
    const QModelIndex current = m_pUi->tableView->currentIndex();
    // The current row becomes invalid when the selection is cleared; the selected window then
    // stays as it is.
    if (!current.isValid())
        return;
    const int wnd = m_pModel->index(current.row(), QAlarmVideoModel::ColWindow).data().toInt() - 1;
    if (wnd == SelectedWnd())
        return;
    // Selecting the window would otherwise come back through OnFocusChanged, which sets the
    // table's row again while the table is still reporting its change.
    ConnectWndFocus(false);
    m_pUi->wndSplitWindow->SetSelectRangeEnable(wnd, true);
    ConnectWndFocus(true);
}

// Runs both as the windows' signal handler and as a direct call that brings the table back in line
// with a window. A window with a binding gets its row selected; for one without, GetRowByWnd gives
// a negative row and the table's selection is cleared. The previous window is not used, which is
// why callers pass 0.
void QAlarmVideoEditor::OnFocusChanged(int iPrevWnd, int iCurWnd)
{
    Q_UNUSED(iPrevWnd)
    const int row = m_pModel->GetRowByWnd(iCurWnd);
    QItemSelectionModel* selection = m_pUi->tableView->selectionModel();
    // Both branches below move the current row, clear() included, and neither move is the
    // operator's choice of a row.
    ConnectTableRowChanged(false);
    if (row >= 0)
        selection->setCurrentIndex(m_pModel->index(row, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        selection->clear();
    ConnectTableRowChanged(true);
}

// Handles the end of typing in the time field. With 60 stored, "90" is stored and reported, while
// "5" or an empty field, which reads as 0, puts 60 back and shows the allowed range.
void QAlarmVideoEditor::OnLinkTimeChanged()
{
    KvGUI::KvLineEdit* field = m_pUi->edtLinkTime;
    const int value = field->text().toInt();
    if (value >= kMinLinkTime && value <= kMaxLinkTime) {
        // Leaving the field unchanged finishes editing too.
        if (value != m_linkInfo.iLinkTime) {
            m_linkInfo.iLinkTime = value;
            emit SignalEdited();
        }
        return;
    }
    const int kept = m_linkInfo.iLinkTime;
    // The stored value can lie outside the range itself, because a loaded record is not checked;
    // 30 is shown then. The text is put right before the box opens, since the box takes the focus
    // and that can finish editing a second time, by then with a valid value.
    field->setText(QString::number(kept >= kMinLinkTime && kept <= kMaxLinkTime ? kept : kDefaultLinkTime));
    KvGUI::KvMessageBox::ShowInformation(this, QAlarmVideoEditorTr::tr("Prompt"),
                                         QAlarmVideoEditorTr::tr("The TimeSpan must be between %1 and %2!")
                                             .arg(kMinLinkTime)
                                             .arg(kMaxLinkTime),
                                         KvGUI::KvMessageBox::Ok);
}

// Dropping a window on itself is no edit. Otherwise both windows need their text refreshed, and
// the selection goes to the target window.
void QAlarmVideoEditor::OnWndChangeOrder(int iFromWnd, int iToWnd)
{
    if (iFromWnd == iToWnd)
        return;
    m_pModel->SwapWnd(iFromWnd, iToWnd);
    UpdateWndMsg(iFromWnd);
    UpdateWndMsg(iToWnd);
    m_pUi->wndSplitWindow->SetSelectRangeEnable(iToWnd, true);
    emit SignalEdited();
}

void QAlarmVideoEditor::OnUpdateSplit(const SplitInfo_t& split)
{
    // A layout without windows is none: the windows would refuse it and the record would keep
    // a layout they do not show.
    if (split.iWndNum < 1)
        return;
    QVideoWindow* windows = m_pUi->wndSplitWindow;
    int sel = SelectedWnd();
    // Must be read before SetWndSplitInfo changes it: the difference between the old and new
    // counts is the range of windows to be cut.
    const int oldShown = windows->GetShowWindowNum();
    windows->SetWndSplitInfo(split);

    // Compares with the layout still held in the record, so m_linkInfo.splitInfo may be
    // overwritten only after this block. Going from 9 windows to 4 moves the bindings of windows 4
    // to 8 into the stash; going back to 9 takes them out again into the same windows.
    if (split.iWndNum > m_linkInfo.splitInfo.iWndNum) {
        for (int wnd = std::max(m_linkInfo.splitInfo.iWndNum, 0); wnd < split.iWndNum; ++wnd) {
            if (m_mapStash.contains(wnd))
                WithoutRowFeedback([&] { m_pModel->SetBind(wnd, m_mapStash.take(wnd)); });
            UpdateWndMsg(wnd);
        }
    } else {
        const int newShown = windows->GetShowWindowNum();
        if (newShown < oldShown) {
            for (int wnd = newShown; wnd < oldShown; ++wnd) {
                const auto bound = m_linkInfo.mapBind.constFind(wnd);
                if (bound == m_linkInfo.mapBind.cend()) {
                    // The window is cut while unbound, so an older stash entry for it must go too,
                    // or growing the layout would bring back a binding that is no longer current.
                    m_mapStash.remove(wnd);
                    continue;
                }
                m_mapStash.insert(wnd, bound.value());
                WithoutRowFeedback([&] { m_pModel->RemoveBind(wnd); });
            }
            SelectRowOfSelectedWnd();
            // Keeps the selection inside the new layout: window 7 selected in a layout of 9
            // becomes window 3 in a layout of 4.
            if (sel >= split.iWndNum)
                sel = split.iWndNum - 1;
        }
    }
    windows->SetSelectRangeEnable(sel, true);
    m_linkInfo.splitInfo = split;
    UpdateTVWallSwitch();
    // Stashed bindings are not rows. If the cut takes the last row, the TV wall link is switched
    // off, and growing back enables the switch without turning the link on again.
    ResetWhenEmpty();
    emit SignalEdited();
}

void QAlarmVideoEditor::OnAcceptDropSplitWnd(void* pData, void* pFlag)
{
    // pFlag carries a number in a pointer's clothing and is compared, not dereferenced. It has to
    // match before pData is read, because the cast to QByteArray below holds only for drops of
    // tree nodes.
    if (!pData || SelectedWnd() < 0 || reinterpret_cast<quintptr>(pFlag) != quintptr(QVideoWindow::DropTreeNode))
        return;
    tagMimeData node;
    if (!GroupTreeModel::ParserMimeData(*static_cast<const QByteArray*>(pData), node) || !IsOffered(node))
        return;
    BindNode(node.iNodeType, node.llId);
}

// Dropped data names any node of any tree, or none: only what the video tree shows is bound.
bool QAlarmVideoEditor::IsOffered(const tagMimeData& node) const
{
    GroupTreeModel* model = m_services.groupTreeModel;
    QStandardItem* item = model ? model->GetItem(node.iNodeType, node.llId) : nullptr;
    // The node has to appear in the list of visible nodes taken from itself, so one that the
    // tree's type, model or door filters hide is refused even though the model knows it.
    return item && m_pVideoTree && m_pVideoTree->GetVisibleItem(item).contains(item);
}

// Groups, and any type numbered below NodeGroup, are ignored, so this depends on the order of the
// node type values. Channels and maps go straight to the selected window.
void QAlarmVideoEditor::OnGroupTreeDBClick(const QModelIndex& index)
{
    const int type = NodeType(index);
    if (type <= GroupTreeModel::NodeGroup)
        return;
    const qint64 id = NodeId(index);
    if (type == GroupTreeModel::NodeDevice) {
        const int deviceType = DeviceType(m_services.deviceManager, id);
        // For recorders and encoders, binding all channels is left to the context menu, so a
        // double click does not overwrite a run of windows.
        if (deviceType == HostCodes::DeviceTypeNone || IsChannelDevice(deviceType))
            return;
    }
    BindNode(type, id);
}

// Builds a menu that fits the clicked node. The actions do not carry that node along: each handler
// reads the tree's selected node at the moment it is triggered.
void QAlarmVideoEditor::OnGroupTreeClick(const QModelIndex& index, int button)
{
    if (button != kRightButton || !index.isValid())
        return;
    const int type = NodeType(index);
    const qint64 id = NodeId(index);
    auto* menu = new KvGUI::KvMenu(this);
    menu->setObjectName(QStringLiteral("menuBind"));
    // popup() returns at once, so the menu must outlive this function; it deletes itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [menu, this](const char* text, void (QAlarmVideoEditor::*slot)()) {
        QAction* action = menu->addAction(QAlarmVideoEditorTr::tr(text));
        connect(action, &QAction::triggered, this, slot);
    };

    switch (type) {
    case GroupTreeModel::NodeChannel:
        add(QT_TRANSLATE_NOOP("QAlarmVideoEditor", "Bind Channel"), &QAlarmVideoEditor::OnBindChannel);
        break;
    case GroupTreeModel::NodeEmap:
        add(QT_TRANSLATE_NOOP("QAlarmVideoEditor", "Bind Emap"), &QAlarmVideoEditor::OnBindEmap);
        break;
    case GroupTreeModel::NodeGroup:
        add(QT_TRANSLATE_NOOP("QAlarmVideoEditor", "Bind All Channels"), &QAlarmVideoEditor::OnBindGroupChannels);
        break;
    case GroupTreeModel::NodeDevice: {
        VeskLogic::IDeviceManager* manager = m_services.deviceManager;
        const int deviceType = DeviceType(manager, id);
        if (deviceType == HostCodes::DeviceIpCamera) {
            add(QT_TRANSLATE_NOOP("QAlarmVideoEditor", "Bind IPC"), &QAlarmVideoEditor::OnBindIPC);
            break;
        }
        DeviceInfo info;
        // Without channel information, or with no channels at all, there is nothing to bind and
        // the menu gets no entry for the device.
        if (!manager || !IsChannelDevice(deviceType) || manager->GetDeviceInfo(id, info) != 0
            || info.setChannelIds.empty())
            break;
        add(QT_TRANSLATE_NOOP("QAlarmVideoEditor", "Bind All Channels"), &QAlarmVideoEditor::OnBindDevChannels);
        if (HostCodes::IsOneOf(deviceType, HostCodes::kTypesWithMultiPlayStream)) {
            if (VeskLogic::IDevice* device = manager->GetDevice(id)) {
                const bool multiPlay = device->HasMultiPlay();
                // The answer is kept in a local first, so that the device reference is given back
                // on both outcomes.
                device->Release();
                if (multiPlay)
                    add(QT_TRANSLATE_NOOP("QAlarmVideoEditor", "Bind Multiplay Stream"),
                        &QAlarmVideoEditor::OnBindMultiPlay);
            }
        }
        break;
    }
    default:
        break;
    }

    // A menu that is never shown is never closed either, so WA_DeleteOnClose would not free it.
    if (menu->actions().isEmpty()) {
        delete menu;
        return;
    }
    menu->popup(QCursor::pos());
}

void QAlarmVideoEditor::OnBindChannel()
{
    if (QStandardItem* node = SelectedNode())
        BindChannel(NodeId(node->index()), -1);
}

// Binds the camera as a whole device, without a look at its channels.
void QAlarmVideoEditor::OnBindIPC()
{
    if (QStandardItem* node = SelectedNode())
        BindDevice(NodeId(node->index()), -1);
}

void QAlarmVideoEditor::OnBindEmap()
{
    if (QStandardItem* node = SelectedNode())
        BindEmap(NodeId(node->index()), -1);
}

// Stores the device's own id with StreamMultiPlay, so a single window takes the device's combined
// stream and no channel is named.
void QAlarmVideoEditor::OnBindMultiPlay()
{
    QStandardItem* node = SelectedNode();
    const int wnd = SelectedWnd();
    if (!node || wnd < 0)
        return;
    if (BindWnd(wnd, NewBind(WholeId(NodeId(node->index())), QAlarmVideoModel::StreamMultiPlay)))
        UpdateWndMsg(wnd);
}

void QAlarmVideoEditor::OnBindDevChannels()
{
    if (QStandardItem* node = SelectedNode())
        BindDevChannels(NodeId(node->index()));
}

void QAlarmVideoEditor::OnBindGroupChannels()
{
    // The selected node's own type decides how it is bound, so the call does not assume that it is
    // a group.
    if (QStandardItem* node = SelectedNode())
        BindNode(NodeType(node->index()), NodeId(node->index()));
}

// The clicked window's number is not passed on: "Remove Bind" works on whichever window is
// selected when the action is triggered.
void QAlarmVideoEditor::OnSplitWndRClick(int iWnd, int iGlobalX, int iGlobalY)
{
    Q_UNUSED(iWnd)
    auto* menu = new KvGUI::KvMenu(this);
    menu->setObjectName(QStringLiteral("menuRemove"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu->addAction(QAlarmVideoEditorTr::tr("Remove Bind")), &QAction::triggered, this,
            &QAlarmVideoEditor::OnRemoveBinds);
    connect(menu->addAction(QAlarmVideoEditorTr::tr("Remove All Binds")), &QAction::triggered, this,
            &QAlarmVideoEditor::OnRemoveAllBinds);
    menu->popup(QPoint(iGlobalX, iGlobalY));
}

void QAlarmVideoEditor::OnRemoveBinds()
{
    const int wnd = SelectedWnd();
    if (wnd < 0)
        return;
    bool removed = false;
    // RemoveBind tells whether there was a binding. For an empty window the refresh below changes
    // nothing and no edit is reported.
    WithoutRowFeedback([&] { removed = m_pModel->RemoveBind(wnd); });
    UpdateWndMsg(wnd);
    OnFocusChanged(0, wnd);
    ResetWhenEmpty();
    if (removed)
        emit SignalEdited();
}

void QAlarmVideoEditor::OnRemoveAllBinds()
{
    // Read before the rows go, since afterwards the count is always 0.
    const bool bound = m_pModel->rowCount() > 0;
    WithoutRowFeedback([&] { m_pModel->removeRows(0, m_pModel->rowCount()); });
    for (int wnd = 0; wnd < m_pUi->wndSplitWindow->GetShowWindowNum(); ++wnd)
        UpdateWndMsg(wnd);
    SelectRowOfSelectedWnd();
    // Otherwise a larger layout would bring back bindings the operator has just removed. Clearing
    // only the stash is not reported as an edit, because it is not part of the saved record.
    m_mapStash.clear();
    ResetWhenEmpty();
    if (bound)
        emit SignalEdited();
}

// Copies the switch's state into the record and shows the time field to match. The stored time is
// kept, so switching off and on again before a save does not lose it.
void QAlarmVideoEditor::OnLinkTVWallClick()
{
    m_linkInfo.bLinkTVWall = m_pUi->btnLinkTVWall->isToggled();
    m_pUi->wgtLinkTime->setVisible(m_linkInfo.bLinkTVWall);
}

// Passes the table's request on unchanged for the page's owner to handle; nothing in the record
// changes here.
void QAlarmVideoEditor::OnSaveRecord(int iWndId)
{
    emit SignalSaveRecord(iWndId);
}

} // namespace AlarmConfigUI

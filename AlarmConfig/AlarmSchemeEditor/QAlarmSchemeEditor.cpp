#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeEditor.h"

#include "AlarmConfig/AlarmSchemeEditor/AlarmCopyToSummary.h"
#include "AlarmConfig/AlarmSchemeEditor/AlarmSchemeEditorKeys.h"
#include "AlarmConfig/Common/AlarmHostCodes.h"
#include "AlarmConfig/Common/AlarmSourceClassifier.h"
#include "AlarmConfig/Common/AlarmSourceId.h"
#include "AlarmConfig/AlarmSchemeEditor/QAlarmCopyToPopup.h"
#include "AlarmConfig/AlarmSchemeEditor/QAlarmListItemView.h"
#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeConflictDialog.h"
#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeMergeDialog.h"
#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeEditorForm.h"
#include "AlarmConfig/Common/HostWidgetAccess.h"
#include "AlarmConfig/Common/QAlarmSchemeTab.h"
#include "AlarmConfig/DefenceTime/QAlarmDefenceTimeEditor.h"
#include "AlarmConfig/LinkEditors/QAlarmDoorEditor.h"
#include "AlarmConfig/LinkEditors/QAlarmOutEditor.h"
#include "AlarmConfig/LinkEditors/QAlarmVideoEditor.h"

#include "AlarmScheme/AlarmSchemeCommon.h"
#include "AlarmScheme/AlarmSchemeManager.h"
#include "Common/HostLog.h"
#include "Common/QCommon.h"
#include "KvGUI/KvCustomDialog.h"
#include "KvGUI/KvMessageBox.h"
#include "KvGUI/KvMessageNotify.h"
#include "KvGUI/KvNotification.h"
#include "KvGUI/KvPushButton.h"
#include "KvGUI/KvSingleton.h"
#include "KvGUI/KvSwitchButton.h"
#include "SystemCommon/HostRequestEvent.h"
#include "SystemCommon/QSystem.h"
#include "SystemCommonWidgets/QNoFocusItemDelegate.h"
#include "SystemCommonWidgets/QRecoverSubWndBase.h"
#include "UICommonMdl/CommonFun.h"
#include "UICommonMdl/KvImpPushButton.h"
#include "VeskComponent/GroupTreeCtrl.h"
#include "VeskLogic/ChannelInfo.h"
#include "VeskLogic/DeviceInfo.h"
#include "VeskLogic/IDeviceManager.h"
#include "VeskLogic/LogicNotifyRecord.h"
#include "VeskModel/ACSGroupTreeModel.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMetaType>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QStyle>
#include <QStandardItem>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <climits>
#include <set>
#include <vector>

namespace AlarmConfigUI {

using namespace HostCodes;

namespace {

// The alarm-input tree's status column.
constexpr int kStatusColumnWidth = 28;
// The widest the settings header insists on.
constexpr int kHeaderMinWidth = 400;

} // namespace

QAlarmSchemeEditor::QAlarmSchemeEditor(const HostServiceRegistry& services, QWidget* parent)
    : QFrame(parent)
    , m_pUi(std::make_unique<QAlarmSchemeEditorForm>())
    , m_services(services)
{
    // The observer's signals cross from the host's threads; a queued connection needs the
    // argument type registered under the name the signals use.
    qRegisterMetaType<int64_t>("int64_t");

    m_pUi->Setup(this);

    // Connected before the editor registers: a device removed while the page is built is
    // delivered once the page is there, and its schemes go with it.
    connect(this, &QAlarmSchemeEditor::SgnNotifyUpdateFinish, this, &QAlarmSchemeEditor::DealNotifyUpdateFinish);
    connect(this, &QAlarmSchemeEditor::SgnDeleteDevie, this, &QAlarmSchemeEditor::DealDeleteDevie);
    if (m_services.deviceManager)
        m_services.deviceManager->AddObserver(this);

    UICommonMdl::CommonFun::SetStyleSheet(this, QString(), QStringLiteral("QAlarmSchemeEditor.css"),
                                          QStringLiteral("AlarmConfigUI"));
    m_pCurTypeBtn = m_pUi->buttonGroupType->checkedButton();
    m_keyAlarmIn.iAlarmType = EventAlarmInput;
    CreateDevTree();
    m_pUi->treeAlarmIn->setItemDelegate(new QNoFocusItemDelegate(this));
    InitEditors();
    InitLists();

    QWidget* viewport = m_pUi->treeAlarmIn->viewport();
    m_pUi->treeAlarmIn->setColumnWidth(0, viewport->width() - kStatusColumnWidth);
    m_pUi->treeAlarmIn->setColumnWidth(1, kStatusColumnWidth);
    viewport->installEventFilter(this);

    ConnectSignals();
    new AlarmSchemeEditorKeys(this, *m_pUi);
    OnOptionBtnClicked();
    OnTabBtnClicked();
    ClearSelection();

    if (QSharedPointer<AlarmSchemeManager> store = AlarmSchemeManager::Instance())
        m_document.Load(*store);
    ShowUnsavedMark();

    m_pUi->btnAlarmHost->hide();
    m_pUi->listAlarmHost->SetPlaceholderText(tr("An alarm host's events are set on its defence areas under External Alarm."));
    // Nothing shows the attach-pictures switch; its flag is still loaded, kept and saved.
    m_pUi->wgtAttachPicture->hide();
}

QAlarmSchemeEditor::~QAlarmSchemeEditor()
{
    if (m_services.deviceManager)
        m_services.deviceManager->RemoveObserver(this);
}

void QAlarmSchemeEditor::SetResourceManager(const KvPluginAPI::ResourceList* resources)
{
    m_pResourceList = resources;
}

void QAlarmSchemeEditor::InitEditors()
{
    const QString editorStyle = QStringLiteral("QLabel::disabled{background: transparent;}");
    m_pNotifyEditor = new QAlarmNotifyEditor(m_services, m_pUi->wndSubSetting);
    m_pNotifyEditor->setStyleSheet(editorStyle);
    m_pOutEditor = new QAlarmOutEditor(m_services, m_pUi->wndSubSetting);
    m_pOutEditor->setStyleSheet(editorStyle);
    m_pVideoEditor = new QAlarmVideoEditor(m_services, m_pUi->wndSubSetting);
    m_pVideoEditor->setStyleSheet(editorStyle);
    m_pDoorEditor = new QAlarmDoorEditor(m_services, m_pUi->wndSubSetting);
    m_pDoorEditor->setStyleSheet(editorStyle);
    m_pDefenceEditor = new QAlarmDefenceTimeEditor(m_pUi->wndSubSetting);
    m_pDefenceEditor->setStyleSheet(editorStyle);

    auto* layout = new QHBoxLayout(m_pUi->wndSubSetting);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pNotifyEditor);
    layout->addWidget(m_pOutEditor);
    layout->addWidget(m_pVideoEditor);
    layout->addWidget(m_pDoorEditor);
    layout->addWidget(m_pDefenceEditor);

    // In the order of the tab buttons.
    m_listTabs = {{m_pUi->btnNotify, m_pNotifyEditor},
                  {m_pUi->btnVideo, m_pVideoEditor},
                  {m_pUi->btnLinkDoor, m_pDoorEditor},
                  {m_pUi->btnAlarmOut, m_pOutEditor},
                  {m_pUi->btnDefTime, m_pDefenceEditor}};
}

void QAlarmSchemeEditor::ConnectSignals()
{
    connect(m_pUi->buttonGroupType, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &QAlarmSchemeEditor::OnOptionBtnClicked);
    connect(m_pUi->buttonGroupTab, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &QAlarmSchemeEditor::OnTabBtnClicked);
    connect(m_pUi->btnOpenStatus, &QAbstractButton::toggled, this, &QAlarmSchemeEditor::OnOpenStatusChanged);
    connect(m_pUi->btnSave, &QAbstractButton::clicked, this, &QAlarmSchemeEditor::OnSave);
    connect(m_pUi->btnReloadSchemes, &QAbstractButton::clicked, this, &QAlarmSchemeEditor::OnReloadSchemes);
    connect(m_pNotifyEditor, &QAlarmNotifyEditor::SgnEditorChange, this, &QAlarmSchemeEditor::DealAlarmNotifyChanged);
    connect(m_pUi->btnAttachPic, &QAbstractButton::toggled, this, &QAlarmSchemeEditor::OnOpenAttachPicStatusChanged);
    connect(m_pUi->btnCopyTo, &QAbstractButton::clicked, this, &QAlarmSchemeEditor::OnCopyTo);
    connect(m_pNotifyEditor, &QAlarmNotifyEditor::SignalSaveRecord, this, &QAlarmSchemeEditor::OnSaveNotifyRecord);
    connect(m_pVideoEditor, &QAlarmVideoEditor::SignalSaveRecord, this, &QAlarmSchemeEditor::OnLinkVideoSaveRecord);
    for (const auto& tab : qAsConst(m_listTabs))
        connect(tab.second, &QAlarmSchemeTab::SignalEdited, this, &QAlarmSchemeEditor::OnTabEdited);
}

// ---- Categories, tabs and the current record -----------------------------------------------

QPushButton* QAlarmSchemeEditor::CategoryButton(Category_e category) const
{
    // The enum value is used as an index, so the form must give its buttons in the order of
    // Category_e. CategoryOf relies on the same order in the other direction. A value beyond the
    // list gives null.
    const QList<QPushButton*> buttons = m_pUi->CategoryButtons();
    return category < buttons.size() ? buttons.at(category) : nullptr;
}

// CategoryCount stands for "no category": a button that is not in the form's list ends there, and
// CategoryList then answers null.
AlarmEventLists::Category_e QAlarmSchemeEditor::CategoryOf(const QAbstractButton* button) const
{
    const QList<QPushButton*> buttons = m_pUi->CategoryButtons();
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons.at(i) == button)
            return Category_e(i);
    }
    return AlarmEventLists::CategoryCount;
}

// Gives null for ExternalAlarm, whose rows are alarm inputs in treeAlarmIn and not event types.
// Callers must test the result before they use it.
QAlarmListItemView* QAlarmSchemeEditor::CategoryList(Category_e category) const
{
    switch (category) {
    case AlarmEventLists::ChannelEvent: return m_pUi->listChannel;
    case AlarmEventLists::AlarmHostEvent: return m_pUi->listAlarmHost;
    case AlarmEventLists::DeviceEvent: return m_pUi->listDevError;
    case AlarmEventLists::AlarmEvent: return m_pUi->listAlarm;
    case AlarmEventLists::AbnormalEvent: return m_pUi->listAbnormal;
    case AlarmEventLists::NormalEvent: return m_pUi->listNormal;
    case AlarmEventLists::ExternalAlarm:
    case AlarmEventLists::CategoryCount: break;
    }
    return nullptr;
}

// Holds listDefence too, which CategoryList does not return for a category, so that a change of
// category hides it with the others.
QList<QAlarmListItemView*> QAlarmSchemeEditor::AllLists() const
{
    return {m_pUi->listChannel, m_pUi->listDevError, m_pUi->listAlarm, m_pUi->listAbnormal,
            m_pUi->listNormal, m_pUi->listAlarmHost, m_pUi->listDefence};
}

void QAlarmSchemeEditor::OnOptionBtnClicked()
{
    if (m_pUi->btnLinkDoor->isChecked() && !IsDoorTabOffered())
        m_listTabs.constFirst().first->setChecked(true);
    OnTabBtnClicked();
    RebuildOptionPane();
    CommitCurrent();

    m_pCurTypeBtn = m_pUi->buttonGroupType->checkedButton();
    m_keyAlarmIn.strId.clear();
    m_keySource.iAlarmType = -1;

    const QList<QAlarmListItemView*> lists = AllLists();
    for (QAlarmListItemView* list : lists) {
        disconnect(list, &QAlarmListItemView::SignalCurrentItemChanged, this, &QAlarmSchemeEditor::OnTypeSelectionChanged);
        list->hide();
    }
    disconnect(m_pUi->treeAlarmIn, &QTreeWidget::currentItemChanged, this, &QAlarmSchemeEditor::OnAlarmInChanged);
    m_pUi->treeAlarmIn->hide();

    const Category_e category = CategoryOf(m_pCurTypeBtn);
    if (category == AlarmEventLists::ExternalAlarm) {
        m_pUi->treeAlarmIn->show();
        QTreeWidgetItem* current = m_pUi->treeAlarmIn->currentItem();
        const QVariant input = current ? current->data(0, Qt::UserRole) : QVariant();
        if (input.isValid())
            m_keyAlarmIn.strId = input.toString();
        connect(m_pUi->treeAlarmIn, &QTreeWidget::currentItemChanged, this, &QAlarmSchemeEditor::OnAlarmInChanged);
    } else if (QAlarmListItemView* list = CategoryList(category)) {
        list->show();
        m_keySource.iAlarmType = list->GetCurrentType();
        connect(list, &QAlarmListItemView::SignalCurrentItemChanged, this, &QAlarmSchemeEditor::OnTypeSelectionChanged);
    }
    LoadCurrent();
}

// Builds the pane like an accordion: the container with the list goes right below the checked
// button, and the other shown buttons are followed by a separator. With A, B and C shown and B
// checked the order is A, separator, B, container, C; the separator after C is taken off again.
void QAlarmSchemeEditor::RebuildOptionPane()
{
    // takeAt hands over the layout item, and deleting it leaves the widget inside alive, so the
    // same buttons and the container can be added again below.
    while (QLayoutItem* item = m_pUi->verticalLayout->takeAt(0))
        delete item;
    qDeleteAll(m_listSeparators);
    m_listSeparators.clear();

    QList<QWidget*> order;
    bool containerPlaced = false;
    const QList<QPushButton*> buttons = m_pUi->CategoryButtons();
    for (QPushButton* button : buttons) {
        if (button->isHidden())
            continue;
        order.append(button);
        if (button->isChecked()) {
            order.append(m_pUi->wndContainer);
            containerPlaced = true;
            continue;
        }
        auto* separator = new QWidget(m_pUi->wndOption);
        separator->setObjectName(QStringLiteral("separator"));
        separator->setFixedHeight(2);
        order.append(separator);
        m_listSeparators.append(separator);
    }
    // The last separator has nothing to separate. It must leave m_listSeparators before it is
    // deleted, or the qDeleteAll of the next rebuild would delete it a second time.
    if (!order.isEmpty() && order.constLast() != m_pUi->wndContainer && m_listSeparators.contains(order.constLast())) {
        m_listSeparators.removeOne(order.constLast());
        delete order.takeLast();
    }

    m_pUi->verticalLayout->addWidget(m_pUi->wgtAttachPicture);
    for (QWidget* widget : qAsConst(order))
        m_pUi->verticalLayout->addWidget(widget);
    // Without an open category the buttons stay at the top of the pane.
    m_pUi->wndContainer->setVisible(containerPlaced);
    if (!containerPlaced)
        m_pUi->verticalLayout->addStretch(1);
}

// Asks isHidden and not isVisible: a button counts as shown as long as it was not hidden itself,
// even while the whole page is off the screen. Door links thus depend on the alarm category being
// offered for the source and on the alarm-input category being the checked one.
bool QAlarmSchemeEditor::IsDoorTabOffered() const
{
    return !m_pUi->btnAlarm->isHidden() && !m_pUi->btnAlarmIn->isHidden() && m_pUi->btnAlarmIn->isChecked();
}

// Changes which editor is in view and nothing else. Edits in the tabs that go out of view stay in
// their editors, and CommitCurrent later collects all five of them.
void QAlarmSchemeEditor::OnTabBtnClicked()
{
    LayoutTabs();
    QAbstractButton* checked = m_pUi->buttonGroupTab->checkedButton();
    for (const auto& tab : qAsConst(m_listTabs))
        tab.second->setVisible(tab.first == checked);
}

void QAlarmSchemeEditor::LayoutTabs()
{
    const bool doorOffered = IsDoorTabOffered();
    const int containerHeight = m_pUi->wndTabContainer->height();
    int x = 0;
    for (const auto& tab : qAsConst(m_listTabs)) {
        QPushButton* button = tab.first;
        if (button == m_pUi->btnLinkDoor && !doorOffered)
            continue;
        // The skin decides the tab's height; it must be applied before the tab is placed.
        button->ensurePolished();
        const int height = button->height();
        button->setGeometry(x, containerHeight - height, button->width(), height);
        x += button->width() - QAlarmSchemeEditorForm::kTabOverlap;
    }
    for (int i = m_listTabs.size() - 1; i >= 0; --i)
        m_listTabs.at(i).first->raise();
    if (QAbstractButton* checked = m_pUi->buttonGroupTab->checkedButton())
        checked->raise();
}

// Names the record whose values the tabs hold. It looks at m_pCurTypeBtn and not at the button
// group, which during a category click is already one step ahead. When it returns false, key is
// left untouched and there is nothing to commit.
bool QAlarmSchemeEditor::CurrentKey(AlarmSchemeKey* key) const
{
    if (m_pCurTypeBtn == m_pUi->btnAlarmIn && !m_keyAlarmIn.strId.isEmpty()) {
        *key = m_keyAlarmIn;
        return true;
    }
    if (!m_keySource.IsValid())
        return false;
    *key = m_keySource;
    return true;
}

void QAlarmSchemeEditor::ShowRecord(const AlarmInfo& record, bool channelEvent)
{
    m_pUi->btnOpenStatus->setToggleNoSignal(record.bEnable);
    m_pUi->btnAttachPic->setToggleNoSignal(record.bAttachPic);
    m_pNotifyEditor->SetChannelEvent(channelEvent);
    for (const auto& tab : qAsConst(m_listTabs))
        tab.second->LoadRecord(record);
}

void QAlarmSchemeEditor::ShowSettingType(int type)
{
    QLabel* header = m_pUi->lblSettingType;
    if (m_keySource.strId.isEmpty()) {
        header->setText(tr("Choose a device or channel on the left."));
    } else {
        // An alarm input is named as its tree shows it; any other source as the host names it.
        QTreeWidgetItem* input = m_pUi->treeAlarmIn->currentItem();
        const QString source = m_pUi->btnAlarmIn->isChecked() && input && !m_keyAlarmIn.strId.isEmpty()
                                   ? input->text(0)
                                   : QAlarmSchemeConflictDialog::SourceName(m_services.deviceManager, m_keySource.strId);
        header->setText(type >= 0 ? tr("%1 > %2").arg(source, AlarmSchemeCommon::GetAlarmNameByType(type, true, 0)) : source);
    }
    header->setToolTip(header->text());
    // The header keeps its text before the spacer beside it gives way; only a very long name
    // is cut, rather than widening the page.
    header->setMinimumWidth(qMin(header->sizeHint().width(), kHeaderMinWidth));
}

void QAlarmSchemeEditor::LoadCurrent()
{
    const AlarmSchemeKey key = m_pUi->btnAlarmIn->isChecked() ? m_keyAlarmIn : m_keySource;
    ShowSettingType(key.iAlarmType);
    UpdateListStatus();
    // The video tab tells records apart by their address: the record of another key is
    // another object, so that what the tab keeps for one record never reaches the next.
    if (!m_pShown || !(key == m_keyShown))
        std::make_unique<AlarmInfo>().swap(m_pShown);
    m_keyShown = key;
    *m_pShown = key.IsValid() ? m_document.Shown(key) : AlarmInfo();
    ShowRecord(*m_pShown, m_pUi->btnChnnel->isChecked());
    m_pUi->btnLinkDoor->setVisible(IsDoorTabOffered());
    EnablePanes();
    RememberShown(key);
}

void QAlarmSchemeEditor::RememberShown(const AlarmSchemeKey& key)
{
    const AlarmInfo* stored = key.IsValid() ? m_document.Find(key) : nullptr;
    m_bLoadedPresent = stored != nullptr;
    m_recordLoaded = stored ? *stored : AlarmInfo();
    ComposeRecord(&m_recordAsShown);
}

void QAlarmSchemeEditor::EnablePanes()
{
    m_pUi->wndOption->setEnabled(!m_keySource.strId.isEmpty());
    // Every list belongs to the selected source: without one, none is shown.
    m_pUi->wndContainer->setVisible(!m_keySource.strId.isEmpty());
    // Without a scheme behind them, the settings take no edit that could be lost.
    AlarmSchemeKey current;
    m_pUi->wndSettings->setEnabled(CurrentKey(&current));
}

void QAlarmSchemeEditor::ComposeRecord(AlarmInfo* record)
{
    record->bEnable = m_pUi->btnOpenStatus->isToggled();
    record->bAttachPic = m_pUi->btnAttachPic->isToggled();
    for (const auto& tab : qAsConst(m_listTabs))
        tab.second->WriteRecord(*record);
}

void QAlarmSchemeEditor::CommitCurrent()
{
    AlarmSchemeKey key;
    if (!CurrentKey(&key))
        return;
    AlarmInfo record;
    ComposeRecord(&record);
    // The tabs write some stored records in a form of their own (a split layout where there was
    // none, a link time they limit): what the operator left as shown stays as it was loaded,
    // so that looking at a scheme never changes it.
    if (AlarmSchemeDocument::SameRecord(record, m_recordAsShown)) {
        if (m_bLoadedPresent)
            m_document.Write(key, m_recordLoaded);
        else
            m_document.Remove(key);
    } else {
        m_document.Write(key, record);
        // The host links the alarm's video to the TV wall; its target comes from the services,
        // since the plug-in's resources may be gone while the host keeps this widget.
        if (record.videoLink.bLinkTVWall && m_services.messageTarget)
            QCommon::QtSendMessage(m_services.messageTarget, 2, 0, 4, 0);
    }
    ShowUnsavedMark();
}

void QAlarmSchemeEditor::OnTypeSelectionChanged(QString name, int type)
{
    Q_UNUSED(name)
    if (type != m_keySource.iAlarmType) {
        LayoutTabs();
        // Commit, move the type, load, in this order: once m_keySource has the new type, the old
        // type's values would be written to the new type's scheme.
        CommitCurrent();
        m_keySource.iAlarmType = type;
        LoadCurrent();
        return;
    }
    // The same type again: its name may have changed (a rename).
    ShowSettingType(type);
}

void QAlarmSchemeEditor::OnAlarmInChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    if (current == previous)
        return;
    CommitCurrent();
    // The previous input is committed by now, so the key may move. The device row has no id;
    // choosing it empties the key and disables the settings until an input is chosen.
    const QVariant input = current ? current->data(0, Qt::UserRole) : QVariant();
    m_pUi->wndSettings->setEnabled(input.isValid());
    m_keyAlarmIn.strId = input.isValid() ? input.toString() : QString();
    LoadCurrent();
}

void QAlarmSchemeEditor::OnOpenStatusChanged()
{
    CommitCurrent();
    UpdateListStatus();
}

void QAlarmSchemeEditor::OnOpenAttachPicStatusChanged()
{
    AlarmSchemeKey key;
    if (!CurrentKey(&key))
        return;
    const bool on = m_pUi->btnAttachPic->isToggled();
    if (on)
        KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance().AddTextNotification(
            tr("Opening picture enable will increase traffic consumption."));
    // The flag belongs to the source: every event type of it follows.
    m_document.SetAttachPicture(key.strId, on);
    CommitCurrent();
    UpdateListStatus();
}

void QAlarmSchemeEditor::DealAlarmNotifyChanged(AlarmConfigUI::QAlarmNotifyEditor::AlarmNotify_e eAlarmNotify,
                                                bool togled)
{
    Q_UNUSED(eAlarmNotify)
    if (!togled || m_pUi->btnOpenStatus->isToggled())
        return;
    const int answer = KvGUI::KvMessageBox::ShowInformation(
        nullptr, tr("Prompt"), tr("The alarm switch is not enabled. Do you want to enable it right now?"),
        KvGUI::KvMessageBox::Ok | KvGUI::KvMessageBox::Cancel);
    // setToggle and not setToggleNoSignal: OnOpenStatusChanged has to run, so that the table, the
    // row's mark and the unsaved count follow. On Cancel the notify option stays on while the
    // scheme stays disabled.
    if (answer == KvGUI::KvMessageBox::Ok)
        m_pUi->btnOpenStatus->setToggle(true);
}

void QAlarmSchemeEditor::OnTabEdited()
{
    CommitCurrent();
}

void QAlarmSchemeEditor::OnSave()
{
    SaveTable(true);
}

bool QAlarmSchemeEditor::SaveTable(bool listConflicts)
{
    CommitCurrent();
    // Found in the table as it is stored; stored all the same: the operator decides.
    int total = 0;
    const QList<AlarmSchemeConflict> conflicts = listConflicts
        ? AlarmSchemeConflicts::Find(m_document.Table(), m_document.ConflictCandidates(), AlarmSchemeConflicts::kListedAtMost,
                                     m_services.deviceManager, &total)
        : QList<AlarmSchemeConflict>();
    // A failed store keeps the table and its mark: every edit is still there for the next Save.
    if (!StoreTable())
        return false;
    // A short confirmation: the failure has its box, so a Save that says nothing is unclear.
    KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance().AddTextNotification(tr("The alarm schemes are saved."));
    if (!conflicts.isEmpty())
        ShowConflicts(conflicts, total);
    return true;
}

void QAlarmSchemeEditor::ShowConflicts(const QList<AlarmSchemeConflict>& conflicts, int total)
{
    // One list at a time: the one of the last Save.
    delete m_pConflictDialog;
    m_pConflictDialog = new QAlarmSchemeConflictDialog(m_services, conflicts, total, this);
    m_pConflictDialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_pConflictDialog, &QAlarmSchemeConflictDialog::SignalShowScheme, this, &QAlarmSchemeEditor::ShowScheme);
    m_pConflictDialog->show();
}

// ---- Unsaved edits -------------------------------------------------------------------------

void QAlarmSchemeEditor::UpdateActionButtons()
{
    m_pUi->btnSave->setEnabled(m_document.UnsavedCount() > 0);
    m_pUi->btnCopyTo->setEnabled(!m_keySource.strId.isEmpty() || !m_keyAlarmIn.strId.isEmpty());
}

void QAlarmSchemeEditor::ShowUnsavedMark()
{
    UpdateActionButtons();
    const int count = m_document.UnsavedCount();
    QPushButton* save = m_pUi->btnSave;
    save->setToolTip(count > 0 ? tr("%n scheme(s) changed since the last save.", nullptr, count) : QString());
    m_pUi->ShowUnsavedCount(count);
    const bool unsaved = count > 0;
    if (save->property("unsaved").toBool() == unsaved)
        return;
    // The skin draws the mark from the property: the style sheet is applied again to see it.
    save->setProperty("unsaved", unsaved);
    save->style()->unpolish(save);
    save->style()->polish(save);
    save->update();
}

void QAlarmSchemeEditor::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    // The window system hides the page with its minimised window: the operator has not left.
    if (event->spontaneous() || window()->isMinimized())
        return;
    // Asked once the host's switch is done; a page hidden to be destroyed is never asked.
    QMetaObject::invokeMethod(this, &QAlarmSchemeEditor::AskToSaveOnLeave, Qt::QueuedConnection);
}

void QAlarmSchemeEditor::AskToSaveOnLeave()
{
    if (isVisible() || m_pLeaveQuestion)
        return;
    // The tabs' edits count too; they are only written into the table, as a switch would.
    CommitCurrent();
    // Asked once for these edits: with nothing left to save, or the same edits kept, not at all.
    const int unsaved = m_document.UnsavedCount();
    if (unsaved == 0 || m_document.Revision() == m_iKeptRevision)
        return;
    // Not on the stack: the host may tear its window, the dialog's parent, down while it is open.
    auto* box = new KvGUI::KvCustomDialog(KvGUI::KvCustomDialog::ButtonOk | KvGUI::KvCustomDialog::ButtonCancel,
                                          window() != this ? window() : nullptr);
    m_pLeaveQuestion = box;
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->setObjectName(QStringLiteral("dlgUnsavedSchemes"));
    box->SetTitle(tr("Prompt"));
    auto* text = new QLabel(tr("%n alarm scheme(s) changed on \"Event Config\" are not saved yet. Save them now?",
                               nullptr, unsaved),
                            box->GetCentralWidget());
    text->setObjectName(QStringLiteral("lblText"));
    text->setWordWrap(true);
    text->setContentsMargins(20, 20, 20, 20);
    box->AddCentralWidget(text);
    if (QPushButton* save = HostWidgetAccess::DialogButton(*box, KvGUI::KvCustomDialog::ButtonOk))
        save->setText(tr("Save"));
    if (QPushButton* keep = HostWidgetAccess::DialogButton(*box, KvGUI::KvCustomDialog::ButtonCancel))
        keep->setText(tr("Keep for Later"));
    connect(box, &KvGUI::KvCustomDialog::SignalOkButtonClicked, this, [this, box] {
        box->close();
        // A failed store keeps the edits, and the next leave asks about them again.
        SaveTable(false);
    });
    connect(box, &KvGUI::KvCustomDialog::SignalCancelButtonClicked, this, [this, box] {
        m_iKeptRevision = m_document.Revision();
        box->close();
    });
    box->show();
}

// ---- Showing a scheme by its key ------------------------------------------------------------

bool QAlarmSchemeEditor::ShowScheme(const QString& strId, int iAlarmType)
{
    AlarmSourceId source;
    if (!m_services.deviceManager || !m_pDevTreeModel || !AlarmSourceId::Parse(strId, &source))
        return false;
    const qint64 deviceId = source.DeviceId();
    const qint64 number = source.Number();
    // Field 4 names a channel of the device (a video channel, a door, a lock, an alarm input)
    // or none: the device itself. Alarm inputs are chosen below their device's "External Alarm".
    ChannelInfo channel;
    const bool ofChannel = number > 0 && m_services.deviceManager->GetChannelInfo(number, &channel) == 0
        && channel.llDevId == deviceId;
    const bool alarmInput = ofChannel && channel.iKind == ChannelAlarmInput;
    QStandardItem* node = ofChannel && !alarmInput
        ? m_pDevTreeModel->GetItem(VeskModel::GroupTreeModel::NodeChannel, number)
        : m_pDevTreeModel->GetItem(VeskModel::GroupTreeModel::NodeDevice, deviceId);
    // A search that hides the source is cleared to reach it.
    if (!node
        || (!HostWidgetAccess::SelectItem(*m_pDevTree, node)
            && !(HostWidgetAccess::ClearSearch(*m_pDevTree) && HostWidgetAccess::SelectItem(*m_pDevTree, node))))
        return false;
    OnGroupTreeFocusChanged();

    if (alarmInput) {
        if (m_pUi->btnAlarmIn->isHidden())
            return false;
        if (!m_pUi->btnAlarmIn->isChecked())
            m_pUi->btnAlarmIn->click();
        QTreeWidgetItem* device = m_pUi->treeAlarmIn->topLevelItem(0);
        for (int i = 0; device && i < device->childCount(); ++i) {
            if (device->child(i)->data(0, Qt::UserRole).toString() == strId) {
                m_pUi->treeAlarmIn->setCurrentItem(device->child(i));
                return true;
            }
        }
        return false;
    }
    if (m_keySource.strId != strId)
        return false;
    // The first category shown whose list offers the type.
    const QList<QPushButton*> buttons = m_pUi->CategoryButtons();
    for (QPushButton* button : buttons) {
        QAlarmListItemView* list = CategoryList(CategoryOf(button));
        if (button->isHidden() || !list || !AlarmEventLists::Pool(CategoryOf(button)).contains(iAlarmType))
            continue;
        if (!button->isChecked())
            button->click();
        if (list->SelectType(iAlarmType))
            return true;
    }
    return false;
}

bool QAlarmSchemeEditor::StoreTable()
{
    using Merge = QAlarmSchemeMergeDialog;
    const QSharedPointer<AlarmSchemeManager> store = AlarmSchemeManager::Instance();
    // After another client's changes were declined they are offered first: only what this page
    // has seen of the store is written over. A store refused when the store read again differs
    // from what this page loaded was refused over such changes: they are offered then.
    Merge::Outcome outcome = store && m_bStoreAhead
        ? Merge::BringIn(m_services, m_document, *store, Merge::SaveRefused, this) : Merge::NotBehind;
    int result = store && (outcome == Merge::NotBehind || outcome == Merge::Merged) ? m_document.Store(*store) : -1;
    if (result != 0 && store && outcome == Merge::NotBehind
        && (outcome = Merge::BringIn(m_services, m_document, *store, Merge::SaveRefused, this)) == Merge::Merged)
        result = m_document.Store(*store);
    if (outcome != Merge::Unread)
        m_bStoreAhead = outcome == Merge::Declined;
    if (outcome == Merge::Merged)
        LoadCurrent();
    ShowUnsavedMark();
    if (result == 0) {
        // What the page shows is stored now: it is what a later edit is compared with.
        RememberShown(m_keyShown);
        return true;
    }
    if (m_bStoreAhead)
        return false;
    // The table is left as it is: every edit is still here for the next Save.
    KvGUI::KvMessageBox::ShowInformation(
        this, tr("Prompt"),
        tr("The alarm schemes could not be saved (error %1). Your changes are kept; save again once the "
           "problem is solved.")
            .arg(result),
        KvGUI::KvMessageBox::Ok);
    return false;
}

void QAlarmSchemeEditor::OnReloadSchemes()
{
    CommitCurrent();
    const QSharedPointer<AlarmSchemeManager> store = AlarmSchemeManager::Instance();
    const auto outcome = store
        ? QAlarmSchemeMergeDialog::BringIn(m_services, m_document, *store, QAlarmSchemeMergeDialog::Reload, this)
        : QAlarmSchemeMergeDialog::NotBehind;
    if (outcome != QAlarmSchemeMergeDialog::Unread)
        m_bStoreAhead = outcome == QAlarmSchemeMergeDialog::Declined;
    if (outcome == QAlarmSchemeMergeDialog::Merged)
        LoadCurrent();
    ShowUnsavedMark();
}

// ---- Copy to -------------------------------------------------------------------------------

int QAlarmSchemeEditor::CopyToMode() const
{
    if (!m_services.deviceManager)
        return CopyNone;
    const AlarmSourceClassifier classifier(m_services.deviceManager);
    if (!m_keySource.IsValid())
        return m_keyAlarmIn.strId.isEmpty() ? CopyNone : classifier.AlarmInputCopyMode(m_keyAlarmIn.strId);
    return classifier.CopyMode(m_keySource.strId);
}

QList<int> QAlarmSchemeEditor::TypesShownBy(const QString& strId) const
{
    AlarmSourceId id;
    if (!m_services.deviceManager || !AlarmSourceId::Parse(strId, &id))
        return {};
    // An alarm input has its one scheme, below its device's "External Alarm".
    ChannelInfo channel;
    if (id.Class() == AlarmSourceId::ClassAlarm && m_services.deviceManager->GetChannelInfo(id.Number(), &channel) == 0
        && channel.llDevId == id.DeviceId() && channel.iKind == ChannelAlarmInput)
        return {EventAlarmInput};
    int deviceType = DeviceTypeNone;
    const SourceKind_e kind = AlarmSourceClassifier(m_services.deviceManager).KindOf(strId, &deviceType);
    return AlarmEventLists::ShownTypes(kind, deviceType);
}

void QAlarmSchemeEditor::OnCopyTo()
{
    const int mode = CopyToMode();
    if (mode == CopyNone)
        return;
    const bool ofAlarmInput = mode == CopyAlarmInputs || mode == CopyAccessAlarmInputs;
    const QString source = ofAlarmInput ? m_keyAlarmIn.strId : m_keySource.strId;
    // A source whose lists show no event type (an alarm host's own list has no rows) has
    // nothing a copy could carry.
    if (!QAlarmCopyToPopup::CanCopy(mode) || TypesShownBy(source).isEmpty()) {
        KvGUI::KvMessageBox::ShowInformation(this, tr("Prompt"), QAlarmCopyToPopup::CannotCopyText(),
                                             KvGUI::KvMessageBox::Ok);
        return;
    }
    CommitCurrent();
    if (m_pCopyToPopup) {
        if (m_pCopyToPopup->isVisible())
            return;
        delete m_pCopyToPopup;
    }
    m_strCopyToSource = source;
    m_pCopyToPopup = new QAlarmCopyToPopup(m_services, mode, m_pUi->btnCopyTo);
    connect(m_pCopyToPopup, &QAlarmCopyToPopup::SignalCopyTo, this, &QAlarmSchemeEditor::OnCopyToImp);
    m_pCopyToPopup->show();
}

void QAlarmSchemeEditor::OnCopyToImp(QList<QString> listTargets)
{
    const auto* popup = qobject_cast<QAlarmCopyToPopup*>(sender());
    if (!popup || !QAlarmCopyToPopup::CanCopy(popup->GetMode()))
        return;
    // Edits made while the dialog was open belong to the copy.
    CommitCurrent();
    const QList<int> types = TypesShownBy(m_strCopyToSource);
    if (!ConfirmCopyDeletions(m_strCopyToSource, listTargets, types))
        return;
    CopyToData(m_strCopyToSource, listTargets, types, popup->GetUnavailableNames());
}

bool QAlarmSchemeEditor::ConfirmCopyDeletions(const QString& strSourceId, const QList<QString>& listTargets,
                                              const QList<int>& listTypes)
{
    AlarmCopyToSummary unused;
    const AlarmSchemeDocument::CopyDeletions deletions
        = m_document.DeletionsOfCopy(strSourceId, CopyTargets(strSourceId, listTargets, listTypes, unused));
    if (deletions.iSchemes == 0)
        return true;
    // A default scheme copies as none: the targets' own schemes go, which the operator may not expect.
    const QString text = tr("The source's schemes of some of these events are still defaults: the copy deletes %n "
                            "scheme(s) on %1. Copy anyway?",
                            nullptr, deletions.iSchemes)
                             .arg(tr("%n target(s)", nullptr, deletions.iTargets));
    return KvGUI::KvMessageBox::ShowInformation(this, tr("Prompt"), text,
                                                KvGUI::KvMessageBox::Ok | KvGUI::KvMessageBox::Cancel)
        == KvGUI::KvMessageBox::Ok;
}

QList<AlarmSchemeDocument::CopyTarget> QAlarmSchemeEditor::CopyTargets(const QString& strSourceId,
                                                                       const QList<QString>& listTargets,
                                                                       const QList<int>& listTypes,
                                                                       AlarmCopyToSummary& summary) const
{
    // Each target once: its key fields and the source's event types its lists show too. A type
    // either list does not show is neither written nor deleted.
    QList<AlarmSchemeDocument::CopyTarget> targets;
    targets.reserve(listTargets.size());
    for (const QString& target : listTargets) {
        AlarmSourceId source;
        if (!AlarmSourceId::Parse(target, &source)) {
            ++summary.iSkippedNotSource;
            continue;
        }
        AlarmSchemeDocument::CopyTarget copy;
        if (target != strSourceId) {
            const QList<int> shown = TypesShownBy(target);
            for (int type : listTypes) {
                if (shown.contains(type))
                    copy.types.append(type);
            }
            if (copy.types.isEmpty()) {
                ++summary.iSkippedNoSharedType;
                continue;
            }
            summary.iTypesNotShown += listTypes.size() - copy.types.size();
        }
        copy.key.strId = target;
        copy.key.iDevId = int(source.DeviceId());
        copy.key.iChannel = QAlarmCopyToPopup::TargetChannel(m_services.deviceManager, source.DeviceId(), source.Number());
        copy.key.iReserved = 0;
        targets.append(copy);
    }
    return targets;
}

void QAlarmSchemeEditor::CopyToData(const QString& strSourceId, QList<QString> listTargets, const QList<int>& listTypes,
                                    const QStringList& listSkippedUnavailable)
{
    AlarmCopyToSummary summary;
    summary.listSkippedUnavailable = listSkippedUnavailable;

    const QList<AlarmSchemeDocument::CopyTarget> targets = CopyTargets(strSourceId, listTargets, listTypes, summary);
    for (const AlarmSchemeDocument::CopyTarget& copy : targets) {
        AlarmSourceId target;
        if (copy.key.strId == strSourceId || !AlarmSourceId::Parse(copy.key.strId, &target))
            continue;
        // The place the host's log readers know this line by.
        HostLog::Log("AlarmConfig\\AlarmSchemeEditor\\QAlarmSchemeEditor", 1812,
                     "AlarmConfigUI::QAlarmSchemeEditor::CopyToData", "", 4,
                     "Copy to strDevID :%s,DevID:%lld,ChannelNo:%d", copy.key.strId.toUtf8().constData(),
                     static_cast<long long>(target.DeviceId()), copy.key.iChannel);
    }
    m_document.CopyTo(strSourceId, targets, summary);

    // The current record may be one of the targets: show what it holds now.
    AlarmSchemeKey current;
    if (CurrentKey(&current) && listTargets.contains(current.strId))
        LoadCurrent();
    UpdateListStatus();
    // A failed store leaves the copy in the table, with the edits before it, for the next Save.
    if (StoreTable())
        KvGUI::ShowNotification(QString(), summary.Text(), 1);
}

// ---- Duplicate recording -------------------------------------------------------------------

QList<int> QAlarmSchemeEditor::WindowsRecordingSource()
{
    AlarmNotifyInfo notify;
    m_pNotifyEditor->SaveNotify(&notify);
    const QString channel = AlarmSchemeConflicts::RecordedChannel(m_keySource, m_services.deviceManager);
    if (!notify.bSaveRecord || channel.isEmpty())
        return {};
    VideoLinkInfo video;
    m_pVideoEditor->SaveVideoLink(&video);
    QList<int> windows;
    for (auto it = video.mapBind.cbegin(); it != video.mapBind.cend(); ++it) {
        if (it->bRecord && it->strId == channel)
            windows.append(it.key());
    }
    return windows;
}

void QAlarmSchemeEditor::ShowDuplicateRecording()
{
    KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance().AddTextNotification(
        tr("Save the video repeat of the current device."));
}

void QAlarmSchemeEditor::OnSaveNotifyRecord()
{
    // The notify option concerns all windows, so one matching window is enough for the message.
    if (!WindowsRecordingSource().isEmpty())
        ShowDuplicateRecording();
}

void QAlarmSchemeEditor::OnLinkVideoSaveRecord(int iWndId)
{
    // Here one window was changed, so the message depends on that window; a match in another
    // window does not bring it up again.
    if (WindowsRecordingSource().contains(iWndId))
        ShowDuplicateRecording();
}

// ---- Event-type lists ----------------------------------------------------------------------

void QAlarmSchemeEditor::InitLists()
{
    QAlarmSchemeEditorForm& ui = *m_pUi;
    ui.listChannel->SetGroupMode(true);
    const QList<int> cameraEvents = AlarmSchemeCommon::ChannelAlarmIPC();
    for (int type : cameraEvents)
        ui.listChannel->AddItem(AlarmSchemeCommon::GetAlarmNameByType(type, true, 0), type);
    ui.listChannel->SetGroupTitle(tr("IVS Alarm"));
    const QList<int> ivsEvents = AlarmEventLists::GroupTypes(AlarmEventLists::ChannelEvent);
    for (int type : ivsEvents)
        ui.listChannel->AddGroupItem(AlarmSchemeCommon::GetAlarmNameByType(type, true, 0), type);

    const struct
    {
        QAlarmListItemView* list;
        QList<int> types;
        bool hostNames;
    } plainLists[] = {
        {ui.listDevError, AlarmSchemeCommon::DeviceError(), false},
        {ui.listAlarmHost, {}, false},
        {ui.listDefence, AlarmSchemeCommon::DefenceEvent(), false},
        {ui.listAlarm, AlarmSchemeCommon::ACSAlarmEvent(), true},
        {ui.listAbnormal, AlarmSchemeCommon::ACSAbnormalEvent(), true},
        {ui.listNormal, AlarmSchemeCommon::ACSNormalEventEx(), true},
    };
    for (const auto& entry : plainLists) {
        entry.list->SetGroupMode(false);
        for (int type : entry.types)
            entry.list->AddItem(entry.hostNames ? QCommon::GetAlarmNameByType(type, 0)
                                                : AlarmSchemeCommon::GetAlarmNameByType(type, true, 0),
                                type);
    }
}

void QAlarmSchemeEditor::UpdateEventLists(int kind, int deviceType)
{
    const auto sourceKind = SourceKind_e(kind);
    QAbstractButton* checked = m_pUi->buttonGroupType->checkedButton();
    const Category_e remembered = CategoryOf(checked ? checked : m_pUi->btnChnnel);
    const QList<QPushButton*> buttons = m_pUi->CategoryButtons();
    for (QPushButton* button : buttons)
        button->hide();

    // A list shows only the event types the new source can raise. Rows that go may be the
    // current ones; the list then reports its first row, which the category opened below
    // replaces, so nothing is reported while the rows change.
    for (int i = 0; i < AlarmEventLists::CategoryCount; ++i) {
        const auto category = Category_e(i);
        QAlarmListItemView* list = CategoryList(category);
        AlarmEventLists::Adaptation adaptation;
        if (!list || !AlarmEventLists::Adapt(category, sourceKind, deviceType, &adaptation))
            continue;
        const QSignalBlocker blocker(list);
        for (int type : qAsConst(adaptation.pool)) {
            if (adaptation.applicable.contains(type))
                list->AddItem(AlarmSchemeCommon::GetAlarmNameByType(type, true, 0), type);
            else
                list->RemoveItem(type);
        }
    }

    const bool hasInputs = m_pUi->treeAlarmIn->topLevelItemCount() > 0;
    const QVector<Category_e> shown = AlarmEventLists::Shown(sourceKind, hasInputs);
    for (Category_e category : shown)
        CategoryButton(category)->show();
    const Category_e opened = AlarmEventLists::Opened(sourceKind, hasInputs, remembered);
    if (opened != AlarmEventLists::CategoryCount)
        CategoryButton(opened)->click();
    else
        RebuildOptionPane();
    m_iSourceKind = kind;
}

void QAlarmSchemeEditor::UpdateListStatus()
{
    if (m_pUi->btnAlarmIn->isChecked()) {
        QTreeWidgetItem* device = m_pUi->treeAlarmIn->topLevelItem(0);
        for (int i = 0; device && i < device->childCount(); ++i) {
            QTreeWidgetItem* input = device->child(i);
            const QVariant id = input->data(0, Qt::UserRole);
            AlarmSchemeKey key;
            key.strId = id.toString();
            key.iAlarmType = EventAlarmInput;
            const AlarmInfo* scheme = id.isValid() ? m_document.Find(key) : nullptr;
            SetAlarmInStatus(input, scheme && scheme->bEnable);
        }
        return;
    }

    const Category_e category = CategoryOf(m_pUi->buttonGroupType->checkedButton());
    QAlarmListItemView* list = CategoryList(category);
    if (!list)
        return;
    AlarmSchemeKey key;
    key.strId = m_keySource.strId;
    const QList<int> pool = AlarmEventLists::Pool(category);
    for (int type : pool) {
        key.iAlarmType = type;
        const AlarmInfo* scheme = m_document.Find(key);
        list->SetItemStatus(type, scheme && scheme->bEnable);
    }
}

// ---- Device tree and source selection ------------------------------------------------------

void QAlarmSchemeEditor::CreateDevTree()
{
    m_pDevTree = new VeskComponent::GroupTreeCtrl(m_pUi->wndDevTree);
    m_pDevTree->setObjectName(QStringLiteral("devTree"));
    auto* layout = new QHBoxLayout(m_pUi->wndDevTree);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(m_pDevTree);
    if (!m_services.deviceManager)
        return;

    m_pDevTree->SetDeviceManager(m_services.deviceManager);
    // The filters first: the tree then filters its nodes once, when it gets its model.
    m_pDevTree->SetDragDropMode(0);
    m_pDevTree->HideNodeEmap(true);
    for (int type : kTypesHiddenFromSourceTree)
        m_pDevTree->AddDeviceBlackList(type);
    m_pDevTree->DelChannelWhiteList(ChannelKind5);
    // Alarm inputs are chosen in the editor's own input tree, below "External Alarm"; as nodes
    // of this tree a click on them would only clear the selection.
    m_pDevTree->AddChannelBlackList(ChannelAlarmInput);
    HideAlarmHostChannels();
    m_pDevTreeModel = new VeskModel::ACSGroupTreeModel(m_services.deviceManager, 1, this);
    m_pDevTreeModel->SetExpandInterface(m_services.treeExpand);
    m_pDevTreeModel->SetAlarmManager(m_services.alarmManager);
    m_pDevTree->SetModel(m_pDevTreeModel);

    connect(m_pDevTree, &VeskComponent::GroupTreeCtrl::SignalClicked, this, &QAlarmSchemeEditor::OnGroupTreeFocusChanged);
    connect(m_pDevTree, &VeskComponent::GroupTreeCtrl::SignalSearchChanged, this,
            &QAlarmSchemeEditor::OnGroupTreeFocusChanged);
}

void QAlarmSchemeEditor::HideAlarmHostChannels()
{
    if (!m_services.deviceManager)
        return;
    std::vector<int64_t> deviceIds;
    m_services.deviceManager->GetAllDeviceIds(deviceIds);
    std::set<int64_t> hidden;
    for (int64_t deviceId : deviceIds)
        CollectAlarmHostVideo(deviceId, hidden);
    m_pDevTree->HideNodeChannel(hidden);
}

void QAlarmSchemeEditor::HideAlarmHostChannels(int64_t deviceId)
{
    std::set<int64_t> hidden;
    CollectAlarmHostVideo(deviceId, hidden);
    if (!hidden.empty())
        m_pDevTree->HideNodeChannel(hidden);
}

void QAlarmSchemeEditor::CollectAlarmHostVideo(int64_t deviceId, std::set<int64_t>& channelIds) const
{
    if (!m_services.deviceManager || m_services.deviceManager->GetDeviceType(deviceId) != DeviceAlarmHost)
        return;
    std::vector<int64_t> channels;
    m_services.deviceManager->GetChannelIds(deviceId, channels);
    for (int64_t channelId : channels) {
        ChannelInfo info;
        if (m_services.deviceManager->GetChannelInfo(channelId, &info) == 0 && info.iKind == ChannelVideo)
            channelIds.insert(channelId);
    }
}

void QAlarmSchemeEditor::ClearSelection()
{
    // An empty id means "no source". SelectSource disables the panes even when nothing was
    // selected before, and the constructor relies on that.
    SelectSource(QString(), -1, -1, -1);
}

void QAlarmSchemeEditor::OnGroupTreeFocusChanged()
{
    if (!m_services.deviceManager)
        return;
    // No node is selected while a search hides it: the operator's source stays current.
    QStandardItem* node = m_pDevTree->GetSelectedItem();
    if (!node)
        return;
    const AlarmSourceClassifier::Source source = AlarmSourceClassifier(m_services.deviceManager).Classify(
        node->data(VeskModel::GroupTreeModel::RoleNodeId).toLongLong(),
        node->data(VeskModel::GroupTreeModel::RoleNodeType).toInt());
    if (source.eOutcome == AlarmSourceClassifier::DeviceNotGiven)
        return;  // the host cannot give the device now: the selection stays as it is
    if (source.eOutcome == AlarmSourceClassifier::NoSource)
        ClearSelection();
    else
        SelectSource(source.id.ToString(), source.eKind, int(source.llDeviceId), source.iChannel);
}

void QAlarmSchemeEditor::SelectSource(const QString& id, int kind, int deviceId, int channel)
{
    // The categories follow the source at once: the category opened below takes a click.
    m_pUi->wndOption->setEnabled(!id.isEmpty());
    if (id == m_keySource.strId)
        return;

    // The device type decides the notify options; field 1 is the whole 64-bit device id.
    AlarmSourceId source;
    const bool named = AlarmSourceId::Parse(id, &source);
    const int deviceType = named && m_services.deviceManager ? m_services.deviceManager->GetDeviceType(source.DeviceId()) : -1;
    if (named)
        m_pNotifyEditor->ShowOptionsForDevice(deviceType, kind);

    CommitCurrent();
    m_keySource.strId = id;
    m_keySource.iAlarmType = -1;
    m_keySource.iDevId = deviceId;
    m_keySource.iChannel = channel;
    FillAlarmInTree(id);

    if (!id.isEmpty())
        UpdateEventLists(kind, deviceType);
    else
        ShowNoSource();
    UpdateActionButtons();
}

void QAlarmSchemeEditor::ShowNoSource()
{
    m_keyAlarmIn.strId.clear();
    EnablePanes();
    ShowRecord(AlarmInfo(), false);
    UpdateListStatus();
    ShowSettingType(-1);
}

bool QAlarmSchemeEditor::FillAlarmInTree(const QString& id)
{
    QTreeWidget* tree = m_pUi->treeAlarmIn;
    tree->clear();
    m_hashAlarmInMarks.clear();
    AlarmSourceId source;
    if (!m_services.deviceManager || !AlarmSourceId::Parse(id, &source))
        return false;
    const qint64 deviceId = source.DeviceId();
    DeviceInfo deviceInfo;
    if (m_services.deviceManager->GetDeviceInfo(deviceId, deviceInfo) != 0)
        return false;

    QList<QPair<QString, QString>> inputs;
    for (int64_t channelId : deviceInfo.setChannelIds) {
        ChannelInfo info;
        if (m_services.deviceManager->GetChannelInfo(channelId, &info) != 0 || info.iKind != ChannelAlarmInput)
            continue;
        const int type = m_services.deviceManager->GetDeviceType(info.llDevId);
        if (type == DeviceAlarmHost)
            inputs.append({QObject::tr("DefenceArea") + QString::number(info.iIndex + 1),
                           AlarmSourceId::AlarmInput(deviceId, channelId).ToString()});
        else if (IsOneOf(type, kAccessControllerTypes))
            inputs.append({QString::fromUtf8(info.szName), AlarmSourceId::AccessAlarmInput(deviceId, channelId).ToString()});
        else
            inputs.append({QString::fromUtf8(info.szName), AlarmSourceId::AlarmInput(deviceId, channelId).ToString()});
    }
    if (inputs.isEmpty())
        return false;

    // Nothing is reported while the tree fills; the category opened afterwards reads it.
    const QSignalBlocker blocker(tree);
    auto* top = new QTreeWidgetItem(tree);
    top->setText(0, QString::fromStdString(deviceInfo.strName));
    top->setIcon(0, QPixmap(QStringLiteral("./Skin/theme1/AlarmCtrl/device.png")));
    const QPixmap inputIcon(QStringLiteral("./Skin/theme1/AlarmCtrl/alarm.png"));
    for (const auto& input : qAsConst(inputs)) {
        auto* item = new QTreeWidgetItem(top);
        item->setText(0, input.first);
        item->setData(0, Qt::UserRole, input.second);
        item->setIcon(0, inputIcon);
        if (!tree->currentItem())
            tree->setCurrentItem(item);

        auto* status = new QWidget(tree->viewport());
        status->setFixedHeight(24);
        auto* layout = new QHBoxLayout(status);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* mark = new QLabel(status);
        mark->setFixedSize(16, 16);
        mark->hide();
        layout->addWidget(mark);
        layout->addStretch();
        tree->setItemWidget(item, 1, status);
        m_hashAlarmInMarks.insert(item, mark);
    }
    tree->expandAll();
    return true;
}

void QAlarmSchemeEditor::SetAlarmInStatus(QTreeWidgetItem* item, bool on)
{
    // A row that has no mark gives null here and is passed over.
    if (QLabel* mark = m_hashAlarmInMarks.value(item))
        mark->setVisible(on);
}

// ---- The host ------------------------------------------------------------------------------

int QAlarmSchemeEditor::OnLogicNotify(const tagLogicNotifyRecord* pRecord)
{
    if (pRecord && pRecord->iCode == NotifyDeviceRemoved)
        emit SgnDeleteDevie(pRecord->llDevId);
    return 0;
}

int QAlarmSchemeEditor::OnLogicUpdate(const tagLogicNotifyRecord* pRecord)
{
    if (pRecord && pRecord->iCode == NotifyUpdateFinished)
        emit SgnNotifyUpdateFinish(pRecord->llDevId);
    return 0;
}

void QAlarmSchemeEditor::DealNotifyUpdateFinish(int64_t deviceUniqueID)
{
    // Looks up the channels afresh, since the update may have changed them. For a device that is
    // no alarm host the set is empty and the tree is left alone.
    HideAlarmHostChannels(deviceUniqueID);
}

void QAlarmSchemeEditor::DealDeleteDevie(int64_t deviceUniqueID)
{
    const auto ofDevice = [deviceUniqueID](const QString& id) {
        AlarmSourceId source;
        return AlarmSourceId::Parse(id, &source) && source.DeviceId() == deviceUniqueID;
    };
    // The device's stored schemes go with the next store: they are unsaved edits until then.
    m_document.RemoveDevice(deviceUniqueID);
    ShowUnsavedMark();
    // A copy from the removed device would find no schemes and delete the targets' ones. The
    // dialog's OK may be running under the event loop this is heard in.
    if (m_pCopyToPopup && ofDevice(m_strCopyToSource)) {
        m_pCopyToPopup->Dismiss();
        m_pCopyToPopup.clear();
    }
    if (ofDevice(m_keyAlarmIn.strId))
        m_keyAlarmIn.strId.clear();
    if (!ofDevice(m_keySource.strId))
        return;
    // The panes hold the removed source's scheme: nothing may commit it back, and the panes
    // show no source, as for an empty selection.
    m_keyAlarmIn.strId.clear();
    m_keySource.iAlarmType = -1;
    ClearSelection();
}

bool QAlarmSchemeEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pUi->treeAlarmIn->viewport() && event->type() == QEvent::Resize) {
        const bool result = QFrame::eventFilter(watched, event);
        // The base class has handled the event by now; the first column gets what the status
        // column leaves. A viewport of 300 pixels gives 272 and 28.
        m_pUi->treeAlarmIn->setColumnWidth(0, m_pUi->treeAlarmIn->viewport()->width() - kStatusColumnWidth);
        m_pUi->treeAlarmIn->setColumnWidth(1, kStatusColumnWidth);
        return result;
    }
    return QFrame::eventFilter(watched, event);
}

// Answers one request of the host, number 106 in run mode 4, by placing a new QRecoverSubWndBase
// where ppResult points. Other events and requests are left without an answer, and a request
// without a place for the result is not served.
void QAlarmSchemeEditor::customEvent(QEvent* event)
{
    if (event->type() != HostRequestEvent::kEventType)
        return;
    auto* request = static_cast<HostRequestEvent*>(event);
    QSystem* system = QSystem::GetInstance();
    if (!system || system->iRunMode != 4 || request->iRequest != 106 || !request->ppResult)
        return;
    // True when this widget itself was hidden by a call. A page that is off the screen because its
    // parent is hidden does not count, which isVisible() could not tell apart.
    const bool explicitlyHidden = testAttribute(Qt::WA_WState_ExplicitShowHide) && testAttribute(Qt::WA_WState_Hidden);
    *request->ppResult = new QRecoverSubWndBase(request->iParam, 18, QByteArray("QRecoverSubWndBase"), !explicitlyHidden);
}

} // namespace AlarmConfigUI

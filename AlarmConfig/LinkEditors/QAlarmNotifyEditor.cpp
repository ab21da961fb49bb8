/*
 * Builds the option page of an alarm scheme's notify record, fills it from a record and reads it
 * back, and reports what the operator changes in between. Loading sets the switches without
 * signals and guards the spin box with a flag, so that edits by hand alone reach SignalEdited.
 * Each switch also has its own slot, which emits SgnEditorChange and, for the pop-up and the
 * recording, enables the control that depends on it. Mail takes a longer path: turning it on may
 * ask the operator, open the host's settings and turn the switch back off.
 */
#include "AlarmConfig/LinkEditors/QAlarmNotifyEditor.h"

#include "AlarmConfig/Common/AlarmHostCodes.h"

#include "AlarmScheme/AlarmInfo.h"
#include "AlarmScheme/AlarmNotifyInfo.h"
#include "Common/QCommon.h"
#include "KvGUI/KvComboBox.h"
#include "KvGUI/KvMessageBox.h"
#include "KvGUI/KvNotification.h"
#include "KvGUI/KvSwitchButton.h"
#include "SystemCommon/QSystem.h"
#include "SystemCommonWidgets/QSpinBoxWithTip.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMetaType>
#include <QScopedValueRollback>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace AlarmConfigUI {

namespace {

// The texts of this tab keep the context of the class name alone.
struct NotifyTr
{
    Q_DECLARE_TR_FUNCTIONS(QAlarmNotifyEditor)
};

constexpr int RightSystemConfig = 0x8000;
constexpr int MessageOpenSettings = 22;
constexpr int SettingsPageMail = 120;
// Shown from construction until the first load; it has to lie within MinLastTime and MaxLastTime,
// or the spin box would limit it.
constexpr int DefaultLastTime = 20;
// The entry shown for a stream code that no entry carries: assist stream 1.
constexpr int FallbackStreamEntry = 1;

} // namespace

// Holds plain pointers to the controls. The widgets belong to their Qt parents and the layouts to
// the layout or widget they are put in, so destroying the Form deletes none of them.
struct QAlarmNotifyEditor::Form
{
    QVBoxLayout* verticalLayout = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label = nullptr;
    KvGUI::KvSwitchButton* btnAlarmSound = nullptr;
    QLabel* label_2 = nullptr;
    KvGUI::KvSwitchButton* btnEmapTinkle = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QWidget* widgetSendEmail = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label_3 = nullptr;
    KvGUI::KvSwitchButton* btnSendEmail = nullptr;
    QLabel* labDetailsPopup = nullptr;
    KvGUI::KvSwitchButton* btnDetailsPopup = nullptr;
    QLabel* labStreamType = nullptr;
    KvGUI::KvComboBox* cmbStreamType = nullptr;
    QLabel* labSaveRecord = nullptr;
    KvGUI::KvSwitchButton* btnSaveRecord = nullptr;
    QLabel* labLastTime = nullptr;
    QSpinBoxWithTip* spinBoxWitTip = nullptr;

    // Has to run once, before anything else uses the pointers. Grid column 1 takes the switches,
    // column 2 the control that depends on the switch in the same row, and column 3 the stretch
    // that keeps both to the left.
    void Setup(QWidget* page)
    {
        if (page->objectName().isEmpty())
            page->setObjectName(QStringLiteral("QAlarmNotifyEditor"));
        page->resize(389, 264);
        page->setWindowTitle(QStringLiteral("Form"));

        verticalLayout = new QVBoxLayout(page);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(10);
        verticalLayout->setContentsMargins(17, 22, 10, 10);

        // Made without a parent; verticalLayout takes it over at the end. That is why every label
        // and control is given its parent widget explicitly.
        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setHorizontalSpacing(20);
        gridLayout->setVerticalSpacing(10);
        gridLayout->setContentsMargins(0, 0, 0, 0);

        label = MakeLabel(page, QStringLiteral("label"), NotifyTr::tr("Alarm Sound:"), true);
        btnAlarmSound = MakeSwitch(page, QStringLiteral("btnAlarmSound"));
        gridLayout->addLayout(MakePair(QStringLiteral("horizontalLayout_3"), label, btnAlarmSound), 0, 1);

        label_2 = MakeLabel(page, QStringLiteral("label_2"), NotifyTr::tr("EMap Twinkle:"), true);
        btnEmapTinkle = MakeSwitch(page, QStringLiteral("btnEmapTinkle"));
        horizontalLayout_4 = MakePair(QStringLiteral("horizontalLayout_4"), label_2, btnEmapTinkle);
        gridLayout->addLayout(horizontalLayout_4, 1, 1);

        // The mail pair sits in a widget of its own, so hiding the option takes two steps: the
        // pair inside and this widget around it (see HideEmapMailOptions).
        widgetSendEmail = new QWidget(page);
        widgetSendEmail->setObjectName(QStringLiteral("widgetSendEmail"));
        auto* gridLayout_2 = new QGridLayout(widgetSendEmail);
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        gridLayout_2->setSpacing(0);
        gridLayout_2->setContentsMargins(0, 0, 0, 0);
        label_3 = MakeLabel(widgetSendEmail, QStringLiteral("label_3"), NotifyTr::tr("Send Mail:"), true);
        btnSendEmail = MakeSwitch(widgetSendEmail, QStringLiteral("btnSendEmail"));
        horizontalLayout = MakePair(QStringLiteral("horizontalLayout"), label_3, btnSendEmail);
        gridLayout_2->addLayout(horizontalLayout, 0, 0);
        gridLayout->addWidget(widgetSendEmail, 2, 1);

        labDetailsPopup = MakeLabel(page, QStringLiteral("labDetailsPopup"), NotifyTr::tr("Details popup:"), true);
        btnDetailsPopup = MakeSwitch(page, QStringLiteral("btnDetailsPopup"));
        gridLayout->addLayout(MakePair(QStringLiteral("horizontalLayout_7"), labDetailsPopup, btnDetailsPopup), 3, 1);

        labStreamType = MakeLabel(page, QStringLiteral("labStreamType"), NotifyTr::tr("Stream Type:"), false);
        cmbStreamType = new KvGUI::KvComboBox(page);
        cmbStreamType->setObjectName(QStringLiteral("cmbStreamType"));
        cmbStreamType->setFixedSize(76, 26);
        // Shares row 3 with the details pop-up switch, which enables it; the recording length does
        // the same in row 4 with the save-record switch.
        gridLayout->addLayout(MakePair(QStringLiteral("horizontalLayout_12"), labStreamType, cmbStreamType), 3, 2);

        labSaveRecord = MakeLabel(page, QStringLiteral("labSaveRecord"), NotifyTr::tr("Save record:"), true);
        btnSaveRecord = MakeSwitch(page, QStringLiteral("btnSaveRecord"));
        gridLayout->addLayout(MakePair(QStringLiteral("horizontalLayout_8"), labSaveRecord, btnSaveRecord), 4, 1);

        labLastTime = MakeLabel(page, QStringLiteral("labLastTime"), NotifyTr::tr("Last Time:"), false);
        spinBoxWitTip = new QSpinBoxWithTip(page);
        spinBoxWitTip->setObjectName(QStringLiteral("spinBoxWitTip"));
        gridLayout->addLayout(MakePair(QStringLiteral("horizontalLayout_11"), labLastTime, spinBoxWitTip), 4, 2);

        // Vertically ignored, so that a row whose option is hidden leaves no gap.
        for (int row = 0; row < 5; ++row)
            gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Ignored), row, 3);

        verticalLayout->addLayout(gridLayout);
        // Takes up the spare height below the grid, so the rows stay at the top when the page
        // grows or options are hidden.
        verticalLayout->addItem(new QSpacerItem(20, 261, QSizePolicy::Minimum, QSizePolicy::Expanding));
    }

    static QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, bool switchLabel)
    {
        auto* lbl = new QLabel(parent);
        lbl->setObjectName(name);
        lbl->setText(text);
        lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Labels beside a switch get the switch's height of 26, which keeps text and switch on one
        // line; those beside the combo box and the spin box keep their natural height.
        if (switchLabel) {
            lbl->setMinimumHeight(26);
            lbl->setMaximumHeight(26);
        }
        return lbl;
    }

    static KvGUI::KvSwitchButton* MakeSwitch(QWidget* parent, const QString& name)
    {
        auto* button = new KvGUI::KvSwitchButton(parent);
        button->setObjectName(name);
        button->setFixedSize(36, 26);
        button->setLayoutDirection(Qt::RightToLeft);
        return button;
    }

    static QHBoxLayout* MakePair(const QString& name, QLabel* lbl, QWidget* control)
    {
        auto* pair = new QHBoxLayout();
        pair->setObjectName(name);
        pair->setSpacing(15);
        // Called while the pair is still empty, so it sets only the margins; the visibility loop
        // has nothing to go through yet.
        SetPairShown(pair, true);
        pair->addWidget(lbl);
        pair->addWidget(control);
        return pair;
    }

    // The grid gives a pair whose label and control are hidden the height of its margins, and
    // a shown widget its spacing: a hidden pair loses both, so that the rows below move up.
    static void SetPairShown(QHBoxLayout* pair, bool shown)
    {
        const int margin = shown ? 5 : 0;
        pair->setContentsMargins(0, margin, 0, margin);
        // Every item of a pair has to be a widget: for a spacer or a nested layout widget()
        // returns null, and this call would crash.
        for (int i = 0; i < pair->count(); ++i)
            pair->itemAt(i)->widget()->setVisible(shown);
    }
};

QAlarmNotifyEditor::QAlarmNotifyEditor(const HostServiceRegistry& services, QWidget* parent)
    : QAlarmSchemeTab(parent)
    , m_services(services)
    , m_pUi(new Form)
{
    m_pUi->Setup(this);

    // Registers the qualified name (Q_ENUM) and the short name as its alias, so that slots and
    // queued connections declared with either name carry the option.
    qRegisterMetaType<AlarmNotify_e>("AlarmNotify_e");

    QSpinBoxWithTip* spin = m_pUi->spinBoxWitTip;
    spin->SetTipString(NotifyTr::tr("During time should be among %1 and %2 seconds.")
                           .arg(MinLastTime)
                           .arg(MaxLastTime));
    spin->setAlignment(Qt::AlignCenter);
    // The range must come before any value is set: a QSpinBox starts with 0 to 99 and would cut a
    // stored length of 300 down to 99.
    spin->setRange(MinLastTime, MaxLastTime);
    spin->setToolTip(QString::number(MinLastTime) + QStringLiteral(" - ") + QString::number(MaxLastTime)
                     + QStringLiteral("S"));
    spin->setValue(DefaultLastTime);

    KvGUI::KvComboBox* streams = m_pUi->cmbStreamType;
    // The item data is the stream code kept in the record, one more than the entry's index: entry
    // 1 carries code 2. Loading and saving go by the data, so the order of the entries matters
    // only to FallbackStreamEntry.
    streams->addItem(QIcon(), NotifyTr::tr("Main Stream"), 1);
    streams->addItem(QIcon(), NotifyTr::tr("Assist Stream1"), 2);
    streams->addItem(QIcon(), NotifyTr::tr("Assist Stream2"), 3);
    streams->setCurrentIndex(FallbackStreamEntry);
    // The pop-up's stream is kept in the record but not offered to the operator.
    m_pUi->labStreamType->hide();
    streams->hide();

    // The connections come after the initial values, so setting those above reaches no slot. Mail,
    // pop-up and recording listen to toggled, which setToggle emits as well; OnOpenEmail has to
    // cope with that.
    connect(m_pUi->btnAlarmSound, &KvGUI::KvSwitchButton::toggledEnd, this, &QAlarmNotifyEditor::OnBtnAlarmSound);
    connect(m_pUi->btnEmapTinkle, &KvGUI::KvSwitchButton::toggledEnd, this, &QAlarmNotifyEditor::OnBtnEmapTinkle);
    connect(m_pUi->btnSendEmail, &KvGUI::KvSwitchButton::toggled, this, &QAlarmNotifyEditor::OnOpenEmail);
    connect(m_pUi->btnDetailsPopup, &KvGUI::KvSwitchButton::toggled, this, &QAlarmNotifyEditor::OnOpenDetailsPopup);
    connect(m_pUi->btnSaveRecord, &KvGUI::KvSwitchButton::toggled, this, &QAlarmNotifyEditor::OnOpenSaveRecord);

    // A switch ends its click with toggledEnd, which no setter emits: every one is an edit.
    for (KvGUI::KvSwitchButton* button : {m_pUi->btnAlarmSound, m_pUi->btnEmapTinkle, m_pUi->btnSendEmail,
                                          m_pUi->btnDetailsPopup, m_pUi->btnSaveRecord})
        connect(button, &KvGUI::KvSwitchButton::toggledEnd, this, &QAlarmSchemeTab::SignalEdited);
    connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, &QAlarmNotifyEditor::OnLastTimeChanged);
}

// Defined here because unique_ptr needs the complete Form to delete it, and the header only
// declares that type.
QAlarmNotifyEditor::~QAlarmNotifyEditor() = default;

void QAlarmNotifyEditor::LoadNotify(const AlarmNotifyInfo* notify, bool channelEvent)
{
    if (!notify)
        return;
    // setValue below emits valueChanged at once; with the flag up OnLastTimeChanged keeps quiet.
    // The rollback restores the former state on every way out.
    const QScopedValueRollback<bool> setting(m_bSettingControls, true);
    const Form& ui = *m_pUi;
    QWidget* const channelOnly[] = {ui.labDetailsPopup, ui.btnDetailsPopup, ui.labSaveRecord,
                                    ui.btnSaveRecord,   ui.labLastTime,     ui.spinBoxWitTip};
    for (QWidget* widget : channelOnly)
        widget->setVisible(channelEvent);

    ui.btnAlarmSound->setToggleNoSignal(notify->bAlarmSound);
    ui.btnEmapTinkle->setToggleNoSignal(notify->bEmapTwinkle);
    ui.btnSendEmail->setToggleNoSignal(notify->bSendMail);
    ui.btnDetailsPopup->setToggleNoSignal(notify->bDetailsPopup);
    ui.btnSaveRecord->setToggleNoSignal(notify->bSaveRecord);

    // findData gives -1 for an unknown code. A stored 7, for example, shows entry 1, and the next
    // SaveNotify then writes that entry's code 2 to the record.
    const int entry = ui.cmbStreamType->findData(notify->iStreamType);
    ui.cmbStreamType->setCurrentIndex(entry >= 0 ? entry : FallbackStreamEntry);
    // The spin box limits what it is given: a stored 0 appears as 5 and 50000 as 43200, and saving
    // writes the limited number.
    ui.spinBoxWitTip->setValue(notify->iLastTime);

    // The silent setters above do not run OnOpenDetailsPopup and OnOpenSaveRecord, so the
    // dependent controls are enabled here by the same rule.
    ui.cmbStreamType->setEnabled(notify->bDetailsPopup);
    ui.spinBoxWitTip->setEnabled(notify->bSaveRecord);
}

// Writes hidden options too, with the state they were loaded with, so a record of another event
// kind does not lose its pop-up or recording settings.
int QAlarmNotifyEditor::SaveNotify(AlarmNotifyInfo* notify) const
{
    if (!notify)
        return -1;
    const Form& ui = *m_pUi;
    notify->bAlarmSound = ui.btnAlarmSound->isToggled();
    notify->bEmapTwinkle = ui.btnEmapTinkle->isToggled();
    notify->bSendMail = ui.btnSendEmail->isToggled();
    notify->bDetailsPopup = ui.btnDetailsPopup->isToggled();
    notify->bSaveRecord = ui.btnSaveRecord->isToggled();
    notify->iStreamType = ui.cmbStreamType->currentData().toInt();
    // A number still being typed beyond the range is not the value yet: take it, limited.
    const QScopedValueRollback<bool> setting(m_bSettingControls, true);
    // Can change the value and so emit valueChanged; the guard above keeps a save from being
    // reported as an edit. The flag is mutable because this method is const.
    ui.spinBoxWitTip->interpretText();
    notify->iLastTime = ui.spinBoxWitTip->value();
    return 0;
}

void QAlarmNotifyEditor::SetChannelEvent(bool channelEvent)
{
    // Only remembered here: the controls change at the next LoadRecord, so this has to be called
    // before it.
    m_bChannelEvent = channelEvent;
}

void QAlarmNotifyEditor::LoadRecord(const AlarmInfo& record)
{
    LoadNotify(&record.notify, m_bChannelEvent);
}

void QAlarmNotifyEditor::WriteRecord(AlarmInfo& record)
{
    // The result can be ignored, as the address of a member is never null and SaveNotify fails on
    // nothing else.
    SaveNotify(&record.notify);
}

void QAlarmNotifyEditor::OnLastTimeChanged()
{
    // valueChanged does not tell typing from setValue or interpretText; the flag raised in
    // LoadNotify and SaveNotify does.
    if (!m_bSettingControls)
        emit SignalEdited();
}

void QAlarmNotifyEditor::HideEmapOption(bool hide)
{
    Form::SetPairShown(m_pUi->horizontalLayout_4, !hide);
}

void QAlarmNotifyEditor::HideEmapMailOptions(bool hide)
{
    HideEmapOption(hide);
    Form::SetPairShown(m_pUi->horizontalLayout, !hide);
    m_pUi->widgetSendEmail->setHidden(hide);
}

// Each call starts afresh, so the result does not depend on the device shown before. The last step
// can only hide: type 2 with source kind 2 first gets its twinkle shown and then loses it.
void QAlarmNotifyEditor::ShowOptionsForDevice(int deviceType, int sourceKind)
{
    const bool alarmHost = deviceType == HostCodes::DeviceAlarmHost;
    HideEmapMailOptions(alarmHost);
    // Skipped for alarm hosts: their type is not in the list, so the call would show the twinkle
    // option that was just hidden.
    if (!alarmHost)
        HideEmapOption(HostCodes::IsOneOf(deviceType, HostCodes::kTypesWithoutEmapTwinkle));
    if (HostCodes::IsOneOf(deviceType, HostCodes::kRecordersWithoutDeviceTwinkle)
        && sourceKind == HostCodes::SourceMultiChannelDevice)
        HideEmapOption(true);
}

bool QAlarmNotifyEditor::IsMailConfigured()
{
    const MailSettings mail = QSystem::GetInstance()->GetMailSettings();
    // The list is tested before first(), which must not be called on an empty one. Only the first
    // entry counts: if it is empty, mail is not configured, whatever follows it.
    return mail.bSmtpEnable && !mail.listMail.isEmpty() && !mail.listMail.first().isEmpty();
}

void QAlarmNotifyEditor::OnBtnAlarmSound(bool Checked)
{
    emit SgnEditorChange(NotifyAlarmSound, Checked);
}

void QAlarmNotifyEditor::OnBtnEmapTinkle(bool Checked)
{
    emit SgnEditorChange(NotifyEmapTwinkle, Checked);
}

void QAlarmNotifyEditor::OnOpenDetailsPopup(bool Checked)
{
    emit SgnEditorChange(NotifyDetailsPopup, Checked);
    // Kept in step even though the constructor hides the combo box, matching what LoadNotify does.
    m_pUi->cmbStreamType->setEnabled(Checked);
}

void QAlarmNotifyEditor::OnOpenSaveRecord(bool Checked)
{
    emit SgnEditorChange(NotifySaveRecord, Checked);
    m_pUi->spinBoxWitTip->setEnabled(Checked);
    // Sent for switching on only, and after SgnEditorChange, so a receiver of both hears of the
    // change first.
    if (Checked)
        emit SignalSaveRecord();
}

// NotifySendMail is announced only with true. The switch stays on if mail is configured, now or
// after the settings were opened, or if the operator lacks the right to configure it; otherwise it
// goes back off.
void QAlarmNotifyEditor::OnOpenEmail(bool Checked)
{
    // Switching mail off needs no settings; switching it back off below lands here too.
    if (!Checked)
        return;
    if (IsMailConfigured()) {
        emit SgnEditorChange(NotifySendMail, Checked);
        return;
    }

    const int answer = KvGUI::KvMessageBox::ShowInformation(
        nullptr, NotifyTr::tr("Prompt"),
        NotifyTr::tr("The SMTP setting is not enabled. Do you want to edit it right now?"),
        KvGUI::KvMessageBox::Ok | KvGUI::KvMessageBox::Cancel);
    if (answer != KvGUI::KvMessageBox::Ok) {
        // Emits toggled(false), which re-enters this slot and returns at the first check, so
        // nothing is announced.
        m_pUi->btnSendEmail->setToggle(false);
        return;
    }
    if (!QCommon::CheckMenuRight(RightSystemConfig)) {
        // Someone with the right can set mail up later; the scheme keeps asking for mail.
        KvGUI::ShowNotification(QString(), NotifyTr::tr("You do not have system config right."), 1);
        emit SgnEditorChange(NotifySendMail, Checked);
        return;
    }

    // The host opens its mail settings and returns when the operator has closed them.
    QCommon::QtSendMessage(m_services.messageTarget, MessageOpenSettings, SettingsPageMail, 0, 0);
    // Asked again because the operator may have closed the settings without completing them;
    // IsMailConfigured fetches the settings anew on each call.
    if (IsMailConfigured())
        emit SgnEditorChange(NotifySendMail, Checked);
    else
        m_pUi->btnSendEmail->setToggle(false);
}

} // namespace AlarmConfigUI

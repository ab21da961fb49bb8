#pragma once

#include "AlarmConfig/Common/HostServiceRegistry.h"
#include "AlarmConfig/Common/QAlarmSchemeTab.h"

#include <memory>

struct AlarmNotifyInfo;

namespace AlarmConfigUI {

// The "Notify" tab of an alarm scheme: how the client reacts locally when the scheme's event
// comes in (alarm sound, e-map twinkle, mail, details pop-up with its stream, a recording of a
// given length). It edits the notify sub-record of one scheme and keeps no copy of it: the
// scheme editor loads a record into it and reads it back. Loading never emits a signal.
// As a tab it shows the record's notify part, with the options of the event kind last set.
class QAlarmNotifyEditor : public QAlarmSchemeTab
{
    Q_OBJECT

public:
    // The option that changed, in the order of the record's flags.
    enum AlarmNotify_e {
        NotifyAlarmSound = 0,
        NotifyEmapTwinkle = 1,
        NotifySendMail = 2,
        NotifyDetailsPopup = 3,
        NotifySaveRecord = 4,
    };
    Q_ENUM(AlarmNotify_e)

    // The limits of the recording length, in seconds.
    static constexpr int MinLastTime = 5;
    static constexpr int MaxLastTime = 43200;

    // Opens the host's mail settings through the services' message target.
    explicit QAlarmNotifyEditor(const HostServiceRegistry& services, QWidget* parent = nullptr);
    ~QAlarmNotifyEditor() override;

    // Shows the record; channelEvent shows the details pop-up and recording options, which
    // only a channel's events offer. A null record changes nothing.
    void LoadNotify(const AlarmNotifyInfo* notify, bool channelEvent);
    // Writes the controls into the record; returns 0, or -1 for a null record.
    int SaveNotify(AlarmNotifyInfo* notify) const;

    // Whether the records that LoadRecord shows are of a channel's events (LoadNotify's
    // channelEvent); false until set.
    void SetChannelEvent(bool channelEvent);
    void LoadRecord(const AlarmInfo& record) override;
    void WriteRecord(AlarmInfo& record) override;

    // Hides (true) or shows the e-map twinkle option.
    void HideEmapOption(bool hide);
    // Hides (true) or shows the e-map twinkle and send-mail options.
    void HideEmapMailOptions(bool hide);
    // Shows the options that a source of this device type and source kind offers: alarm hosts
    // (16) have neither e-map twinkle nor mail; devices that are never on an e-map (10, 12, 13,
    // 17, 21, 22, 29) have no twinkle, nor have whole recorders (2, 3, 18) as source kind 2.
    void ShowOptionsForDevice(int deviceType, int sourceKind);

signals:
    // The operator changed an option.
    void SgnEditorChange(AlarmConfigUI::QAlarmNotifyEditor::AlarmNotify_e eAlarmNotify, bool bToggled);
    // The operator turned the save-record switch on.
    void SignalSaveRecord();

private slots:
    void OnBtnAlarmSound(bool Checked);
    void OnBtnEmapTinkle(bool Checked);
    void OnOpenEmail(bool Checked);
    void OnOpenDetailsPopup(bool Checked);
    void OnOpenSaveRecord(bool Checked);

private:
    struct Form;

    static bool IsMailConfigured();
    void OnLastTimeChanged();

    const HostServiceRegistry m_services;
    std::unique_ptr<Form> m_pUi;
    bool m_bChannelEvent = false;
    // Set while the editor itself sets or reads the spin box: its value changes then are none
    // of the operator's.
    mutable bool m_bSettingControls = false;
};

} // namespace AlarmConfigUI

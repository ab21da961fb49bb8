// The notify tab: records in and out, silence while loading, the signals of the operator's
// clicks, the mail check against the host's system settings, and the options a device offers.

#include "AlarmConfig/LinkEditors/QAlarmNotifyEditor.h"
#include "AlarmConfig/Common/HostServiceRegistry.h"

#include "ModalAnswer.h"
#include "OffscreenNotices.h"
#include "SiteFixtureBuilders.h"

#include "AlarmScheme/AlarmNotifyInfo.h"
#include "KvGUI/KvComboBox.h"
#include "KvGUI/KvMessageNotify.h"
#include "KvGUI/KvSwitchButton.h"
#include "SystemCommonWidgets/QSpinBoxWithTip.h"

#include "simhost/Common/HostMessageEvent.h"
#include "simhost/Runtime/HostRuntime.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSet>
#include <QTranslator>
#include <QtTest>

#include <memory>

using AlarmConfigUI::QAlarmNotifyEditor;
// Declared with the short name on purpose: a slot written this way must still connect.
using AlarmNotify_e = AlarmConfigUI::QAlarmNotifyEditor::AlarmNotify_e;

// QCOMPARE needs this operator to compare whole records. It covers the seven fields the tab
// handles; a field added to the record is not compared until it is added here, in toString and in
// Notify.
inline bool operator==(const AlarmNotifyInfo& a, const AlarmNotifyInfo& b)
{
    return a.bAlarmSound == b.bAlarmSound && a.bEmapTwinkle == b.bEmapTwinkle && a.bSendMail == b.bSendMail
        && a.bDetailsPopup == b.bDetailsPopup && a.bSaveRecord == b.bSaveRecord && a.iStreamType == b.iStreamType
        && a.iLastTime == b.iLastTime;
}

// Found by QCOMPARE through argument-dependent lookup.
inline char* toString(const AlarmNotifyInfo& n)
{
    // QTest::toString returns a newly allocated string, which QCOMPARE frees after printing. The
    // flags print as 0 or 1.
    return QTest::toString(QStringLiteral("notify(sound %1, twinkle %2, mail %3, popup %4, record %5, stream %6, %7 s)")
                               .arg(n.bAlarmSound)
                               .arg(n.bEmapTwinkle)
                               .arg(n.bSendMail)
                               .arg(n.bDetailsPopup)
                               .arg(n.bSaveRecord)
                               .arg(n.iStreamType)
                               .arg(n.iLastTime));
}

// Lets the record be a column type for QTest::addColumn and QFETCH. The macro has to stand at
// global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(AlarmNotifyInfo)

namespace {

// The five flags are plain bools in a fixed order, so two swapped arguments still compile. For
// example, Notify(false, false, false, true, false, 3, 20) is a record with just the details popup
// on, stream type 3 and a length of 20 seconds.
AlarmNotifyInfo Notify(bool sound, bool twinkle, bool mail, bool popup, bool record, int stream, int lastTime)
{
    AlarmNotifyInfo notify;
    notify.bAlarmSound = sound;
    notify.bEmapTwinkle = twinkle;
    notify.bSendMail = mail;
    notify.bDetailsPopup = popup;
    notify.bSaveRecord = record;
    notify.iStreamType = stream;
    notify.iLastTime = lastTime;
    return notify;
}

// A small site whose system settings hold the mail settings and the operator's rights.
void InstallSite(bool smtpEnabled, const QStringList& mailEntries, bool systemConfigRight)
{
    SimHost::SiteModel site;
    TestSupport::Require(site.addDevice(TestSupport::Device(1, QStringLiteral("Lobby NVR"), 2)));
    SimHost::SiteModel::Settings settings;
    settings.smtpEnabled = smtpEnabled;
    settings.mailEntries = mailEntries;
    // With the blanket right off, the list of menu rights alone decides. It stays empty unless
    // systemConfigRight is set, which gives the tests an operator who may not open the mail
    // settings.
    settings.allRights = false;
    if (systemConfigRight)
        settings.menuRights = {0x8000};
    // The settings go into the site before it is installed, so the host has the mail settings and
    // rights as soon as the site is in place.
    site.setSettings(settings);
    SimHost::HostRuntime::Instance().InstallSite(site);
}

// The host's message target. On "open the mail settings" it does what the operator does in the
// host's dialog: enables mail with an entry, or closes the dialog without a change.
class HostTarget : public QObject
{
public:
    // Decides how the imitated dialog ends. Tests set it before the click, since the message
    // arrives while the click is still being handled.
    bool enableMailInDialog = false;
    QStringList messages;

protected:
    bool event(QEvent* event) override
    {
        // The type is checked before the static_cast, because a QObject also receives other
        // events. Those go on to the base class.
        if (event->type() != SimHost::HostMessageEvent::EventType())
            return QObject::event(event);
        const auto* message = static_cast<SimHost::HostMessageEvent*>(event);
        // Every host message is noted, whatever its number, so a test can also show that none was
        // sent. Opening the mail settings is noted as "22 120 0 0".
        messages << QStringLiteral("%1 %2 %3 %4")
                        .arg(message->Message())
                        .arg(message->Value1())
                        .arg(message->Value2())
                        .arg(message->Value3());
        // The mail settings change before the handler returns, as they would by the time a modal
        // dialog closes. The sender can then read the new settings right after sending the
        // message.
        if (message->Message() == 22 && message->Value1() == 120 && enableMailInDialog) {
            MailSettings mail;
            mail.bSmtpEnable = true;
            mail.listMail = QStringList{QStringLiteral("security@site.example")};
            SimHost::HostRuntime::Instance().Settings().SetMail(mail);
        }
        return true;
    }
};

// Takes the change signal through a slot declared with the short type name.
class ChangeReceiver : public QObject
{
    Q_OBJECT

public:
    // Each call is stored with the option as an int, so qMakePair(1, true) means option 1 was
    // turned on.
    QList<QPair<int, bool>> received;

public slots:
    void Take(AlarmNotify_e option, bool on) { received << qMakePair(int(option), on); }
};

// Marks every text it is asked for and notes the context it was asked in.
class MarkingTranslator : public QTranslator
{
public:
    // Mutable because translate() is const but has to record the context of each request.
    mutable QSet<QString> contexts;

    // A QTranslator without a loaded file counts as empty, and installTranslator returns false for
    // an empty one. This override lets the installation succeed.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        // The prefix shows which texts passed through the translator: a text set without
        // translation would lack it.
        contexts.insert(QString::fromLatin1(context));
        return QStringLiteral("zh:") + QString::fromUtf8(sourceText);
    }
};

// The tab on screen, with its children found by their fixed names; by default without any of
// the host's services.
struct Tab
{
    // The default registry sets no service, which is enough for tests that do not reach the host's
    // message target. The tab is shown at once, so clicks and focus work on it.
    explicit Tab(const AlarmConfigUI::HostServiceRegistry& services = {})
        : page(new QAlarmNotifyEditor(services))
    {
        page->show();
    }

    KvGUI::KvSwitchButton* Switch(const QString& name) const
    {
        return page->findChild<KvGUI::KvSwitchButton*>(name);
    }
    QWidget* Child(const QString& name) const { return page->findChild<QWidget*>(name); }
    KvGUI::KvComboBox* Streams() const { return page->findChild<KvGUI::KvComboBox*>(QStringLiteral("cmbStreamType")); }
    QSpinBoxWithTip* LastTime() const { return page->findChild<QSpinBoxWithTip*>(QStringLiteral("spinBoxWitTip")); }
    // isVisibleTo asks whether the widget would be visible if the page were, so the answer does
    // not depend on the state of the window. A hidden parent between the two counts as hidden,
    // which matters for a button inside its own container.
    bool Shown(const QString& name) const { return Child(name)->isVisibleTo(page.get()); }
    AlarmNotifyInfo Saved() const
    {
        // Each field starts other than the tab shows, so a field left unwritten shows.
        const auto off = [this](const char* name) { return !Switch(QLatin1String(name))->isToggled(); };
        // The record handed to SaveNotify holds the opposite of each switch and -7 for both
        // numbers, values the tab cannot show. Whatever SaveNotify fails to write stays wrong and
        // breaks the caller's comparison.
        AlarmNotifyInfo notify = Notify(off("btnAlarmSound"), off("btnEmapTinkle"), off("btnSendEmail"),
                                        off("btnDetailsPopup"), off("btnSaveRecord"), -7, -7);
        // The QTest check macros return without a value, so they cannot be used in a function that
        // returns a record. The failure is logged, and the wrong values left in the record fail
        // the caller's comparison.
        if (page->SaveNotify(&notify) != 0)
            qWarning("SaveNotify failed");
        return notify;
    }

    std::unique_ptr<QAlarmNotifyEditor> page;
};

// A switch's row (26 high, 5 above and below) and the grid's spacing.
constexpr int kRowPitch = 36 + 10;

// The widgets that follow the channelEvent argument of LoadNotify: shown for a channel's events
// and hidden for a device's. The stream type is not in the list because it is hidden in both
// cases.
const QStringList ChannelOnly = {QStringLiteral("labDetailsPopup"), QStringLiteral("btnDetailsPopup"),
                                 QStringLiteral("labSaveRecord"),   QStringLiteral("btnSaveRecord"),
                                 QStringLiteral("labLastTime"),     QStringLiteral("spinBoxWitTip")};

} // namespace

// Each test shows its own Tab, loads a record and then reads the widgets, the signals or the
// record a save returns. A load must be silent while a click must announce itself, so the signal
// spies are set up after the load where clicks are tested and before it where silence is tested.
class tst_AlarmNotifyEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void form();
    void textsTranslatedInTheClassContext();
    void loadSave_data();
    void loadSave();
    void loadEmitsNothing();
    void nullRecords();
    void typedLastTimeIsLimited();
    void operatorClicks_data();
    void operatorClicks();
    void changeSignalUnderBothTypeNames();
    void mailCheck_data();
    void mailCheck();
    void optionsForDevice_data();
    void optionsForDevice();
};

void tst_AlarmNotifyEditor::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    OffscreenNotices::Install();
}

void tst_AlarmNotifyEditor::init()
{
    // The starting point is mail fully configured and an operator with the system right, so
    // switching mail on asks nothing unless a test installs other settings. The history is cleared
    // because mailCheck counts the notices in it.
    InstallSite(true, {QStringLiteral("security@site.example")}, true);
    KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance().ClearHistory();
}

void tst_AlarmNotifyEditor::cleanup()
{
    // Runs after a failed test as well, so a notice still on screen does not reach into the next
    // one.
    KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance().DismissAll();
}

void tst_AlarmNotifyEditor::form()
{
    Tab tab;
    QCOMPARE(tab.page->objectName(), QStringLiteral("QAlarmNotifyEditor"));
    const struct
    {
        const char* label;
        const char* text;
        const char* control;
    } pairs[] = {
        {"label", "Alarm Sound:", "btnAlarmSound"},          {"label_2", "EMap Twinkle:", "btnEmapTinkle"},
        {"label_3", "Send Mail:", "btnSendEmail"},           {"labDetailsPopup", "Details popup:", "btnDetailsPopup"},
        {"labStreamType", "Stream Type:", "cmbStreamType"}, {"labSaveRecord", "Save record:", "btnSaveRecord"},
        {"labLastTime", "Last Time:", "spinBoxWitTip"},
    };
    // Each label is checked together with the control it belongs to. QVERIFY2 comes before the
    // label is used and prints the name of the missing widget.
    for (const auto& pair : pairs) {
        auto* label = tab.page->findChild<QLabel*>(QLatin1String(pair.label));
        QVERIFY2(label, pair.label);
        QCOMPARE(label->text(), QLatin1String(pair.text));
        QVERIFY2(tab.Child(QLatin1String(pair.control)), pair.control);
    }
    QVERIFY(tab.Switch(QStringLiteral("btnSendEmail"))->parentWidget() == tab.Child(QStringLiteral("widgetSendEmail")));

    // The pop-up's stream is never offered, whatever is loaded.
    QVERIFY(!tab.Shown(QStringLiteral("labStreamType")));
    QVERIFY(!tab.Shown(QStringLiteral("cmbStreamType")));
    // The entries carry the stream codes 1, 2 and 3 as item data, one more than their position.
    // Loading and saving go by this code, so a changed order or start value would alter stored
    // records.
    QCOMPARE(tab.Streams()->count(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(tab.Streams()->itemData(i).toInt(), i + 1);

    // These limits also decide what a load and a save do with lengths outside the range, as the
    // rows of loadSave_data show: 4 becomes 5 and 43201 becomes 43200.
    QCOMPARE(tab.LastTime()->minimum(), 5);
    QCOMPARE(tab.LastTime()->maximum(), 43200);
    QCOMPARE(tab.LastTime()->value(), 20);
    QCOMPARE(tab.LastTime()->toolTip(), QStringLiteral("5 - 43200S"));
    QCOMPARE(tab.LastTime()->GetTipString(), QStringLiteral("During time should be among 5 and 43200 seconds."));
}

void tst_AlarmNotifyEditor::textsTranslatedInTheClassContext()
{
    MarkingTranslator translator;
    // Installed before the tab is built, because the texts are fetched while it is being
    // constructed.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    Tab tab;
    // The texts are already set, so removing the translator here leaves the marks in place for the
    // checks below.
    QCoreApplication::removeTranslator(&translator);

    // The class lives in a namespace; its texts must not take the namespace into their context.
    // (The host's widgets ask in their own contexts too.)
    QVERIFY(translator.contexts.contains(QStringLiteral("QAlarmNotifyEditor")));
    // On failure the message lists all the contexts that were asked for, which shows where the
    // wrong one came from.
    QVERIFY2(!translator.contexts.contains(QStringLiteral("AlarmConfigUI::QAlarmNotifyEditor")),
             qPrintable(QStringList(translator.contexts.values()).join(QLatin1Char(' '))));
    QCOMPARE(tab.page->findChild<QLabel*>(QStringLiteral("label_3"))->text(), QStringLiteral("zh:Send Mail:"));
    QCOMPARE(tab.Streams()->itemText(1), QStringLiteral("zh:Assist Stream1"));
    QCOMPARE(tab.LastTime()->GetTipString(), QStringLiteral("zh:During time should be among 5 and 43200 seconds."));
}

// The rows give the record to load, whether it belongs to a channel's event, and the record a save
// has to return. Where the first and last differ, the tab corrected a value it cannot show.
void tst_AlarmNotifyEditor::loadSave_data()
{
    QTest::addColumn<AlarmNotifyInfo>("loaded");
    QTest::addColumn<bool>("channelEvent");
    QTest::addColumn<AlarmNotifyInfo>("saved");

    const AlarmNotifyInfo defaults;
    QTest::newRow("defaults") << defaults << true << defaults;
    QTest::newRow("every option, main stream, an hour")
        << Notify(true, true, true, true, true, 1, 3600) << true << Notify(true, true, true, true, true, 1, 3600);
    // One flag at a time catches two flags written into each other's fields.
    const char* alone[] = {"alarm sound alone", "e-map twinkle alone", "send mail alone", "details popup alone",
                           "save record alone"};
    // Five rows with one flag each; the length runs from 60 to 64, so a failure also identifies
    // its row by that number.
    for (int flag = 0; flag < 5; ++flag) {
        const AlarmNotifyInfo n = Notify(flag == 0, flag == 1, flag == 2, flag == 3, flag == 4, 3, 60 + flag);
        QTest::newRow(alone[flag]) << n << true << n;
    }
    QTest::newRow("assist stream 2") << Notify(false, false, false, true, false, 3, 20) << true
                                     << Notify(false, false, false, true, false, 3, 20);
    // A stream code that no entry carries shows assist stream 1 and is saved as such.
    QTest::newRow("stream 0 unknown") << Notify(false, false, false, true, false, 0, 20) << true
                                      << Notify(false, false, false, true, false, 2, 20);
    QTest::newRow("stream 4 unknown") << Notify(false, false, false, false, false, 4, 20) << true
                                      << Notify(false, false, false, false, false, 2, 20);
    // The flags come back unchanged; only the stream code is replaced by 2, the same as for the
    // other unknown codes.
    QTest::newRow("e-map stream code unknown here") << Notify(true, false, false, false, false, -2, 20) << true
                                                    << Notify(true, false, false, false, false, 2, 20);
    // Values below the range are raised to 5 and not replaced by the default of 20. The next two
    // rows show the same for the last value below the limit and for a negative one.
    QTest::newRow("last time 0 limited to 5") << Notify(false, false, false, false, true, 2, 0) << true
                                              << Notify(false, false, false, false, true, 2, 5);
    QTest::newRow("last time 4 limited to 5") << Notify(false, false, false, false, true, 2, 4) << true
                                              << Notify(false, false, false, false, true, 2, 5);
    QTest::newRow("last time negative limited to 5") << Notify(false, false, false, false, true, 2, -30) << true
                                                     << Notify(false, false, false, false, true, 2, 5);
    QTest::newRow("last time 43201 limited") << Notify(false, false, false, false, true, 2, 43201) << true
                                             << Notify(false, false, false, false, true, 2, 43200);
    QTest::newRow("last time bounds kept") << Notify(false, false, false, false, true, 2, 5) << true
                                           << Notify(false, false, false, false, true, 2, 5);
    // The recording is off in this row, and its length is still saved as loaded.
    QTest::newRow("last time upper bound kept") << Notify(false, false, false, false, false, 2, 43200) << true
                                                << Notify(false, false, false, false, false, 2, 43200);
    // A device's events hide the channel options; their values still go back into the record.
    QTest::newRow("device event keeps hidden values")
        << Notify(true, false, true, true, true, 1, 900) << false << Notify(true, false, true, true, true, 1, 900);
}

void tst_AlarmNotifyEditor::loadSave()
{
    QFETCH(AlarmNotifyInfo, loaded);
    QFETCH(bool, channelEvent);
    QFETCH(AlarmNotifyInfo, saved);

    Tab tab;
    // Something else first, so that a field the load leaves alone shows.
    const AlarmNotifyInfo other = Notify(!loaded.bAlarmSound, !loaded.bEmapTwinkle, !loaded.bSendMail,
                                         !loaded.bDetailsPopup, !loaded.bSaveRecord, 1, 777);
    // This first load also uses the opposite kind of event, so the channel options have to change
    // visibility in the second load and cannot be right just by staying as they were.
    tab.page->LoadNotify(&other, !channelEvent);
    tab.page->LoadNotify(&loaded, channelEvent);

    QCOMPARE(tab.Saved(), saved);
    // The hidden options are still part of the record: the save above compares all fields for both
    // kinds of events.
    for (const QString& name : ChannelOnly)
        QVERIFY2(tab.Shown(name) == channelEvent, qPrintable(name));
    QVERIFY(!tab.Shown(QStringLiteral("cmbStreamType")));
    // The stream list follows the popup switch even though it is hidden, so its enabled state can
    // be checked without showing it.
    QCOMPARE(tab.Streams()->isEnabled(), loaded.bDetailsPopup);
    // A recording that is off still shows its length, greyed.
    QCOMPARE(tab.LastTime()->isEnabled(), loaded.bSaveRecord);
    // The spin box already holds the corrected length after the load, so for a loaded 0 both the
    // box and the saved record say 5.
    QCOMPARE(tab.LastTime()->value(), saved.iLastTime);
    QCOMPARE(tab.LastTime()->text(), QString::number(saved.iLastTime));
}

void tst_AlarmNotifyEditor::loadEmitsNothing()
{
    // Mail is not configured: a load that ran the mail check would ask, and the answer would
    // see the box.
    InstallSite(false, {}, true);
    Tab tab;
    QSignalSpy changes(tab.page.get(), &QAlarmNotifyEditor::SgnEditorChange);
    QSignalSpy saveRecord(tab.page.get(), &QAlarmNotifyEditor::SignalSaveRecord);
    // Armed before the load, because a modal box would otherwise block LoadNotify and the test
    // would hang. "Cancel" would also switch mail off again, which the last comparison would
    // notice.
    const auto answer = TestSupport::AnswerNextModal("btnCancel");

    const AlarmNotifyInfo on = Notify(true, true, true, true, true, 3, 120);
    const AlarmNotifyInfo off = Notify(false, false, false, false, false, 1, 30);
    tab.page->LoadNotify(&on, true);
    // The box, had there been one, was answered before LoadNotify returned.
    QVERIFY(!answer->Seen());
    // Together with the loads before and after, the switches go on, off, on, off, on. Each switch
    // thus changes in both directions, and none of the changes may be announced.
    for (const AlarmNotifyInfo* notify : {&off, &on, &off})
        tab.page->LoadNotify(notify, true);
    tab.page->LoadNotify(&on, false);

    QCOMPARE(changes.count(), 0);
    QCOMPARE(saveRecord.count(), 0);
    // The last load was for a device's event, so this also shows that values of hidden options
    // survive.
    QCOMPARE(tab.Saved(), on);
}

void tst_AlarmNotifyEditor::nullRecords()
{
    Tab tab;
    const AlarmNotifyInfo loaded = Notify(true, false, false, true, false, 3, 99);
    tab.page->LoadNotify(&loaded, true);
    // A null record has to leave everything alone, including the visibility that the second
    // argument would change: false would hide the recording switch, and the last check expects it
    // shown.
    tab.page->LoadNotify(nullptr, false);
    // A null target is reported with -1, where a successful save returns 0.
    QCOMPARE(tab.page->SaveNotify(nullptr), -1);
    QCOMPARE(tab.Saved(), loaded);
    QVERIFY(tab.Shown(QStringLiteral("btnSaveRecord")));
}

void tst_AlarmNotifyEditor::typedLastTimeIsLimited()
{
    Tab tab;
    // The spin box needs the keyboard focus for typing, and focus can only be relied on once the
    // window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(tab.page.get()));
    const AlarmNotifyInfo loaded = Notify(false, false, false, false, true, 2, 20);
    tab.page->LoadNotify(&loaded, true);

    // Saved while the operator is still typing a number below the range: the record gets the
    // limit, not the length shown before the typing began.
    QLineEdit* edit = tab.LastTime()->findChild<QLineEdit*>();
    tab.LastTime()->setFocus();
    // Selecting the old text makes the typed digits replace the 20. Otherwise they would be added
    // to it.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("4"));
    // No Enter and no loss of focus has happened, so the save itself has to take in the typed
    // text. 4 is below the range and becomes 5; the 20 from the load would mean the typing was
    // ignored.
    QCOMPARE(tab.Saved().iLastTime, 5);

    edit->selectAll();
    // On the way to 3600 the text is first "3", which is below the range. It must not be corrected
    // while typing, or the remaining digits would give another number.
    QTest::keyClicks(edit, QStringLiteral("3600"));
    QCOMPARE(tab.Saved().iLastTime, 3600);
}

// The option is the number the change signal carries, and the last column names the control that
// the switch enables, if there is one. Send mail is not listed because turning it on can ask a
// question; mailCheck covers it.
void tst_AlarmNotifyEditor::operatorClicks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("enables");

    QTest::newRow("alarm sound") << QStringLiteral("btnAlarmSound") << 0 << QString();
    QTest::newRow("e-map twinkle") << QStringLiteral("btnEmapTinkle") << 1 << QString();
    QTest::newRow("details popup") << QStringLiteral("btnDetailsPopup") << 3 << QStringLiteral("cmbStreamType");
    QTest::newRow("save record") << QStringLiteral("btnSaveRecord") << 4 << QStringLiteral("spinBoxWitTip");
}

void tst_AlarmNotifyEditor::operatorClicks()
{
    QFETCH(QString, button);
    QFETCH(int, option);
    QFETCH(QString, enables);

    Tab tab;
    const AlarmNotifyInfo defaults;
    tab.page->LoadNotify(&defaults, true);
    QSignalSpy changes(tab.page.get(), &QAlarmNotifyEditor::SgnEditorChange);
    QSignalSpy saveRecord(tab.page.get(), &QAlarmNotifyEditor::SignalSaveRecord);
    KvGUI::KvSwitchButton* control = tab.Switch(button);

    // Starts from the default record, in which these switches are off, so the clicks give on, off,
    // on. Each click has to send exactly one change signal with the new state.
    for (bool on : {true, false, true}) {
        QTest::mouseClick(control, Qt::LeftButton);
        QCOMPARE(control->isToggled(), on);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(int(changes.at(0).at(0).value<QAlarmNotifyEditor::AlarmNotify_e>()), option);
        QCOMPARE(changes.at(0).at(1).toBool(), on);
        changes.clear();
        if (!enables.isEmpty())
            QCOMPARE(tab.Child(enables)->isEnabled(), on);
    }
    // Only turning the recording on asks for the check of a channel recorded twice.
    QCOMPARE(saveRecord.count(), option == 4 ? 2 : 0);
}

void tst_AlarmNotifyEditor::changeSignalUnderBothTypeNames()
{
    Tab tab;
    // Asks for the type's id first, then checks that the full and the short name both lead to it.
    const int id = qMetaTypeId<QAlarmNotifyEditor::AlarmNotify_e>();
    QCOMPARE(QMetaType::type("AlarmConfigUI::QAlarmNotifyEditor::AlarmNotify_e"), id);
    QCOMPARE(QMetaType::type("AlarmNotify_e"), id);

    // By signature strings and queued, as the scheme editor connects.
    ChangeReceiver receiver;
    // The signal and the slot spell the type differently, so a string-based connect matches them
    // only if both names have the same type id. A queued connection also needs the type registered
    // in order to copy the argument into the event.
    QVERIFY(connect(tab.page.get(), SIGNAL(SgnEditorChange(AlarmConfigUI::QAlarmNotifyEditor::AlarmNotify_e, bool)),
                    &receiver, SLOT(Take(AlarmNotify_e, bool)), Qt::QueuedConnection));
    QTest::mouseClick(tab.Switch(QStringLiteral("btnEmapTinkle")), Qt::LeftButton);
    // The call is queued, so it arrives only when the event loop runs.
    QTRY_COMPARE(receiver.received.size(), 1);
    QCOMPARE(receiver.received.first(), qMakePair(1, true));
}

// The first three columns set the host's mail settings and rights, the next three say how the
// question is answered and what the host does then. The rest are the results: whether the switch
// stays on, which messages the host got and whether a notice appeared.
void tst_AlarmNotifyEditor::mailCheck_data()
{
    QTest::addColumn<bool>("smtpEnabled");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("answer");  // the button that answers the question; empty: no question
    QTest::addColumn<bool>("target");
    QTest::addColumn<bool>("operatorEnablesMail");
    QTest::addColumn<bool>("staysOn");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("notice");

    const QStringList entry = {QStringLiteral("security@site.example")};
    const QStringList none;
    const QStringList opened = {QStringLiteral("22 120 0 0")};

    QTest::newRow("configured: no question") << true << entry << true << QString() << true << false << true << none
                                             << false;
    QTest::newRow("sending disabled, cancel") << false << entry << true << "btnCancel" << true << false << false
                                              << none << false;
    QTest::newRow("no entries, cancel") << true << none << true << "btnCancel" << true << false << false << none
                                        << false;
    // The first entry decides: an empty one counts as no mail setting, although the second entry
    // holds an address. Closing the box has the same effect as Cancel.
    QTest::newRow("first entry empty, box closed") << true << QStringList{QString(), QStringLiteral("a@b.example")}
                                                   << true << "btnClose" << true << false << false << none << false;
    // Without the right the settings cannot be opened, so no message goes to the host and a notice
    // appears. The switch stays on all the same.
    QTest::newRow("ok without the right") << false << none << false << "btnOk" << true << false << true << none
                                          << true;
    // This row and the next differ only in what the operator does in the host's dialog. The switch
    // stays on if mail is configured afterwards and goes back to off if it is not.
    QTest::newRow("ok, operator enables mail") << false << none << true << "btnOk" << true << true << true << opened
                                               << false;
    QTest::newRow("ok, operator leaves mail off") << false << none << true << "btnOk" << true << false << false
                                                  << opened << false;
    // Before the host has handed over its message target nothing can open the settings.
    QTest::newRow("ok, no message target") << false << none << true << "btnOk" << false << false << false << none
                                           << false;
}

void tst_AlarmNotifyEditor::mailCheck()
{
    QFETCH(bool, smtpEnabled);
    QFETCH(QStringList, entries);
    QFETCH(bool, right);
    QFETCH(QString, answer);
    QFETCH(bool, target);
    QFETCH(bool, operatorEnablesMail);
    QFETCH(bool, staysOn);
    QFETCH(QStringList, messages);
    QFETCH(bool, notice);

    // Replaces the site from init() before the tab exists, so the row's settings are in force for
    // the whole test.
    InstallSite(smtpEnabled, entries, right);
    // Declared before the tab, so it is destroyed after it and the pointer in the registry stays
    // valid for as long as the tab can use it.
    HostTarget host;
    host.enableMailInDialog = operatorEnablesMail;
    AlarmConfigUI::HostServiceRegistry services;
    if (target)
        services.messageTarget = &host;

    Tab tab(services);
    const AlarmNotifyInfo defaults;
    tab.page->LoadNotify(&defaults, true);
    QSignalSpy changes(tab.page.get(), &QAlarmNotifyEditor::SgnEditorChange);
    KvGUI::KvSwitchButton* mail = tab.Switch(QStringLiteral("btnSendEmail"));

    // Has to be armed before the click, since the question is modal and the click does not return
    // until it is answered. Rows that expect no question are armed as well: an unexpected box is
    // then closed and reported by Seen() and does not hang the test.
    const auto modal = TestSupport::AnswerNextModal(answer.isEmpty() ? "btnOk" : qPrintable(answer));
    QTest::mouseClick(mail, Qt::LeftButton);
    if (answer.isEmpty()) {
        QVERIFY(!modal->Seen());
    } else {
        // Covers more than the box having appeared: the wanted button was found and pressed. If
        // not, the helper's error text is printed.
        QVERIFY2(modal->Answered(), qPrintable(modal->Error()));
        QCOMPARE(modal->ModalTitle(), QStringLiteral("Prompt"));
        QCOMPARE(modal->ModalText(),
                 QStringLiteral("The SMTP setting is not enabled. Do you want to edit it right now?"));
        QCOMPARE(modal->ModalButtons(), (QStringList{QStringLiteral("btnCancel"), QStringLiteral("btnClose"),
                                                     QStringLiteral("btnOk")}));
    }

    QCOMPARE(mail->isToggled(), staysOn);
    // The record has to agree with the switch, also after the switch was turned back by a refused
    // question.
    QCOMPARE(tab.Saved().bSendMail, staysOn);
    QCOMPARE(host.messages, messages);
    // The scheme editor hears of mail only when it stays on, and then once.
    QCOMPARE(changes.count(), staysOn ? 1 : 0);
    if (staysOn) {
        QCOMPARE(changes.at(0).at(0).value<QAlarmNotifyEditor::AlarmNotify_e>(), QAlarmNotifyEditor::NotifySendMail);
        QCOMPARE(changes.at(0).at(1).toBool(), true);
    }
    const auto history = KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance().History();
    QCOMPARE(history.size(), notice ? 1 : 0);
    if (notice)
        QCOMPARE(history.first().text, QStringLiteral("You do not have system config right."));

    // Switching mail off asks nothing and tells nothing.
    if (staysOn) {
        changes.clear();
        const auto again = TestSupport::AnswerNextModal("btnCancel");
        QTest::mouseClick(mail, Qt::LeftButton);
        QVERIFY(!again->Seen());
        QVERIFY(!mail->isToggled());
        // Unlike the other switches, send mail is silent when it is turned off: the scheme editor
        // gets no change signal for it.
        QCOMPARE(changes.count(), 0);
    }
}

// Each row names a device type and the kind of source, and says whether the twinkle and mail
// options are offered. For the recorder types the kind matters: the whole device has no twinkle
// option, while its channels have one.
void tst_AlarmNotifyEditor::optionsForDevice_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("sourceKind");
    QTest::addColumn<bool>("twinkle");
    QTest::addColumn<bool>("mail");

    QTest::newRow("alarm host") << 16 << 3 << false << false;
    QTest::newRow("alarm host channel") << 16 << 0 << false << false;
    // For these types a whole device offers mail but no twinkle. Each type gets its own row, so a
    // failure names the type.
    for (int type : {10, 12, 13, 17, 21, 22, 29})
        QTest::addRow("type %d", type) << type << 2 << false << true;
    for (int type : {2, 3, 18}) {
        QTest::addRow("recorder type %d as a whole", type) << type << 2 << false << true;
        QTest::addRow("recorder type %d channel", type) << type << 0 << true << true;
    }
    // For camera type 1 the kind makes no difference: all three rows offer both options.
    QTest::newRow("camera of one channel") << 1 << 1 << true << true;
    QTest::newRow("camera of several channels") << 1 << 2 << true << true;
    QTest::newRow("channel of a camera") << 1 << 0 << true << true;
}

void tst_AlarmNotifyEditor::optionsForDevice()
{
    QFETCH(int, deviceType);
    QFETCH(int, sourceKind);
    QFETCH(bool, twinkle);
    QFETCH(bool, mail);

    Tab tab;
    // From each of the two extremes, so that both hiding and showing again are seen.
    for (int previous : {16, 1}) {
        // Type 16 hides both options and type 1 shows both. Starting from each in turn means every
        // row has to set the visibility itself and cannot inherit the right state.
        tab.page->ShowOptionsForDevice(previous, previous == 16 ? 3 : 0);
        tab.page->ShowOptionsForDevice(deviceType, sourceKind);
        // Label and switch are checked separately, since one left behind without the other would
        // still take up its row.
        QCOMPARE(tab.Shown(QStringLiteral("label_2")), twinkle);
        QCOMPARE(tab.Shown(QStringLiteral("btnEmapTinkle")), twinkle);
        QCOMPARE(tab.Shown(QStringLiteral("label_3")), mail);
        QCOMPARE(tab.Shown(QStringLiteral("btnSendEmail")), mail);
        QVERIFY(tab.Shown(QStringLiteral("btnAlarmSound")));
        // Hidden rows leave no gap: the shown switches down to the details pop-up's follow each
        // other a row apart.
        tab.page->layout()->activate();
        QList<int> tops;
        for (const char* name : {"btnAlarmSound", "btnEmapTinkle", "btnSendEmail", "btnDetailsPopup"}) {
            const QWidget* button = tab.Child(QLatin1String(name));
            // The position is mapped to the page, because the mail switch sits in a container of
            // its own and its plain y() would be relative to that. Hidden switches are left out of
            // the list.
            if (button->isVisibleTo(tab.page.get()))
                tops << button->mapTo(tab.page.get(), QPoint(0, 0)).y();
        }
        // The row pitch is 46 pixels: 36 for a row and 10 for the spacing. With the twinkle option
        // hidden, the mail switch has to be 46 below the sound switch; a gap left by the hidden
        // row would make the distance larger.
        for (int i = 1; i < tops.size(); ++i)
            QCOMPARE(tops.at(i) - tops.at(i - 1), kRowPitch);
    }
}

QTEST_MAIN(tst_AlarmNotifyEditor)
#include "tst_AlarmNotifyEditor.moc"

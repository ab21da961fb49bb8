// Two pages on one store file, each through a store client of its own, as two workstations
// are: a Save refused over the other's changes brings them in with the operator's edits, asks
// about the schemes changed on both sides, and writes nothing until the operator has chosen.

#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeEditor.h"
#include "AlarmConfigUI/FillHostServices.h"
#include "KvGUI/KvMessageNotify.h"
#include "KvGUI/KvSwitchButton.h"
#include "simhost/AlarmScheme/EventType.h"
#include "simhost/AlarmScheme/SchemeDatabase.h"
#include "simhost/AlarmScheme/SchemeStoreInstance.h"
#include "simhost/Common/HostLogSettings.h"
#include "simhost/PluginAPI/ManagerHub.h"
#include "simhost/Runtime/HostRuntime.h"
#include "ModalAnswer.h"
#include "OffscreenNotices.h"
#include "SchemeEditorFixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace AlarmConfigUI;
using namespace SchemeEditorFixture;
namespace EventType = SimHost::EventType;

namespace {

// The first field is the device and the last the channel: both constants name device 1, with
// channel 101 (the gate) and channel 102 (the yard).
const QString kGate = QStringLiteral("1$1$0$101");
const QString kYard = QStringLiteral("1$1$0$102");

// Arms the channel's motion scheme; with `sound`, with the alarm sound on.
void ArmMotion(QWidget* page, qint64 channel, bool sound)
{
    // A failed check here returns from this helper only; the calling test records the failure and
    // runs on.
    QVERIFY(ClickChannel(page, channel));
    // The click toggles the switch, so this arms a scheme that is still off. Calling it twice for
    // one channel on one page would disarm it again.
    QTest::mouseClick(Child(page, "btnOpenStatus"), Qt::LeftButton);
    if (sound)
        QTest::mouseClick(Child(page, "btnAlarmSound"), Qt::LeftButton);
}

// Looks a scheme up by identifier and event type alone. The key's iChannel stays at its default,
// yet both channels are found although they are stored with 0 and 1. A missing scheme comes back
// as a default AlarmInfo, so bEnable is false both for "not stored" and for "not armed".
AlarmInfo Motion(const AlarmSchemeTable& table, const QString& id)
{
    AlarmSchemeKey key;
    key.strId = id;
    key.iAlarmType = EventType::MotionDetection;
    return table.value(key);
}

} // namespace

// Both pages load the same empty store in init(). The tests then let workstation 0 save first,
// which leaves page 1 holding an outdated table, and look at what page 1 does about it. Results
// are read from the file through ReadStore() rather than from either page.
class tst_AlarmSchemeMerge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void disjointChangesBothLand();
    void sameSchemeStoredAsChosen_data();
    void sameSchemeStoredAsChosen();
    void declinedWritesNothingAndKeepsEdits();
    void refusedCopyBringsInAndStores();
    void loadAgainMergesWithoutARefusal();

private:
    // The page of a workstation: its own store client on the shared file, used while it acts.
    QWidget* Use(int workstation);

    // Declared first and so destroyed last: the folder with the store files and the log outlasts
    // the stores and pages that use it.
    QTemporaryDir m_dir;
    QString m_storePath;
    std::unique_ptr<SimHost::ManagerHub> m_hub;
    KvPluginAPI::ResourceList m_resources;
    HostServiceRegistry m_services;
    // Two clients on one path. At most one is the installed store at a time, and Use() switches
    // between them.
    QSharedPointer<SimHost::SchemeDatabase> m_stores[2];
    std::unique_ptr<QAlarmSchemeEditor> m_pages[2];
};

void tst_AlarmSchemeMerge::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    OffscreenNotices::Install();
    QVERIFY(m_dir.isValid());
    SimHost::HostLogSettings::SetFilePath(m_dir.filePath(QStringLiteral("host.log")));
    m_hub = std::make_unique<SimHost::ManagerHub>();
    // The list holds a plain pointer; m_hub keeps the ownership and has to stay alive as long as
    // the services are used.
    m_resources = {m_hub.get()};
}

void tst_AlarmSchemeMerge::init()
{
    // init() runs before each test and each data row, so the counter gives them all a file of
    // their own (schemes-1.sqlite, schemes-2.sqlite and so on) and no scheme leaks from one to the
    // next.
    static int store = 0;
    m_storePath = m_dir.filePath(QStringLiteral("schemes-%1.sqlite").arg(++store));
    SimHost::HostRuntime::Instance().InstallSite(Site());
    FillHostServices(m_services, &m_resources);
    KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance().ClearHistory();
    // Both pages are built before a test edits anything. If page 1 were created after workstation
    // 0's Save, it would load the saved scheme and there would be nothing to merge.
    for (int i = 0; i < 2; ++i) {
        m_stores[i] = QSharedPointer<SimHost::SchemeDatabase>::create(m_storePath);
        // The page loads its schemes through the installed store while it is constructed, so its
        // own client has to be in place first. After the loop, client 1 is the one installed.
        SimHost::InstallSchemeStore(m_stores[i]);
        m_pages[i] = std::make_unique<QAlarmSchemeEditor>(m_services);
        m_pages[i]->resize(1100, 820);
        m_pages[i]->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pages[i].get()));
    }
}

void tst_AlarmSchemeMerge::cleanup()
{
    // The pages go first, while a store is still installed; then the installed reference is
    // dropped, and last the test's own.
    for (auto& page : m_pages)
        page.reset();
    SimHost::InstallSchemeStore({});
    for (auto& store : m_stores)
        store.reset();
    KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance().DismissAll();
    // Dismissed notices are deleted through deleteLater. No event loop runs after the last test,
    // so the deletions are carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The installed store is shared by the whole process, so this has to be called before a page acts,
// and its choice holds until the next call. The tests call Use(1) once and then work on the
// returned page, which stays owned by m_pages.
QWidget* tst_AlarmSchemeMerge::Use(int workstation)
{
    SimHost::InstallSchemeStore(m_stores[workstation]);
    return m_pages[workstation].get();
}

void tst_AlarmSchemeMerge::disjointChangesBothLand()
{
    ArmMotion(Use(0), 101, false);
    QTest::mouseClick(Child(Use(0), "btnSave"), Qt::LeftButton);

    QWidget* second = Use(1);
    ArmMotion(second, 102, false);
    // Set up before the click, because the dialog opens inside it: the click does not return until
    // the dialog has been answered.
    const auto offer = TestSupport::AnswerNextModal("btnOk");
    QTest::mouseClick(Child(second, "btnSave"), Qt::LeftButton);
    QVERIFY2(offer->Answered(), qPrintable(offer->Error()));
    QCOMPARE(offer->ModalName(), QStringLiteral("QAlarmSchemeMergeDialog"));
    QVERIFY(offer->ModalText().startsWith(QStringLiteral("Another client saved alarm schemes")));
    // Entries read identifier/event type/channel index: the gate is index 0 on its recorder, the
    // yard index 1.
    QCOMPARE(Armed(ReadStore(m_storePath)),
             (QStringList{QStringLiteral("%1/%2/0").arg(kGate).arg(EventType::MotionDetection),
                          QStringLiteral("%1/%2/1").arg(kYard).arg(EventType::MotionDetection)}));
    // Save is disabled again, so OK in the dialog both merged and stored; no second press is
    // needed.
    QVERIFY(!Child(second, "btnSave")->isEnabled());
    // The other workstation's scheme is in the page now, shown as stored.
    QVERIFY(ClickChannel(second, 101));
    QVERIFY(Child<KvGUI::KvSwitchButton>(second, "btnOpenStatus")->isToggled());
    QVERIFY(!Child(second, "btnSave")->isEnabled());
}

void tst_AlarmSchemeMerge::sameSchemeStoredAsChosen_data()
{
    QTest::addColumn<int>("choice");  // the row of "cmbKeep": 0 mine, 1 theirs
    QTest::addColumn<bool>("sound");  // the stored scheme's alarm sound: only theirs has it
    QTest::addColumn<bool>("unsaved");
    // Page 1 arms the gate without sound, workstation 0 with it, so the stored sound tells whose
    // scheme won. Neither choice leaves anything unsaved, since the page ends up equal to the
    // store.
    QTest::newRow("mine") << 0 << false << false;
    QTest::newRow("theirs") << 1 << true << false;
}

void tst_AlarmSchemeMerge::sameSchemeStoredAsChosen()
{
    QFETCH(int, choice);
    QFETCH(bool, sound);
    QFETCH(bool, unsaved);

    ArmMotion(Use(0), 101, true);
    QTest::mouseClick(Child(Use(0), "btnSave"), Qt::LeftButton);

    QWidget* second = Use(1);
    // The gate is now changed on both sides and the yard on this one only, so the dialog should
    // ask about the gate alone.
    ArmMotion(second, 101, false);
    ArmMotion(second, 102, false);
    QStringList listed;
    QString choices;
    // The lambda runs during the Save click below, while the locals it captures by reference are
    // still alive.
    const auto answer = TestSupport::DoOnNextModal([&](QWidget* modal) {
        const auto* tree = modal->findChild<QTreeWidget*>(QStringLiteral("treeMergeConflicts"));
        const auto combos = modal->findChildren<QComboBox*>(QStringLiteral("cmbKeep"));
        for (int i = 0; tree && i < tree->topLevelItemCount(); ++i)
            listed << tree->topLevelItem(i)->text(0);
        for (QComboBox* combo : combos) {
            // Appended rather than assigned: a second combo box would give
            // "Mine|TheirsMine|Theirs" and fail the comparison below, which thereby also checks
            // that there is just one.
            choices += combo->itemText(0) + QLatin1Char('|') + combo->itemText(1);
            combo->setCurrentIndex(choice);
        }
        // Nothing is written while the operator chooses.
        QVERIFY(!Motion(ReadStore(m_storePath), kYard).bEnable);
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
    QTest::mouseClick(Child(second, "btnSave"), Qt::LeftButton);
    QVERIFY2(answer->Answered(), qPrintable(answer->Error()));
    // Checked before first() is called, which needs a list that is not empty.
    QCOMPARE(listed.size(), 1);
    QVERIFY2(listed.first().startsWith(QStringLiteral("Recorder/Gate - ")), qPrintable(listed.first()));
    QCOMPARE(choices, QStringLiteral("Mine|Theirs"));

    const AlarmSchemeTable stored = ReadStore(m_storePath);
    QVERIFY(Motion(stored, kGate).bEnable);
    QCOMPARE(Motion(stored, kGate).notify.bAlarmSound, sound);
    // The yard was not in conflict, so it is stored whichever side is chosen for the gate.
    QVERIFY(Motion(stored, kYard).bEnable);
    QCOMPARE(Child(second, "btnSave")->isEnabled(), unsaved);
    // The page shows the scheme as it was stored.
    QVERIFY(ClickChannel(second, 101));
    QCOMPARE(Child<KvGUI::KvSwitchButton>(second, "btnAlarmSound")->isToggled(), sound);
}

// Declining keeps every edit and writes nothing; the next Save does not write over the other
// workstation's changes either, but offers them again.
void tst_AlarmSchemeMerge::declinedWritesNothingAndKeepsEdits()
{
    ArmMotion(Use(0), 101, true);
    QTest::mouseClick(Child(Use(0), "btnSave"), Qt::LeftButton);
    const AlarmSchemeTable before = ReadStore(m_storePath);
    // Drops the notice of workstation 0's own Save, so that the empty list checked below speaks
    // for page 1 alone.
    KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance().ClearHistory();

    QWidget* second = Use(1);
    ArmMotion(second, 102, true);
    const auto declined = TestSupport::AnswerNextModal("btnCancel");
    QTest::mouseClick(Child(second, "btnSave"), Qt::LeftButton);
    QVERIFY2(declined->Answered(), qPrintable(declined->Error()));
    // Comparing keys is enough to catch a write of the yard, whose key was not in the store
    // before.
    QCOMPARE(ReadStore(m_storePath).keys(), before.keys());
    QVERIFY(Child(second, "btnSave")->isEnabled());
    // The yard is still the selected channel, so the switch shows the edit that was kept.
    QVERIFY(Child<KvGUI::KvSwitchButton>(second, "btnAlarmSound")->isToggled());
    QVERIFY(Notices().isEmpty());

    // The same press must bring up the dialog again: declining did not make the page treat the
    // other side's changes as seen.
    const auto again = TestSupport::AnswerNextModal("btnOk");
    QTest::mouseClick(Child(second, "btnSave"), Qt::LeftButton);
    QVERIFY2(again->Answered(), qPrintable(again->Error()));
    QCOMPARE(again->ModalName(), QStringLiteral("QAlarmSchemeMergeDialog"));
    const AlarmSchemeTable stored = ReadStore(m_storePath);
    QVERIFY(Motion(stored, kGate).notify.bAlarmSound);
    QVERIFY(Motion(stored, kYard).notify.bAlarmSound);
}

// A copy is stored at once: refused, it goes the same way as a Save.
void tst_AlarmSchemeMerge::refusedCopyBringsInAndStores()
{
    ArmMotion(Use(0), 101, true);
    QTest::mouseClick(Child(Use(0), "btnSave"), Qt::LeftButton);

    QWidget* second = Use(1);
    ArmMotion(second, 102, false);
    const auto offer = TestSupport::AnswerNextModal("btnOk");
    // Called directly, without the copy-to dialog. The source is the yard's scheme, which is armed
    // in the page but not yet saved, so the store should receive the source and its copy along
    // with the gate.
    m_pages[1]->CopyToData(kYard, {QStringLiteral("4$1$0$401")}, {EventType::MotionDetection});
    QVERIFY2(offer->Answered(), qPrintable(offer->Error()));
    QCOMPARE(offer->ModalName(), QStringLiteral("QAlarmSchemeMergeDialog"));
    const AlarmSchemeTable stored = ReadStore(m_storePath);
    QVERIFY(Motion(stored, kGate).notify.bAlarmSound);
    QVERIFY(Motion(stored, kYard).bEnable);
    QVERIFY(Motion(stored, QStringLiteral("4$1$0$401")).bEnable);
    QVERIFY(!Child(second, "btnSave")->isEnabled());
}

// "Load Again" without a refused Save: another workstation's schemes come in, the page's own
// edits stay unsaved, and the next Save asks nothing.
void tst_AlarmSchemeMerge::loadAgainMergesWithoutARefusal()
{
    ArmMotion(Use(0), 101, true);
    QTest::mouseClick(Child(Use(0), "btnSave"), Qt::LeftButton);

    QWidget* second = Use(1);
    ArmMotion(second, 102, false);
    QTest::mouseClick(Child(second, "btnReloadSchemes"), Qt::LeftButton);
    QVERIFY(Child(second, "btnSave")->isEnabled());
    // One, not two: the yard is the page's own edit, while the gate came in as already stored and
    // does not count as a change.
    QCOMPARE(Child(second, "btnSave")->toolTip(), QStringLiteral("1 scheme(s) changed since the last save."));
    QVERIFY(Child<KvGUI::KvSwitchButton>(second, "btnOpenStatus")->isToggled());
    QVERIFY(ClickChannel(second, 101));
    QVERIFY(Child<KvGUI::KvSwitchButton>(second, "btnAlarmSound")->isToggled());

    // No answer is prepared for a dialog here, because after the reload the page is up to date and
    // its Save should go straight through.
    QTest::mouseClick(Child(second, "btnSave"), Qt::LeftButton);
    QCOMPARE(Notices().last(), QStringLiteral("The alarm schemes are saved."));
    // One scheme from each workstation.
    QCOMPARE(Armed(ReadStore(m_storePath)).size(), 2);

    // With nothing saved elsewhere, the operator is told so.
    QTest::mouseClick(Child(second, "btnReloadSchemes"), Qt::LeftButton);
    QCOMPARE(Notices().last(), QStringLiteral("No other client saved alarm schemes since this page loaded them."));
}

QTEST_MAIN(tst_AlarmSchemeMerge)
#include "tst_AlarmSchemeMerge.moc"

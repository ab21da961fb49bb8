// The scheme editor's checks around Save and Copy to, through its widgets over a small site:
// Save's mark for unsaved edits after an edit, a Save, a failed Save and a copy; the question
// when the host hides the page with unsaved edits (and none when the window is minimised);
// the summary of a copy; and the list of conflicting schemes after Save with its jump to one.

#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeConflictDialog.h"
#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeEditor.h"
#include "AlarmConfigUI/FillHostServices.h"
#include "KvGUI/KvSwitchButton.h"
#include "VeskComponent/GroupTreeCtrl.h"
#include "simhost/AlarmScheme/EventType.h"
#include "simhost/AlarmScheme/SchemeDatabase.h"
#include "simhost/AlarmScheme/SchemeStoreInstance.h"
#include "simhost/Common/HostLogSettings.h"
#include "simhost/PluginAPI/ManagerHub.h"
#include "simhost/Runtime/HostRuntime.h"
#include "ModalAnswer.h"
#include "OffscreenNotices.h"
#include "SchemeEditorFixture.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace AlarmConfigUI;
using namespace SchemeEditorFixture;
namespace EventType = SimHost::EventType;

namespace {

AlarmSchemeKey Key(const QString& id, int type, int device, int channel)
{
    AlarmSchemeKey key;
    key.strId = id;
    key.iAlarmType = type;
    key.iDevId = device;
    key.iChannel = channel;
    return key;
}

const AlarmSchemeKey kGateMotion = Key(QStringLiteral("1$1$0$101"), EventType::MotionDetection, 1, 0);
const AlarmSchemeKey kYardLoss = Key(QStringLiteral("1$1$0$102"), EventType::VideoLoss, 1, 1);

bool Marked(QWidget* editor)
{
    return Child(editor, "btnSave")->property("unsaved").toBool();
}

} // namespace

Q_DECLARE_METATYPE(AlarmInfo)

class tst_AlarmSchemeEditorChecks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void markFollowsTheEdits();
    void markIsWhatSaveStores_data();
    void markIsWhatSaveStores();
    void lookingAtStoredSchemesChangesNothing_data();
    void lookingAtStoredSchemesChangesNothing();
    void settingsOnlyWithASchemeBehindThem();
    void tabEditMarksAtOnce();
    void markAfterStoring_data();
    void markAfterStoring();
    void actionsOutliveADisabledPane_data();
    void actionsOutliveADisabledPane();
    void questionOnLeaving_data();
    void questionOnLeaving();
    void noQuestionWhenMinimised();
    void askedAgainAfterLaterEditsOrAFailedSave();
    void hostTearsDownItsWindowWhileAsking();
    void copySummary();
    void conflictsListedAfterSave();
    void searchKeepsTheOperatorsPlace();
    void storedCopyRecordingItsChannelTwice();

private:
    void NewEditor();
    void UseStore(const QString& path);
    // Saves as the operator's Save would, whether or not the button takes a click now, and
    // checks that the store changed exactly when the mark said so.
    void CheckMarkIsWhatSaveStores();

    QTemporaryDir m_dir;
    QString m_storePath;
    QSharedPointer<SimHost::SchemeDatabase> m_store;
    std::unique_ptr<SimHost::ManagerHub> m_hub;
    KvPluginAPI::ResourceList m_resources;
    HostServiceRegistry m_services;
    std::unique_ptr<QWidget> m_window;  // the host's window around the page
    QAlarmSchemeEditor* m_editor = nullptr;
};

void tst_AlarmSchemeEditorChecks::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    OffscreenNotices::Install();
    QVERIFY(m_dir.isValid());
    SimHost::HostLogSettings::SetFilePath(m_dir.filePath(QStringLiteral("host.log")));
    m_hub = std::make_unique<SimHost::ManagerHub>();
    m_resources = {m_hub.get()};
}

void tst_AlarmSchemeEditorChecks::UseStore(const QString& path)
{
    m_store = QSharedPointer<SimHost::SchemeDatabase>::create(path);
    SimHost::InstallSchemeStore(m_store);
}

void tst_AlarmSchemeEditorChecks::CheckMarkIsWhatSaveStores()
{
    const bool marked = Marked(m_editor);
    // Save is usable exactly while the mark shows.
    QCOMPARE(Child(m_editor, "btnSave")->isEnabled(), marked);
    QVERIFY(QMetaObject::invokeMethod(m_editor, "OnSave"));
    QCOMPARE(m_store->LastStoreChanges() > 0, marked);
    QVERIFY(!Marked(m_editor));
}

void tst_AlarmSchemeEditorChecks::init()
{
    static int store = 0;
    m_storePath = m_dir.filePath(QStringLiteral("schemes-%1.sqlite").arg(++store));
    UseStore(m_storePath);
    SimHost::HostRuntime::Instance().InstallSite(Site());
    FillHostServices(m_services, &m_resources);
    KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance().ClearHistory();
}

void tst_AlarmSchemeEditorChecks::NewEditor()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(1100, 820);
    m_editor = new QAlarmSchemeEditor(m_services, m_window.get());
    m_editor->resize(1100, 820);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_AlarmSchemeEditorChecks::cleanup()
{
    m_window.reset();
    m_editor = nullptr;
    // The notices go by deleteLater; without an event loop after the last test they would
    // outlive the application.
    KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance().DismissAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Looking at event types inserts default schemes and is no edit; arming one is, and taking it
// back again is none.
void tst_AlarmSchemeEditorChecks::markFollowsTheEdits()
{
    NewEditor();
    QWidget* editor = m_editor;
    QVERIFY(ClickChannel(editor, 101));
    QTest::mouseClick(Row(editor, "listChannel", EventType::VideoLoss), Qt::LeftButton);
    QVERIFY(ClickChannel(editor, 102));
    QVERIFY(!Marked(editor));
    QVERIFY(Child(editor, "btnSave")->toolTip().isEmpty());
    auto* count = Child<QLabel>(editor, "lblUnsaved");
    QVERIFY(!count->isVisible());

    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    QVERIFY(Marked(editor));
    QCOMPARE(Child(editor, "btnSave")->toolTip(), QStringLiteral("1 scheme(s) changed since the last save."));
    // The count shows beside Save, and Save keeps its text.
    QVERIFY(count->isVisible());
    QCOMPARE(count->text(), QStringLiteral("1 unsaved"));
    QCOMPARE(Child<QPushButton>(editor, "btnSave")->text(), QStringLiteral("Save"));
    // A tab's edit on another event type counts as another scheme.
    QTest::mouseClick(Row(editor, "listChannel", EventType::MotionDetection), Qt::LeftButton);
    // The scheme stays off: the question whether to switch it on is answered no.
    const auto stayOff = TestSupport::AnswerNextModal("btnCancel");
    QTest::mouseClick(Child(editor, "btnAlarmSound"), Qt::LeftButton);
    QVERIFY2(stayOff->Answered(), qPrintable(stayOff->Error()));
    QTest::mouseClick(Row(editor, "listChannel", EventType::VideoLoss), Qt::LeftButton);
    QCOMPARE(Child(editor, "btnSave")->toolTip(), QStringLiteral("2 scheme(s) changed since the last save."));
    QCOMPARE(count->text(), QStringLiteral("2 unsaved"));

    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    QTest::mouseClick(Row(editor, "listChannel", EventType::MotionDetection), Qt::LeftButton);
    QTest::mouseClick(Child(editor, "btnAlarmSound"), Qt::LeftButton);
    QTest::mouseClick(Row(editor, "listChannel", EventType::VideoLoss), Qt::LeftButton);
    QVERIFY(!Marked(editor));
    QVERIFY(!count->isVisible());
}

void tst_AlarmSchemeEditorChecks::markIsWhatSaveStores_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<bool>("hasScheme");
    QTest::newRow("recorder channel") << "c101" << true;
    QTest::newRow("camera") << "d2" << true;
    QTest::newRow("twin camera") << "d3" << true;
    QTest::newRow("channel of a type-19 device") << "c401" << true;
    QTest::newRow("recorder") << "d1" << true;
    QTest::newRow("alarm host") << "d5" << false;
    QTest::newRow("access controller") << "d6" << true;
    QTest::newRow("door") << "c601" << true;
    QTest::newRow("access controller without inputs") << "d7" << true;
    QTest::newRow("smart lock") << "d8" << true;
    QTest::newRow("smart-lock channel") << "c801" << true;
    QTest::newRow("door station") << "d9" << true;
    QTest::newRow("villa station") << "d10" << true;
    QTest::newRow("indoor monitor") << "d11" << true;
}

// Over every kind of source: looking stores nothing, and the mark is on exactly when Save
// changes the store, through an edit, its undoing and an edit of a stored scheme.
void tst_AlarmSchemeEditorChecks::markIsWhatSaveStores()
{
    QFETCH(QString, node);
    QFETCH(bool, hasScheme);
    NewEditor();
    QWidget* editor = m_editor;
    const int nodeType = node.startsWith(QLatin1Char('c')) ? VeskModel::GroupTreeModel::NodeChannel
                                                            : VeskModel::GroupTreeModel::NodeDevice;
    QVERIFY(ClickNode(editor, nodeType, node.mid(1).toLongLong()));
    QVERIFY(!Marked(editor));
    QCOMPARE(Child(editor, "wndSettings")->isEnabled(), hasScheme);
    CheckMarkIsWhatSaveStores();
    if (!hasScheme)
        return;

    auto* armed = Child(editor, "btnOpenStatus");
    QTest::mouseClick(armed, Qt::LeftButton);
    QVERIFY(Marked(editor));
    QTest::mouseClick(armed, Qt::LeftButton);
    QVERIFY(!Marked(editor));
    QTest::mouseClick(armed, Qt::LeftButton);
    CheckMarkIsWhatSaveStores();
    // The stored scheme is the one now compared with: disarming it is an edit again.
    QTest::mouseClick(armed, Qt::LeftButton);
    QVERIFY(Marked(editor));
    CheckMarkIsWhatSaveStores();
    CheckMarkIsWhatSaveStores();
}

void tst_AlarmSchemeEditorChecks::lookingAtStoredSchemesChangesNothing_data()
{
    QTest::addColumn<AlarmInfo>("stored");
    AlarmInfo noLayout;
    noLayout.bEnable = true;
    QTest::newRow("no split layout") << noLayout;
    AlarmInfo tvWallOff = noLayout;
    tvWallOff.videoLink.bLinkTVWall = false;
    tvWallOff.videoLink.iLinkTime = 60;
    QTest::newRow("TV wall off with link time 60") << tvWallOff;
    AlarmInfo noPictures = noLayout;
    noPictures.bAttachPic = false;
    QTest::newRow("attach pictures off") << noPictures;
}

// The tabs write some stored schemes in a form of their own; looking at them is no edit.
void tst_AlarmSchemeEditorChecks::lookingAtStoredSchemesChangesNothing()
{
    QFETCH(AlarmInfo, stored);
    AlarmSchemeTable table;
    table.insert(kGateMotion, stored);
    table.insert(Key(kGateMotion.strId, EventType::VideoLoss, 1, 0), stored);
    m_store->StoreSchemes(table, 0);
    NewEditor();
    QWidget* editor = m_editor;
    QVERIFY(ClickChannel(editor, 101));
    QTest::mouseClick(Row(editor, "listChannel", EventType::VideoLoss), Qt::LeftButton);
    QTest::mouseClick(Row(editor, "listChannel", EventType::MotionDetection), Qt::LeftButton);
    QVERIFY(ClickChannel(editor, 102));
    QVERIFY(ClickChannel(editor, 101));
    QVERIFY(!Marked(editor));
    CheckMarkIsWhatSaveStores();
}

// The settings pane takes edits only with a scheme behind it, whatever brings a source back.
void tst_AlarmSchemeEditorChecks::settingsOnlyWithASchemeBehindThem()
{
    NewEditor();
    QWidget* editor = m_editor;
    QWidget* settings = Child(editor, "wndSettings");
    // The alarm host's own list is empty: clicked again, and searched while selected.
    QVERIFY(ClickDevice(editor, 5));
    QVERIFY(!settings->isEnabled());
    QVERIFY(ClickDevice(editor, 5));
    QVERIFY(!settings->isEnabled());
    auto* search = Child(editor, "wndDevTree")->findChild<QLineEdit*>();
    QVERIFY(search);
    QTest::keyClicks(search, QStringLiteral("a"));
    QVERIFY(!settings->isEnabled());
    search->clear();

    // "External Alarm" with the device's own row, not an input, chosen.
    QVERIFY(ClickDevice(editor, 1));
    QTest::mouseClick(Child(editor, "btnAlarmIn"), Qt::LeftButton);
    auto* inputs = Child<QTreeWidget>(editor, "treeAlarmIn");
    inputs->setCurrentItem(inputs->topLevelItem(0));
    QVERIFY(!settings->isEnabled());
    QVERIFY(ClickDevice(editor, 1));
    QVERIFY(!settings->isEnabled());
    inputs->setCurrentItem(inputs->topLevelItem(0)->child(0));
    QVERIFY(settings->isEnabled());
}

// An edit in a tab is in the table, and under the mark, as soon as it is made: no switch of
// event type or source has to commit it first. Taking it back takes the mark away as soon.
void tst_AlarmSchemeEditorChecks::tabEditMarksAtOnce()
{
    NewEditor();
    QWidget* editor = m_editor;
    QTRY_VERIFY(TreeIndex(editor, VeskModel::GroupTreeModel::NodeChannel, 101).isValid());
    QVERIFY(ClickChannel(editor, 101));
    QVERIFY(!Marked(editor));

    // The scheme stays off: the question whether to switch it on is answered no.
    const auto stayOff = TestSupport::AnswerNextModal("btnCancel");
    QTest::mouseClick(Child(editor, "btnAlarmSound"), Qt::LeftButton);
    QVERIFY2(stayOff->Answered(), qPrintable(stayOff->Error()));
    QVERIFY(Marked(editor));
    QCOMPARE(Child(editor, "btnSave")->toolTip(), QStringLiteral("1 scheme(s) changed since the last save."));

    QTest::mouseClick(Child(editor, "btnAlarmSound"), Qt::LeftButton);
    QVERIFY(!Marked(editor));
}

void tst_AlarmSchemeEditorChecks::markAfterStoring_data()
{
    QTest::addColumn<bool>("copy");
    QTest::addColumn<bool>("storeWorks");
    QTest::newRow("Save") << false << true;
    QTest::newRow("failed Save") << false << false;
    QTest::newRow("copy") << true << true;
    QTest::newRow("failed copy") << true << false;
}

void tst_AlarmSchemeEditorChecks::markAfterStoring()
{
    QFETCH(bool, copy);
    QFETCH(bool, storeWorks);
    NewEditor();
    QWidget* editor = m_editor;
    QVERIFY(ClickChannel(editor, 101));
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    QVERIFY(Marked(editor));

    // A folder where the store file should be: refused also for root.
    const QString blocked = m_dir.filePath(QStringLiteral("blocked-%1.sqlite").arg(QTest::currentDataTag()));
    if (!storeWorks) {
        QVERIFY(QDir().mkpath(blocked));
        UseStore(blocked);
    }
    const auto failure = TestSupport::AnswerNextModal("btnOk");
    if (copy)
        m_editor->CopyToData(kGateMotion.strId, {QStringLiteral("1$1$0$102")},
                             {EventType::MotionDetection, EventType::VideoLoss});
    else
        QTest::mouseClick(Child(editor, "btnSave"), Qt::LeftButton);
    QCOMPARE(failure->Answered(), !storeWorks);
    QCOMPARE(Marked(editor), !storeWorks);
}

void tst_AlarmSchemeEditorChecks::actionsOutliveADisabledPane_data()
{
    QTest::addColumn<bool>("edit");         // the gate's motion detection armed first
    QTest::addColumn<bool>("storeFirst");   // and saved
    QTest::addColumn<QString>("node");      // chosen then: "c<id>" a channel, "d<id>" a device
    QTest::addColumn<bool>("removeRecorder");
    QTest::addColumn<bool>("copyUsable");
    QTest::addColumn<QStringList>("armedAfterSave");

    const QStringList gate{QStringLiteral("1$1$0$101/1/0")};
    QTest::newRow("nothing chosen") << false << false << "" << false << false << QStringList();
    QTest::newRow("an edit, then an off-line channel") << true << false << "c1201" << false << false << gate;
    // The alarm host's own list is empty: its pane has no scheme, its inputs can be copied.
    QTest::newRow("alarm host") << false << false << "d5" << false << true << QStringList();
    QTest::newRow("an edit, then the alarm host") << true << false << "d5" << false << true << gate;
    // The removal of the recorder's stored schemes is an edit of its own.
    QTest::newRow("the source's device removed") << true << true << "" << true << false << QStringList();
}

// Save and Copy to do not sit in the settings pane: the pane disabled for want of a scheme
// leaves Save usable while the mark shows unsaved edits, and Copy to while there is a source.
void tst_AlarmSchemeEditorChecks::actionsOutliveADisabledPane()
{
    QFETCH(bool, edit);
    QFETCH(bool, storeFirst);
    QFETCH(QString, node);
    QFETCH(bool, removeRecorder);
    QFETCH(bool, copyUsable);
    QFETCH(QStringList, armedAfterSave);
    NewEditor();
    QWidget* editor = m_editor;
    QTRY_VERIFY(TreeIndex(editor, VeskModel::GroupTreeModel::NodeChannel, 101).isValid());
    if (edit) {
        QVERIFY(ClickChannel(editor, 101));
        QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
        QVERIFY(Child(editor, "btnSave")->isEnabled());
        QVERIFY(Child(editor, "btnCopyTo")->isEnabled());
    }
    if (storeFirst) {
        QTest::mouseClick(Child(editor, "btnSave"), Qt::LeftButton);
        QVERIFY(!Child(editor, "btnSave")->isEnabled());
    }
    if (!node.isEmpty()) {
        const qint64 id = node.mid(1).toLongLong();
        QVERIFY(node.startsWith(QLatin1Char('d')) ? ClickDevice(editor, id) : ClickChannel(editor, id));
    }
    if (removeRecorder) {
        QVERIFY(SimHost::HostRuntime::Instance().LogicThread().PostDeviceRemoval(1));
        QTRY_VERIFY(!Child(editor, "wndOption")->isEnabled());
    }

    QVERIFY(!Child(editor, "wndSettings")->isEnabled());
    QCOMPARE(Marked(editor), (edit && !storeFirst) || removeRecorder);
    QCOMPARE(Child(editor, "btnSave")->isEnabled(), Marked(editor));
    QCOMPARE(Child(editor, "btnCopyTo")->isEnabled(), copyUsable);
    if (!Marked(editor))
        return;
    QTest::mouseClick(Child(editor, "btnSave"), Qt::LeftButton);
    QCOMPARE(Armed(ReadStore(m_storePath)), armedAfterSave);
    QVERIFY(!Child(editor, "btnSave")->isEnabled());
}

void tst_AlarmSchemeEditorChecks::questionOnLeaving_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("stored");
    QTest::newRow("Save") << QByteArray("btnOk") << true;
    QTest::newRow("Keep for Later") << QByteArray("btnCancel") << false;
}

// The host hides the page when the operator goes to another one: asked once, and only Save
// writes anything.
void tst_AlarmSchemeEditorChecks::questionOnLeaving()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, stored);
    NewEditor();
    QWidget* editor = m_editor;
    QVERIFY(ClickChannel(editor, 101));
    // Edited in the tab only: leaving commits it like a switch of event type would.
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    QTest::mouseClick(Child(editor, "btnAlarmSound"), Qt::LeftButton);

    const auto asked = TestSupport::AnswerNextModal(answer.constData());
    m_editor->hide();
    QTRY_VERIFY2(asked->Answered(), qPrintable(asked->Error()));
    QCOMPARE(asked->ModalText(),
             QStringLiteral("1 alarm scheme(s) changed on \"Event Config\" are not saved yet. Save them now?"));
    QVERIFY(asked->ModalButtons().contains(QStringLiteral("btnOk")));
    QVERIFY(asked->ModalButtons().contains(QStringLiteral("btnCancel")));
    const AlarmSchemeTable table = ReadStore(m_storePath);
    QCOMPARE(table.value(kGateMotion).bEnable, stored);
    QCOMPARE(table.value(kGateMotion).notify.bAlarmSound, stored);
    QCOMPARE(Marked(editor), !stored);

    // Back and away again with the same edits: not asked again.
    m_editor->show();
    const auto again = TestSupport::AnswerNextModal("btnCancel");
    m_editor->hide();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(!again->Answered());
}

void tst_AlarmSchemeEditorChecks::noQuestionWhenMinimised()
{
    NewEditor();
    QWidget* editor = m_editor;
    QVERIFY(ClickChannel(editor, 101));
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);

    // The page does get the window system's hide: the test is of the page's answer to it.
    struct HideCounter : QObject
    {
        int spontaneous = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            spontaneous += event->type() == QEvent::Hide && event->spontaneous();
            return false;
        }
    } hides;
    m_editor->installEventFilter(&hides);
    const auto asked = TestSupport::AnswerNextModal("btnOk");
    m_window->showMinimized();
    QTRY_VERIFY(m_window->isMinimized());
    QTRY_VERIFY(hides.spontaneous > 0);
    m_editor->removeEventFilter(&hides);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(!asked->Answered());
    QVERIFY(ReadStore(m_storePath).isEmpty());
    QVERIFY(Marked(editor));
}

// A later edit of schemes kept for later, and a Save on leaving that the store refused, are
// asked about on the next leave.
void tst_AlarmSchemeEditorChecks::askedAgainAfterLaterEditsOrAFailedSave()
{
    NewEditor();
    QWidget* editor = m_editor;
    QVERIFY(ClickChannel(editor, 101));
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    const auto kept = TestSupport::AnswerNextModal("btnCancel");
    m_editor->hide();
    QTRY_VERIFY2(kept->Answered(), qPrintable(kept->Error()));

    m_editor->show();
    QTest::mouseClick(Child(editor, "btnAlarmSound"), Qt::LeftButton);
    const QString blocked = m_dir.filePath(QStringLiteral("blocked-leave.sqlite"));
    QVERIFY(QDir().mkpath(blocked));
    UseStore(blocked);
    // Save is chosen; the store refuses it, and says so in a box of its own, answered too.
    std::unique_ptr<TestSupport::ModalAnswer> refused;
    const auto save = TestSupport::DoOnNextModal([&refused](QWidget* question) {
        refused = TestSupport::AnswerNextModal("btnOk");
        QTest::mouseClick(question->findChild<QAbstractButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
    m_editor->hide();
    QTRY_VERIFY2(save->Answered(), qPrintable(save->Error()));
    QVERIFY(refused);
    QTRY_VERIFY2(refused->Answered(), qPrintable(refused->Error()));
    QVERIFY(Marked(editor));

    m_editor->show();
    const auto again = TestSupport::AnswerNextModal("btnCancel");
    m_editor->hide();
    QTRY_VERIFY2(again->Answered(), qPrintable(again->Error()));
}

// The question is the host window's child: the host may destroy the window while it is open.
void tst_AlarmSchemeEditorChecks::hostTearsDownItsWindowWhileAsking()
{
    NewEditor();
    QWidget* editor = m_editor;
    QVERIFY(ClickChannel(editor, 101));
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    m_editor->hide();
    const auto question = [this] { return m_window->findChild<QWidget*>(QStringLiteral("dlgUnsavedSchemes")); };
    QTRY_VERIFY(question() && question()->isVisible());
    QPointer<QWidget> asking = question();
    m_window.reset();
    m_editor = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(asking.isNull());
}

// Copies of the armed type, deletions for the default one, and each kind of target left out.
void tst_AlarmSchemeEditorChecks::copySummary()
{
    AlarmSchemeTable table;
    AlarmInfo target;
    target.bEnable = true;
    table.insert(Key(QStringLiteral("1$1$0$102"), EventType::VideoLoss, 1, 1), target);
    AlarmSchemeManager::Instance()->StoreSchemes(table, 0);
    NewEditor();
    QWidget* editor = m_editor;
    QVERIFY(ClickChannel(editor, 101));
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);

    m_editor->CopyToData(kGateMotion.strId,
                         {QStringLiteral("1$1$0$102"), QStringLiteral("4$1$0$401"), kGateMotion.strId,
                          QStringLiteral("not a source")},
                         {EventType::MotionDetection, EventType::VideoLoss});
    QCOMPARE(Notices().last(),
             QStringLiteral("Copied 2 scheme(s) to 2 target(s).\n"
                            "1 target(s) had schemes deleted, as the source holds only default settings there.\n"
                            "Skipped: 1 not an event source, the source itself."));

    // A camera's lists show motion detection but no video loss; a villa station's none of them.
    m_editor->CopyToData(kGateMotion.strId, {QStringLiteral("2$1$0$0"), QStringLiteral("10$1$0$0")},
                         {EventType::MotionDetection, EventType::VideoLoss});
    QCOMPARE(Notices().last(),
             QStringLiteral("Copied 1 scheme(s) to 1 target(s).\n"
                            "1 event type(s) left out where a target does not show them.\n"
                            "Skipped: 1 sharing no event type with the source."));

    // Through the dialog, a channel of an unavailable recorder is left out by the dialog, and named.
    QTest::mouseClick(Child(editor, "btnCopyTo"), Qt::LeftButton);
    CopyTo(editor, QStringLiteral("c102 c1301"));
    QCOMPARE(Notices().last(), QStringLiteral("Copied 1 scheme(s) to 1 target(s).\nSkipped: 1 device(s) unavailable (Unreachable)."));
}

// Two armed schemes hold one door open and closed at the same hours: Save stores them and
// lists the fight; the jump shows the second scheme in the editor.
void tst_AlarmSchemeEditorChecks::conflictsListedAfterSave()
{
    AlarmSchemeTable table;
    AlarmInfo opens;
    opens.bEnable = true;
    opens.doorLink.push_back({QStringLiteral("601"), true});
    AlarmInfo closes = opens;
    closes.doorLink.front().bAlwaysOpen = false;
    for (int day = 1; day < 6; ++day)
        closes.defenceTime[day] = {qMakePair(8 * 3600, 18 * 3600)};
    closes.defenceTime[0].clear();
    closes.defenceTime[6].clear();
    table.insert(kGateMotion, opens);
    table.insert(kYardLoss, closes);
    AlarmSchemeManager::Instance()->StoreSchemes(table, 0);
    NewEditor();
    QWidget* editor = m_editor;
    // Save is offered for an edit: arming this source's first event type, which links no door.
    QVERIFY(ClickChannel(editor, 102));
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);

    QTest::mouseClick(Child(editor, "btnSave"), Qt::LeftButton);
    const auto shownDialog = [editor] {
        auto* dialog = editor->findChild<QAlarmSchemeConflictDialog*>();
        return dialog && dialog->isVisible() ? dialog : nullptr;
    };
    QTRY_VERIFY(shownDialog());
    QAlarmSchemeConflictDialog* dialog = shownDialog();
    auto* tree = Child<QTreeWidget>(dialog, "treeConflicts");
    QCOMPARE(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* conflict = tree->topLevelItem(0);
    QCOMPARE(conflict->text(0), QStringLiteral("Door \"Access controller/Front door\" is held \"Always Open\" by one "
                                               "scheme and \"Always Close\" by the other, on Mon, Tue, Wed, Thu, Fri "
                                               "08:00-18:00."));
    QCOMPARE(conflict->childCount(), 2);
    QCOMPARE(conflict->child(0)->text(0), QStringLiteral("Recorder/Gate - Motion Detection"));
    QCOMPARE(conflict->child(1)->text(0), QStringLiteral("Recorder/Yard - Video Loss"));
    QCOMPARE(Armed(ReadStore(m_storePath)).size(), 3);

    // A search that hides the scheme's source is cleared to reach it.
    auto* search = Child<QLineEdit>(editor, "edtSearch");
    QTest::keyClicks(search, QStringLiteral("Gate"));
    tree->setCurrentItem(conflict->child(1));
    QTest::mouseClick(Child(dialog, "btnShowScheme"), Qt::LeftButton);
    QCOMPARE(search->text(), QString());
    auto* devTree = Child<VeskComponent::GroupTreeCtrl>(editor, "devTree");
    QVERIFY(devTree->GetSelectedItem());
    QCOMPARE(devTree->GetSelectedItem()->data(VeskModel::GroupTreeModel::RoleNodeId).toLongLong(), 102);
    QCOMPARE(CheckedCategory(editor), QStringLiteral("btnChnnel"));
    auto* list = Child<QAlarmListItemView>(editor, "listChannel");
    QCOMPARE(list->GetCurrentType(), EventType::VideoLoss);
    QVERIFY(Child<KvGUI::KvSwitchButton>(editor, "btnOpenStatus")->isToggled());
    QVERIFY(dialog->isVisible());
}

// A search that hides the selected source leaves it selected, with its edit and Save.
void tst_AlarmSchemeEditorChecks::searchKeepsTheOperatorsPlace()
{
    NewEditor();
    QWidget* editor = m_editor;
    QVERIFY(ClickChannel(editor, 102));
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    auto* header = Child<QLabel>(editor, "lblSettingType");
    const QString shown = header->text();

    auto* search = Child<QLineEdit>(editor, "edtSearch");
    for (const QString& text : {QStringLiteral("Gate"), QString()}) {
        search->setText(text);
        QCOMPARE(header->text(), shown);
        QVERIFY(Child(editor, "btnSave")->isEnabled());
        QVERIFY(Child(editor, "btnCopyTo")->isEnabled());
        QVERIFY(Child(editor, "wndSettings")->isEnabled());
        QVERIFY(Child<KvGUI::KvSwitchButton>(editor, "btnOpenStatus")->isToggled());
    }
    QTest::mouseClick(Child(editor, "btnSave"), Qt::LeftButton);
    QCOMPARE(Armed(ReadStore(m_storePath)), QStringList{QStringLiteral("1$1$0$102/%1/1").arg(EventType::MotionDetection)});
}

// A copy stored before copies were filed as a click files them holds the channel's id in its
// channel field; Save still sees that it records its own channel in a window too.
void tst_AlarmSchemeEditorChecks::storedCopyRecordingItsChannelTwice()
{
    AlarmSchemeTable table;
    AlarmInfo records;
    records.bEnable = true;
    records.notify.bSaveRecord = true;
    VideoBindInfo window;
    window.strId = QStringLiteral("3$1$0$1");  // the twin camera's right channel, as bindings name it
    window.bRecord = true;
    records.videoLink.mapBind.insert(0, window);
    table.insert(Key(QStringLiteral("3$1$0$302"), EventType::MotionDetection, 3, 302), records);
    AlarmSchemeManager::Instance()->StoreSchemes(table, 0);
    NewEditor();
    QWidget* editor = m_editor;
    QVERIFY(ClickChannel(editor, 102));
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);

    QTest::mouseClick(Child(editor, "btnSave"), Qt::LeftButton);
    QTRY_VERIFY(editor->findChild<QAlarmSchemeConflictDialog*>());
    auto* tree = Child<QTreeWidget>(editor->findChild<QAlarmSchemeConflictDialog*>(), "treeConflicts");
    QCOMPARE(tree->topLevelItemCount(), 1);
    QVERIFY2(tree->topLevelItem(0)->text(0).startsWith(QStringLiteral("\"Twin camera/Right\" is recorded twice")),
             qPrintable(tree->topLevelItem(0)->text(0)));
}

QTEST_MAIN(tst_AlarmSchemeEditorChecks)
#include "tst_AlarmSchemeEditorChecks.moc"

// The scheme editor over a small site of the stand-in host, driven through its widgets: which
// categories and event types each source offers, the identifiers its schemes are filed under,
// edits kept across switches, the armed marks, the option pane and tabs, and the host's
// notifications and requests.

#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeEditor.h"
#include "AlarmConfig/DefenceTime/QAlarmDayEditor.h"
#include "AlarmConfigUI/FillHostServices.h"
#include "AlarmScheme/AlarmSchemeCommon.h"
#include "KvGUI/KvMessageNotify.h"
#include "KvGUI/KvSwitchButton.h"
#include "SystemCommon/HostRequestEvent.h"
#include "SystemCommon/QSystem.h"
#include "SystemCommonWidgets/QRecoverSubWndBase.h"
#include "SystemCommonWidgets/QVideoWindow.h"
#include "VeskComponent/GroupTreeCtrl.h"
#include "simhost/AlarmScheme/EventType.h"
#include "simhost/AlarmScheme/SchemeDatabase.h"
#include "simhost/AlarmScheme/SchemeStoreInstance.h"
#include "simhost/PluginAPI/ManagerHub.h"
#include "simhost/Runtime/HostRuntime.h"
#include "ModalAnswer.h"
#include "OffscreenNotices.h"
#include "SchemeEditorFixture.h"
#include "../DefenceTime/DayDrawing.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace AlarmConfigUI;
using namespace SchemeEditorFixture;
namespace EventType = SimHost::EventType;
using Lists = AlarmSchemeCommon;

namespace {

// A node of the fixture's device tree: "d<id>" a device, "c<id>" a channel.
bool Click(QWidget* editor, const QString& node)
{
    // Everything after the one-letter prefix is the id, so "c101" gives 101. It is read as 64 bits
    // because some rows use kWideDevice, whose id must reach the click unshortened.
    const qint64 id = node.mid(1).toLongLong();
    // A prefix other than 'd' is taken as a channel, so a mistyped node name ends up as a channel
    // click and not as an error here.
    return node.startsWith(QLatin1Char('d')) ? ClickDevice(editor, id) : ClickChannel(editor, id);
}

// The index of an alarm output in the alarm output tab's tree.
QModelIndex OutputIndex(QWidget* editor, qint64 id)
{
    // The inner view is looked up below treeAlarmOut and not below the editor, because the door
    // tab's tree also contains a view named "treeView".
    const QAbstractItemModel* model = Child<QTreeView>(Child(editor, "treeAlarmOut"), "treeView")->model();
    return TestSupport::FindNode(model, VeskModel::GroupTreeModel::NodeChannel, id);
}

// Works on its own copy, so callers can pass shown or expected types directly. Comparing two
// sorted lists ignores the order of rows but still notices a missing, extra or doubled type.
QList<int> Sorted(QList<int> types)
{
    std::sort(types.begin(), types.end());
    return types;
}

} // namespace

// An edit in one tab and what that tab shows of it.
struct TabEdit
{
    // Lambdas without captures convert to these plain function pointers, so a data row can carry
    // them. The editor comes in as an argument because a _data slot runs before init() builds the
    // editor for the row.
    void (*apply)(QWidget* editor);
    // The state is returned as text, so that switches, periods, window counts and tree marks can
    // all be compared by the same test body.
    QString (*state)(QWidget* editor);
};
// addColumn and QFETCH pass values through QVariant, which needs TabEdit known to the meta-type
// system. The macro has to stand outside any namespace and after the complete type.
Q_DECLARE_METATYPE(TabEdit)

class tst_AlarmSchemeEditor : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once, then init() and cleanup() around each data row, or around
    // the test itself where it has no rows. A slot ending in _data fills the rows of the slot it
    // is named after.
    void initTestCase();
    void init();
    void cleanup();

    void sourcesAndTheirCategories_data();
    void sourcesAndTheirCategories();
    void treeHidesOnlyDevicesThatAreNoSource();
    void listsHoldOnlyTheSourcesEventTypes_data();
    void listsHoldOnlyTheSourcesEventTypes();
    void rememberedCategoryStaysOpen();
    void unusableSourcesClearTheSelection_data();
    void unusableSourcesClearTheSelection();
    void alarmHostShowsDefenceAreasNotItsVideo();
    void editsSurviveSwitchesOfTypeAndSource_data();
    void editsSurviveSwitchesOfTypeAndSource();
    void armedMarkFollowsTheSwitchAtOnce();
    void attachPicturesFlagBelongsToTheSource();
    void optionPaneOrdersCategoriesWithSeparators();
    void tabsOverlapByFourteenPixels_data();
    void tabsOverlapByFourteenPixels();
    void linkDoorFallsBackToNotify();
    void notifyOptionsFollowTheSourceDevice_data();
    void notifyOptionsFollowTheSourceDevice();
    void notifyOptionAsksToArmTheScheme_data();
    void notifyOptionAsksToArmTheScheme();
    void doorLinksSurviveSwitchesOfInputAndSource();
    void renamedTypeShowsItsNewName();
    void headerNamesSourceAndEvent_data();
    void headerNamesSourceAndEvent();
    void hostNotificationsArriveFromItsThread();
    void hostRequestsARecoverableWindow_data();
    void hostRequestsARecoverableWindow();

private:
    // Members are destroyed in reverse order, so the directory with the database files goes last,
    // after the editor, the services and the hub.
    QTemporaryDir m_dir;
    std::unique_ptr<SimHost::ManagerHub> m_hub;
    // Holds a plain pointer to the hub owned by m_hub, and its own address is passed to
    // FillHostServices(). Both therefore have to stay in place for as long as the services are
    // used.
    KvPluginAPI::ResourceList m_resources;
    HostServiceRegistry m_services;
    // Built anew by init() and released by cleanup(), so selections and unsaved edits of one row
    // cannot reach the next. It is constructed from m_services, which is declared before it and so
    // outlives it.
    std::unique_ptr<QAlarmSchemeEditor> m_editor;
};

void tst_AlarmSchemeEditor::initTestCase()
{
    // Sends the standard locations to Qt's test directories, so that files written there do not
    // mix with the user's real ones. It comes first, before other code can ask for a path.
    QStandardPaths::setTestModeEnabled(true);
    OffscreenNotices::Install();
    // A failure in initTestCase() makes Qt Test skip the test functions, so none of them runs
    // without a directory for its store.
    QVERIFY(m_dir.isValid());
    m_hub = std::make_unique<SimHost::ManagerHub>();
    m_resources = {m_hub.get()};
}

// Gives each row its own store, site and editor. Store, site and services are set up before the
// editor is constructed, so it starts on the state that the row expects.
void tst_AlarmSchemeEditor::init()
{
    // The counter outlives the single call, so the rows use schemes-1.sqlite, schemes-2.sqlite and
    // so on. With one shared file, the tests that count stored schemes would also count those of
    // earlier rows.
    static int store = 0;
    SimHost::InstallSchemeStore(QSharedPointer<SimHost::SchemeDatabase>::create(
        m_dir.filePath(QStringLiteral("schemes-%1.sqlite").arg(++store))));
    SimHost::HostRuntime::Instance().InstallSite(Site());
    FillHostServices(m_services, &m_resources);
    m_editor = std::make_unique<QAlarmSchemeEditor>(m_services);
    // A fixed size gives the layout the same room in every run, which matters to the tests that
    // click at positions or compare geometry.
    m_editor->resize(1100, 820);
    m_editor->show();
    // The tests rely on isVisible() and on simulated mouse input, and both need the window to be
    // really on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

void tst_AlarmSchemeEditor::cleanup()
{
    // The editor goes first, while the services and the store it was built on still exist.
    m_editor.reset();
    // Save's notices go by deleteLater; without an event loop after the last test they would
    // outlive the application.
    KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance().DismissAll();
    // Ordinary event processing outside a running loop leaves deferred deletions pending, so they
    // are asked for by type. The null receiver means the objects of this thread in general.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_AlarmSchemeEditor::sourcesAndTheirCategories_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("then");      // a category clicked afterwards, if any
    // In these rows the first field is the device id and the last the channel or input id. The
    // last is 0 for a whole device and -1 for the controller without inputs. The second field is 3
    // for alarm inputs and 1 otherwise: channel 101 of device 1 gives 1$1$0$101, its input 103
    // gives 1$3$0$103.
    QTest::addColumn<QString>("storedId");  // the identifier the scheme is filed under

    const QStringList channelOnly{"btnChnnel"};
    const QStringList access{"btnAlarm", "btnAbnormal", "btnNormal"};
    QTest::newRow("0: recorder channel") << "c101" << channelOnly << "btnChnnel" << "" << "1$1$0$101";
    // This camera offers its channel, its input and its device events from one tree node. The
    // click on "btnDevError" moves the scheme from the channel to the device as a whole, hence the
    // 0 at the end.
    QTest::newRow("1: single-channel camera") << "d2" << QStringList{"btnChnnel", "btnAlarmIn", "btnDevError"}
                                              << "btnChnnel" << "btnDevError" << "2$1$0$0";
    // Same node as the row before, but with the input category opened: the scheme is now filed
    // under input 202.
    QTest::newRow("1: its input") << "d2" << QStringList{"btnChnnel", "btnAlarmIn", "btnDevError"} << "btnChnnel"
                                  << "btnAlarmIn" << "2$3$0$202";
    QTest::newRow("2: two-channel camera") << "d3" << QStringList{"btnDevError"} << "btnDevError" << ""
                                           << "3$1$0$0";
    QTest::newRow("2: recorder with an input") << "d1" << QStringList{"btnAlarmIn", "btnDevError"} << "btnAlarmIn"
                                               << "" << "1$3$0$103";
    // Both ids are built from the constant, the input's being the device's plus 2. If a step on
    // the way cut an id to 32 bits, the stored identifier would no longer match.
    QTest::newRow("2: 64-bit device id") << QString("d%1").arg(kWideDevice)
                                         << QStringList{"btnAlarmIn", "btnDevError"} << "btnAlarmIn" << ""
                                         << QString("%1$3$0$%2").arg(kWideDevice).arg(kWideDevice + 2);
    QTest::newRow("2: type-14 recorder") << "d14" << QStringList{"btnDevError"} << "btnDevError" << "" << "14$1$0$0";
    QTest::newRow("2: type-21 device") << "d15" << QStringList{"btnDevError"} << "btnDevError" << "" << "15$1$0$0";
    QTest::newRow("3: alarm host") << "d5" << QStringList{"btnAlarmHost", "btnAlarmIn"} << "btnAlarmHost"
                                   << "btnAlarmIn" << "5$3$0$502";
    QTest::newRow("4: channel of a type-19 device") << "c401" << channelOnly << "btnChnnel" << "" << "4$1$0$401";
    QTest::newRow("6: door") << "c601" << access << "btnAlarm" << "btnNormal" << "6$1$0$601";
    // The one row with 1 in the third field: an input of an access controller is told apart there
    // from the inputs of the other devices.
    QTest::newRow("7: access controller") << "d6" << QStringList{"btnAlarmIn", "btnAlarm"} << "btnAlarmIn" << ""
                                          << "6$3$1$602";
    QTest::newRow("7: controller without inputs") << "d7" << QStringList{"btnAlarm"} << "btnAlarm" << ""
                                                  << "7$1$0$-1";
    QTest::newRow("8: smart lock") << "d8" << QStringList{"btnAlarm"} << "btnAlarm" << "" << "8$1$0$0";
    QTest::newRow("9: smart-lock channel") << "c801" << access << "btnAlarm" << "btnAbnormal" << "8$1$0$801";
    QTest::newRow("10: door station") << "d9" << QStringList{"btnAlarm"} << "btnAlarm" << "" << "9$1$0$0";
    QTest::newRow("11: indoor monitor") << "d11" << QStringList{"btnAlarm"} << "btnAlarm" << "" << "11$1$0$0";
    QTest::newRow("12: villa station") << "d10" << QStringList{"btnAlarm"} << "btnAlarm" << "" << "10$1$0$0";
}

// Switching the scheme on and saving files it under the source's identifier; with an alarm
// input, under the input's with the event type 2.
void tst_AlarmSchemeEditor::sourcesAndTheirCategories()
{
    QFETCH(QString, node);
    QFETCH(QStringList, categories);
    QFETCH(QString, opened);
    QFETCH(QString, then);
    QFETCH(QString, storedId);

    QWidget* editor = m_editor.get();
    QVERIFY(Click(editor, node));
    QVERIFY(Child(editor, "wndOption")->isEnabled());
    // The lists are compared with their order, so the categories have to appear from top to bottom
    // as the row names them.
    QCOMPARE(ShownCategories(editor), categories);
    QCOMPARE(CheckedCategory(editor), opened);
    if (!then.isEmpty())
        QTest::mouseClick(Child(editor, qPrintable(then)), Qt::LeftButton);
    QVERIFY(Child(editor, "wndSettings")->isEnabled());

    // Read again after the optional click, because that click may have opened another category
    // than the one checked above.
    const QString category = CheckedCategory(editor);
    // Has no entry for "btnAlarmIn", whose inputs sit in a tree and share a single event type. For
    // that category the lookup gives a null name, so the lines below must not use it.
    const QMap<QString, const char*> lists{{"btnChnnel", "listChannel"}, {"btnDevError", "listDevError"},
                                           {"btnAlarm", "listAlarm"},     {"btnAbnormal", "listAbnormal"},
                                           {"btnNormal", "listNormal"}};
    // For a list category the first type shown is taken. value(0) gives 0 for an empty list where
    // an index would assert, so an empty list shows up as a failed check and not as a crash.
    const int type = category == "btnAlarmIn" ? EventType::AlarmInput : ShownTypes(editor, lists.value(category)).value(0);
    if (category != "btnAlarmIn")
        QTest::mouseClick(Row(editor, lists.value(category), type), Qt::LeftButton);
    // Switching on is the edit that makes a scheme to store. A source that was merely looked at
    // leaves nothing behind when Save is clicked.
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    QTest::mouseClick(Child(editor, "btnSave"), Qt::LeftButton);

    AlarmSchemeKey key;
    key.strId = storedId;
    key.iAlarmType = type;
    const AlarmSchemeTable stored = StoredTable();
    // Checked before the record is read, since value() returns a default record for an absent key
    // and would hide that the scheme went under another identifier.
    QVERIFY2(stored.contains(key), qPrintable(QStringLiteral("nothing stored under %1, %2").arg(storedId).arg(type)));
    QVERIFY(stored.value(key).bEnable);
    // Every device and channel object asked for on the way was handed back.
    QCOMPARE(SimHost::HostRuntime::Instance().DeviceManager()->OutstandingObjects(), 0);
}

// Devices that raise no event handled here stay out of the tree; every kind of source shows.
void tst_AlarmSchemeEditor::treeHidesOnlyDevicesThatAreNoSource()
{
    QWidget* editor = m_editor.get();
    const auto shown = [editor](qint64 device) {
        return TreeIndex(editor, VeskModel::GroupTreeModel::NodeDevice, device).isValid();
    };
    // The tree may still be filling, so the lookup is repeated until device 5 appears. The lambda
    // searches anew on each call, and the later checks can then be made at once.
    QTRY_VERIFY(shown(5));
    for (qint64 device : {1, 2, 4, 5, 6, 7, 8, 9, 11, 14, 15})
        QVERIFY2(shown(device), qPrintable(QString::number(device)));
    // Absence proves something here because the other devices have been found already. In a tree
    // that is still empty this check would pass by itself.
    QVERIFY(!shown(16));
    // Alarm inputs are chosen below "External Alarm", not in the tree.
    QVERIFY(!TreeIndex(editor, VeskModel::GroupTreeModel::NodeChannel, 103).isValid());
}

void tst_AlarmSchemeEditor::listsHoldOnlyTheSourcesEventTypes_data()
{
    // The nodes are clicked in order and the last one is the source under test. Those before it
    // leave rows of their own in the lists, which the last click has to replace.
    QTest::addColumn<QStringList>("nodes");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QList<int>>("types");

    // Where a list joins several groups, the expected types are joined too. The recorder's channel
    // has the AlarmTPCEvent types in addition, and the camera in the next row must not show them.
    QTest::newRow("recorder channel") << QStringList{"c101"} << "listChannel"
                                      << Lists::ChannelAlarmNVR() + Lists::AlarmTPCEvent() + Lists::IVSAlarm();
    QTest::newRow("camera") << QStringList{"c101", "d2"} << "listChannel" << Lists::ChannelAlarmIPC() + Lists::IVSAlarm();
    QTest::newRow("camera's device events") << QStringList{"d2"} << "listDevError" << Lists::DeviceErrorIPC();
    QTest::newRow("recorder's device events") << QStringList{"d2", "d1"} << "listDevError" << Lists::DeviceErrorNVR();
    QTest::newRow("two-channel camera") << QStringList{"d1", "d3"} << "listDevError" << Lists::DeviceErrorIPC();
    QTest::newRow("door") << QStringList{"c601"} << "listAlarm" << Lists::ACSAlarmEvent();
    QTest::newRow("door's abnormal events") << QStringList{"c801", "c601"} << "listAbnormal" << Lists::ACSAbnormalEvent();
    QTest::newRow("door's normal events") << QStringList{"c801", "c601"} << "listNormal" << Lists::ACSNormalEventEx();
    QTest::newRow("smart-lock channel") << QStringList{"c601", "c801"} << "listAlarm" << Lists::SmartLockAlarmEvent();
    QTest::newRow("controller") << QStringList{"d7"} << "listAlarm" << Lists::ACSDeveceError();
    // An earlier source's rows must not stay behind in a list the new source shows.
    QTest::newRow("door station after a smart lock") << QStringList{"d8", "d9"} << "listAlarm" << Lists::VTOAlarmEvent();
    QTest::newRow("smart lock after a door") << QStringList{"c601", "d8"} << "listAlarm" << Lists::SmartLockDeveceError();
    QTest::newRow("monitor after a controller") << QStringList{"d7", "d11"} << "listAlarm" << Lists::VTHAlarmEvent();
    QTest::newRow("villa after a door") << QStringList{"c601", "d10"} << "listAlarm" << Lists::VILLAAlarmEvent();
}

void tst_AlarmSchemeEditor::listsHoldOnlyTheSourcesEventTypes()
{
    QFETCH(QStringList, nodes);
    QFETCH(QString, list);
    QFETCH(QList<int>, types);

    for (const QString& node : qAsConst(nodes))
        QVERIFY(Click(m_editor.get(), node));
    // Both sides are sorted, so the test fixes which types are shown and leaves their order open.
    QCOMPARE(Sorted(ShownTypes(m_editor.get(), qPrintable(list))), Sorted(types));
}

void tst_AlarmSchemeEditor::rememberedCategoryStaysOpen()
{
    QWidget* editor = m_editor.get();
    QVERIFY(ClickDevice(editor, 2));
    QTest::mouseClick(Child(editor, "btnDevError"), Qt::LeftButton);
    // Another source of the same kind keeps the category open; a kind without it opens its own.
    QVERIFY(ClickDevice(editor, 3));
    QCOMPARE(CheckedCategory(editor), QStringLiteral("btnDevError"));
    QVERIFY(ClickChannel(editor, 101));
    // Channel 101 offers "btnChnnel" alone, so the remembered device events cannot stay open and
    // the editor has to fall back.
    QCOMPARE(CheckedCategory(editor), QStringLiteral("btnChnnel"));
}

void tst_AlarmSchemeEditor::unusableSourcesClearTheSelection_data()
{
    QTest::addColumn<QString>("node");
    QTest::newRow("channel off line") << "c1201";
    QTest::newRow("device not available") << "d13";
}

void tst_AlarmSchemeEditor::unusableSourcesClearTheSelection()
{
    QFETCH(QString, node);
    QWidget* editor = m_editor.get();
    // Channel 101 is edited first, so that there is an unsaved scheme which the switch to the
    // unusable source could lose or overwrite.
    QVERIFY(ClickChannel(editor, 101));
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);

    QVERIFY(Click(editor, node));
    QVERIFY(!Child(editor, "wndOption")->isEnabled());
    QVERIFY(!Child(editor, "wndSettings")->isEnabled());
    // A default record is shown; the earlier source's edit was kept, nothing of the unusable one.
    QVERIFY(!Child<KvGUI::KvSwitchButton>(editor, "btnOpenStatus")->isToggled());
    // A usable source is selected before saving. Save writes the edits kept for all sources, so
    // channel 101's scheme is stored although 102 is the one selected.
    QVERIFY(ClickChannel(editor, 102));
    QTest::mouseClick(Child(editor, "btnSave"), Qt::LeftButton);
    // Looking at channel 102 made no scheme of it.
    const AlarmSchemeTable stored = StoredTable();
    // Exactly one record means that neither channel 102 nor the unusable node got one. The check
    // also guards the next lines, because firstKey() must not be called on an empty map.
    QCOMPARE(stored.size(), 1);
    QVERIFY(stored.value(stored.firstKey()).bEnable);
    QCOMPARE(stored.firstKey().strId, QStringLiteral("1$1$0$101"));
}

void tst_AlarmSchemeEditor::alarmHostShowsDefenceAreasNotItsVideo()
{
    QWidget* editor = m_editor.get();
    QVERIFY(ClickDevice(editor, 5));
    // The host's channel 501 must stay out of the device tree. Its defence areas are reached
    // through the input category instead.
    QVERIFY(!TreeIndex(editor, VeskModel::GroupTreeModel::NodeChannel, 501).isValid());

    QTest::mouseClick(Child(editor, "btnAlarmIn"), Qt::LeftButton);
    auto* inputs = Child<QTreeWidget>(editor, "treeAlarmIn");
    QVERIFY(inputs->isVisible());
    QCOMPARE(inputs->topLevelItemCount(), 1);
    QTreeWidgetItem* host = inputs->topLevelItem(0);
    QCOMPARE(host->text(0), QStringLiteral("Alarm host"));
    QCOMPARE(host->childCount(), 2);
    QCOMPARE(host->child(0)->text(0), QStringLiteral("DefenceArea1"));
    QCOMPARE(host->child(1)->text(0), QStringLiteral("DefenceArea2"));
    // Column 0 carries the identifier under which the area's scheme is filed. The second area has
    // 503; the first has 502, as the alarm host row of sourcesAndTheirCategories expects.
    QCOMPARE(host->child(1)->data(0, Qt::UserRole).toString(), QStringLiteral("5$3$0$503"));
    // The first area is current without a click, so the settings pane has an input to work on as
    // soon as the category opens.
    QCOMPARE(inputs->currentItem(), host->child(0));

    // Arming the second area marks only its row.
    inputs->setCurrentItem(host->child(1));
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    // The mark is a label inside the widget set on column 1, not item data, so it has to be
    // fetched through itemWidget().
    const auto mark = [inputs](QTreeWidgetItem* item) { return inputs->itemWidget(item, 1)->findChild<QLabel*>(); };
    QVERIFY(!mark(host->child(0))->isVisible());
    QVERIFY(mark(host->child(1))->isVisible());
    QCOMPARE(inputs->columnWidth(1), 28);
}

void tst_AlarmSchemeEditor::editsSurviveSwitchesOfTypeAndSource_data()
{
    using namespace DayDrawing;
    QTest::addColumn<QString>("tab");
    QTest::addColumn<TabEdit>("edit");

    QTest::newRow("scheme switch") << "btnDefTime"
        << TabEdit{[](QWidget* editor) { QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton); },
                   [](QWidget* editor) {
                       // The switch state becomes "0" or "1" as text.
                       return QString::number(Child<KvGUI::KvSwitchButton>(editor, "btnOpenStatus")->isToggled());
                   }};
    QTest::newRow("notify") << "btnNotify"
        << TabEdit{[](QWidget* editor) {
                       // The scheme is off: the tab asks to arm it, and is told no.
                       const auto asked = TestSupport::AnswerNextModal("btnCancel");
                       // The click does not return until the prompt is closed, so the answer has
                       // to be arranged beforehand and its object kept alive until here. After
                       // Cancel the option stays on while the scheme stays off, and that is the
                       // edit to be kept.
                       QTest::mouseClick(Child(editor, "btnEmapTinkle"), Qt::LeftButton);
                   },
                   [](QWidget* editor) {
                       return QString::number(Child<KvGUI::KvSwitchButton>(editor, "btnEmapTinkle")->isToggled());
                   }};
    // Draws a period from 2:00 to 4:00 on the first day editor and reads the periods back from
    // that widget, so both the drawing and the reloading are covered.
    QTest::newRow("week plan") << "btnDefTime"
        << TabEdit{[](QWidget* editor) { Drag(Display(Child(editor, "editor0")), Hms(2, 0), Hms(4, 0)); },
                   [](QWidget* editor) {
                       AlarmDefenceTime_t periods;
                       Child<QAlarmDayEditor>(editor, "editor0")->GetPeriods(periods);
                       return PeriodsText(periods);
                   }};
    QTest::newRow("video layout") << "btnVideo"
        << TabEdit{[](QWidget* editor) {
                       // Goes through the split toolbar as a user would, while the state is read
                       // from the video window as the number of windows it shows.
                       QTest::mouseClick(Child(Child(editor, "wndSplitToolBar"), "btnSplit9"), Qt::LeftButton);
                   },
                   [](QWidget* editor) {
                       return QString::number(Child<QVideoWindow>(editor, "wndSplitWindow")->GetShowWindowNum());
                   }};
    QTest::newRow("alarm output") << "btnAlarmOut"
        << TabEdit{[](QWidget* editor) {
                       auto* view = Child<QTreeView>(Child(editor, "treeAlarmOut"), "treeView");
                       const QModelIndex output = OutputIndex(editor, 104);
                       // An item below a collapsed parent has an empty visual rectangle, so the
                       // tree is expanded before the click position is worked out.
                       view->expandAll();
                       // Mouse events of an item view go to its viewport, keys to the view itself.
                       // The click makes the output current and the space key then changes its
                       // mark.
                       QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(output).center());
                       QTest::keyClick(view, Qt::Key_Space);
                   },
                   [](QWidget* editor) {
                       auto* tree = Child<VeskComponent::GroupTreeCtrl>(editor, "treeAlarmOut");
                       return QString::number(TestSupport::MarkOf(*tree, tree->GetItem(OutputIndex(editor, 104))));
                   }};
}

// Each tab's edit stays with its scheme: another event type and another source show their own
// schemes, and coming back shows the edit again. Nothing is stored until Save.
void tst_AlarmSchemeEditor::editsSurviveSwitchesOfTypeAndSource()
{
    QFETCH(QString, tab);
    QFETCH(TabEdit, edit);
    QWidget* editor = m_editor.get();

    QVERIFY(ClickChannel(editor, 101));
    QTest::mouseClick(Child(editor, qPrintable(tab)), Qt::LeftButton);
    // Taken after the tab is opened, as the reference for the schemes of the other event type and
    // the other channel, which have to look untouched.
    const QString untouched = edit.state(editor);
    edit.apply(editor);
    const QString edited = edit.state(editor);
    // Without this check an edit that had no effect would pass every comparison below.
    QVERIFY(edited != untouched);

    // The edit was made on the type that opens first, motion detection. Video loss of the same
    // channel is a scheme of its own and must show the defaults.
    QTest::mouseClick(Row(editor, "listChannel", EventType::VideoLoss), Qt::LeftButton);
    QCOMPARE(edit.state(editor), untouched);
    QVERIFY(ClickChannel(editor, 102));
    QCOMPARE(edit.state(editor), untouched);
    QVERIFY(ClickChannel(editor, 101));
    // The type is chosen explicitly on return, so the test does not depend on which row the editor
    // selects when it comes back to a source.
    QTest::mouseClick(Row(editor, "listChannel", EventType::MotionDetection), Qt::LeftButton);
    QCOMPARE(edit.state(editor), edited);
    QVERIFY(StoredTable().isEmpty());
}

void tst_AlarmSchemeEditor::armedMarkFollowsTheSwitchAtOnce()
{
    QWidget* editor = m_editor.get();
    QVERIFY(ClickChannel(editor, 101));
    QTest::mouseClick(Row(editor, "listChannel", EventType::VideoLoss), Qt::LeftButton);
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    // Goes through all the rows, so a mark set on the wrong type is found as well as one missing
    // on the right type.
    for (int type : ShownTypes(editor, "listChannel"))
        QCOMPARE(Row(editor, "listChannel", type)->IsMarkVisible(), type == EventType::VideoLoss);
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    QVERIFY(!Row(editor, "listChannel", EventType::VideoLoss)->IsMarkVisible());
}

// The flag is the source's: a new event type's scheme takes it from the source's stored ones.
void tst_AlarmSchemeEditor::attachPicturesFlagBelongsToTheSource()
{
    AlarmSchemeTable table;
    AlarmSchemeKey stored;
    stored.strId = QStringLiteral("1$1$0$101");
    stored.iAlarmType = EventType::VideoLoss;
    // operator[] inserts a default record, so the flag alone differs from a fresh scheme.
    table[stored].bAttachPic = false;
    AlarmSchemeManager::Instance()->StoreSchemes(table, 0);
    // The editor from init() was built before this scheme was stored. A new one starts with the
    // scheme in the store; the assignment constructs it first and then destroys the old one.
    m_editor = std::make_unique<QAlarmSchemeEditor>(m_services);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));

    QWidget* editor = m_editor.get();
    const auto* attachPictures = Child<KvGUI::KvSwitchButton>(editor, "btnAttachPic");
    QVERIFY(ClickChannel(editor, 101));
    // The channel opens on motion detection, which has no stored scheme, so an off flag can come
    // from the video loss scheme alone.
    QVERIFY(!attachPictures->isToggled());
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    QVERIFY(ClickChannel(editor, 102));
    // Channel 102 has no stored scheme to take the flag from and shows the default, on. This also
    // proves that the switch is updated when the source changes.
    QVERIFY(attachPictures->isToggled());
    QTest::mouseClick(Child(editor, "btnSave"), Qt::LeftButton);
    AlarmSchemeKey fresh = stored;
    fresh.iAlarmType = EventType::MotionDetection;
    const AlarmSchemeTable saved = StoredTable();
    // A default record is not enabled, so this shows that the record exists before its picture
    // flag is judged.
    QVERIFY(saved.value(fresh).bEnable);
    QVERIFY(!saved.value(fresh).bAttachPic);
    // Channel 102 was only looked at: it has no scheme.
    fresh.strId = QStringLiteral("1$1$0$102");
    QVERIFY(!saved.contains(fresh));
}

void tst_AlarmSchemeEditor::optionPaneOrdersCategoriesWithSeparators()
{
    QWidget* editor = m_editor.get();
    QVERIFY(ClickChannel(editor, 601));
    QTest::mouseClick(Child(editor, "btnAbnormal"), Qt::LeftButton);
    QLayout* pane = Child(editor, "wndOption")->layout();
    QStringList order;
    for (int i = 0; i < pane->count(); ++i) {
        // Layout items without a widget, such as spacers, give null here and are left out of the
        // order.
        if (QWidget* widget = pane->itemAt(i)->widget()) {
            order << widget->objectName();
            if (widget->objectName() == "separator")
                QCOMPARE(widget->height(), 2);
        }
    }
    // The container with the lists moves directly below the opened category, between "btnAbnormal"
    // and "btnNormal", and no separator is drawn there. The outer parentheses are needed because
    // the macro would split its arguments at the commas inside the braces.
    QCOMPARE(order, (QStringList{"wgtAttachPicture", "btnAlarm", "separator", "btnAbnormal", "wndContainer", "btnNormal"}));
    QVERIFY(Child(editor, "listAbnormal")->isVisible());
    QVERIFY(!Child(editor, "listAlarm")->isVisible());
}

void tst_AlarmSchemeEditor::tabsOverlapByFourteenPixels_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QStringList>("tabs");

    QTest::newRow("channel: no door tab") << "c101"
                                          << QStringList{"btnNotify", "btnVideo", "btnAlarmOut", "btnDefTime"};
    QTest::newRow("controller's input: door tab")
        << "d6" << QStringList{"btnNotify", "btnVideo", "btnLinkDoor", "btnAlarmOut", "btnDefTime"};
}

void tst_AlarmSchemeEditor::tabsOverlapByFourteenPixels()
{
    QFETCH(QString, node);
    QFETCH(QStringList, tabs);
    QWidget* editor = m_editor.get();
    QWidget* container = Child(editor, "wndTabContainer");
    QVERIFY(Click(editor, node));

    // isHidden() reports whether the button itself was hidden, whatever its parents do.
    QCOMPARE(Child(editor, "btnLinkDoor")->isHidden(), !tabs.contains("btnLinkDoor"));
    // Each tab starts 106 pixels after the one before, so four tabs lie at 0, 106, 212 and 318.
    // They stand on the container's lower edge, so tabs of different heights would still line up
    // there.
    int x = 0;
    for (const QString& name : qAsConst(tabs)) {
        QWidget* tab = Child(editor, qPrintable(name));
        QCOMPARE(tab->parentWidget(), container);
        QCOMPARE(tab->geometry(), QRect(x, container->height() - tab->height(), 120, tab->height()));
        x += 120 - 14;
    }
    // The tab clicked shows its editor and lies above its neighbours.
    const QString last = tabs.constLast();
    QTest::mouseClick(Child(editor, qPrintable(last)), Qt::LeftButton);
    QVERIFY(Child(editor, "QAlarmDefenceTimeEditor")->isVisible());
    QVERIFY(!Child(editor, "QAlarmOutEditor")->isVisible());
    // With four tabs this is 3 * 106 = 318, the left edge of the last one. The tab before it
    // covers 212 to 331, so the two share the pixels 318 to 331.
    const int overlap = (tabs.size() - 1) * 106;
    // childAt() returns the topmost child. At 322 both tabs are present and the clicked one has to
    // win; at 314, in the next check, its neighbour is the one found.
    QCOMPARE(container->childAt(overlap + 4, container->height() - 5), Child(editor, qPrintable(last)));
    QCOMPARE(container->childAt(overlap - 4, container->height() - 5), Child(editor, qPrintable(tabs.at(tabs.size() - 2))));
}

void tst_AlarmSchemeEditor::linkDoorFallsBackToNotify()
{
    QWidget* editor = m_editor.get();
    // The controller opens on its alarm inputs, a category that has the door tab, so that tab can
    // be clicked at once.
    QVERIFY(ClickDevice(editor, 6));
    QTest::mouseClick(Child(editor, "btnLinkDoor"), Qt::LeftButton);
    QVERIFY(Child(editor, "QAlarmDoorEditor")->isVisible());

    // The controller's own events have no door tab. With the open tab gone, the editor has to
    // choose another one and hide the door pane, or the pane would edit something the scheme does
    // not offer.
    QTest::mouseClick(Child(editor, "btnAlarm"), Qt::LeftButton);
    QVERIFY(Child<QAbstractButton>(editor, "btnNotify")->isChecked());
    QVERIFY(Child(editor, "QAlarmNotifyEditor")->isVisible());
    QVERIFY(!Child(editor, "QAlarmDoorEditor")->isVisible());
    QVERIFY(Child(editor, "btnLinkDoor")->isHidden());
}

void tst_AlarmSchemeEditor::notifyOptionsFollowTheSourceDevice_data()
{
    QTest::addColumn<QStringList>("nodes");
    QTest::addColumn<bool>("twinkle");
    QTest::addColumn<bool>("mail");

    // The alarm host is clicked first because it hides both options. The channel therefore has to
    // bring them back and cannot pass on the state the editor started with.
    QTest::newRow("recorder channel") << QStringList{"d5", "c101"} << true << true;
    QTest::newRow("alarm host") << QStringList{"d5"} << false << false;
    QTest::newRow("access controller") << QStringList{"d6"} << false << true;
    QTest::newRow("whole recorder") << QStringList{"d1"} << false << true;
    // Also starts from the alarm host, so the mail option has to reappear for a device whose id
    // needs 64 bits.
    QTest::newRow("64-bit device id") << QStringList{"d5", QString("d%1").arg(kWideDevice)} << false << true;
}

void tst_AlarmSchemeEditor::notifyOptionsFollowTheSourceDevice()
{
    QFETCH(QStringList, nodes);
    QFETCH(bool, twinkle);
    QFETCH(bool, mail);
    QWidget* editor = m_editor.get();
    for (const QString& node : qAsConst(nodes))
        QVERIFY(Click(editor, node));
    QCOMPARE(!Child(editor, "btnEmapTinkle")->isHidden(), twinkle);
    QCOMPARE(!Child(editor, "btnSendEmail")->isHidden(), mail);
}

void tst_AlarmSchemeEditor::notifyOptionAsksToArmTheScheme_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("armed");
    QTest::newRow("OK arms it") << "btnOk" << true;
    QTest::newRow("Cancel leaves it off") << "btnCancel" << false;
}

void tst_AlarmSchemeEditor::notifyOptionAsksToArmTheScheme()
{
    QFETCH(QString, answer);
    QFETCH(bool, armed);
    QWidget* editor = m_editor.get();
    auto* openStatus = Child<KvGUI::KvSwitchButton>(editor, "btnOpenStatus");
    QVERIFY(ClickChannel(editor, 101));

    const auto asked = TestSupport::AnswerNextModal(qPrintable(answer));
    // The prompt runs inside this click, so when the call returns the answer has been given and
    // its effects can be checked directly.
    QTest::mouseClick(Child(editor, "btnAlarmSound"), Qt::LeftButton);
    QVERIFY2(asked->Answered(), qPrintable(asked->Error()));
    QCOMPARE(asked->ModalTitle(), QStringLiteral("Prompt"));
    QCOMPARE(asked->ModalText(), QStringLiteral("The alarm switch is not enabled. Do you want to enable it right now?"));
    QCOMPARE(openStatus->isToggled(), armed);
    // Arming through the prompt has to update the row in the list just as a click on the switch
    // does.
    QCOMPARE(Row(editor, "listChannel", EventType::MotionDetection)->IsMarkVisible(), armed);

    // Turning an option off, or on while the scheme is armed, asks nothing.
    const auto none = TestSupport::AnswerNextModal("btnOk", 300);
    // The option is on after either answer, so this click turns it off. With the scheme off,
    // turning it on again would bring the prompt back, which is why the second click is made for
    // an armed scheme alone.
    QTest::mouseClick(Child(editor, "btnAlarmSound"), Qt::LeftButton);
    if (armed)
        QTest::mouseClick(Child(editor, "btnAlarmSound"), Qt::LeftButton);
    // The second answerer reports an error once it has waited in vain. Waiting for that gives a
    // late prompt time to appear before Seen() is read.
    QTRY_VERIFY(!none->Error().isEmpty());
    QVERIFY(!none->Seen());
}

void tst_AlarmSchemeEditor::doorLinksSurviveSwitchesOfInputAndSource()
{
    QWidget* editor = m_editor.get();
    auto* inputs = Child<QTreeWidget>(editor, "treeAlarmIn");
    // Asks for the table's model on each call, so the repeated checks below see the current number
    // of rows.
    const auto doorRows = [editor] { return Child<QAbstractItemView>(editor, "tableDoor")->model()->rowCount(); };
    QVERIFY(ClickDevice(editor, 6));
    QTest::mouseClick(Child(editor, "btnLinkDoor"), Qt::LeftButton);
    QCOMPARE(doorRows(), 0);

    auto* view = Child<QTreeView>(Child(editor, "wndDoorTree"), "treeView");
    view->expandAll();
    const QModelIndex door = TestSupport::FindNode(view->model(), VeskModel::GroupTreeModel::NodeChannel, 701);
    // Checked before the click, since an invalid index has an empty rectangle and the click would
    // land somewhere else without a clear failure.
    QVERIFY(door.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(door).center());
    QTest::keyClick(view, Qt::Key_Space);
    QTRY_COMPARE(doorRows(), 1);

    // The second input has a scheme of its own with no linked doors, so the table has to empty.
    inputs->setCurrentItem(inputs->topLevelItem(0)->child(1));
    QTRY_COMPARE(doorRows(), 0);
    QVERIFY(ClickDevice(editor, 2));
    QVERIFY(ClickDevice(editor, 6));
    // Coming back selects the first input again, the one the door was linked to, and so its single
    // row has to return without a further click.
    QCOMPARE(inputs->currentItem(), inputs->topLevelItem(0)->child(0));
    QTRY_COMPARE(doorRows(), 1);
}

void tst_AlarmSchemeEditor::renamedTypeShowsItsNewName()
{
    QWidget* editor = m_editor.get();
    QVERIFY(ClickChannel(editor, 101));
    QAlarmListItem* row = Row(editor, "listChannel", EventType::VideoLoss);
    // Selects the type first, because the header names the selected event. The double click that
    // follows opens the name for editing.
    QTest::mouseClick(row, Qt::LeftButton);
    QTest::mouseDClick(row, Qt::LeftButton);
    auto* name = Child<QLineEdit>(row, "edtAlarmName");
    // The old name is selected so that the typed text replaces it and is not added to it.
    name->selectAll();
    QTest::keyClicks(name, "Signal gone");
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(Child<QLabel>(editor, "lblSettingType")->text(), QStringLiteral("Recorder/Gate > Signal gone"));
}

// The header says whose scheme of which event the pane edits; a list is shown only for a
// selected source, and the alarm host's empty event list says where its events are set.
void tst_AlarmSchemeEditor::headerNamesSourceAndEvent_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("list");
    QTest::newRow("nothing selected") << "" << "" << "Choose a device or channel on the left." << "";
    QTest::newRow("a channel") << "c101" << "" << "Recorder/Gate > Motion Detection" << "listChannel";
    QTest::newRow("a channel's device event") << "c101" << "btnDevError" << "Recorder/Gate > Disk Full"
                                              << "listDevError";
    QTest::newRow("an alarm host: no event of its own") << "d5" << "" << "Alarm host" << "listAlarmHost";
    // The event's name is fetched from the same function the program offers for it, so this row
    // checks how the header is put together and not the wording of the name.
    QTest::newRow("an alarm host's defence area")
        << "d5" << "btnAlarmIn"
        << "DefenceArea1 > " + AlarmSchemeCommon::GetAlarmNameByType(EventType::AlarmInput, true, 0) << "treeAlarmIn";
}

void tst_AlarmSchemeEditor::headerNamesSourceAndEvent()
{
    QFETCH(QString, node);
    QFETCH(QString, category);
    QFETCH(QString, header);
    QFETCH(QString, list);
    QWidget* editor = m_editor.get();
    // An empty node means no click at all, which leaves the editor in the state it has directly
    // after init().
    if (!node.isEmpty()) {
        const qint64 id = node.mid(1).toLongLong();
        QVERIFY(node.startsWith('d') ? ClickDevice(editor, id) : ClickChannel(editor, id));
    }
    if (!category.isEmpty())
        QTest::mouseClick(Child(editor, category.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(Child<QLabel>(editor, "lblSettingType")->text(), header);

    QStringList shown;
    // Looks at all the lists and trees of the option pane and joins the visible ones. The
    // comparison with a single name thus also fails when a second list is left open, and an empty
    // name demands that none is shown.
    for (const char* name : {"listChannel", "treeAlarmIn", "listDefence", "listAlarmHost", "listDevError", "listAlarm",
                             "listAbnormal", "listNormal"}) {
        if (Child(editor, name)->isVisible())
            shown << QString::fromLatin1(name);
    }
    QCOMPARE(shown.join(' '), list);
    QCOMPARE(Child(Child(editor, "listAlarmHost"), "lblPlaceholder")->isVisible(), list == "listAlarmHost");
}

// The host calls its observers in its own thread. The notification must reach the editor in
// the GUI thread, also through a connection made by signature, which queues only registered
// argument types.
void tst_AlarmSchemeEditor::hostNotificationsArriveFromItsThread()
{
    QWidget* editor = m_editor.get();
    // A queued connection made by signature looks up its argument types by name. If "int64_t" were
    // unknown, the call would be dropped at run time with a warning.
    QVERIFY(QMetaType::type("int64_t") != QMetaType::UnknownType);
    // The timer serves as a ready receiver with a slot: start() takes no argument and leaves
    // isActive() true, so the arrival of the signal can be read afterwards. The long interval
    // keeps it from firing meanwhile.
    QTimer told;
    told.setInterval(60000);
    // The signature is matched as text when the program runs, so the result is checked; a misspelt
    // signal or type would give a failed connection.
    QVERIFY(connect(m_editor.get(), SIGNAL(SgnDeleteDevie(int64_t)), &told, SLOT(start())));

    // Three schemes are armed, two on channels of recorder 1 and one on the first input of
    // controller 6. Removing device 1 has to take both of the first and leave the third.
    QVERIFY(ClickChannel(editor, 101));
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    QVERIFY(ClickChannel(editor, 102));
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    QVERIFY(ClickDevice(editor, 6));
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);

    QVERIFY(SimHost::HostRuntime::Instance().LogicThread().PostDeviceRemoval(1));
    // The repeated check runs the event loop, which is what delivers the call queued from the
    // host's thread. A plain check here would come too early.
    QTRY_VERIFY(told.isActive());
    // The removed recorder's schemes are gone from the table; the controller's stay.
    QTest::mouseClick(Child(editor, "btnSave"), Qt::LeftButton);
    const AlarmSchemeTable stored = StoredTable();
    // One record left of three shows that the removed device's unsaved schemes were dropped as
    // well, and did not come back through Save.
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.firstKey().strId, QStringLiteral("6$3$1$602"));
}

void tst_AlarmSchemeEditor::hostRequestsARecoverableWindow_data()
{
    QTest::addColumn<int>("runMode");
    QTest::addColumn<int>("request");
    QTest::addColumn<bool>("made");

    QTest::newRow("request 106 in run mode 4") << 4 << 106 << true;
    QTest::newRow("another request") << 4 << 105 << false;
    QTest::newRow("another run mode") << 0 << 106 << false;
}

void tst_AlarmSchemeEditor::hostRequestsARecoverableWindow()
{
    QFETCH(int, runMode);
    QFETCH(int, request);
    QFETCH(bool, made);

    // The run mode belongs to the whole process. It is set before the event is sent and put back
    // before the first check, because a failed check returns at once and would leave the mode to
    // later rows.
    QSystem::GetInstance()->iRunMode = runMode;
    void* result = nullptr;
    // The event carries the address of result, through which the receiver hands back its window.
    // If the request is not taken up, result stays null. The 7 is an arbitrary parameter that has
    // to come back from GetParam().
    HostRequestEvent event(request, 7, &result);
    // sendEvent() delivers at once, so result is final when it returns and the event can live on
    // the stack.
    QCoreApplication::sendEvent(m_editor.get(), &event);
    QSystem::GetInstance()->iRunMode = 0;

    QCOMPARE(result != nullptr, made);
    if (!made)
        return;
    // The caller owns the window, so it is released here even when a check below fails. The cast
    // from void* is valid because the pointer handed back is to QRecoverSubWndBase itself.
    std::unique_ptr<QRecoverSubWndBase> window(static_cast<QRecoverSubWndBase*>(result));
    QCOMPARE(window->GetParam(), 7);
    QCOMPARE(window->GetModuleIndex(), 18);
    QCOMPARE(window->GetName(), QByteArray("QRecoverSubWndBase"));
    QVERIFY(window->IsRecoverVisible());
}

// Supplies main() with a QApplication and runs the slots of the class. The include after it brings
// in the meta-object code, which a Q_OBJECT class defined in a source file needs.
QTEST_MAIN(tst_AlarmSchemeEditor)
#include "tst_AlarmSchemeEditor.moc"

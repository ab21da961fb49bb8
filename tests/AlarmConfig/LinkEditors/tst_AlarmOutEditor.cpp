// The alarm output editor: its form and tree filters, ticking outputs and devices with their
// defaults, the settings pane and the time field, searches that keep links and settings,
// outputs that cannot be linked, and the alarmOut list in and out.

#include "AlarmConfig/LinkEditors/QAlarmOutEditor.h"
#include "AlarmConfig/Common/HostServiceRegistry.h"

#include "OffscreenNotices.h"
#include "SiteFixtureBuilders.h"
#include "TreeDriving.h"

#include "KvGUI/KvLineEdit.h"
#include "KvGUI/KvMessageNotify.h"
#include "KvGUI/KvSwitchButton.h"
#include "simhost/Site/SiteModel.h"
#include "simhost/VeskLogic/SiteDeviceManager.h"
#include "VeskComponent/GroupTreeCtrl.h"
#include "VeskModel/GroupTreeModel.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStandardItem>
#include <QStandardPaths>
#include <QTreeView>
#include <QValidator>
#include <QtTest>

#include <memory>

using AlarmConfigUI::HostServiceRegistry;
using AlarmConfigUI::QAlarmOutEditor;
using KvGUI::KvMessageNotify;
using SimHost::SiteDeviceManager;
using SimHost::SiteModel;
using TestSupport::Channel;
using TestSupport::ClickCheckBox;
using TestSupport::DescribeTree;
using TestSupport::Device;
using TestSupport::FindNode;
using TestSupport::MarkOf;
using TestSupport::NodeKey;
using TestSupport::Require;
using VeskComponent::GroupTreeCtrl;
using VeskModel::GroupTreeModel;

// Lets QVariant carry the type, which the QList<AlarmOutInfo> columns of roundTrip_data depend on.
// The macro has to stand at global scope and before the first use of the type in addColumn or
// QFETCH.
Q_DECLARE_METATYPE(AlarmOutInfo)

namespace {

constexpr int kVideo = SiteModel::VideoChannel;
constexpr int kAlarmIn = SiteModel::AlarmInput;
constexpr int kAlarmOut = SiteModel::AlarmOutput;

// A recorder with two outputs, a camera with one, an alarm host that is not available, and a
// door station, whose type the editor's tree leaves out; video channels and inputs beside them.
SiteModel FixtureSite()
{
    // The tests name nodes by these numbers: devices 101 and 102 sit in group 1, 103 and 104 at
    // the top level. Channel ids run on across the devices, so an id alone picks out an output.
    // Changing a number or a name here also changes expected trees, notices and labels further
    // down.
    SiteModel site;
    Require(site.addGroup({1, QStringLiteral("Head office"), 0}));
    Require(site.addDevice(Device(101, QStringLiteral("Lobby recorder"), 2, 1)));
    Require(site.addDevice(Device(102, QStringLiteral("Gate camera"), 1, 1)));
    SiteModel::Device host = Device(103, QStringLiteral("Yard alarm host"), 16, 0);
    host.available = false;
    Require(site.addDevice(host));
    Require(site.addDevice(Device(104, QStringLiteral("Door station"), 10, 0)));
    Require(site.addChannel(Channel(1, 101, kVideo, 0, QStringLiteral("Lobby cam"))));
    Require(site.addChannel(Channel(2, 101, kAlarmOut, 0, QStringLiteral("Siren"))));
    Require(site.addChannel(Channel(3, 101, kAlarmOut, 1, QStringLiteral("Strobe"))));
    Require(site.addChannel(Channel(4, 101, kAlarmIn, 0, QStringLiteral("Panic button"))));
    Require(site.addChannel(Channel(5, 102, kAlarmOut, 0, QStringLiteral("Gate relay"))));
    Require(site.addChannel(Channel(6, 103, kAlarmOut, 0, QStringLiteral("Yard siren"))));
    Require(site.addChannel(Channel(7, 104, kAlarmOut, 0, QStringLiteral("Door relay"))));
    return site;
}

// Builds the stored form of a link to an output: Id(2) gives "2$3$0$0". Only %1 is a placeholder;
// the dollar parts are plain text.
QString Id(qint64 channelId)
{
    return QStringLiteral("%1$3$0$0").arg(channelId);
}

AlarmOutInfo Out(const QString& id, bool autoOpen, int lastTime)
{
    AlarmOutInfo info;
    info.strId = id;
    info.bAutoOpen = autoOpen;
    info.iLastTime = lastTime;
    return info;
}

// "id:autoOpen:time" per element, in order: a failing comparison shows the whole list.
QString Describe(const QList<AlarmOutInfo>& list)
{
    // An enabled link to output 2 with the default time reads "2$3$0$0:1:20". An empty list gives
    // an empty string, which saveDropsUnknownOutputs uses as its expected value for a dropped
    // link.
    QStringList parts;
    for (const AlarmOutInfo& info : list)
        parts << QStringLiteral("%1:%2:%3").arg(info.strId).arg(int(info.bAutoOpen)).arg(info.iLastTime);
    return parts.join(QLatin1Char(' '));
}

// The notifier is one object for the whole process, so its history outlives a single test. That is
// why init() clears it before making the editor.
KvMessageNotify& Notifier()
{
    return KvGUI::KvSingleton<KvMessageNotify>::Instance();
}

QStringList NoticeTexts()
{
    QStringList texts;
    const QList<KvMessageNotify::Notice> history = Notifier().History();
    for (const KvMessageNotify::Notice& notice : history)
        texts << notice.text;
    return texts;
}

} // namespace

// Each test function, and each row of a data-driven one, runs between init() and cleanup() and so
// starts with a new site, shared tree and editor. The tests drive the editor through its widgets
// and judge it by the marks in the tree, the settings pane and the list that Saved() collects. A
// slot ending in _data fills the table for the slot of the same name.
class tst_AlarmOutEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void form();
    void treeShowsAlarmOutputsOnly();
    void tickDeviceGivesDefaults();
    void untickAndTickAgainGivesDefaults();
    void keyboardTickShowsSettings();
    void tickSelectsTheOutputAndNamesIt();
    void timePattern_data();
    void timePattern();
    void timeField_data();
    void timeField();
    void searchKeepsLinksAndSettings();
    void unavailableOutputIsNotLinked();
    void loadedLinkOfUnavailableDeviceShowsNoSettings();
    void roundTrip_data();
    void roundTrip();
    void saveDropsUnknownOutputs_data();
    void saveDropsUnknownOutputs();
    void loadReplacesTicksHiddenBySearch();
    void loadKeepsSelectedOutput();
    void ticksSurviveDeviceUpdate();

private:
    // Widgets are looked up by type and object name at each call, so nothing stale is kept when
    // init() replaces the editor. The object names are therefore something the tests depend on:
    // renaming one in the form makes the lookup return null.
    QTreeView* View() const { return m_editor->findChild<QTreeView*>(QStringLiteral("treeView")); }
    QLineEdit* Search() const { return m_editor->findChild<QLineEdit*>(QStringLiteral("edtSearch")); }
    GroupTreeCtrl* Tree() const { return m_editor->findChild<GroupTreeCtrl*>(QStringLiteral("treeAlarmOut")); }
    QWidget* Setting() const { return m_editor->findChild<QWidget*>(QStringLiteral("wndSetting")); }
    KvGUI::KvSwitchButton* AutoOpen() const
    {
        return m_editor->findChild<KvGUI::KvSwitchButton*>(QStringLiteral("btnAutoOpen"));
    }
    KvGUI::KvLineEdit* Time() const { return m_editor->findChild<KvGUI::KvLineEdit*>(QStringLiteral("edtTime")); }

    // The two lookups go to different models. ViewIndex() searches what the view shows, as a mouse
    // click needs, while Node() searches the tree's own model and also finds nodes that a search
    // has hidden.
    QModelIndex ViewIndex(int nodeType, qint64 id) const;
    QStandardItem* Node(int nodeType, qint64 id) const;
    // The operator's mouse on a node's check box, and on its text.
    void Tick(int nodeType, qint64 id);
    void Click(int nodeType, qint64 id);
    void SetSearch(const QString& text);
    QList<AlarmOutInfo> Saved() const;

    std::unique_ptr<SiteDeviceManager> m_manager;
    // The host's shared tree, offered to the editor beside the device manager.
    std::unique_ptr<GroupTreeModel> m_sharedTree;
    // Outlives the single tests; init() fills in the addresses of the new manager and shared tree
    // before each editor is made.
    HostServiceRegistry m_services;
    std::unique_ptr<QAlarmOutEditor> m_editor;
};

void tst_AlarmOutEditor::initTestCase()
{
    // Moves the standard paths to test locations, so that a run does not read or write the user's
    // own settings.
    QStandardPaths::setTestModeEnabled(true);
    OffscreenNotices::Install();
}

void tst_AlarmOutEditor::init()
{
    // The manager comes first because the shared tree is built on it, and both must be in the
    // registry before the editor receives it.
    m_manager = std::make_unique<SiteDeviceManager>(FixtureSite());
    m_sharedTree = std::make_unique<GroupTreeModel>(m_manager.get(), GroupTreeModel::ModeDevice);
    m_services.deviceManager = m_manager.get();
    m_services.groupTreeModel = m_sharedTree.get();
    Notifier().ClearHistory();
    m_editor = std::make_unique<QAlarmOutEditor>(m_services);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    // The tree may fill only once events are processed, so this waits for the first nodes.
    // Expanding has to follow, because a child of a collapsed node has no rectangle in the view to
    // click on.
    QTRY_VERIFY(!DescribeTree(View()->model()).isEmpty());
    View()->expandAll();
}

void tst_AlarmOutEditor::cleanup()
{
    // Teardown runs against the order of creation: the editor goes first while the services it was
    // given still exist, and the manager goes last because the shared tree was built on it.
    m_editor.reset();
    Notifier().DismissAll();
    m_sharedTree.reset();
    m_manager.reset();
}

QModelIndex tst_AlarmOutEditor::ViewIndex(int nodeType, qint64 id) const
{
    return FindNode(View()->model(), nodeType, id);
}

QStandardItem* tst_AlarmOutEditor::Node(int nodeType, qint64 id) const
{
    return Tree()->GetModel()->GetItem(nodeType, id);
}

// The node must be in the view's model and its parents expanded. A failed QVERIFY2 here marks the
// test as failed but returns only from this helper; the calling test goes on.
void tst_AlarmOutEditor::Tick(int nodeType, qint64 id)
{
    const QModelIndex index = ViewIndex(nodeType, id);
    QVERIFY2(index.isValid(), "the node is shown");
    ClickCheckBox(View(), index);
}

void tst_AlarmOutEditor::Click(int nodeType, qint64 id)
{
    const QModelIndex index = ViewIndex(nodeType, id);
    QVERIFY2(index.isValid(), "the node is shown");
    // The middle of the row is clear of the check box, so this selects the node and leaves its
    // mark alone. keyboardTickShowsSettings relies on that: after the click, output 2 is current
    // but still not linked.
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, View()->visualRect(index).center());
}

void tst_AlarmOutEditor::SetSearch(const QString& text)
{
    // Setting the text applies the filter, and rows that come back into a tree view can be
    // collapsed. Expanding again keeps them within reach of Tick() and Click().
    Search()->setText(text);
    View()->expandAll();
}

QList<AlarmOutInfo> tst_AlarmOutEditor::Saved() const
{
    // The list goes in with an entry already in it, so each comparison also proves that
    // SaveAlarmOut() replaces the contents and does not append to them. With nothing linked the
    // result must be empty, not "left over".
    QList<AlarmOutInfo> list{Out(QStringLiteral("left over"), false, 1)};
    const int result = m_editor->SaveAlarmOut(list);
    // A result other than 0 is only logged. The checking macros contain a plain return and do not
    // compile in a function that returns a value.
    if (result != 0)
        qWarning("SaveAlarmOut returned %d", result);
    return list;
}

void tst_AlarmOutEditor::form()
{
    QCOMPARE(m_editor->objectName(), QStringLiteral("QAlarmOutEditor"));
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("Form"));
    const struct
    {
        const char* name;
        const char* text;
    } labels[] = {{"label", "Auto Open:"}, {"label_2", "Last Time:"}, {"label_3", "Second"}};
    for (const auto& label : labels) {
        const QLabel* widget = m_editor->findChild<QLabel*>(QLatin1String(label.name));
        QVERIFY2(widget, label.name);
        QCOMPARE(widget->text(), QLatin1String(label.text));
    }
    QVERIFY(m_editor->findChild<QWidget*>(QStringLiteral("wndTree")));
    QCOMPARE(m_editor->findChild<QWidget*>(QStringLiteral("wndTree"))->width(), 200);
    for (const char* layout : {"horizontalLayout_4", "verticalLayout", "horizontalLayout", "horizontalLayout_2",
                               "horizontalLayout_3"})
        QVERIFY2(m_editor->findChild<QLayout*>(QLatin1String(layout)), layout);
    QCOMPARE(AutoOpen()->width(), 36);
    QCOMPARE(Time()->maximumWidth(), 120);
    // The same limits that timeField checks from the behaviour: 4 is raised to 5, and 43200 is the
    // largest time that can be typed.
    QCOMPARE(Time()->toolTip(), QStringLiteral("5s - 43200s"));

    // Nothing is selected: the settings are off and empty.
    QVERIFY(!Setting()->isEnabled());
    QVERIFY(!AutoOpen()->isToggled());
    QVERIFY(Time()->text().isEmpty());
    QVERIFY(Saved().isEmpty());
}

// DescribeTree() writes groups as g, devices as d and channels as c with their ids, and children
// in brackets. "d102(c5)" is the gate camera with its relay.
void tst_AlarmOutEditor::treeShowsAlarmOutputsOnly()
{
    // Video channels and inputs are left out, and so is the door station's type.
    QCOMPARE(DescribeTree(View()->model()), QStringLiteral("g1(d101(c2 c3) d102(c5)) d103(c6)"));
    QCOMPARE(Tree()->GetModel()->GetMode(), int(GroupTreeModel::ModeDevice));
    // The editor's own model, not the host's shared one.
    QVERIFY(Tree()->GetModel() != m_services.groupTreeModel);
}

void tst_AlarmOutEditor::tickDeviceGivesDefaults()
{
    Tick(GroupTreeModel::NodeDevice, 101);
    // Ticking the device links both of its outputs, and each gets the defaults: auto open on and
    // 20 seconds.
    QCOMPARE(Describe(Saved()), Describe({Out(Id(2), true, 20), Out(Id(3), true, 20)}));
    QCOMPARE(MarkOf(*Tree(), Node(GroupTreeModel::NodeChannel, 2)), Qt::Checked);
    // A device is no output: its own settings are not shown.
    QVERIFY(!Setting()->isEnabled());

    Click(GroupTreeModel::NodeChannel, 3);
    QVERIFY(Setting()->isEnabled());
    QVERIFY(AutoOpen()->isToggled());
    QCOMPARE(Time()->text(), QStringLiteral("20"));

    // Unticking the device unlinks its outputs; the selected one shows nothing any more.
    Tick(GroupTreeModel::NodeDevice, 101);
    QVERIFY(Saved().isEmpty());
    Click(GroupTreeModel::NodeChannel, 3);
    QVERIFY(!Setting()->isEnabled());
    QVERIFY(Time()->text().isEmpty());
}

// A link's settings go when it is unticked. Output 5 is set to off and 300 seconds, unticked, and
// ticked again; it then has to read on and 20, not the values it had before.
void tst_AlarmOutEditor::untickAndTickAgainGivesDefaults()
{
    Tick(GroupTreeModel::NodeChannel, 5);
    Click(GroupTreeModel::NodeChannel, 5);
    QTest::mouseClick(AutoOpen(), Qt::LeftButton);
    Time()->setFocus();
    // The field already shows 20. Selecting it makes the typed digits replace that text; otherwise
    // they would join it into something like 20300, which the field accepts as a valid time.
    Time()->selectAll();
    QTest::keyClicks(Time(), QStringLiteral("300"));
    // The focus is still in the time field here, so the typed value must reach the link as it is
    // typed and not only when the field is left.
    QCOMPARE(Describe(Saved()), Describe({Out(Id(5), false, 300)}));

    Tick(GroupTreeModel::NodeChannel, 5);
    QVERIFY(Saved().isEmpty());
    Tick(GroupTreeModel::NodeChannel, 5);
    QCOMPARE(Describe(Saved()), Describe({Out(Id(5), true, 20)}));
    Click(GroupTreeModel::NodeChannel, 5);
    QVERIFY(AutoOpen()->isToggled());
    QCOMPARE(Time()->text(), QStringLiteral("20"));
}

void tst_AlarmOutEditor::keyboardTickShowsSettings()
{
    // Space ticks the current node without a click: the pane follows all the same, so that
    // what the operator then types goes to the output that is shown.
    Click(GroupTreeModel::NodeChannel, 2);
    QVERIFY(!Setting()->isEnabled());
    // The key goes to the current node, which the click above set. Ticking must enable the pane
    // even though the selection does not change, and the second Space must switch it off again.
    QTest::keyClick(View(), Qt::Key_Space);
    QVERIFY(Setting()->isEnabled());
    QCOMPARE(Time()->text(), QStringLiteral("20"));
    QTest::keyClick(View(), Qt::Key_Space);
    QVERIFY(!Setting()->isEnabled());
    QVERIFY(Saved().isEmpty());
}

void tst_AlarmOutEditor::tickSelectsTheOutputAndNamesIt()
{
    // Reads the label anew at each call, because its text changes with the selection and with the
    // link.
    const auto name = [this] { return m_editor->findChild<QLabel*>(QStringLiteral("lblOutputName"))->text(); };
    const QString hint = QStringLiteral("Tick an alarm output to link it; select a linked one to set it.");
    QCOMPARE(name(), hint);

    // The selected output is not the ticked one: the tick moves the selection to it.
    Click(GroupTreeModel::NodeChannel, 2);
    Tick(GroupTreeModel::NodeChannel, 3);
    QCOMPARE(Tree()->GetSelectedItem(), Node(GroupTreeModel::NodeChannel, 3));
    QVERIFY(Setting()->isEnabled());
    QCOMPARE(name(), QStringLiteral("Alarm output Strobe of Lobby recorder"));

    // What is typed next goes to the output just ticked, and the pane says so.
    Tick(GroupTreeModel::NodeChannel, 5);
    QCOMPARE(name(), QStringLiteral("Alarm output Gate relay of Gate camera"));
    Time()->setFocus();
    Time()->selectAll();
    QTest::keyClicks(Time(), QStringLiteral("300"));
    // Output 3 was linked first and keeps its 20; only output 5, ticked last, takes the 300.
    QCOMPARE(Describe(Saved()), Describe({Out(Id(3), true, 20), Out(Id(5), true, 300)}));

    // A device is no output: ticking it leaves the selection where it is.
    Tick(GroupTreeModel::NodeDevice, 101);
    QCOMPARE(Tree()->GetSelectedItem(), Node(GroupTreeModel::NodeChannel, 5));

    // Unticking the selected output leaves nothing to set.
    Tick(GroupTreeModel::NodeChannel, 5);
    QVERIFY(!Setting()->isEnabled());
    QCOMPARE(name(), hint);
}

// The rows step through the places where a pattern for numbers up to 43200 changes: from four to
// five digits at 9999 and 10000, then one digit position after another at 39999, 42999, 43199 and
// 43200. Values below 5 count as acceptable, because 1 is also the start of 120; timeField covers
// how they are raised.
void tst_AlarmOutEditor::timePattern_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("acceptable");

    QTest::newRow("1") << "1" << true;
    QTest::newRow("9999") << "9999" << true;
    QTest::newRow("10000") << "10000" << true;
    QTest::newRow("39999") << "39999" << true;
    QTest::newRow("42999") << "42999" << true;
    QTest::newRow("43199") << "43199" << true;
    QTest::newRow("43200") << "43200" << true;
    QTest::newRow("43201") << "43201" << false;
    QTest::newRow("50000") << "50000" << false;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("leading zero") << "020" << false;
    QTest::newRow("sign") << "-5" << false;
    QTest::newRow("letters") << "5s" << false;
}

void tst_AlarmOutEditor::timePattern()
{
    QFETCH(QString, text);
    QFETCH(bool, acceptable);

    QVERIFY(Time()->validator());
    int position = 0;
    // validate() takes both arguments by reference, hence the local variables. An intermediate
    // result counts as not acceptable here, the same as an invalid one.
    QCOMPARE(Time()->validator()->validate(text, position) == QValidator::Acceptable, acceptable);
}

// whileTyping is the time saved while the field still has the focus, and the last two columns hold
// what is shown and saved once it is left. For "4" the link already holds 5 while the field still
// reads 4. For "432009" the last 9 is refused, so 43200 stays. An emptied field gives the minimum
// 5, not the default 20.
void tst_AlarmOutEditor::timeField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("whileTyping");
    QTest::addColumn<QString>("shownAfter");
    QTest::addColumn<int>("storedAfter");

    QTest::newRow("4 is raised") << "4" << 5 << "5" << 5;
    QTest::newRow("1 is raised") << "1" << 5 << "5" << 5;
    QTest::newRow("5 stays") << "5" << 5 << "5" << 5;
    QTest::newRow("120 stays") << "120" << 120 << "120" << 120;
    QTest::newRow("the maximum") << "43200" << 43200 << "43200" << 43200;
    QTest::newRow("a digit too many is refused") << "432009" << 43200 << "43200" << 43200;
    QTest::newRow("zero is refused, then 7") << "07" << 7 << "7" << 7;
    QTest::newRow("emptied") << "" << 5 << "5" << 5;
}

void tst_AlarmOutEditor::timeField()
{
    QFETCH(QString, typed);
    QFETCH(int, whileTyping);
    QFETCH(QString, shownAfter);
    QFETCH(int, storedAfter);

    m_editor->activateWindow();
    // Only a widget in the active window really gets the focus. Without this wait, the checks on
    // hasFocus() below could not be relied on.
    QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
    Tick(GroupTreeModel::NodeChannel, 2);
    Click(GroupTreeModel::NodeChannel, 2);
    Time()->setFocus();
    QTRY_VERIFY(Time()->hasFocus());
    Time()->selectAll();
    // Empties the field as a step of its own. The "emptied" row types nothing afterwards, so
    // without the key press the 20 would still be there.
    QTest::keyClick(Time(), Qt::Key_Backspace);
    QTest::keyClicks(Time(), typed);
    // value(0) gives a default element if nothing was saved, so a missing link shows up as a
    // failed comparison and not as an access past the end of the list.
    QCOMPARE(Saved().value(0).iLastTime, whileTyping);

    // Leaving the field corrects its text.
    Search()->setFocus();
    QTRY_VERIFY(!Time()->hasFocus());
    QCOMPARE(Time()->text(), shownAfter);
    QCOMPARE(Describe(Saved()), Describe({Out(Id(2), true, storedAfter)}));
}

void tst_AlarmOutEditor::searchKeepsLinksAndSettings()
{
    m_editor->LoadAlarmOut({Out(Id(2), false, 99), Out(Id(5), true, 20)});
    Click(GroupTreeModel::NodeChannel, 2);
    QVERIFY(Setting()->isEnabled());

    SetSearch(QStringLiteral("gate"));
    // The lower-case text still finds the names that start with "Gate", so the match ignores case.
    // The recorder and the yard host drop out, and group 1 stays as the parent of what was found.
    QCOMPARE(DescribeTree(View()->model()), QStringLiteral("g1(d102(c5))"));
    QCOMPARE(MarkOf(*Tree(), Node(GroupTreeModel::NodeChannel, 5)), Qt::Checked);
    // The selected output is out of view: nothing to edit.
    QVERIFY(!Setting()->isEnabled());
    // Ticks in the search's view reach only what it shows.
    Tick(GroupTreeModel::NodeGroup, 1);
    // Output 5 is the only output in view and is ticked, so the click on the group unticks it.
    // Output 2 is hidden and must keep its link, which the checks after the search is cleared
    // confirm.
    QCOMPARE(MarkOf(*Tree(), Node(GroupTreeModel::NodeChannel, 5)), Qt::Unchecked);

    SetSearch(QString());
    QCOMPARE(DescribeTree(View()->model()), QStringLiteral("g1(d101(c2 c3) d102(c5)) d103(c6)"));
    QCOMPARE(MarkOf(*Tree(), Node(GroupTreeModel::NodeChannel, 2)), Qt::Checked);
    QCOMPARE(MarkOf(*Tree(), Node(GroupTreeModel::NodeChannel, 3)), Qt::Unchecked);
    // Output 2 is ticked and output 3 is not, so their recorder shows the partial mark.
    QCOMPARE(MarkOf(*Tree(), Node(GroupTreeModel::NodeDevice, 101)), Qt::PartiallyChecked);
    QCOMPARE(MarkOf(*Tree(), Node(GroupTreeModel::NodeChannel, 5)), Qt::Unchecked);
    QCOMPARE(Describe(Saved()), Describe({Out(Id(2), false, 99)}));
    // The recorder's output is selected again and shows its own settings.
    QCOMPARE(Tree()->GetSelectedItem(), Node(GroupTreeModel::NodeChannel, 2));
    QVERIFY(Setting()->isEnabled());
    QVERIFY(!AutoOpen()->isToggled());
    QCOMPARE(Time()->text(), QStringLiteral("99"));
}

void tst_AlarmOutEditor::unavailableOutputIsNotLinked()
{
    Tick(GroupTreeModel::NodeChannel, 6);
    // The click is taken back: neither the output nor its device keeps a tick, and one notice
    // names the output and the device.
    QCOMPARE(MarkOf(*Tree(), Node(GroupTreeModel::NodeChannel, 6)), Qt::Unchecked);
    QCOMPARE(MarkOf(*Tree(), Node(GroupTreeModel::NodeDevice, 103)), Qt::Unchecked);
    QVERIFY(Saved().isEmpty());
    QCOMPARE(NoticeTexts(), QStringList{
                                QStringLiteral("Alarm output Yard siren of Yard alarm host is not available and "
                                               "cannot be linked.")});
    Click(GroupTreeModel::NodeChannel, 6);
    QVERIFY(!Setting()->isEnabled());

    // Ticking a group links what can be linked and tells about the rest in one notice.
    Notifier().ClearHistory();
    SiteModel site = m_manager->Site();
    // Copies the device, since the entry it comes from is removed further down. The recorder is
    // then put back under the same id, marked as not available.
    SiteModel::Device recorder = *site.device(101);
    recorder.available = false;
    const QVector<const SiteModel::Channel*> channels = site.channels(101);
    // channels() hands out pointers to the site's own entries. The channels are copied by value
    // before removeDevice(), so that they can be added again without reading entries that may be
    // gone.
    QList<SiteModel::Channel> kept;
    for (const SiteModel::Channel* channel : channels)
        kept << *channel;
    Require(site.removeDevice(101));
    Require(site.addDevice(recorder));
    for (const SiteModel::Channel& channel : qAsConst(kept))
        Require(site.addChannel(channel));
    m_manager->SetSite(site);
    Tick(GroupTreeModel::NodeGroup, 1);
    // Group 1 holds outputs 2, 3 and 5. The first two belong to the recorder that is now
    // unavailable, so only the gate relay is linked and the group ends up partially checked.
    QCOMPARE(Describe(Saved()), Describe({Out(Id(5), true, 20)}));
    QCOMPARE(MarkOf(*Tree(), Node(GroupTreeModel::NodeChannel, 2)), Qt::Unchecked);
    QCOMPARE(MarkOf(*Tree(), Node(GroupTreeModel::NodeChannel, 3)), Qt::Unchecked);
    QCOMPARE(MarkOf(*Tree(), Node(GroupTreeModel::NodeGroup, 1)), Qt::PartiallyChecked);
    // Two refused outputs are counted in one notice, where a single one is named. The history was
    // cleared before, so the earlier notice about the yard siren does not appear here.
    QCOMPARE(NoticeTexts(),
             QStringList{QStringLiteral("2 alarm outputs are not available and cannot be linked.")});
}

void tst_AlarmOutEditor::loadedLinkOfUnavailableDeviceShowsNoSettings()
{
    // A stored link stays as long as the output exists, but cannot be edited.
    m_editor->LoadAlarmOut({Out(Id(6), false, 30)});
    QCOMPARE(MarkOf(*Tree(), Node(GroupTreeModel::NodeChannel, 6)), Qt::Checked);
    Click(GroupTreeModel::NodeChannel, 6);
    QVERIFY(!Setting()->isEnabled());
    QVERIFY(Time()->text().isEmpty());
    QCOMPARE(Describe(Saved()), Describe({Out(Id(6), false, 30)}));
}

// loaded is the list given to the editor, saved the one it must hand back, and ticked the channels
// that must be marked, as sorted keys. The rows fix that the result is in channel order with one
// entry per output, and that ids come back in plain form: "+5$03$0$00" is saved as "5$3$0$0".
// Times are brought into 5 to 43200, so 0 becomes 5 and 90000 becomes 43200.
void tst_AlarmOutEditor::roundTrip_data()
{
    QTest::addColumn<QList<AlarmOutInfo>>("loaded");
    QTest::addColumn<QList<AlarmOutInfo>>("saved");
    QTest::addColumn<QString>("ticked");

    QTest::newRow("nothing") << QList<AlarmOutInfo>() << QList<AlarmOutInfo>() << "";
    QTest::newRow("every setting kept")
        << QList<AlarmOutInfo>{Out(Id(2), false, 5), Out(Id(5), true, 43200)}
        << QList<AlarmOutInfo>{Out(Id(2), false, 5), Out(Id(5), true, 43200)} << "c2 c5";
    QTest::newRow("identifier order")
        << QList<AlarmOutInfo>{Out(Id(5), true, 60), Out(Id(3), false, 7)}
        << QList<AlarmOutInfo>{Out(Id(3), false, 7), Out(Id(5), true, 60)} << "c3 c5";
    QTest::newRow("a later duplicate wins")
        << QList<AlarmOutInfo>{Out(Id(2), true, 40), Out(Id(2), false, 50)}
        << QList<AlarmOutInfo>{Out(Id(2), false, 50)} << "c2";
    QTest::newRow("stored with leading zeros: the output of that number")
        << QList<AlarmOutInfo>{Out(QStringLiteral("02$3$0$0"), false, 30), Out(QStringLiteral("+5$03$0$00"), true, 9)}
        << QList<AlarmOutInfo>{Out(Id(2), false, 30), Out(Id(5), true, 9)} << "c2 c5";
    QTest::newRow("one output in two forms: once, the later entry wins")
        << QList<AlarmOutInfo>{Out(Id(2), true, 40), Out(QStringLiteral("02$3$0$0"), false, 50)}
        << QList<AlarmOutInfo>{Out(Id(2), false, 50)} << "c2";
    QTest::newRow("another source's identifier is no output")
        << QList<AlarmOutInfo>{Out(QStringLiteral("2$3$0$4"), true, 20), Out(QStringLiteral("2$x$0$0"), true, 20)}
        << QList<AlarmOutInfo>() << "";
    QTest::newRow("stored times outside the range are limited")
        << QList<AlarmOutInfo>{Out(Id(2), true, 0), Out(Id(3), true, 90000)}
        << QList<AlarmOutInfo>{Out(Id(2), true, 5), Out(Id(3), true, 43200)} << "c2 c3";
}

void tst_AlarmOutEditor::roundTrip()
{
    QFETCH(QList<AlarmOutInfo>, loaded);
    QFETCH(QList<AlarmOutInfo>, saved);
    QFETCH(QString, ticked);

    // What another record left ticked must go.
    Tick(GroupTreeModel::NodeDevice, 101);
    m_editor->LoadAlarmOut(loaded);
    QCOMPARE(Describe(Saved()), Describe(saved));
    QStringList marks;
    const QList<QStandardItem*> checked = Tree()->GetAllCheckedItem();
    for (const QStandardItem* item : checked) {
        // The checked items can include devices and groups, which take their marks from their
        // children; only channels are compared with the row.
        if (item->data(GroupTreeModel::RoleNodeType).toInt() == GroupTreeModel::NodeChannel)
            marks << NodeKey(item->index());
    }
    // Sorting makes the comparison independent of the order in which the tree lists its items.
    // Sorting as text is enough here because the fixture's channel ids have one digit.
    marks.sort();
    QCOMPARE(marks.join(QLatin1Char(' ')), ticked);
}

void tst_AlarmOutEditor::saveDropsUnknownOutputs_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("kept");

    QTest::newRow("an alarm output") << Id(3) << true;
    QTest::newRow("the channel is gone") << Id(5) << false;
    QTest::newRow("an alarm input") << Id(4) << false;
    QTest::newRow("no channel of that id") << Id(99) << false;
    QTest::newRow("class 1") << QStringLiteral("3$1$0$0") << false;
    QTest::newRow("three fields") << QStringLiteral("3$3$0") << false;
    QTest::newRow("not a number") << QStringLiteral("x$3$0$0") << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_AlarmOutEditor::saveDropsUnknownOutputs()
{
    QFETCH(QString, id);
    QFETCH(bool, kept);

    // Loading takes every entry; only collecting looks at what the host still knows.
    m_editor->LoadAlarmOut({Out(id, false, 33)});
    // Runs for each row but matters for output 5, whose device this is. Output 3 belongs to the
    // recorder and has to survive the removal.
    QVERIFY(m_manager->RemoveDevice(102));
    QCOMPARE(Describe(Saved()), kept ? Describe({Out(id, false, 33)}) : QString());
}

void tst_AlarmOutEditor::loadReplacesTicksHiddenBySearch()
{
    // Ticks out of the search's view are still ticks: a record loaded meanwhile must clear
    // them, or the next tick on a node above them links them again.
    m_editor->LoadAlarmOut({Out(Id(2), false, 40)});
    SetSearch(QStringLiteral("gate"));
    m_editor->LoadAlarmOut({Out(Id(5), true, 20)});
    // Node() reads the tree's own model, so the mark of output 2 can be checked although the
    // search hides it.
    QCOMPARE(MarkOf(*Tree(), Node(GroupTreeModel::NodeChannel, 2)), Qt::Unchecked);
    Tick(GroupTreeModel::NodeGroup, 1);
    // The first click on the group unticks output 5, the only one in view, and the list must then
    // be empty. If output 2 were still ticked out of view, it would show up here. The second click
    // links output 5 again with the defaults.
    QVERIFY(Saved().isEmpty());
    Tick(GroupTreeModel::NodeGroup, 1);
    QCOMPARE(Describe(Saved()), Describe({Out(Id(5), true, 20)}));

    SetSearch(QString());
    QCOMPARE(MarkOf(*Tree(), Node(GroupTreeModel::NodeDevice, 101)), Qt::Unchecked);
    QCOMPARE(MarkOf(*Tree(), Node(GroupTreeModel::NodeChannel, 5)), Qt::Checked);
}

void tst_AlarmOutEditor::loadKeepsSelectedOutput()
{
    m_editor->LoadAlarmOut({Out(Id(2), true, 20)});
    Click(GroupTreeModel::NodeChannel, 2);

    // Another record that links the same output shows its own settings for it.
    m_editor->LoadAlarmOut({Out(Id(2), false, 77)});
    // The selection stays on output 2 across the load, and the pane must follow the new record
    // without another click: off and 77 in place of on and 20.
    QVERIFY(Setting()->isEnabled());
    QVERIFY(!AutoOpen()->isToggled());
    QCOMPARE(Time()->text(), QStringLiteral("77"));

    // A record without it: nothing to edit, and the switch changes nothing.
    m_editor->LoadAlarmOut({Out(Id(3), true, 20)});
    QVERIFY(!Setting()->isEnabled());
    QVERIFY(Time()->text().isEmpty());
    // The call reaches the switch even though the pane is disabled, where a mouse click would not.
    // Output 2 is still selected but no longer linked, so the change must not add an entry for it.
    AutoOpen()->setToggle(true);
    QCOMPARE(Describe(Saved()), Describe({Out(Id(3), true, 20)}));
}

void tst_AlarmOutEditor::ticksSurviveDeviceUpdate()
{
    m_editor->LoadAlarmOut({Out(Id(2), false, 45)});
    // Held by index, not by address: a new node may be made where the old one was.
    const QPersistentModelIndex before = Node(GroupTreeModel::NodeChannel, 2)->index();

    // The host reads the recorder again: its channel nodes are new, and still show the link.
    m_manager->NotifyUpdateFinished(101);
    // The persistent index turns invalid when its row is removed, which shows that the old node is
    // gone. This wait has to come before the next check: the old node was ticked too, so comparing
    // at once could pass before anything was rebuilt.
    QTRY_VERIFY(!before.isValid());
    QTRY_COMPARE(MarkOf(*Tree(), Node(GroupTreeModel::NodeChannel, 2)), Qt::Checked);
    QCOMPARE(MarkOf(*Tree(), Node(GroupTreeModel::NodeChannel, 3)), Qt::Unchecked);
    // The new channel nodes have to be on screen before the click can hit one. The pane must then
    // show the loaded 45, not the default 20, so the link was kept and not made afresh.
    View()->expandAll();
    Click(GroupTreeModel::NodeChannel, 2);
    QCOMPARE(Time()->text(), QStringLiteral("45"));
    QCOMPARE(Describe(Saved()), Describe({Out(Id(2), false, 45)}));
}

// Creates the application object and runs the test slots. The .moc include after it is needed
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(tst_AlarmOutEditor)
#include "tst_AlarmOutEditor.moc"

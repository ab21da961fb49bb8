// Reaching the host's device tree and kit dialog through their own operations and Qt: selecting
// a node by program, reading a tick, showing channels again, and a dialog's standard buttons.

#include "AlarmConfig/Common/HostWidgetAccess.h"
#include "KvGUI/KvCustomDialog.h"
#include "SiteFixtureBuilders.h"
#include "TreeDriving.h"
#include "VeskComponent/GroupTreeCtrl.h"
#include "VeskModel/GroupTreeModel.h"
#include "simhost/Site/SiteModel.h"
#include "simhost/VeskLogic/SiteDeviceManager.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItem>
#include <QStandardPaths>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace Access = AlarmConfigUI::HostWidgetAccess;
using SimHost::SiteDeviceManager;
using SimHost::SiteModel;
using TestSupport::Channel;
using TestSupport::DescribeTree;
using TestSupport::Device;
using TestSupport::FindNode;
using TestSupport::Require;
using VeskComponent::GroupTreeCtrl;
using VeskModel::GroupTreeModel;

namespace {

// A group with a recorder (two cameras) and an access controller (two doors, an exit button).
SiteModel FixtureSite()
{
    // The group goes in first, then the devices that name it, then the channels that name their
    // device. The ids come back in the tests' node texts: g1, d101, d102, and c5 and c6 for the
    // two doors.
    SiteModel site;
    Require(site.addGroup({1, QStringLiteral("Head office"), 0}));
    Require(site.addDevice(Device(101, QStringLiteral("Lobby recorder"), 2, 1)));
    Require(site.addDevice(Device(102, QStringLiteral("Entrance controller"), 13, 1)));
    Require(site.addChannel(Channel(1, 101, SiteModel::VideoChannel, 0, QStringLiteral("Lobby cam"))));
    Require(site.addChannel(Channel(2, 101, SiteModel::VideoChannel, 1, QStringLiteral("Hall cam"))));
    Require(site.addChannel(Channel(5, 102, SiteModel::DoorChannel, 0, QStringLiteral("Main door"))));
    Require(site.addChannel(Channel(6, 102, SiteModel::DoorChannel, 1, QStringLiteral("Side door"))));
    Require(site.addChannel(Channel(7, 102, SiteModel::AlarmInput, 0, QStringLiteral("Exit button"))));
    return site;
}

} // namespace

// Qt Test runs init() and cleanup() around every test and every data row, so each one gets a new
// site, model and tree, and ticks or hidden channels cannot carry over.
class tst_HostWidgetAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void selectItem();
    void isChecked_data();
    void isChecked();
    void showChannels_data();
    void showChannels();
    void dialogButton_data();
    void dialogButton();

private:
    // The item belongs to m_model and dies with it in cleanup(), so tests look it up where they
    // need it instead of keeping it.
    QStandardItem* Node(int nodeType, qint64 id) const { return m_model->GetItem(nodeType, id); }
    QTreeView* View() const { return m_tree->findChild<QTreeView*>(); }

    // Declared in the order they are built: the model is given a raw pointer to the manager, and
    // the tree raw pointers to both, so destruction in reverse order never leaves a pointer to a
    // dead object.
    std::unique_ptr<SiteDeviceManager> m_manager;
    std::unique_ptr<GroupTreeModel> m_model;
    std::unique_ptr<GroupTreeCtrl> m_tree;
};

void tst_HostWidgetAccess::initTestCase()
{
    // Sends QStandardPaths to Qt's test locations, so that nothing stored through it touches the
    // user's own files.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_HostWidgetAccess::init()
{
    // The manager must exist before the model that takes its pointer, and both before the tree is
    // connected to them.
    m_manager = std::make_unique<SiteDeviceManager>(FixtureSite());
    m_model = std::make_unique<GroupTreeModel>(m_manager.get(), GroupTreeModel::ModeAccessControl);
    m_tree = std::make_unique<GroupTreeCtrl>();
    m_tree->SetDeviceManager(m_manager.get());
    m_tree->SetModel(m_model.get());
}

void tst_HostWidgetAccess::cleanup()
{
    // Reverse of init(): the tree goes while the model and the manager it points to are still
    // alive.
    m_tree.reset();
    m_model.reset();
    m_manager.reset();
}

// The editor shows a scheme chosen elsewhere: the node is selected and its path opened, and
// nothing is clicked.
void tst_HostWidgetAccess::selectItem()
{
    // Connected before the first selection, so that a click signalled by any of the steps up to
    // the check is counted.
    QSignalSpy clicks(m_tree.get(), &GroupTreeCtrl::SignalClicked);
    QVERIFY(Access::SelectItem(*m_tree, Node(GroupTreeModel::NodeChannel, 2)));
    QCOMPARE(m_tree->GetSelectedItem(), Node(GroupTreeModel::NodeChannel, 2));
    // The node is searched by type and id in the view's own model, because the expansion state is
    // asked with that model's indexes.
    const QModelIndex shown = FindNode(View()->model(), GroupTreeModel::NodeChannel, 2);
    QVERIFY(shown.isValid());
    // Starts at the parent: every ancestor must be open for the channel to be visible, while the
    // channel itself need not be expanded.
    for (QModelIndex parent = shown.parent(); parent.isValid(); parent = parent.parent())
        QVERIFY(View()->isExpanded(parent));
    QVERIFY(clicks.isEmpty());

    // Hidden a moment ago, before the view followed: not selected, and the selection stays.
    QVERIFY(Access::SelectItem(*m_tree, Node(GroupTreeModel::NodeDevice, 102)));
    // Channel 5 belongs to device 102, which was selected just before, so a refused call that
    // still moved the selection would show in the comparison below.
    m_tree->HideNodeChannel(true);
    QVERIFY(!Access::SelectItem(*m_tree, Node(GroupTreeModel::NodeChannel, 5)));
    QVERIFY(!Access::SelectItem(*m_tree, nullptr));
    QCOMPARE(m_tree->GetSelectedItem(), Node(GroupTreeModel::NodeDevice, 102));

    // A node of another model on the same site is not this tree's node.
    GroupTreeModel other(m_manager.get(), GroupTreeModel::ModeAccessControl);
    // The other model has a device 101 too, but as a different item object. Matching by id alone
    // would select this tree's 101 in place of 102.
    QVERIFY(!Access::SelectItem(*m_tree, other.GetItem(GroupTreeModel::NodeDevice, 101)));
    QCOMPARE(m_tree->GetSelectedItem(), Node(GroupTreeModel::NodeDevice, 102));
}

void tst_HostWidgetAccess::isChecked_data()
{
    // The steps are separated by commas: "tick" with a letter and an id ticks a node, "hide" hides
    // the channels. The node asked about afterwards is given by nodeType and id.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<bool>("checked");

    QTest::newRow("a ticked channel") << "tick c1" << int(GroupTreeModel::NodeChannel) << qint64(1) << true;
    QTest::newRow("an unticked channel") << "tick c1" << int(GroupTreeModel::NodeChannel) << qint64(2) << false;
    QTest::newRow("a device with all it shows ticked")
        << "tick c1,tick c2" << int(GroupTreeModel::NodeDevice) << qint64(101) << true;
    QTest::newRow("a partly ticked device") << "tick c1" << int(GroupTreeModel::NodeDevice) << qint64(101) << false;
    // Ticking d101 leaves the group's other device, 102, unticked, so group 1 is only partly
    // ticked and must read as false.
    QTest::newRow("a partly ticked group") << "tick d101" << int(GroupTreeModel::NodeGroup) << qint64(1) << false;
    QTest::newRow("a ticked channel the tree hides")
        << "tick c5,hide" << int(GroupTreeModel::NodeChannel) << qint64(5) << true;
    // The hidden sibling c6 is ticked while c5 is asked, so an answer taken from the device or
    // from the wrong channel would be caught.
    QTest::newRow("an unticked channel the tree hides")
        << "tick c6,hide" << int(GroupTreeModel::NodeChannel) << qint64(5) << false;
}

void tst_HostWidgetAccess::isChecked()
{
    QFETCH(QString, steps);
    QFETCH(int, nodeType);
    QFETCH(qint64, id);
    QFETCH(bool, checked);

    m_tree->EnableCheckBox(true);
    const QStringList list = steps.split(QLatin1Char(','));
    for (const QString& step : list) {
        if (step == QLatin1String("hide")) {
            m_tree->HideNodeChannel(true);
            continue;
        }
        // Everything after the first blank: "tick c5" gives "c5", a type letter followed by the
        // id.
        const QString key = step.section(QLatin1Char(' '), 1);
        // The letter's position serves as the node type: g is 1, d is 2, c is 3, and the "?" only
        // fills place 0. The string must therefore stay in step with the values of the model's
        // node types.
        const int type = QStringLiteral("?gdce").indexOf(key.at(0));
        m_tree->CheckItem(Node(type, key.mid(1).toLongLong()), true);
    }
    QCOMPARE(Access::IsChecked(*m_tree, Node(nodeType, id)), checked);
    // The same node's mark is read a second way and must agree. A partial mark differs from
    // Qt::Checked and so counts as not ticked.
    QCOMPARE(TestSupport::MarkOf(*m_tree, Node(nodeType, id)) == Qt::Checked, checked);
}

void tst_HostWidgetAccess::showChannels_data()
{
    // One set of hidden channel ids for each call of ShowChannels, in order; a single empty set is
    // one show with nothing hidden.
    QTest::addColumn<QList<QSet<qint64>>>("hiddenPerShow");
    QTest::addColumn<QString>("expected");

    // The recorder stays in the tree without its cameras, and the exit button c7 is absent because
    // it is an alarm input and not a door.
    QTest::newRow("doors only") << QList<QSet<qint64>>{{}} << "g1(d101 d102(c5 c6))";
    QTest::newRow("without a door") << QList<QSet<qint64>>{{5}} << "g1(d101 d102(c6))";
    // The operator's right on the door came back while the page was hidden.
    QTest::newRow("a door hidden at one show, shown at the next")
        << QList<QSet<qint64>>{{5}, {}} << "g1(d101 d102(c5 c6))";
    QTest::newRow("another door hidden at the next show")
        << QList<QSet<qint64>>{{5}, {6}} << "g1(d101 d102(c5))";
}

void tst_HostWidgetAccess::showChannels()
{
    QFETCH(QList<QSet<qint64>>, hiddenPerShow);
    QFETCH(QString, expected);

    // Lists set before are replaced: video channels give way to doors.
    Access::ShowChannels(*m_tree, {SiteModel::VideoChannel}, {});
    // Each call must replace the hidden ids of the one before: after {5} and then {6}, door 5 is
    // back and only door 6 is missing.
    for (const QSet<qint64>& hidden : qAsConst(hiddenPerShow))
        Access::ShowChannels(*m_tree, {SiteModel::DoorChannel}, hidden);
    // The view follows the change later, so the text is polled until it matches or the time runs
    // out.
    QTRY_COMPARE(DescribeTree(View()->model()), expected);
}

void tst_HostWidgetAccess::dialogButton_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("signal");  // what a click on the button found emits; empty: none found

    const int ok = KvGUI::KvCustomDialog::ButtonOk;
    const int cancel = KvGUI::KvCustomDialog::ButtonCancel;
    QTest::newRow("OK of OK and Cancel") << (ok | cancel) << ok << "ok";
    QTest::newRow("Cancel of OK and Cancel") << (ok | cancel) << cancel << "cancel";
    QTest::newRow("Cancel of a dialog with OK only") << ok << cancel << "";
    QTest::newRow("a flag that is no button") << (ok | cancel) << 0x2000 << "";
}

void tst_HostWidgetAccess::dialogButton()
{
    QFETCH(int, flags);
    QFETCH(int, button);
    QFETCH(QString, signal);

    KvGUI::KvCustomDialog dialog(flags, nullptr, 1);
    // Both signals are watched, so that a click on one button that also emitted the other's signal
    // would fail.
    QSignalSpy okSpy(&dialog, &KvGUI::KvCustomDialog::SignalOkButtonClicked);
    QSignalSpy cancelSpy(&dialog, &KvGUI::KvCustomDialog::SignalCancelButtonClicked);
    QPushButton* found = Access::DialogButton(dialog, button);
    // An empty signal name means that no button may be found; such a row is finished after this
    // check, as there is nothing to click.
    QCOMPARE(found != nullptr, !signal.isEmpty());
    if (!found)
        return;
    found->click();
    QCOMPARE(okSpy.count(), signal == QLatin1String("ok") ? 1 : 0);
    QCOMPARE(cancelSpy.count(), signal == QLatin1String("cancel") ? 1 : 0);
}

// The test class is declared in this source file, so its moc output has to be included below,
// after the class.
QTEST_MAIN(tst_HostWidgetAccess)
#include "tst_HostWidgetAccess.moc"

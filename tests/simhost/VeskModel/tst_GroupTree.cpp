// The host's device tree: the models (structure, roles, look-up, drag payload, following the
// device manager) and the tree control (search, lists, hiding, check marks, clicks, several
// trees on one model, remembered expansion).

#include "SiteFixtureBuilders.h"
#include "TreeDriving.h"
#include "simhost/Site/SiteLoader.h"
#include "simhost/Site/SiteModel.h"
#include "VeskComponent/GroupTreeCtrl.h"
#include "VeskLogic/ChannelInfo.h"
#include "VeskLogic/DeviceInfo.h"
#include "VeskLogic/EmapInfo.h"
#include "simhost/VeskLogic/HostLogicThread.h"
#include "simhost/VeskLogic/SiteDeviceManager.h"
#include "VeskModel/ACSGroupTreeModel.h"
#include "VeskModel/ACSTreeModelExpand.h"
#include "VeskModel/GroupTreeModel.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QMimeData>
#include <QStandardItem>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTreeView>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

using SimHost::HostLogicThread;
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
using VeskModel::ACSGroupTreeModel;
using VeskModel::GroupTreeModel;

namespace {

// The list tests name these kinds by number in their step strings: there 1 is video, 3 an alarm
// input and 4 an alarm output.
constexpr int kVideo = SiteModel::VideoChannel;
constexpr int kAlarmIn = SiteModel::AlarmInput;
constexpr int kAlarmOut = SiteModel::AlarmOutput;
constexpr int kDoor = SiteModel::DoorChannel;
constexpr int kLock = SiteModel::SmartLockChannel;

// Nested groups, an empty group, devices of the kinds the trees tell apart (recorder, access
// controller, camera, alarm host, smart lock) with channels of several kinds, and e-maps in a
// group and at the top.
SiteModel FixtureSite()
{
    // Groups take id, name and parent id, where 0 means the top: group 2 lies in group 1, and
    // group 3 stands at the top. Devices take id, name, device type and group id, channels take
    // id, device id, kind, position and name, and e-maps take id, name and group id. The expected
    // trees throughout these tests are written against these numbers, so a change here ripples
    // into nearly every data table.
    SiteModel site;
    Require(site.addGroup({1, QStringLiteral("Head office"), 0}));
    Require(site.addGroup({2, QStringLiteral("Ground floor"), 1}));
    Require(site.addGroup({3, QStringLiteral("Empty wing"), 0}));
    Require(site.addDevice(Device(101, QStringLiteral("Lobby recorder"), 2, 2)));
    Require(site.addDevice(Device(102, QStringLiteral("Entrance controller"), 13, 2)));
    Require(site.addDevice(Device(103, QStringLiteral("Gate camera"), 1, 1)));
    Require(site.addDevice(Device(104, QStringLiteral("Perimeter alarm host"), 16, 0)));
    Require(site.addDevice(Device(105, QStringLiteral("Back gate lock"), 22, 1)));
    Require(site.addChannel(Channel(1, 101, kVideo, 0, QStringLiteral("Lobby cam"))));
    Require(site.addChannel(Channel(2, 101, kVideo, 1, QStringLiteral("Hall cam"))));
    Require(site.addChannel(Channel(3, 101, kAlarmIn, 0, QStringLiteral("Panic button"))));
    Require(site.addChannel(Channel(4, 101, kAlarmOut, 0, QStringLiteral("Siren"))));
    Require(site.addChannel(Channel(5, 102, kDoor, 0, QStringLiteral("Main door"))));
    Require(site.addChannel(Channel(6, 102, kDoor, 1, QStringLiteral("Side door"))));
    // Added after the doors, yet the trees list it before them (c7 c5 c6). The same goes for the
    // host's video channel (c10 c9). The expected order therefore shows channels grouped by kind,
    // not in the order they were added.
    Require(site.addChannel(Channel(7, 102, kAlarmIn, 0, QStringLiteral("Exit button"))));
    Require(site.addChannel(Channel(8, 103, kVideo, 0, QStringLiteral("Gate view"))));
    Require(site.addChannel(Channel(9, 104, kAlarmIn, 0, QStringLiteral("Zone 1"))));
    Require(site.addChannel(Channel(10, 104, kVideo, 0, QStringLiteral("Host video"))));
    Require(site.addChannel(Channel(11, 105, kLock, 0, QStringLiteral("Lock"))));
    Require(site.addEmap({1, QStringLiteral("Ground floor plan"), 2}));
    Require(site.addEmap({2, QStringLiteral("Site plan"), 0}));
    return site;
}

// Each node is a letter for its type (g group, d device, c channel, e e-map) and its id, with its
// children in parentheses. "g1(g2(...) d103(c8))" is group 1 holding group 2 and device 103 with
// channel 8. Order counts: within a group, subgroups come first, then devices, then e-maps.
const QString kFullTree = QStringLiteral(
    "g1(g2(d101(c1 c2 c3 c4) d102(c7 c5 c6) e1) d103(c8) d105(c11)) g3 d104(c10 c9) e2");
// What a tree shows with no list or search: alarm outputs and empty groups are left out.
const QString kDefaultTree = QStringLiteral(
    "g1(g2(d101(c1 c2 c3) d102(c7 c5 c6) e1) d103(c8) d105(c11)) d104(c10 c9) e2");

// Keeps the order of the list, so a comparison checks the order of the control's results as well
// as their contents. An empty list gives an empty string.
QString Keys(const QList<QStandardItem*>& items)
{
    QStringList keys;
    for (const QStandardItem* item : items)
        keys << NodeKey(item->index());
    return keys.join(QLatin1Char(' '));
}

// The tree's own nodes as keys in pre-order, for comparing with the item lists of the control.
QString Flatten(const QAbstractItemModel* model, const QModelIndex& parent = QModelIndex())
{
    QStringList keys;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        keys << NodeKey(index);
        const QString below = Flatten(model, index);
        // A leaf returns an empty string. Appending it would leave a double space in the joined
        // keys, which would break both the comparison with Keys() and the later split into single
        // keys.
        if (!below.isEmpty())
            keys << below;
    }
    return keys.join(QLatin1Char(' '));
}

// A device manager that is not the stand-in's: it offers no site, so no groups or e-maps.
class ForwardingManager final : public VeskLogic::IDeviceManager
{
public:
    // Holds a plain reference and owns nothing, so the target manager must outlive this object and
    // the model built on it.
    explicit ForwardingManager(SiteDeviceManager& target) : m_target(target) {}

    // Observers are registered with the target itself, so what they hear comes straight from there
    // and does not pass through this class.
    int AddObserver(VeskLogic::IVeskLogicObserver* o) override { return m_target.AddObserver(o); }
    int RemoveObserver(VeskLogic::IVeskLogicObserver* o) override { return m_target.RemoveObserver(o); }
    int GetDeviceInfo(int64_t id, DeviceInfo& info) override { return m_target.GetDeviceInfo(id, info); }
    VeskLogic::IDevice* GetDevice(int64_t id) override { return m_target.GetDevice(id); }
    int GetDeviceType(int64_t id) override { return m_target.GetDeviceType(id); }
    bool IsDeviceAvailable(int64_t id) override { return m_target.IsDeviceAvailable(id); }
    int GetChannelCount(int64_t id, int kind) override { return m_target.GetChannelCount(id, kind); }
    int GetAllDeviceIds(std::vector<int64_t>& ids) override { return m_target.GetAllDeviceIds(ids); }
    int GetChannelIds(int64_t id, std::vector<int64_t>& ids) override
    {
        return m_target.GetChannelIds(id, ids);
    }
    int GetAllChannels(std::vector<ChannelInfo>& channels) override
    {
        return m_target.GetAllChannels(channels);
    }
    int GetChannelInfo(int64_t id, ChannelInfo* info) override { return m_target.GetChannelInfo(id, info); }
    int GetEmapInfo(int64_t id, EmapInfo& info) override { return m_target.GetEmapInfo(id, info); }

private:
    SiteDeviceManager& m_target;
};

// The slot of a virtual member function on the Itanium C++ ABI (1 + byte offset in the first
// word of the pointer to member); -1 for a function that is not virtual.
template <typename MemberFunction>
int VirtualSlot(MemberFunction function)
{
    // Worked example with 8-byte pointers: a function in slot 46 is stored as 1 + 46 * 8 = 369,
    // and (369 - 1) / 8 gives 46 back. The second word is the adjustment of the object pointer and
    // plays no part here.
    std::ptrdiff_t words[2];
    // Stops the build on an ABI whose pointers to member have another size, where the copy below
    // would read or leave out the wrong bytes.
    static_assert(sizeof(function) == sizeof(words), "an Itanium pointer to member is two words");
    std::memcpy(words, &function, sizeof(words));
    // The low bit tells the two cases apart: a plain function is stored as its address, which is
    // even, while a virtual one is an even offset plus 1.
    if ((words[0] & 1) == 0)
        return -1;
    return int((words[0] - 1) / std::ptrdiff_t(sizeof(void*)));
}

} // namespace

class tst_GroupTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void bindingPositions();
    void modelStructure_data();
    void modelStructure();
    void roles_data();
    void roles();
    void lookUp();
    void mimeRoundTrip();
    void mimeRejects_data();
    void mimeRejects();
    void followsDeviceManager();

    void search_data();
    void search();
    void searchExpandsAndRestores();
    void searchStepByStep_data();
    void searchStepByStep();
    void listsAndHiding_data();
    void listsAndHiding();
    void operatorTicks();
    void ticksReachShownNodesOnly();
    void silentMarks();
    void marksThroughSearches_data();
    void marksThroughSearches();
    void clickSignals_data();
    void clickSignals();
    void doubleClick();
    void keyboardSelectsAsClick();
    void twoTreesOnOneModel();
    void nodeOfAnotherModel();
    void expansionRemembered();
    void deepChainOfGroups();
    void modelDestroyedFirst();

private:
    // The tree has no parent widget, so the caller owns it; the tests put it straight into a
    // unique_ptr.
    GroupTreeCtrl* MakeTree(GroupTreeModel* model);
    bool Show(GroupTreeCtrl* tree);
    QTreeView* View(GroupTreeCtrl* tree) const;
    // Gives an index of the view's own filtered model, which is what the QTreeView calls need.
    // Node() gives the item of the unfiltered model instead, and finds nodes that the tree hides.
    QModelIndex ViewIndex(GroupTreeCtrl* tree, int nodeType, qint64 id) const;
    void ExpandAll(GroupTreeCtrl* tree) const;
    QStandardItem* Node(int nodeType, qint64 id) const { return m_model->GetItem(nodeType, id); }
    // The node of a key such as "d101".
    QStandardItem* Node(const QString& key) const;

    // The model keeps a pointer to the manager, and the tree to both. Members are destroyed in
    // reverse order, so this order of declaration lets the users go before what they use.
    std::unique_ptr<SiteDeviceManager> m_manager;
    std::unique_ptr<GroupTreeModel> m_model;
    std::unique_ptr<GroupTreeCtrl> m_tree;
};

void tst_GroupTree::initTestCase()
{
    // Sends the standard locations for settings and data to test directories, so a run does not
    // read or change what the user's own programs have stored.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_GroupTree::init()
{
    // Built from the bottom up, as each object is handed a pointer to the one before. The model is
    // made without the following option, so the tests that use it must tell it about changed data
    // themselves.
    m_manager = std::make_unique<SiteDeviceManager>(FixtureSite());
    m_model = std::make_unique<GroupTreeModel>(m_manager.get(), GroupTreeModel::ModeAccessControl);
    m_tree.reset(MakeTree(m_model.get()));
}

void tst_GroupTree::cleanup()
{
    // Without these resets the next init() would replace the manager first and destroy the old one
    // while the old model and tree still pointed to it.
    m_tree.reset();
    m_model.reset();
    m_manager.reset();
}

GroupTreeCtrl* tst_GroupTree::MakeTree(GroupTreeModel* model)
{
    // The fixed size gives the same layout on each run. The mouse tests aim at the centre of a
    // row's rectangle, so the rows they click must lie inside the viewport.
    auto* tree = new GroupTreeCtrl;
    tree->SetDeviceManager(m_manager.get());
    tree->SetModel(model);
    tree->resize(300, 600);
    return tree;
}

// Tests that send keys or mouse events to the view call this first and verify its result, which is
// false if the window is not exposed in time. The expected warning is announced just for the
// offscreen platform, because Qt Test fails a test whose announced message never arrives.
bool tst_GroupTree::Show(GroupTreeCtrl* tree)
{
    // The offscreen platform says so for every top-level widget it shows.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
    tree->show();
    return QTest::qWaitForWindowExposed(tree);
}

QTreeView* tst_GroupTree::View(GroupTreeCtrl* tree) const
{
    // Found by object name, because the control does not hand out its inner view. The name is thus
    // part of what the tests rely on: if it changes, this returns null.
    return tree->findChild<QTreeView*>(QStringLiteral("treeView"));
}

QModelIndex tst_GroupTree::ViewIndex(GroupTreeCtrl* tree, int nodeType, qint64 id) const
{
    return FindNode(View(tree)->model(), nodeType, id);
}

QStandardItem* tst_GroupTree::Node(const QString& key) const
{
    // The position of the letter is the node type. The question mark fills position 0, as the
    // types start at 1. For "d101" the letter is at position 2 and the rest reads 101, so the call
    // becomes Node(2, 101).
    const int nodeType = QStringLiteral("?gdce").indexOf(key.at(0));
    return Node(nodeType, key.mid(1).toLongLong());
}

void tst_GroupTree::ExpandAll(GroupTreeCtrl* tree) const
{
    // The fixture is tiny; large trees are never expanded whole.
    View(tree)->expandAll();
}

// The + 1 comes from the Itanium C++ ABI, which gives a virtual destructor two entries in the
// table, one that destroys the object and one that also frees it. The count used by the host has
// just one, so functions after the destructor sit one slot further on. Adding, removing or moving
// a virtual function ahead of these two shifts them and makes this test fail.
void tst_GroupTree::bindingPositions()
{
    // The host calls these two by position: 45 and 46, counted with the destructor as one.
    QCOMPARE(VirtualSlot(&GroupTreeModel::SetExpandInterface), 45 + 1);
    QCOMPARE(VirtualSlot(&GroupTreeModel::SetAlarmManager), 46 + 1);
    // An override keeps the slot of the function it overrides. If the derived signature drifted
    // apart from the base, the function would get a new slot of its own and the host's call would
    // no longer reach it.
    QCOMPARE(VirtualSlot(&ACSGroupTreeModel::SetAlarmManager), 46 + 1);
}

void tst_GroupTree::modelStructure_data()
{
    // The flavour picks the class and the manager: "plain" is GroupTreeModel on the fixture's
    // manager, "acs" is the derived model, and "flat" is GroupTreeModel on the forwarding manager.
    QTest::addColumn<QString>("flavour");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain, access control") << "plain" << 1 << kFullTree;
    // Channels 5, 6 and 11 are gone, but the lock device 105 stays as a leaf: a device is kept
    // even when the mode leaves it no channels.
    QTest::newRow("plain, devices: no doors or locks")
        << "plain" << 0
        << "g1(g2(d101(c1 c2 c3 c4) d102(c7) e1) d103(c8) d105) g3 d104(c10 c9) e2";
    // The one difference from the plain model in this mode is the missing c4, the recorder's
    // siren.
    QTest::newRow("access control: no alarm outputs")
        << "acs" << 1 << "g1(g2(d101(c1 c2 c3) d102(c7 c5 c6) e1) d103(c8) d105(c11)) g3 d104(c10 c9) e2";
    QTest::newRow("access control keeps doors in mode 0")
        << "acs" << 0 << "g1(g2(d101(c1 c2 c3) d102(c7 c5 c6) e1) d103(c8) d105(c11)) g3 d104(c10 c9) e2";
    // Without a site there is no group to put a device in, so all five stand at the top in the
    // order of their ids. Device 104 therefore comes before 105 here, unlike in the grouped tree.
    QTest::newRow("manager without a site: flat devices")
        << "flat" << 1 << "d101(c1 c2 c3 c4) d102(c7 c5 c6) d103(c8) d104(c10 c9) d105(c11)";
}

void tst_GroupTree::modelStructure()
{
    QFETCH(QString, flavour);
    QFETCH(int, mode);
    QFETCH(QString, expected);

    // Made for every row though just the flat one uses it. It is declared before the model, so
    // that it is destroyed after it.
    ForwardingManager forwarding(*m_manager);
    std::unique_ptr<GroupTreeModel> model;
    if (flavour == QLatin1String("acs"))
        model = std::make_unique<ACSGroupTreeModel>(m_manager.get(), mode);
    else if (flavour == QLatin1String("flat"))
        model = std::make_unique<GroupTreeModel>(&forwarding, mode);
    else
        model = std::make_unique<GroupTreeModel>(m_manager.get(), mode);
    // Watches the model from here on and reports broken index, parent or row-count rules as test
    // failures. Being attached before the reload below, it also checks the signals sent while the
    // tree is rebuilt.
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);

    QCOMPARE(DescribeTree(model.get()), expected);
    QCOMPARE(model->columnCount(), 1);
    QCOMPARE(model->GetMode(), mode);

    // A reload gives the same tree and a consistent look-up.
    model->Reload();
    QCOMPARE(DescribeTree(model.get()), expected);
    QCOMPARE(model->GetItem(GroupTreeModel::NodeDevice, 103)->text(), QStringLiteral("Gate camera"));
}

void tst_GroupTree::roles_data()
{
    // The last three columns are variants so that a row can ask for a role to be absent, not
    // merely zero.
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("channelKind");
    QTest::addColumn<QVariant>("doorDeviceType");
    QTest::addColumn<QVariant>("deviceType");

    // An invalid variant, equal to what an item returns for a role that was not set.
    const QVariant none;
    QTest::newRow("group") << 1 << qint64(2) << "Ground floor" << none << none << none;
    QTest::newRow("device") << 2 << qint64(102) << "Entrance controller" << none << none
                            << QVariant(13);
    // A channel carries the type of the device it belongs to, here 13 from device 102. A door
    // carries it a second time under the door role, which is how a door can be told from other
    // channels of the same device.
    QTest::newRow("door") << 3 << qint64(5) << "Main door" << QVariant(kDoor) << QVariant(13)
                          << QVariant(13);
    QTest::newRow("alarm input of a door device: not a door")
        << 3 << qint64(7) << "Exit button" << QVariant(kAlarmIn) << none << QVariant(13);
    QTest::newRow("video channel") << 3 << qint64(1) << "Lobby cam" << QVariant(kVideo) << none
                                   << QVariant(2);
    QTest::newRow("e-map") << 4 << qint64(1) << "Ground floor plan" << none << none << none;
}

void tst_GroupTree::roles()
{
    QFETCH(int, nodeType);
    QFETCH(qint64, id);
    QFETCH(QString, text);
    QFETCH(QVariant, channelKind);
    QFETCH(QVariant, doorDeviceType);
    QFETCH(QVariant, deviceType);

    QStandardItem* item = m_model->GetItem(nodeType, id);
    // Checked before use, since the look-up gives null for an unknown node and the lines below
    // would then dereference it.
    QVERIFY(item);
    QCOMPARE(item->text(), text);
    QCOMPARE(item->data(GroupTreeModel::RoleNodeId).toLongLong(), id);
    // toLongLong() would also convert a plain int, so the line above alone would not notice if the
    // id were stored in a narrower type. This one pins the stored type.
    QCOMPARE(item->data(GroupTreeModel::RoleNodeId).userType(), int(QMetaType::LongLong));
    QCOMPARE(item->data(GroupTreeModel::RoleNodeType).toInt(), nodeType);
    QCOMPARE(item->data(GroupTreeModel::RoleChannelKind), channelKind);
    QCOMPARE(item->data(GroupTreeModel::RoleDoorDeviceType), doorDeviceType);
    QCOMPARE(item->data(GroupTreeModel::RoleDeviceType), deviceType);
    QVERIFY(!item->icon().isNull());
    // The model's map of a node's roles holds the same values.
    const QMap<int, QVariant> roles = m_model->itemData(item->index());
    // A role missing from the map reads as an invalid variant, so this comparison holds for absent
    // roles too, for example the channel kind of a group.
    for (int role : {int(Qt::DisplayRole), int(GroupTreeModel::RoleNodeId), int(GroupTreeModel::RoleNodeType),
                     int(GroupTreeModel::RoleChannelKind), int(GroupTreeModel::RoleDoorDeviceType),
                     int(GroupTreeModel::RoleDeviceType)})
        QCOMPARE(roles.value(role), item->data(role));
    QVERIFY(!qvariant_cast<QIcon>(roles.value(Qt::DecorationRole)).isNull());
}

void tst_GroupTree::lookUp()
{
    // Node types are separate id spaces: group 1, channel 1 and e-map 1 are three nodes.
    QCOMPARE(m_model->GetItem(1, 1)->text(), QStringLiteral("Head office"));
    QCOMPARE(m_model->GetItem(3, 1)->text(), QStringLiteral("Lobby cam"));
    QCOMPARE(m_model->GetItem(4, 1)->text(), QStringLiteral("Ground floor plan"));
    // Neither an id that exists under another type nor a type outside 1 to 4 may find a node.
    // Device 1 and group 101 do not exist, though group 1 and device 101 do.
    QVERIFY(!m_model->GetItem(2, 1));
    QVERIFY(!m_model->GetItem(1, 101));
    QVERIFY(!m_model->GetItem(0, 1));
    QVERIFY(!m_model->GetItem(5, 1));
}

void tst_GroupTree::mimeRoundTrip()
{
    // Two nodes of different types, with the door first although it comes after its group in the
    // tree. The payload must keep the order in which the indexes were passed.
    const QModelIndexList dragged{Node(3, 5)->index(), Node(1, 2)->index()};
    // The caller owns what mimeData() returns, hence the unique_ptr.
    std::unique_ptr<QMimeData> mime(m_model->mimeData(dragged));
    QVERIFY(mime);
    QCOMPARE(m_model->mimeTypes(), QStringList{QStringLiteral("application/x-vesk-tree-node")});
    const QByteArray payload = mime->data(QStringLiteral("application/x-vesk-tree-node"));

    tagMimeData first;
    // With several records in the payload the parser gives back the first, here the door.
    QVERIFY(GroupTreeModel::ParserMimeData(payload, first));
    QCOMPARE(first.llId, qint64(5));
    QCOMPARE(first.iNodeType, 3);

    // The format other readers rely on: (qint64 id, qint32 type) records, nothing else.
    QDataStream in(payload);
    // Set to the same stream version as the writer in mimeRejects_data(), so that reading does not
    // depend on the default of the Qt in use.
    in.setVersion(QDataStream::Qt_5_0);
    qint64 id1 = 0, id2 = 0;
    qint32 type1 = 0, type2 = 0;
    in >> id1 >> type1 >> id2 >> type2;
    // A record is 8 + 4 = 12 bytes, so two of them make 24. A good status shows there are not
    // fewer, and being at the end shows there are not more.
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE((QList<qint64>{id1, type1, id2, type2}), (QList<qint64>{5, 3, 2, 1}));

    // What a tree drags: only in drag mode 1, and only ever as a copy (a move would make the
    // view remove the dragged nodes from the model).
    QAbstractItemModel* viewModel = View(m_tree.get())->model();
    const QModelIndex device = ViewIndex(m_tree.get(), 2, 101);
    // Checked before the mode is set, to show that dragging is off unless asked for.
    QVERIFY(!(viewModel->flags(device) & Qt::ItemIsDragEnabled));
    m_tree->SetDragDropMode(1);
    QVERIFY(viewModel->flags(device) & Qt::ItemIsDragEnabled);
    QCOMPARE(viewModel->supportedDragActions(), Qt::DropActions(Qt::CopyAction));
    QCOMPARE(m_model->supportedDragActions(), Qt::DropActions(Qt::CopyAction));
    // Starts from an index of the view's model, so it checks that the filtered model turns it into
    // the right node and writes the same format as the source model.
    std::unique_ptr<QMimeData> fromView(viewModel->mimeData({device}));
    QVERIFY(fromView);
    tagMimeData node;
    QVERIFY(GroupTreeModel::ParserMimeData(fromView->data(QLatin1String(GroupTreeModel::kMimeType)), node));
    QCOMPARE(node.llId, qint64(101));
    QCOMPARE(node.iNodeType, 2);
}

void tst_GroupTree::mimeRejects_data()
{
    QTest::addColumn<QByteArray>("payload");

    // Builds one record by hand. With whole set to false just the id is written, which leaves 8 of
    // the 12 bytes; the type passed in is then not used.
    auto record = [](qint64 id, qint32 type, bool whole = true) {
        QByteArray data;
        QDataStream out(&data, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_0);
        out << id;
        if (whole)
            out << type;
        return data;
    };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("id without type") << record(7, 3, false);
    // Types 0 and 5 lie just outside the valid range of 1 to 4, so these two rows test both ends.
    QTest::newRow("type 0") << record(7, 0);
    QTest::newRow("type 5") << record(7, 5);
}

void tst_GroupTree::mimeRejects()
{
    QFETCH(QByteArray, payload);
    tagMimeData node;
    // Values that the payloads do not contain. If the parser wrote part of a record before
    // rejecting it, the checks below would see them changed.
    node.llId = 42;
    node.iNodeType = 2;
    QVERIFY(!GroupTreeModel::ParserMimeData(payload, node));
    QCOMPARE(node.llId, qint64(42));
    QCOMPARE(node.iNodeType, 2);
}

void tst_GroupTree::followsDeviceManager()
{
    // Notifications come from the host's logic thread, as in the host.
    HostLogicThread logic(*m_manager);
    // The last argument makes this model follow the manager. The snapshot below leaves it out and
    // must keep the tree it was built with through all the changes.
    GroupTreeModel following(m_manager.get(), GroupTreeModel::ModeAccessControl, nullptr, true);
    GroupTreeModel snapshot(m_manager.get(), GroupTreeModel::ModeAccessControl);
    // Declared after the model it shows, so it is destroyed first when the test ends.
    std::unique_ptr<GroupTreeCtrl> tree(MakeTree(&following));
    tree->EnableCheckBox(true);
    QAbstractItemModelTester modelTester(&following, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester viewTester(View(tree.get())->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Ticking the device gives its shown channels a mark too, so there are marks on a parent and
    // on children when the device goes.
    tree->CheckItem(following.GetItem(2, 101), true);
    QCOMPARE(Keys(tree->GetAllCheckedItem()), QStringLiteral("d101 c1 c2 c3"));

    QVERIFY(logic.PostDeviceRemoval(101));
    // The removal travels from the logic thread to the model through the event loop of this
    // thread, so it has to be waited for. Once the device is gone the next checks can follow
    // without waiting.
    QTRY_VERIFY(!following.GetItem(2, 101));
    QVERIFY(!following.GetItem(3, 1));
    QVERIFY(snapshot.GetItem(2, 101));
    // The tree forgets the removed nodes' marks instead of keeping dangling items.
    QVERIFY(tree->GetAllCheckedItem().isEmpty());
    // The view catches up with its source a turn of the event loop later, hence the second wait.
    // The empty group g3 is missing here because the tree hides it; the model still has it.
    QTRY_COMPARE(DescribeTree(View(tree.get())->model()),
                 QStringLiteral("g1(g2(d102(c7 c5 c6) e1) d103(c8) d105(c11)) d104(c10 c9) e2"));

    // A finished update reads the device again; a device new to the tree joins its group,
    // before the group's e-maps.
    SiteModel site = m_manager->Site();
    // Works on a copy of the site. Device 103 is replaced under its old id with a new name, its
    // old channel 8 and a new channel 12, while 106 is wholly new.
    site.removeDevice(103);
    Require(site.addDevice(Device(103, QStringLiteral("Gate camera 2"), 1, 1)));
    Require(site.addChannel(Channel(8, 103, kVideo, 0, QStringLiteral("Gate view"))));
    Require(site.addChannel(Channel(12, 103, kVideo, 1, QStringLiteral("Gate view 2"))));
    Require(site.addDevice(Device(106, QStringLiteral("Stair recorder"), 2, 2)));
    // The new data must be in place before the updates are posted, since the model reads the
    // device when a notification reaches it.
    m_manager->SetSite(site);
    QVERIFY(logic.PostUpdateFinished(103));
    QVERIFY(logic.PostUpdateFinished(106));
    // Waits for the device posted last. The checks on 103 below do not wait, so they rely on the
    // posts being handled in order.
    QTRY_VERIFY(following.GetItem(2, 106));
    QCOMPARE(following.GetItem(2, 103)->text(), QStringLiteral("Gate camera 2"));
    // Device 103 keeps its place and is not listed twice. Device 106 comes after d102 and before
    // e1, although the e-map was there first.
    QCOMPARE(DescribeTree(&following),
             QStringLiteral("g1(g2(d102(c7 c5 c6) d106 e1) d103(c8 c12) d105(c11)) g3 d104(c10 c9) e2"));
    QVERIFY(following.GetItem(3, 12));
    QTRY_COMPARE(DescribeTree(View(tree.get())->model()),
                 QStringLiteral("g1(g2(d102(c7 c5 c6) d106 e1) d103(c8 c12) d105(c11)) d104(c10 c9) e2"));
    QCOMPARE(DescribeTree(&snapshot), kFullTree);
    // Ends the notifications while the model and the tree still exist. The thread object was
    // declared first and would otherwise outlive both of them.
    logic.Stop();
}

void tst_GroupTree::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // A match brings the path above it but not its siblings: c7, "Exit button", belongs to the
    // same device and is not shown.
    QTest::newRow("channel names") << "door" << "g1(g2(d102(c5 c6)))";
    QTest::newRow("case-insensitive") << "DOOR" << "g1(g2(d102(c5 c6)))";
    // A match on a parent brings what it would show without a search, so c3 appears although its
    // name does not match, and the siren c4 stays hidden.
    QTest::newRow("a device shows its channels") << "lobby recorder" << "g1(g2(d101(c1 c2 c3)))";
    QTest::newRow("a group shows what it holds")
        << "ground floor" << "g1(g2(d101(c1 c2 c3) d102(c7 c5 c6) e1))";
    // Group 2 appears here just as the path to e1. Its own name does not match, so its devices
    // stay out.
    QTest::newRow("e-maps") << "plan" << "g1(g2(e1)) e2";
    // The siren exists in the model, but alarm outputs are not shown by default, and a search does
    // not bring them back.
    QTest::newRow("hidden nodes do not match") << "siren" << "";
    QTest::newRow("nothing") << "xyz" << "";
}

void tst_GroupTree::search()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    QSignalSpy searched(m_tree.get(), &GroupTreeCtrl::SignalSearchChanged);
    auto* edit = m_tree->findChild<QLineEdit*>(QStringLiteral("edtSearch"));
    QVERIFY(edit);
    // Typed key by key, so the signal may arrive several times. That is why the checks below look
    // at the last one.
    QTest::keyClicks(edit, text);

    QVERIFY(!searched.isEmpty());
    QCOMPARE(searched.last().at(0).toString(), text);
    // The tree is filtered by the time the signal arrives.
    QCOMPARE(DescribeTree(View(m_tree.get())->model()), expected);
    // The control returns items of the source model, in the same top-down order in which the view
    // shows them.
    QCOMPARE(Keys(m_tree->GetAllVisibleItem()), Flatten(View(m_tree.get())->model()));

    // Clearing the text is reported like any other change, with an empty string, and brings the
    // default tree back at once.
    edit->clear();
    QCOMPARE(searched.last().at(0).toString(), QString());
    QCOMPARE(DescribeTree(View(m_tree.get())->model()), kDefaultTree);
}

void tst_GroupTree::searchExpandsAndRestores()
{
    QTreeView* view = View(m_tree.get());
    QVERIFY(Show(m_tree.get()));
    // The operator opens "Head office" and selects a camera.
    view->setCurrentIndex(ViewIndex(m_tree.get(), 1, 1));
    // The Right key opens the current node in a tree view. Going through the keyboard makes this
    // an expansion by the operator, which the search must later restore.
    QTest::keyClick(view, Qt::Key_Right);
    QVERIFY(view->isExpanded(ViewIndex(m_tree.get(), 1, 1)));
    view->setCurrentIndex(ViewIndex(m_tree.get(), 2, 103));
    QCOMPARE(m_tree->GetSelectedItem(), Node(2, 103));

    // None of the names in the branch of camera 103 contains this text, so the selected node
    // disappears while the search is on.
    QTest::keyClicks(m_tree->findChild<QLineEdit*>(QStringLiteral("edtSearch")), QStringLiteral("door"));
    // The path to the matches opens; the selection, filtered out, is gone (and has not moved
    // to a neighbour, which would select a node the operator never chose).
    QVERIFY(view->isExpanded(ViewIndex(m_tree.get(), 1, 2)));
    QVERIFY(view->isExpanded(ViewIndex(m_tree.get(), 2, 102)));
    QVERIFY(!m_tree->GetSelectedItem());

    m_tree->findChild<QLineEdit*>(QStringLiteral("edtSearch"))->clear();
    // Back to what the operator had opened; the search's own expansion is undone.
    QVERIFY(view->isExpanded(ViewIndex(m_tree.get(), 1, 1)));
    QVERIFY(!view->isExpanded(ViewIndex(m_tree.get(), 1, 2)));
    QVERIFY(!view->isExpanded(ViewIndex(m_tree.get(), 2, 102)));
    // The selection was remembered while its node was filtered out, and returns together with the
    // node.
    QCOMPARE(m_tree->GetSelectedItem(), Node(2, 103));
}

void tst_GroupTree::searchStepByStep_data()
{
    // A step is an operation followed by its words. "type" replaces the whole search text, so
    // "type " with nothing behind it clears the search.
    QTest::addColumn<QStringList>("steps");

    // Each text extends the one before, so its matches can be looked for among the previous ones.
    // The next row goes the opposite way, where nodes must come back that the narrower text had
    // left out.
    QTest::newRow("typing narrows") << QStringList{"type d", "type do", "type doo", "type door"};
    QTest::newRow("erasing widens")
        << QStringList{"type door", "type doo", "type do", "type d", "type "};
    QTest::newRow("another word") << QStringList{"type door", "type cam", "type ca", "type gate"};
    QTest::newRow("a text never typed before, and other cases")
        << QStringList{"type lobby cam", "type cam", "type CAM", "type Ca", "type a"};
    // What an earlier search showed no longer holds once a list or the model has changed.
    QTest::newRow("a list changes between keystrokes")
        << QStringList{"type ca", "devBlack 2", "type cam", "type ca", "type "};
    // "Gate camera" matches before it is removed. A result kept from the first "ga" would still
    // hold it when the same text comes back.
    QTest::newRow("a device goes between keystrokes")
        << QStringList{"type ga", "remove 103", "type gat", "type ga"};
    // "Perimeter alarm host" does not match the first "ga" but the new name does. The second "ga"
    // must therefore show a node that the first one did not.
    QTest::newRow("a device is renamed between keystrokes")
        << QStringList{"type ga", "type gat", "rename 104 Gate alarm host", "type ga", "type g"};
}

// After every step the tree shows exactly what a tree made afresh, with the same lists and the
// final text only, shows: a search worked out from an earlier one must not differ.
void tst_GroupTree::searchStepByStep()
{
    QFETCH(QStringList, steps);

    auto* edit = m_tree->findChild<QLineEdit*>(QStringLiteral("edtSearch"));
    // Collected over the steps, because every fresh tree has to be given all the lists that the
    // tested tree has received so far.
    QList<int> blackListed;
    for (const QString& step : steps) {
        QStringList words = step.split(QLatin1Char(' '));
        const QString op = words.takeFirst();
        if (op == QLatin1String("type")) {
            edit->setText(words.join(QLatin1Char(' ')));
        } else if (op == QLatin1String("devBlack")) {
            blackListed << words.at(0).toInt();
            m_tree->AddDeviceBlackList(blackListed.last());
        } else if (op == QLatin1String("remove")) {
            m_model->RemoveDevice(words.at(0).toLongLong());
        } else if (op == QLatin1String("rename")) {
            const qint64 id = words.takeFirst().toLongLong();
            SiteModel site = m_manager->Site();
            // Copied by value before the device is removed, as the pointer refers to the entry
            // inside the site. The channels below are copied for the same reason.
            SiteModel::Device device = *site.device(id);
            const QVector<const SiteModel::Channel*> channels = site.channels(id);
            QList<SiteModel::Channel> kept;
            for (const SiteModel::Channel* channel : channels)
                kept << *channel;
            // There is no renaming in place: the device is taken out and added again under the
            // same id, followed by its channels in their old order.
            site.removeDevice(id);
            device.name = words.join(QLatin1Char(' '));
            Require(site.addDevice(device));
            for (const SiteModel::Channel& channel : qAsConst(kept))
                Require(site.addChannel(channel));
            m_manager->SetSite(site);
            // This model does not follow the manager, so setting the site alone would leave it
            // with the old name.
            m_model->ReloadDevice(id);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }

        // Lists and text first, so that the fresh tree works out what shows once, from nothing.
        auto fresh = std::make_unique<GroupTreeCtrl>();
        for (int type : qAsConst(blackListed))
            fresh->AddDeviceBlackList(type);
        fresh->findChild<QLineEdit*>(QStringLiteral("edtSearch"))->setText(edit->text());
        fresh->SetModel(m_model.get());
        // A changed list reaches the view at the next turn of the event loop, so the comparison is
        // retried until both trees agree or the time runs out.
        QTRY_COMPARE(DescribeTree(View(m_tree.get())->model()), DescribeTree(View(fresh.get())->model()));
        QCOMPARE(Keys(m_tree->GetAllVisibleItem()), Keys(fresh->GetAllVisibleItem()));
    }
}

void tst_GroupTree::listsAndHiding_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");

    QTest::newRow("defaults: no alarm outputs, no empty group") << QStringList() << kDefaultTree;
    QTest::newRow("alarm outputs on the white list")
        << QStringList{"chanWhite 4"}
        << "g1(g2(d101(c1 c2 c3 c4) d102(c7 c5 c6) e1) d103(c8) d105(c11)) d104(c10 c9) e2";
    QTest::newRow("only alarm outputs: devices stay")
        << QStringList{"chanWhite 4", "chanBlack 1", "chanBlack 2", "chanBlack 3", "chanBlack 5",
                       "chanBlack 6", "chanBlack 7", "chanBlack 0", "chanBlack 8"}
        << "g1(g2(d101(c4) d102 e1) d103 d105) d104 e2";
    QTest::newRow("device white list")
        << QStringList{"devWhite 13", "devWhite 29", "hideEmap"} << "g1(g2(d102(c7 c5 c6)))";
    QTest::newRow("device black list keeps a group with an e-map")
        << QStringList{"devBlack 2", "devBlack 13"} << "g1(g2(e1) d103(c8) d105(c11)) d104(c10 c9) e2";
    QTest::newRow("without e-maps that group goes")
        << QStringList{"devBlack 2", "devBlack 13", "hideEmap"} << "g1(d103(c8) d105(c11)) d104(c10 c9)";
    QTest::newRow("all channels hidden")
        << QStringList{"hideAllChannels"} << "g1(g2(d101 d102 e1) d103 d105) d104 e2";
    QTest::newRow("hidden channel ids add up")
        << QStringList{"hideChannels 10", "hideChannels 5 1"}
        << "g1(g2(d101(c2 c3) d102(c7 c6) e1) d103(c8) d105(c11)) d104(c9) e2";
    QTest::newRow("clearing the channel lists forgets the hidden channels")
        << QStringList{"hideChannels 10 1", "clearChannel", "chanWhite 1"}
        << "g1(g2(d101(c1 c2) d102 e1) d103(c8) d105) d104(c10) e2";
    QTest::newRow("ids hidden after a clear add up again")
        << QStringList{"hideChannels 1", "clearChannel", "chanWhite 1", "hideChannels 2"}
        << "g1(g2(d101(c1) d102 e1) d103(c8) d105) d104(c10) e2";
    QTest::newRow("a clear keeps all channels hidden")
        << QStringList{"hideAllChannels", "clearChannel", "chanWhite 1"} << "g1(g2(d101 d102 e1) d103 d105) d104 e2";
    QTest::newRow("hidden devices add up")
        << QStringList{"hideDevices 104", "hideDevices 105"}
        << "g1(g2(d101(c1 c2 c3) d102(c7 c5 c6) e1) d103(c8)) e2";
    QTest::newRow("alarm inputs taken off the white list")
        << QStringList{"chanUnwhite 3"} << "g1(g2(d101(c1 c2) d102(c5 c6) e1) d103(c8) d105(c11)) d104(c10) e2";
    QTest::newRow("cleared channel lists show no channel")
        << QStringList{"clearChannel"} << "g1(g2(d101 d102 e1) d103 d105) d104 e2";
    QTest::newRow("cleared, then video white-listed")
        << QStringList{"clearChannel", "chanWhite 1"} << "g1(g2(d101(c1 c2) d102 e1) d103(c8) d105) d104(c10) e2";
    QTest::newRow("lists and search together")
        << QStringList{"devBlack 13", "search gate"} << "g1(d103(c8) d105(c11))";
}

void tst_GroupTree::listsAndHiding()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);

    QAbstractItemModelTester tester(View(m_tree.get())->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (const QString& step : steps) {
        QStringList words = step.split(QLatin1Char(' '));
        const QString op = words.takeFirst();
        QSet<qint64> ids;
        for (const QString& word : words)
            ids.insert(word.toLongLong());
        const int code = words.value(0).toInt();
        if (op == QLatin1String("chanWhite"))
            m_tree->AddChannelWhiteList(code);
        else if (op == QLatin1String("chanBlack"))
            m_tree->AddChannelBlackList(code);
        else if (op == QLatin1String("chanUnwhite"))
            m_tree->DelChannelWhiteList(code);
        else if (op == QLatin1String("devWhite"))
            m_tree->AddDeviceWhiteList(code);
        else if (op == QLatin1String("devBlack"))
            m_tree->AddDeviceBlackList(code);
        else if (op == QLatin1String("hideEmap"))
            m_tree->HideNodeEmap(true);
        else if (op == QLatin1String("hideAllChannels"))
            m_tree->HideNodeChannel(true);
        else if (op == QLatin1String("hideChannels"))
            m_tree->HideNodeChannel(std::set<int64_t>(ids.cbegin(), ids.cend()));
        else if (op == QLatin1String("hideDevices"))
            m_tree->HideNodeDevice(ids);
        else if (op == QLatin1String("clearChannel"))
            m_tree->ClearChannel();
        else if (op == QLatin1String("search"))
            m_tree->findChild<QLineEdit*>(QStringLiteral("edtSearch"))->setText(words.join(' '));
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
    // The view follows by itself, at the next turn of the event loop.
    QTRY_COMPARE(DescribeTree(View(m_tree.get())->model()), expected);
    QCOMPARE(Keys(m_tree->GetAllVisibleItem()), Flatten(View(m_tree.get())->model()));
}

void tst_GroupTree::operatorTicks()
{
    m_tree->EnableCheckBox(true);
    QVERIFY(Show(m_tree.get()));
    ExpandAll(m_tree.get());
    QTreeView* view = View(m_tree.get());
    QStringList events;
    connect(m_tree.get(), &GroupTreeCtrl::SignalChecked, this,
            [&](const QModelIndex& index, bool checked) {
                QCOMPARE(index.model(), m_model.get());
                events << QStringLiteral("checked %1 %2").arg(NodeKey(index)).arg(checked);
            });
    connect(m_tree.get(), &GroupTreeCtrl::SignalClicked, this,
            [&](const QModelIndex& index, int button) {
                events << QStringLiteral("clicked %1 %2").arg(NodeKey(index)).arg(button);
            });

    const QModelIndex device = ViewIndex(m_tree.get(), 2, 101);
    ClickCheckBox(view, device);

    // The tick comes first, then the click, as the door editor's rebuild expects.
    QCOMPARE(events, (QStringList{"checked d101 1", "clicked d101 1"}));
    QCOMPARE(MarkOf(*m_tree, Node(2, 101)), Qt::Checked);
    QCOMPARE(Keys(m_tree->GetCheckedItem(Node(2, 101)->index())), QStringLiteral("d101 c1 c2 c3"));
    // The alarm output is not shown, so it is not ticked.
    QCOMPARE(Keys(m_tree->GetUnCheckedItem(device)), QStringLiteral("c4"));
    QCOMPARE(MarkOf(*m_tree, Node(1, 2)), Qt::PartiallyChecked);
    QCOMPARE(MarkOf(*m_tree, Node(1, 1)), Qt::PartiallyChecked);
    QCOMPARE(Keys(m_tree->GetAllCheckedItem()), QStringLiteral("d101 c1 c2 c3"));
    QCOMPARE(view->model()->data(device, Qt::CheckStateRole).toInt(), int(Qt::Checked));

    // Space on a channel unticks it; its device is then partly ticked.
    events.clear();
    view->setCurrentIndex(ViewIndex(m_tree.get(), 3, 2));
    QTest::keyClick(view, Qt::Key_Space);
    QCOMPARE(events, QStringList{"checked c2 0"});
    QCOMPARE(MarkOf(*m_tree, Node(2, 101)), Qt::PartiallyChecked);
    QCOMPARE(Keys(m_tree->GetCheckedItem(Node(2, 101))), QStringLiteral("c1 c3"));
    QCOMPARE(Keys(m_tree->GetUnCheckedItem(Node(2, 101))), QStringLiteral("c2 c4"));

    // Ticking the partly ticked device ticks all it shows again.
    ClickCheckBox(view, device);
    QCOMPARE(Keys(m_tree->GetCheckedItem(Node(2, 101))), QStringLiteral("d101 c1 c2 c3"));
}

void tst_GroupTree::ticksReachShownNodesOnly()
{
    m_tree->EnableCheckBox(true);
    auto* edit = m_tree->findChild<QLineEdit*>(QStringLiteral("edtSearch"));
    QTest::keyClicks(edit, QStringLiteral("cam"));
    QCOMPARE(DescribeTree(View(m_tree.get())->model()), QStringLiteral("g1(g2(d101(c1 c2)) d103(c8))"));

    m_tree->CheckItem(Node(2, 101), true);
    QCOMPARE(MarkOf(*m_tree, Node(2, 101)), Qt::Checked);
    QCOMPARE(Keys(m_tree->GetCheckedItem(Node(2, 101))), QStringLiteral("d101 c1 c2"));

    // Without the search the device shows its unticked alarm input too.
    edit->clear();
    QCOMPARE(MarkOf(*m_tree, Node(2, 101)), Qt::PartiallyChecked);
    QCOMPARE(Keys(m_tree->GetCheckedItem(Node(2, 101))), QStringLiteral("c1 c2"));

    // A search that hides the ticked nodes loses none of them.
    QTest::keyClicks(edit, QStringLiteral("xyz"));
    QCOMPARE(Keys(m_tree->GetAllCheckedItem()), QStringLiteral("c1 c2"));
    QVERIFY(m_tree->GetAllVisibleItem().isEmpty());
}

void tst_GroupTree::silentMarks()
{
    m_tree->EnableCheckBox(true);
    QSignalSpy checked(m_tree.get(), &GroupTreeCtrl::SignalChecked);

    m_tree->CheckItem(Node(2, 102)->index(), true);
    QCOMPARE(Keys(m_tree->GetAllCheckedItem()), QStringLiteral("d102 c7 c5 c6"));
    m_tree->CheckItem(Node(2, 102), false);
    QVERIFY(m_tree->GetAllCheckedItem().isEmpty());

    // One node's own mark: the marks above follow, the nodes below are left alone.
    m_tree->UpdateSelectedState(Node(3, 5), true);
    QCOMPARE(Keys(m_tree->GetAllCheckedItem()), QStringLiteral("c5"));
    QCOMPARE(MarkOf(*m_tree, Node(2, 102)), Qt::PartiallyChecked);
    QCOMPARE(MarkOf(*m_tree, Node(1, 2)), Qt::PartiallyChecked);
    m_tree->UpdateSelectedState(Node(3, 7), true);
    m_tree->UpdateSelectedState(Node(3, 6), true);
    QCOMPARE(MarkOf(*m_tree, Node(2, 102)), Qt::Checked);
    // A device that shows channels takes its mark from them.
    m_tree->UpdateSelectedState(Node(2, 102), false);
    QCOMPARE(MarkOf(*m_tree, Node(2, 102)), Qt::Checked);

    // A device that shows no channel keeps its own mark.
    m_tree->HideNodeChannel(true);
    m_tree->UpdateSelectedState(Node(2, 103), true);
    QCOMPARE(MarkOf(*m_tree, Node(2, 103)), Qt::Checked);
    QCOMPARE(Keys(m_tree->GetCheckedItem(Node(1, 1))), QStringLiteral("d102 c7 c5 c6 d103"));
    QCOMPARE(MarkOf(*m_tree, Node(1, 1)), Qt::PartiallyChecked);

    QCOMPARE(checked.count(), 0);
}

void tst_GroupTree::marksThroughSearches_data()
{
    // The second column lists the ticked nodes and the third the partly ticked ones, both in
    // top-down order over the whole model, hidden nodes included.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("partly");

    // "all": every top-level node, as a "check all" button does; a node the tree does not show
    // takes the mark itself.
    QTest::newRow("check all under a search ticks what shows")
        << QStringList{"search cam", "check all"} << "g1 g2 d101 c1 c2 d103 c8 g3 d104 e2" << "";
    // Device 104 was hidden by the search and took just its own mark. Once it shows its channels
    // again, both unticked, its state comes from them and it is unticked. g3 and e2 have no
    // children to take a state from and keep their marks.
    QTest::newRow("and the marks follow once the search is cleared")
        << QStringList{"search cam", "check all", "search "} << "c1 c2 d103 c8 g3 e2"
        << "g1 g2 d101";
    // The search shows just doors 5 and 6, so those lose their ticks while c7 keeps its own.
    // Device 104 was hidden when it was unticked, but channels 10 and 9 kept their ticks, so it is
    // ticked again once they show. g3 and e2 stay unticked.
    QTest::newRow("uncheck all under a search keeps the ticks below hidden nodes")
        << QStringList{"check all", "search door", "uncheck all", "search "}
        << "d101 c1 c2 c3 c7 e1 d103 c8 d105 c11 d104 c10 c9" << "g1 g2 d102";
    // A node ticked under one search shows a part ticked under the next: ticking its group
    // then reaches the nodes below it that were hidden before.
    QTest::newRow("ticking again after a search reaches newly shown nodes")
        << QStringList{"search cam", "check g1", "search ", "check g1"}
        << "g1 g2 d101 c1 c2 c3 d102 c7 c5 c6 e1 d103 c8 d105 c11" << "";
    // Under "cam" unticking d101 clears c1 and c2 but leaves the hidden c3 ticked. The text
    // "lobby" matches the recorder itself and shows all three, so unticking g1 reaches c3 as well.
    QTest::newRow("unticking after a search leaves none below")
        << QStringList{"check all", "search cam", "uncheck d101", "search lobby", "uncheck g1", "search "}
        << "d102 c7 c5 c6 e1 d103 c8 d105 c11 g3 d104 c10 c9 e2" << "g1 g2";
    // Group 2 counts as ticked because the one device it shows is. Group 1 also shows the unticked
    // camera 103 and is partly ticked.
    QTest::newRow("narrowing and widening keep what was ticked")
        << QStringList{"search ca", "check d101", "search cam", "search ca"} << "g2 d101 c1 c2"
        << "g1";
    // The single letter also occurs in "Lobby recorder", so the device now shows c3 as well. That
    // one was never ticked, which turns d101 from ticked to partly ticked.
    QTest::newRow("widening shows an unticked node below a ticked one")
        << QStringList{"search ca", "check d101", "search cam", "search c"} << "c1 c2"
        << "g1 g2 d101";
}

void tst_GroupTree::marksThroughSearches()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, checked);
    QFETCH(QString, partly);

    m_tree->EnableCheckBox(true);
    auto* edit = m_tree->findChild<QLineEdit*>(QStringLiteral("edtSearch"));
    QStandardItem* top = m_model->invisibleRootItem();
    for (const QString& step : steps) {
        const QString op = step.section(QLatin1Char(' '), 0, 0);
        const QString what = step.section(QLatin1Char(' '), 1);
        if (op == QLatin1String("search")) {
            edit->setText(what);
        } else if (what == QLatin1String("all")) {
            for (int row = 0; row < top->rowCount(); ++row)
                m_tree->CheckItem(top->child(row), op == QLatin1String("check"));
        } else {
            m_tree->CheckItem(Node(what), op == QLatin1String("check"));
        }
    }
    QCOMPARE(Keys(m_tree->GetAllCheckedItem()), checked);
    QStringList partlyChecked;
    const QStringList nodes = Flatten(m_model.get()).split(QLatin1Char(' '));
    for (const QString& key : nodes) {
        if (MarkOf(*m_tree, Node(key)) == Qt::PartiallyChecked)
            partlyChecked << key;
    }
    QCOMPARE(partlyChecked.join(QLatin1Char(' ')), partly);
    // The view shows the same marks.
    const QAbstractItemModel* view = View(m_tree.get())->model();
    const QStringList shown = Flatten(view).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& key : shown) {
        QStandardItem* node = Node(key);
        const QModelIndex index = ViewIndex(m_tree.get(), node->data(GroupTreeModel::RoleNodeType).toInt(),
                                            node->data(GroupTreeModel::RoleNodeId).toLongLong());
        QCOMPARE(view->data(index, Qt::CheckStateRole).toInt(), int(MarkOf(*m_tree, node)));
    }
}

void tst_GroupTree::clickSignals_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("code");

    QTest::newRow("left") << int(Qt::LeftButton) << 1;
    QTest::newRow("right") << int(Qt::RightButton) << 2;
    QTest::newRow("middle") << int(Qt::MiddleButton) << 4;
}

void tst_GroupTree::clickSignals()
{
    QFETCH(int, button);
    QFETCH(int, code);

    QVERIFY(Show(m_tree.get()));
    QTreeView* view = View(m_tree.get());
    // Selects another node first, so that the selection seen by the handler can only come from the
    // click on e2.
    view->setCurrentIndex(ViewIndex(m_tree.get(), 2, 104));
    // Filled inside the handler. Looking at the selection after the click would not tell whether
    // it changed before or after the signal.
    QStandardItem* selectedAtSignal = nullptr;
    QList<QPair<QString, int>> clicks;
    connect(m_tree.get(), &GroupTreeCtrl::SignalClicked, this,
            [&](const QModelIndex& index, int pressed) {
                QCOMPARE(index.model(), m_model.get());
                clicks.append({NodeKey(index), pressed});
                selectedAtSignal = m_tree->GetSelectedItem();
            });

    const QModelIndex emap = ViewIndex(m_tree.get(), 4, 2);
    // Sent to the viewport, which is the widget that receives the mouse events of an item view and
    // in whose coordinates visualRect() answers.
    QTest::mouseClick(view->viewport(), Qt::MouseButton(button), {}, view->visualRect(emap).center());

    QCOMPARE(clicks, (QList<QPair<QString, int>>{{QStringLiteral("e2"), code}}));
    // The menus of a right click act on the selected node, so the click selects first.
    QCOMPARE(selectedAtSignal, Node(4, 2));
    // The control finds the same item from an index of its view and from an index of the source
    // model.
    QCOMPARE(m_tree->GetItem(emap), Node(4, 2));
    QCOMPARE(m_tree->GetItem(Node(4, 2)->index()), Node(4, 2));

    // Pressed on one row and released on another: no click.
    clicks.clear();
    QTest::mousePress(view->viewport(), Qt::MouseButton(button), {}, view->visualRect(emap).center());
    QTest::mouseRelease(view->viewport(), Qt::MouseButton(button), {},
                        view->visualRect(ViewIndex(m_tree.get(), 1, 1)).center());
    QVERIFY(clicks.isEmpty());
}

void tst_GroupTree::doubleClick()
{
    QVERIFY(Show(m_tree.get()));
    QTreeView* view = View(m_tree.get());
    QSignalSpy doubleClicked(m_tree.get(), &GroupTreeCtrl::SignalDblClicked);
    QSignalSpy clicked(m_tree.get(), &GroupTreeCtrl::SignalClicked);

    // Through the window, so that the press, release, press, release become a double click
    // as they do for the operator.
    const QPoint center = view->visualRect(ViewIndex(m_tree.get(), 2, 104)).center();
    QTest::mouseDClick(m_tree->windowHandle(), Qt::LeftButton, {},
                       view->viewport()->mapTo(m_tree.get(), center));

    QCOMPARE(doubleClicked.count(), 1);
    // The index is read from the recorded arguments of the signal and must belong to the source
    // model, as with a single click.
    const QModelIndex index = doubleClicked.first().at(0).value<QModelIndex>();
    QCOMPARE(index.model(), m_model.get());
    QCOMPARE(NodeKey(index), QStringLiteral("d104"));
    // The first release is a click; the one that ends the double click is not.
    QCOMPARE(clicked.count(), 1);
}

// The editor shows the source of the clicked node: a node reached with the keys must reach it
// too, or the editor would show the previous source under a new highlight.
void tst_GroupTree::keyboardSelectsAsClick()
{
    // The branches must be open for the key presses below: with d103 closed, Down would skip c8
    // and go straight to d105.
    QVERIFY(Show(m_tree.get()));
    ExpandAll(m_tree.get());
    QTreeView* view = View(m_tree.get());
    QStringList clicks;
    connect(m_tree.get(), &GroupTreeCtrl::SignalClicked, this,
            [&](const QModelIndex& index, int button) {
                QCOMPARE(index.model(), m_model.get());
                // Checked at the moment of the signal, so the selection has to change before the
                // click is reported, just as with the mouse.
                QCOMPARE(m_tree->GetSelectedItem(), m_tree->GetItem(index));
                clicks << QStringLiteral("%1 %2").arg(NodeKey(index)).arg(button);
            });

    // Set by the program: no click.
    view->setCurrentIndex(ViewIndex(m_tree.get(), 2, 103));
    QVERIFY(clicks.isEmpty());

    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Up);
    // A node reached with the keys is reported with code 1, the same as a left click.
    QCOMPARE(clicks, (QStringList{"c8 1", "d105 1", "c8 1"}));
    QCOMPARE(m_tree->GetSelectedItem(), Node(3, 8));

    // A key that moves nothing clicks nothing.
    clicks.clear();
    // Check boxes are not enabled in this test and Space does not move the current row, so nothing
    // may be reported.
    QTest::keyClick(view, Qt::Key_Space);
    QVERIFY(clicks.isEmpty());
}

void tst_GroupTree::twoTreesOnOneModel()
{
    std::unique_ptr<GroupTreeCtrl> other(MakeTree(m_model.get()));
    m_tree->EnableCheckBox(true);
    other->EnableCheckBox(true);
    m_tree->AddDeviceBlackList(2);
    QTest::keyClicks(other->findChild<QLineEdit*>(QStringLiteral("edtSearch")), QStringLiteral("door"));

    m_tree->CheckItem(Node(2, 102), true);
    other->CheckItem(Node(3, 8), true);
    // Setting the model item's own check state ticks nothing in either tree.
    Node(3, 1)->setCheckState(Qt::Checked);

    QTRY_COMPARE(DescribeTree(View(m_tree.get())->model()),
                 QStringLiteral("g1(g2(d102(c7 c5 c6) e1) d103(c8) d105(c11)) d104(c10 c9) e2"));
    QCOMPARE(DescribeTree(View(other.get())->model()), QStringLiteral("g1(g2(d102(c5 c6)))"));
    QCOMPARE(Keys(m_tree->GetAllCheckedItem()), QStringLiteral("d102 c7 c5 c6"));
    QCOMPARE(Keys(other->GetAllCheckedItem()), QStringLiteral("c8"));
    QCOMPARE(View(other.get())->model()->data(ViewIndex(other.get(), 3, 5), Qt::CheckStateRole).toInt(),
             int(Qt::Unchecked));
    QCOMPARE(MarkOf(*other, Node(2, 103)), Qt::Unchecked);
}

// Two models of one site number their nodes alike; a node of the other model must not stand
// for this model's node of the same number.
void tst_GroupTree::nodeOfAnotherModel()
{
    GroupTreeModel other(m_manager.get(), GroupTreeModel::ModeAccessControl);
    m_tree->EnableCheckBox(true);
    m_tree->CheckItem(other.GetItem(2, 102), true);
    QVERIFY(m_tree->GetAllCheckedItem().isEmpty());
    QCOMPARE(MarkOf(*m_tree, other.GetItem(2, 102)), Qt::Unchecked);
    QVERIFY(m_tree->GetVisibleItem(other.GetItem(2, 102)).isEmpty());

    m_tree->CheckItem(Node(2, 102), true);
    QCOMPARE(MarkOf(*m_tree, other.GetItem(2, 102)), Qt::Unchecked);
    QCOMPARE(Keys(m_tree->GetAllCheckedItem()), QStringLiteral("d102 c7 c5 c6"));
}

void tst_GroupTree::expansionRemembered()
{
    VeskModel::ACSTreeModelExpand expand;
    m_model->SetExpandInterface(&expand);
    // init() handed the model over before the expand interface was set, so it is set again here,
    // now with the interface in place.
    m_tree->SetModel(m_model.get());
    QVERIFY(Show(m_tree.get()));
    QTreeView* view = View(m_tree.get());

    view->setCurrentIndex(ViewIndex(m_tree.get(), 1, 1));
    QTest::keyClick(view, Qt::Key_Right);
    view->setCurrentIndex(ViewIndex(m_tree.get(), 2, 104));
    // Opened and closed again: the store has to follow both changes and not just note that the
    // node was once open.
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Left);
    QVERIFY(expand.IsExpanded(1, 1));
    QVERIFY(!expand.IsExpanded(2, 104));

    // A tree made later opens as the operator left it.
    std::unique_ptr<GroupTreeCtrl> later(MakeTree(m_model.get()));
    // The new tree has its nodes open as soon as it is given the model, without being shown and
    // without further calls.
    QVERIFY(View(later.get())->isExpanded(ViewIndex(later.get(), 1, 1)));
    QVERIFY(!View(later.get())->isExpanded(ViewIndex(later.get(), 1, 2)));
    QVERIFY(!View(later.get())->isExpanded(ViewIndex(later.get(), 2, 104)));
}

// A site file may chain groups through their parents to any depth. Loading it, building the
// tree and every walk the tree control makes over it must not take a stack frame per level:
// that overflows long before 100,000 levels (sooner under the address sanitizer).
void tst_GroupTree::deepChainOfGroups()
{
    constexpr int kDepth = 100000;
    // Groups written flat, each naming the one before it as its parent. Written without a
    // temporary per group: under the address sanitizer every allocation records its stack.
    QByteArray json = R"({"version": 1, "groups": [{"id": 1, "name": "Level 1"})";
    json.reserve(6 * 1024 * 1024);
    char entry[128];
    for (int id = 2; id <= kDepth; ++id) {
        std::snprintf(entry, sizeof entry, R"(, {"id": %d, "name": "Level %d", "parent": %d})", id, id, id - 1);
        json += entry;
    }
    std::snprintf(entry, sizeof entry, R"(], "devices": [{"id": 101, "name": "Bottom camera", "type": 1, "group": %d}])",
                  kDepth);
    json += entry;
    json += R"(, "channels": [{"id": 1, "device": 101, "kind": 1, "index": 0, "name": "Bottom view"}]})";
    SiteModel site;
    QString error;
    QVERIFY2(SimHost::SiteLoader::fromJson(json, QStringLiteral("chain.json"), site, error), qPrintable(error));
    QCOMPARE(site.groupCount(), kDepth);

    cleanup();
    m_manager = std::make_unique<SiteDeviceManager>(site);
    m_model = std::make_unique<GroupTreeModel>(m_manager.get(), GroupTreeModel::ModeAccessControl);
    m_tree.reset(MakeTree(m_model.get()));
    QVERIFY(Show(m_tree.get()));
    QStandardItem* camera = Node(2, 101);
    QVERIFY(camera);
    int depth = 0;
    for (const QStandardItem* above = camera->parent(); above; above = above->parent())
        ++depth;
    QCOMPARE(depth, kDepth);
    QCOMPARE(m_tree->GetAllVisibleItem().size(), kDepth + 2);

    // Ticking the top reaches the bottom.
    m_tree->EnableCheckBox(true);
    m_tree->CheckItem(Node(1, 1), true);
    QCOMPARE(m_tree->GetAllCheckedItem().size(), kDepth + 2);

    // A search opens the path to its match, but only so far down: the view and its proxy
    // recurse once per open level.
    auto* search = m_tree->findChild<QLineEdit*>(QStringLiteral("edtSearch"));
    search->setText(QStringLiteral("Bottom view"));
    QCOMPARE(m_tree->GetVisibleItem(camera).size(), 2);
    QTreeView* view = View(m_tree.get());
    auto* shown = qobject_cast<QSortFilterProxyModel*>(view->model());
    QVERIFY(shown);
    // Looked up from the model: a search of the view's model would itself recurse.
    const auto isOpen = [&](qint64 groupId) {
        return view->isExpanded(shown->mapFromSource(Node(GroupTreeModel::NodeGroup, groupId)->index()));
    };
    QVERIFY(isOpen(1));
    QVERIFY(isOpen(64));
    QVERIFY(!isOpen(65));
    search->clear();
    QVERIFY(!isOpen(1));

    // Without its one device the chain shows nothing.
    m_model->RemoveDevice(101);
    QVERIFY(!Node(2, 101));
    QVERIFY(m_tree->GetAllVisibleItem().isEmpty());
    m_model->Reload();
    QCOMPARE(m_model->rowCount(), 1);
}

// A host may tear down its shared model before the trees over it. The view must let go of its
// rows then: their indexes name the filter's mappings of the gone nodes, and reading one (a
// paint, a click) reads freed memory.
void tst_GroupTree::modelDestroyedFirst()
{
    m_tree->EnableCheckBox(true);
    QVERIFY(Show(m_tree.get()));
    ExpandAll(m_tree.get());
    m_tree->CheckItem(Node(2, 102), true);
    QTreeView* view = View(m_tree.get());
    QTRY_VERIFY(view->indexAt(QPoint(30, 5)).isValid());
    view->setCurrentIndex(ViewIndex(m_tree.get(), 3, 5));

    m_model.reset();
    QVERIFY(!view->indexAt(QPoint(30, 5)).isValid());
    QVERIFY(!view->currentIndex().isValid());
    // Hidden and shown again with other lists, as a tab is.
    m_tree->hide();
    m_tree->ClearChannel();
    m_tree->AddChannelWhiteList(kDoor);
    m_tree->HideNodeChannel(QSet<qint64>{5});
    m_tree->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tree.get()));
    view->viewport()->grab();
    QCOMPARE(DescribeTree(view->model()), QString());
    QVERIFY(!view->indexAt(QPoint(30, 5)).isValid());
    QVERIFY(m_tree->GetAllCheckedItem().isEmpty());
    QVERIFY(m_tree->GetAllVisibleItem().isEmpty());
    QVERIFY(!m_tree->GetModel());
}

// Supplies main() with the application object that widgets need. The class is declared in a source
// file and not in a header, so its moc output has to be included after it.
QTEST_MAIN(tst_GroupTree)
#include "tst_GroupTree.moc"

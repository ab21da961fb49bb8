// The video linkage page driven as the operator drives it: binding by the tree's menu, by
// double click and by dropping the tree's own drag data on a window, walks over a group that
// has more channels than windows, layout changes with the bindings they cut off, exchanging
// windows by dragging, removing bindings, the TV-wall link time, and the record handed back.

#include "AlarmConfig/LinkEditors/QAlarmVideoEditor.h"
#include "AlarmConfig/LinkEditors/QAlarmVideoModel.h"

#include "ModalAnswer.h"
#include "OffscreenNotices.h"
#include "ScopedTranslation.h"
#include "TreeDriving.h"
#include "VideoLinkFixture.h"

#include "AlarmScheme/AlarmInfo.h"
#include "KvGUI/KvLineEdit.h"
#include "KvGUI/KvMenu.h"
#include "KvGUI/KvSwitchButton.h"
#include "SystemCommonWidgets/QSplitControl.h"
#include "SystemCommonWidgets/QVideoWindow.h"
#include "VeskComponent/GroupTreeCtrl.h"
#include "VeskModel/GroupTreeModel.h"
#include "simhost/SystemCommonWidgets/SplitLayouts.h"

#include <QAbstractItemView>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <cstring>
#include <memory>

using AlarmConfigUI::QAlarmVideoEditor;
using AlarmConfigUI::QAlarmVideoModel;
using VeskComponent::GroupTreeCtrl;
using VeskModel::GroupTreeModel;
using namespace VideoLinkFixture;

namespace {

// Plain int copies of the model's node types. The data tables declare an int column for the type,
// and QtTest wants a streamed value to have the column's exact type, so streaming the enumerators
// themselves would not match.
constexpr int kGroup = GroupTreeModel::NodeGroup;
constexpr int kDevice = GroupTreeModel::NodeDevice;
constexpr int kChannelNode = GroupTreeModel::NodeChannel;
constexpr int kEmapNode = GroupTreeModel::NodeEmap;

// Spells a binding id as device, two fixed parts and channel index, so ChannelId(kRecorder, 1)
// gives "2$1$0$1". The device stays a qint64 because one device of the site has the id 5000000001,
// which does not fit in 32 bits.
QString ChannelId(qint64 device, int index)
{
    return QStringLiteral("%1$1$0$%2").arg(device).arg(index);
}

// The default stream 2 is what the page itself stores for a channel or a whole camera. E-maps
// carry -2 and a multiplay binding carries 0, so records holding those must pass the stream
// explicitly.
VideoBindInfo Bind(const QString& id, int stream = 2)
{
    VideoBindInfo bind;
    bind.strId = id;
    bind.iStreamType = stream;
    return bind;
}

// With zero windows the layout stays as VideoLinkInfo constructs it, which is how the tests
// describe a record that has no layout of its own. The map's keys are window indexes counted from
// 0.
VideoLinkInfo Record(int windows, const QMap<int, VideoBindInfo>& binds = {})
{
    VideoLinkInfo record;
    if (windows > 0)
        record.splitInfo = SimHost::SplitLayouts::Make(windows);
    record.mapBind = binds;
    return record;
}

// The shown page with its parts found by their object names.
struct Page
{
    // The page is sized and shown first because the helpers click at real window and node
    // positions. The tree is expanded because a node under a collapsed parent has no visible
    // rectangle to click on.
    explicit Page(const AlarmConfigUI::HostServiceRegistry& services)
        : editor(new QAlarmVideoEditor(services))
    {
        editor->resize(1200, 700);
        editor->show();
        Tree()->findChild<QTreeView*>(QStringLiteral("treeView"))->expandAll();
    }

    // These lookups search all descendants by type or object name and give null when nothing
    // matches. The helpers use most results unchecked, so renaming a widget in the page makes
    // tests crash here rather than fail a comparison.
    GroupTreeCtrl* Tree() const { return editor->findChild<GroupTreeCtrl*>(); }
    QTreeView* TreeView() const { return Tree()->findChild<QTreeView*>(QStringLiteral("treeView")); }
    QVideoWindow* Windows() const { return editor->findChild<QVideoWindow*>(QStringLiteral("wndSplitWindow")); }
    QAbstractItemView* Table() const { return editor->findChild<QAbstractItemView*>(QStringLiteral("tableView")); }
    template <typename T>
    T* Child(const char* name) const
    {
        return editor->findChild<T*>(QLatin1String(name));
    }

    // The type is needed beside the id because ids repeat between node types: the tests use a
    // group with id 1 while the camera's bindings also start with 1. The index is invalid when the
    // tree does not show the node.
    QModelIndex Node(int type, qint64 id) const { return TestSupport::FindNode(TreeView()->model(), type, id); }
    QPoint NodeCentre(int type, qint64 id) const { return TreeView()->visualRect(Node(type, id)).center(); }

    // Clicks the middle of the window's rectangle, so the window must exist in the layout shown at
    // that moment. Indexes start at 0, which makes 3 the last window of a four-window layout.
    void SelectWnd(int wnd) const
    {
        QTest::mouseClick(Windows(), Qt::LeftButton, {}, Windows()->GetWndRect(wnd).center());
    }
    // Finds the toolbar button by its window count, btnSplit4 or btnSplit9 in these tests, so that
    // a layout change takes the operator's path through the toolbar and not a direct call on the
    // page.
    void PickLayout(int windows) const
    {
        auto* bar = Child<QSplitControl>("wndSplitToolBar");
        QTest::mouseClick(bar->findChild<QToolButton*>(QStringLiteral("btnSplit%1").arg(windows)), Qt::LeftButton);
    }

    // Opens the tree's menu on a node and returns its action texts; clicks `choice` when given.
    QString TreeMenu(int type, qint64 id, const QString& choice = QString()) const
    {
        // The position is taken once and used for both clicks: the left click makes the node
        // current, then the right click asks for its menu. The menu must be open without blocking
        // when the second click returns, since it is only searched for afterwards.
        const QPoint at = NodeCentre(type, id);
        QTest::mouseClick(TreeView()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseClick(TreeView()->viewport(), Qt::RightButton, {}, at);
        return ChooseFromMenu("menuBind", choice);
    }
    // Opens a window's menu and clicks `choice`.
    void WindowMenu(int wnd, const QString& choice) const
    {
        QTest::mouseClick(Windows(), Qt::RightButton, {}, Windows()->GetWndRect(wnd).center());
        ChooseFromMenu("menuRemove", choice);
    }
    QString ChooseFromMenu(const char* name, const QString& choice) const
    {
        // Returns null text when no menu came up, which equals the empty string expected for a
        // node without one. The action texts are gathered before anything is clicked, joined with
        // "|", so the caller can check the whole offer even when it also picks from it.
        auto* menu = editor->findChild<KvGUI::KvMenu*>(QLatin1String(name));
        if (!menu)
            return QString();
        QStringList texts;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            texts << action->text();
            if (action->text() == choice)
                chosen = action;
        }
        // Clicking at the action's own geometry goes through the menu's mouse handling, as a
        // user's click would. A choice that matches no action only closes the menu, so a misspelt
        // choice shows up later as a missing binding.
        if (chosen)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        else
            menu->close();
        delete menu;  // closed menus delete themselves later; this test wants no leftovers now
        return texts.join(QLatin1Char('|'));
    }

    void DoubleClickNode(int type, qint64 id) const
    {
        // The double click goes to the native window, and Qt then finds the widget under the
        // point. The node's centre is in viewport coordinates, so it has to be mapped to the page,
        // which is the top-level widget here.
        QTest::mouseDClick(editor->windowHandle(), Qt::LeftButton, {},
                           TreeView()->viewport()->mapTo(editor.get(), NodeCentre(type, id)));
    }

    // Drops the tree's own drag data for a node on a window, as a drag from the tree does.
    void DropNode(int type, qint64 id, int wnd) const
    {
        // The model's mimeData() hands ownership to the caller, hence the unique_ptr. Taking the
        // data from the model keeps the test on the same encoding that a real drag carries.
        std::unique_ptr<QMimeData> mime(TreeView()->model()->mimeData({Node(type, id)}));
        Drop(mime.get(), wnd);
    }
    // Drops drag data naming any node, shown by the tree or not, as another drag source may.
    void DropNamedNode(int type, qint64 id, int wnd) const
    {
        // Builds the drag data by hand because a node hidden by the tree has no index from which
        // the model could make it. It lives on the stack, which is enough as Drop() delivers its
        // events before returning.
        QMimeData mime;
        mime.setData(QLatin1String(GroupTreeModel::kMimeType), GroupTreeModel::CreateMimeData({tagMimeData{id, type}}));
        Drop(&mime, wnd);
    }
    void Drop(const QMimeData* mime, int wnd) const
    {
        // Qt passes the move and the drop on to the widget that accepted the enter, so the three
        // events must come in this order. They are sent synchronously and only borrow the mime
        // data, which the caller keeps alive until this returns.
        const QPoint target = Windows()->GetWndRect(wnd).center();
        QDragEnterEvent enter(target, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Windows(), &enter);
        QDragMoveEvent move(target, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Windows(), &move);
        QDropEvent drop(target, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Windows(), &drop);
    }

    // Saves into a fresh record on every call, so a test sees what the page would hand back now
    // and not what an earlier save left behind.
    VideoLinkInfo Saved() const
    {
        VideoLinkInfo saved;
        editor->SaveVideoLink(&saved);
        return saved;
    }
    // The saved bindings as "window:id/stream" in window order.
    QString Binds() const
    {
        // QMap iterates in ascending key order, which makes the text stable whatever order the
        // windows were bound in. Channel 1 of the recorder in window 2 on stream 2 reads
        // "2:2$1$0$1/2"; no bindings give an empty string, so comparing with QString() checks that
        // nothing is bound.
        const VideoLinkInfo saved = Saved();
        QStringList binds;
        for (auto it = saved.mapBind.cbegin(); it != saved.mapBind.cend(); ++it)
            binds << QStringLiteral("%1:%2/%3").arg(it.key()).arg(it.value().strId).arg(it.value().iStreamType);
        return binds.join(QLatin1Char(' '));
    }
    QString Caption(int wnd) const { return Windows()->GetMsgOfVideoWnd(wnd); }
    int Rows() const { return Table()->model()->rowCount(); }

    // The editor has no parent, so the Page owns it and destroys it at the end of the test. The
    // services and models it was built with belong to the test class and outlive it.
    std::unique_ptr<QAlarmVideoEditor> editor;
};

} // namespace

// Each test function, and each data row of it, starts from a newly installed site, tree model and
// service registry made by init(). A test may therefore change them freely before it builds its
// Page.
class tst_AlarmVideoEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void bindByMenu_data();
    void bindByMenu();
    void bindByDoubleClick_data();
    void bindByDoubleClick();
    void bindByDrop_data();
    void bindByDrop();
    void groupWithMoreChannelsThanWindows();
    void groupBindsEachChannelOnce();
    void noSelectedWindowBindsNothing();
    void smallerLayoutKeepsBindingsAside();
    void keptBindingsStayWithTheirRecord();
    void dragWindowOntoAnother();
    void removeBindsByWindowMenu();
    void noBindingsLeftEndsTheTvWallLink_data();
    void noBindingsLeftEndsTheTvWallLink();
    void linkTime_data();
    void linkTime();
    void recordWithoutLayoutGetsTheDefault_data();
    void recordWithoutLayoutGetsTheDefault();
    void selectionInStep();
    void treeOffersWhatCanBeShown_data();
    void treeOffersWhatCanBeShown();
    void tableShowsItsTextsWhole_data();
    void tableShowsItsTextsWhole();
    void destroyedWithBoundRowsAndAnOpenEditor();
    void openCellIsWrittenWithTheRecord_data();
    void openCellIsWrittenWithTheRecord();
    void withoutHostServices();

private:
    // The service registry holds raw pointers to this model and to the default layout below, so
    // both must live as long as any page using them. Whoever replaces the model must also set the
    // registry's pointer again, as init() does.
    std::unique_ptr<GroupTreeModel> m_treeModel;
    SplitInfo_t m_hubDefault;
    // The site's device manager, the shared tree model and the hub's default layout.
    AlarmConfigUI::HostServiceRegistry m_services;
};

void tst_AlarmVideoEditor::initTestCase()
{
    // Test mode moves QStandardPaths to separate locations, which keeps the run away from the
    // user's own settings and data.
    QStandardPaths::setTestModeEnabled(true);
    OffscreenNotices::Install();
    // Tests that load no record rely on this nine-window default. They bind in windows 2 to 8
    // without picking a layout first.
    m_hubDefault = SimHost::SplitLayouts::Make(9);
}

void tst_AlarmVideoEditor::init()
{
    // The site goes in first because the tree model is built on the runtime's device manager. The
    // six is the number of video channels of the lobby recorder, which the expected lists show as
    // indexes 0 to 5.
    Install(Site(6));
    SimHost::HostRuntime::Instance().Settings().SetTvWallSolutions({3});
    m_treeModel = std::make_unique<GroupTreeModel>(SimHost::HostRuntime::Instance().DeviceManager(),
                                                   GroupTreeModel::ModeAccessControl);
    // Starting from a new registry undoes what a previous row changed, such as the default layout
    // that one test sets to null.
    m_services = Services();
    m_services.groupTreeModel = m_treeModel.get();
    m_services.splitDefaults = &m_hubDefault;
}

void tst_AlarmVideoEditor::bindByMenu_data()
{
    QTest::addColumn<int>("type");
    // Literal ids in the rows are wrapped in qint64() because a plain int would not match this
    // column's type.
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("binds");    // bound from window 2
    QTest::addColumn<QString>("caption");  // of window 2

    QTest::newRow("channel") << kChannelNode << qint64(22) << "Bind Channel" << "Bind Channel" << "2:2$1$0$1/2"
                             << "Lobby recorder: Cam 2";
    QTest::newRow("camera, non-ASCII channel name")
        << kDevice << kCamera << "Bind IPC" << "Bind IPC" << "2:1$1$0$0/2"
        << QStringLiteral("Gate camera: ") + CameraChannelName();
    // The whole device's id in full: cut to 32 bits it would name another device.
    QTest::newRow("camera with a 64-bit id") << kDevice << kWideCamera << "Bind IPC" << "Bind IPC"
                                             << "2:5000000001$1$0$0/2" << "Roof camera: Roof";
    QTest::newRow("e-map, non-ASCII name") << kEmapNode << kEmap << "Bind Emap" << "Bind Emap" << "2:9$1$0$0/-2"
                                           << EmapName();
    // The channels fill consecutive windows from the selected one: six channels starting at window
    // 2 take windows 2 to 7 and leave window 8 free. Stream 0 in the next row marks one binding
    // that shows the whole recorder in a single window.
    QTest::newRow("recorder without multiplay: its channels")
        << kDevice << kRecorder << "Bind All Channels" << "Bind All Channels"
        << "2:2$1$0$0/2 3:2$1$0$1/2 4:2$1$0$2/2 5:2$1$0$3/2 6:2$1$0$4/2 7:2$1$0$5/2"
        << "Lobby recorder: Cam 1";
    QTest::newRow("recorder with multiplay") << kDevice << kMultiRecorder << "Bind All Channels|Bind Multiplay Stream"
                                             << "Bind Multiplay Stream" << "2:6$1$0$0/0" << "Archive recorder";
    // No menu is found for this node, so TreeMenu() returns an empty text. The empty bindings also
    // make the test expect a disabled TV-wall switch.
    QTest::newRow("device of another type: no menu") << kDevice << kController << "" << "" << "" << "";
}

void tst_AlarmVideoEditor::bindByMenu()
{
    QFETCH(int, type);
    QFETCH(qint64, id);
    QFETCH(QString, menu);
    QFETCH(QString, choice);
    QFETCH(QString, binds);
    QFETCH(QString, caption);

    Page page(m_services);
    page.SelectWnd(2);
    // One call checks the complete list of offered actions and performs the chosen one, so the
    // comparisons that follow see its effect.
    QCOMPARE(page.TreeMenu(type, id, choice), menu);
    QCOMPARE(page.Binds(), binds);
    QCOMPARE(page.Caption(2), caption);
    // The TV-wall switch can be used exactly when something is bound, so its expected state is
    // derived from the expected bindings.
    QCOMPARE(page.Child<KvGUI::KvSwitchButton>("btnLinkTVWall")->isEnabled(), !binds.isEmpty());
}

void tst_AlarmVideoEditor::bindByDoubleClick_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("binds");

    QTest::newRow("channel") << kChannelNode << qint64(23) << "4:2$1$0$2/2";
    QTest::newRow("camera: whole") << kDevice << kCamera << "4:1$1$0$0/2";
    QTest::newRow("e-map") << kEmapNode << kEmap << "4:9$1$0$0/-2";
    // A double click binds only a node that stands for one picture. Recorders and groups, which
    // fill several windows when bound by menu or by drop, must leave the page unchanged here.
    QTest::newRow("recorder: nothing") << kDevice << kRecorder << "";
    QTest::newRow("group: nothing") << kGroup << kLobbyGroup << "";
}

void tst_AlarmVideoEditor::bindByDoubleClick()
{
    QFETCH(int, type);
    QFETCH(qint64, id);
    QFETCH(QString, binds);

    Page page(m_services);
    page.SelectWnd(4);
    page.DoubleClickNode(type, id);
    QCOMPARE(page.Binds(), binds);
}

void tst_AlarmVideoEditor::bindByDrop_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("binds");

    QTest::newRow("channel") << kChannelNode << qint64(21) << "3:2$1$0$0/2";
    QTest::newRow("camera with a 64-bit id: whole") << kDevice << kWideCamera << "3:5000000001$1$0$0/2";
    QTest::newRow("e-map") << kEmapNode << kEmap << "3:9$1$0$0/-2";
    // Six channels dropped on window 3 of nine end exactly at window 8, the last one.
    QTest::newRow("group: its channels up to the last window")
        << kGroup << kLobbyGroup
        << "3:2$1$0$0/2 4:2$1$0$1/2 5:2$1$0$2/2 6:2$1$0$3/2 7:2$1$0$4/2 8:2$1$0$5/2";
}

void tst_AlarmVideoEditor::bindByDrop()
{
    QFETCH(int, type);
    QFETCH(qint64, id);
    QFETCH(QString, binds);

    Page page(m_services);
    // No window is clicked beforehand: the drop itself has to select window 3 and bind from there,
    // which the next check confirms.
    page.DropNode(type, id, 3);
    QCOMPARE(page.Windows()->GetSelWndIndex(), 3);
    QCOMPARE(page.Binds(), binds);
    // Splitting an empty string still gives one part, so this count is right only because every
    // row of the table expects at least one binding. A row that binds nothing would need its own
    // check.
    QCOMPARE(page.Rows(), binds.split(QLatin1Char(' ')).size());
}

void tst_AlarmVideoEditor::groupWithMoreChannelsThanWindows()
{
    Page page(m_services);
    // Four windows starting from window 1 leave room for three of the six channels. Cam 1 to Cam 3
    // land in windows 1 to 3, the other three are left out, and filling does not wrap round to
    // window 0, which must stay without a caption.
    page.PickLayout(4);
    page.SelectWnd(1);
    QCOMPARE(page.TreeMenu(kGroup, kLobbyGroup, QStringLiteral("Bind All Channels")), QStringLiteral("Bind All Channels"));
    QCOMPARE(page.Binds(), QStringLiteral("1:2$1$0$0/2 2:2$1$0$1/2 3:2$1$0$2/2"));
    QCOMPARE(page.Caption(3), QStringLiteral("Lobby recorder: Cam 3"));
    QCOMPARE(page.Caption(0), QString());
}

// A camera's node and its channel's node are the same picture: bound both, the camera took two
// windows.
void tst_AlarmVideoEditor::groupBindsEachChannelOnce()
{
    Page page(m_services);
    // Sixteen windows leave room to spare, so a channel bound twice would show as an extra entry
    // instead of being cut off. The group yields eleven pictures for windows 0 to 10: six recorder
    // channels, four from other devices and the e-map.
    const VideoLinkInfo record = Record(16);
    page.editor->LoadVideoLink(&record);
    page.SelectWnd(0);
    page.TreeMenu(kGroup, 1, QStringLiteral("Bind All Channels"));
    QCOMPARE(page.Binds(), QStringLiteral("0:2$1$0$0/2 1:2$1$0$1/2 2:2$1$0$2/2 3:2$1$0$3/2 4:2$1$0$4/2 5:2$1$0$5/2 "
                                          "6:1$1$0$0/2 7:3$1$0$0/2 8:5000000001$1$0$0/2 9:6$1$0$0/2 10:9$1$0$0/-2"));
    QCOMPARE(page.Caption(6), QStringLiteral("Gate camera: ") + CameraChannelName());
}

void tst_AlarmVideoEditor::noSelectedWindowBindsNothing()
{
    Page page(m_services);
    // Switches off the selection of whichever window the page selected at the start, so the double
    // click that follows has no target.
    page.Windows()->SetSelectRangeEnable(page.Windows()->GetSelWndIndex(), false);
    page.DoubleClickNode(kChannelNode, 21);
    page.DropNode(kGroup, kLobbyGroup, 0);  // a drop selects its window first
    QCOMPARE(page.Binds().split(QLatin1Char(' ')).first(), QStringLiteral("0:2$1$0$0/2"));
    // The group drop has just selected window 0, so that is the one to deselect. The menu can
    // still be opened and "Bind IPC" picked, but the camera's id must not appear among the
    // recorder channels already bound.
    page.Windows()->SetSelectRangeEnable(0, false);
    page.TreeMenu(kDevice, kCamera, QStringLiteral("Bind IPC"));
    QVERIFY(!page.Binds().contains(QLatin1String("1$1$0$0/2")));
}

void tst_AlarmVideoEditor::smallerLayoutKeepsBindingsAside()
{
    Page page(m_services);
    const VideoLinkInfo record = Record(9, {{0, Bind(ChannelId(kRecorder, 0))}, {5, Bind(ChannelId(kRecorder, 1))},
                                            {8, Bind(ChannelId(kRecorder, 2))}});
    page.editor->LoadVideoLink(&record);
    QCOMPARE(page.Rows(), 3);

    // A four-window layout has indexes 0 to 3, so the bindings of windows 5 and 8 leave both the
    // table and the saved record, and only window 0 stays. Going back to nine windows must restore
    // them at their old indexes together with their captions.
    page.PickLayout(4);
    QCOMPARE(page.Rows(), 1);
    QCOMPARE(page.Binds(), QStringLiteral("0:2$1$0$0/2"));
    QCOMPARE(page.Saved().splitInfo.iWndNum, 4);

    page.PickLayout(9);
    QCOMPARE(page.Binds(), QStringLiteral("0:2$1$0$0/2 5:2$1$0$1/2 8:2$1$0$2/2"));
    QCOMPARE(page.Caption(5), QStringLiteral("Lobby recorder: Cam 2"));

    // "Remove All Binds" forgets what a smaller layout kept aside too.
    page.PickLayout(4);
    // With four windows only the binding of window 0 is visible, yet the choice must also clear
    // those of windows 5 and 8. Growing the layout again is what proves it.
    page.WindowMenu(0, QStringLiteral("Remove All Binds"));
    QCOMPARE(page.Rows(), 0);
    page.PickLayout(9);
    QCOMPARE(page.Binds(), QString());
    QCOMPARE(page.Caption(5), QString());
}

// A binding cut off in one scheme must never turn up in another scheme whose layout grows.
void tst_AlarmVideoEditor::keptBindingsStayWithTheirRecord()
{
    Page page(m_services);
    // Neither record is const because SaveVideoLink() writes into them. After the save, the first
    // one holds four windows and no binding, so whatever reappears in window 6 can only come from
    // what the page kept aside.
    VideoLinkInfo first = Record(9, {{6, Bind(ChannelId(kRecorder, 1))}});
    VideoLinkInfo second = Record(4);
    page.editor->LoadVideoLink(&first);
    page.PickLayout(4);
    page.editor->SaveVideoLink(&first);

    // The same record loaded again (as the page does after a commit) gets it back.
    page.editor->LoadVideoLink(&first);
    page.PickLayout(9);
    QCOMPARE(page.Binds(), QStringLiteral("6:2$1$0$1/2"));

    page.PickLayout(4);
    page.editor->SaveVideoLink(&first);
    // The second record also has four windows and no bindings, much like the first after its save.
    // The page must still treat it as another record and drop what it kept.
    page.editor->LoadVideoLink(&second);
    page.PickLayout(9);
    QCOMPARE(page.Binds(), QString());
    QCOMPARE(page.Caption(6), QString());
}

void tst_AlarmVideoEditor::dragWindowOntoAnother()
{
    Page page(m_services);
    const VideoLinkInfo record = Record(9, {{1, Bind(ChannelId(kRecorder, 0))}, {3, Bind(QStringLiteral("9$1$0$0"), -2)}});
    page.editor->LoadVideoLink(&record);

    QVideoWindow* windows = page.Windows();
    const QPoint start = windows->GetWndRect(1).center();
    const QPoint end = windows->GetWndRect(3).center();
    QTest::mousePress(windows, Qt::LeftButton, {}, start);
    // The first move goes just past Qt's start-drag distance, since a shorter one would count as a
    // click, and the second reaches the target window. The events are built by hand so that they
    // report the left button as held.
    for (const QPoint& pos : {start + QPoint(QApplication::startDragDistance() + 2, 0), end}) {
        QMouseEvent move(QEvent::MouseMove, pos, windows->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(windows, &move);
    }
    QTest::mouseRelease(windows, Qt::LeftButton, {}, end);

    // Both windows were bound, so their contents change places, each stream moving with its id: -2
    // stays with the e-map and 2 with the channel.
    QCOMPARE(page.Binds(), QStringLiteral("1:9$1$0$0/-2 3:2$1$0$0/2"));
    QCOMPARE(page.Caption(1), EmapName());
    QCOMPARE(page.Caption(3), QStringLiteral("Lobby recorder: Cam 1"));
    QCOMPARE(windows->GetSelWndIndex(), 3);
    // Table rows follow window order. With windows 1 and 3 bound, window 3 is row 1, and the
    // selection has moved to the drop target.
    QCOMPARE(page.Table()->currentIndex().row(), 1);
}

void tst_AlarmVideoEditor::removeBindsByWindowMenu()
{
    Page page(m_services);
    const VideoLinkInfo record = Record(4, {{0, Bind(ChannelId(kRecorder, 0))}, {2, Bind(ChannelId(kRecorder, 1))}});
    page.editor->LoadVideoLink(&record);
    // Only the window under the menu loses its binding and caption; window 0 keeps both.
    page.WindowMenu(2, QStringLiteral("Remove Bind"));
    QCOMPARE(page.Binds(), QStringLiteral("0:2$1$0$0/2"));
    QCOMPARE(page.Caption(2), QString());
    QCOMPARE(page.Caption(0), QStringLiteral("Lobby recorder: Cam 1"));
    page.WindowMenu(1, QStringLiteral("Remove Bind"));  // an unbound window: nothing
    QCOMPARE(page.Rows(), 1);
}

void tst_AlarmVideoEditor::noBindingsLeftEndsTheTvWallLink_data()
{
    QTest::addColumn<QString>("how");
    // A window index of -1 means the record is stored without any binding, so the test skips the
    // checks that expect a working link. Window 6 is chosen for the layout case because it lies
    // outside the four-window layout.
    QTest::addColumn<int>("boundWnd");

    QTest::newRow("the last row deleted") << "delete" << 1;
    // The switch stayed on, disabled, and the record kept a link with nothing to show.
    QTest::newRow("a smaller layout cuts the last binding off") << "layout" << 6;
    QTest::newRow("a record stored with the link and no bindings") << "load" << -1;
}

void tst_AlarmVideoEditor::noBindingsLeftEndsTheTvWallLink()
{
    QFETCH(QString, how);
    QFETCH(int, boundWnd);

    Page page(m_services);
    VideoLinkInfo record = Record(9);
    if (boundWnd >= 0)
        record.mapBind.insert(boundWnd, Bind(ChannelId(kRecorder, 0)));
    record.bLinkTVWall = true;
    record.iLinkTime = 60;
    page.editor->LoadVideoLink(&record);
    auto* tvWall = page.Child<KvGUI::KvSwitchButton>("btnLinkTVWall");
    // Checks the starting state first, so that the switch being off at the end is known to come
    // from losing the last binding. While the link is on, the stored time of 60 must be shown and
    // saved unchanged.
    if (boundWnd >= 0) {
        QVERIFY(tvWall->isEnabled());
        QVERIFY(tvWall->isToggled());
        QVERIFY(page.Child<QWidget>("wgtLinkTime")->isVisible());
        QCOMPARE(page.Child<KvGUI::KvLineEdit>("edtLinkTime")->text(), QStringLiteral("60"));
        QCOMPARE(page.Saved().iLinkTime, 60);
    }

    if (how == QLatin1String("delete")) {
        // The delete button sits in a widget that the view places on the cell, so it is reached
        // through indexWidget(). Row 0 is the only row at this point.
        QWidget* cell = page.Table()->indexWidget(page.Table()->model()->index(0, QAlarmVideoModel::ColOperation));
        QTest::mouseClick(cell->findChild<QPushButton*>(QStringLiteral("btnDel")), Qt::LeftButton);
        QCOMPARE(page.Caption(boundWnd), QString());
    } else if (how == QLatin1String("layout")) {
        page.PickLayout(4);
    }

    QCOMPARE(page.Rows(), 0);
    QVERIFY(!tvWall->isEnabled());
    QVERIFY(!tvWall->isToggled());
    QVERIFY(!page.Child<QWidget>("wgtLinkTime")->isVisible());
    // The saved record must agree with the disabled switch: the link is cleared and the time falls
    // back from 60 to its default of 30.
    const VideoLinkInfo saved = page.Saved();
    QVERIFY(!saved.bLinkTVWall);
    QCOMPARE(saved.iLinkTime, 30);

    if (how == QLatin1String("layout")) {
        // The binding comes back with the layout; the link stays off until switched on.
        page.PickLayout(9);
        QCOMPARE(page.Rows(), 1);
        QVERIFY(tvWall->isEnabled());
        QVERIFY(!tvWall->isToggled());
    }
}

void tst_AlarmVideoEditor::linkTime_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");

    // The accepted range is 10 to 150 with both ends included, so 10 and 150 are taken and 151 is
    // refused. A refused entry puts back the previous value, which is the 60 the record was loaded
    // with.
    QTest::newRow("5: refused") << "5" << true << "60" << 60;
    QTest::newRow("150: taken") << "150" << false << "150" << 150;
    QTest::newRow("10: taken") << "10" << false << "10" << 10;
    QTest::newRow("151: refused") << "151" << true << "60" << 60;
    QTest::newRow("empty: refused") << "" << true << "60" << 60;
}

void tst_AlarmVideoEditor::linkTime()
{
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    QFETCH(QString, shown);
    QFETCH(int, stored);

    Page page(m_services);
    // The binding in window 0 is needed: without one the page switches the TV-wall link off on
    // loading, and the time would be saved as 30 whatever was typed.
    VideoLinkInfo record = Record(4, {{0, Bind(ChannelId(kRecorder, 0))}});
    record.bLinkTVWall = true;
    record.iLinkTime = 60;
    page.editor->LoadVideoLink(&record);

    auto* field = page.Child<KvGUI::KvLineEdit>("edtLinkTime");
    field->clear();
    QTest::keyClicks(field, typed);
    // A box that came up has been answered by the time the key press returns.
    const auto answer = TestSupport::AnswerNextModal("btnOk");
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(answer->Seen(), refused);
    if (refused) {
        QVERIFY2(answer->Answered(), qPrintable(answer->Error()));
        QCOMPARE(answer->ModalTitle(), QStringLiteral("Prompt"));
        QCOMPARE(answer->ModalText(), QStringLiteral("The TimeSpan must be between 10 and 150!"));
    }
    QCOMPARE(field->text(), shown);
    QCOMPARE(page.Saved().iLinkTime, stored);
}

void tst_AlarmVideoEditor::recordWithoutLayoutGetsTheDefault_data()
{
    QTest::addColumn<bool>("hubHasDefault");
    QTest::addColumn<int>("windows");

    QTest::newRow("the hub's default") << true << 9;
    QTest::newRow("no default from the hub: four windows") << false << 4;
}

void tst_AlarmVideoEditor::recordWithoutLayoutGetsTheDefault()
{
    QFETCH(bool, hubHasDefault);
    QFETCH(int, windows);

    // Must happen before the Page is built, since the page receives the registry in its
    // constructor. init() puts the default back for the next row.
    if (!hubHasDefault)
        m_services.splitDefaults = nullptr;
    Page page(m_services);
    // Window 1 exists in both the nine-window and the four-window default, so the binding has to
    // survive in either case.
    VideoLinkInfo record = Record(0, {{1, Bind(ChannelId(kRecorder, 0))}});
    record.iLinkTime = 90;
    page.editor->LoadVideoLink(&record);
    QCOMPARE(page.Windows()->GetShowWindowNum(), windows);
    QCOMPARE(page.Child<QSplitControl>("wndSplitToolBar")->GetCurSplit().iWndNum, windows);

    const VideoLinkInfo saved = page.Saved();
    QCOMPARE(saved.splitInfo.iWndNum, windows);
    if (hubHasDefault)
        QCOMPARE(std::memcmp(&saved.splitInfo, &m_hubDefault, sizeof(SplitInfo_t)), 0);
    QCOMPARE(page.Binds(), QStringLiteral("1:2$1$0$0/2"));
    // Without the TV-wall link the time goes back to its default.
    QCOMPARE(saved.iLinkTime, 30);
}

void tst_AlarmVideoEditor::selectionInStep()
{
    Page page(m_services);
    const VideoLinkInfo record = Record(9, {{2, Bind(ChannelId(kRecorder, 0))}, {6, Bind(ChannelId(kRecorder, 1))}});
    page.editor->LoadVideoLink(&record);

    // Window 2 is row 0 and window 6 is row 1. Selecting the unbound window 4 must clear the
    // table's current row, otherwise the table would point at a binding of some other window.
    page.SelectWnd(6);
    QCOMPARE(page.Table()->currentIndex().row(), 1);
    page.SelectWnd(4);
    QVERIFY(!page.Table()->currentIndex().isValid());

    QAbstractItemView* table = page.Table();
    // The other direction: clicking row 0 selects window 2, and that selection coming back from
    // the windows must leave the table on the same row.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(0, QAlarmVideoModel::ColWindow)).center());
    QCOMPARE(page.Windows()->GetSelWndIndex(), 2);
    QCOMPARE(table->currentIndex().row(), 0);
}

void tst_AlarmVideoEditor::treeOffersWhatCanBeShown_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("binds");  // dropped on window 3

    QTest::newRow("video channel") << kChannelNode << qint64(21) << true << "3:2$1$0$0/2";
    QTest::newRow("door with reader right") << kChannelNode << qint64(131) << true << "3:3$1$0$0/2";
    QTest::newRow("e-map") << kEmapNode << kEmap << true << "3:9$1$0$0/-2";
    QTest::newRow("recorder") << kDevice << kRecorder << true
                              << "3:2$1$0$0/2 4:2$1$0$1/2 5:2$1$0$2/2 6:2$1$0$3/2 7:2$1$0$4/2 8:2$1$0$5/2";
    // Bound, these named the recorder's video channel 0, which shares their index.
    QTest::newRow("alarm input") << kChannelNode << qint64(20) << false << "";
    // These channels are not part of the standard site. The test body adds them under the ids 80,
    // 82, 85 and 88, so both loops must list the same kinds.
    for (int kind : {0, 2, 5, 8})
        QTest::addRow("channel of kind %d", kind) << kChannelNode << qint64(80 + kind) << false << "";
    QTest::newRow("door without reader right") << kChannelNode << qint64(132) << false << "";
    QTest::newRow("alarm host") << kDevice << kAlarmHost << false << "";
    QTest::newRow("channel of a hidden alarm host") << kChannelNode << qint64(71) << false << "";
    QTest::newRow("unknown e-map") << kEmapNode << qint64(99) << false << "";
}

// The tree shows only what a window can show, and a drop, whose data may name any node, binds
// only what the tree shows.
void tst_AlarmVideoEditor::treeOffersWhatCanBeShown()
{
    QFETCH(int, type);
    QFETCH(qint64, id);
    QFETCH(bool, shown);
    QFETCH(QString, binds);

    SiteModel site = Site(6);
    for (int kind : {0, 2, 5, 8})
        TestSupport::Require(site.addChannel(
            TestSupport::Channel(80 + kind, kRecorder, kind, 0, QStringLiteral("Kind %1").arg(kind))));
    Install(site);
    // init() built its model before this extended site was installed, so a new one is needed. The
    // assignment destroys the old model, and the registry's pointer has to be renewed before the
    // page is built.
    m_treeModel = std::make_unique<GroupTreeModel>(SimHost::HostRuntime::Instance().DeviceManager(),
                                                   GroupTreeModel::ModeAccessControl);
    m_services.groupTreeModel = m_treeModel.get();

    Page page(m_services);
    // The tree filters at the next turn of the event loop.
    QTRY_VERIFY(!page.Node(kDevice, kAlarmHost).isValid());
    // Valid only after the wait above: until the alarm host has gone from the tree, a node that is
    // due to be hidden could still be found.
    QCOMPARE(page.Node(type, id).isValid(), shown);
    // Uses hand-made drag data because half of the question is what happens to nodes the tree does
    // not show. The expected bindings are empty for every row whose node is hidden.
    page.DropNamedNode(type, id, 3);
    QCOMPARE(page.Binds(), binds);
}

void tst_AlarmVideoEditor::tableShowsItsTextsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("namesWhole");

    // At the page's narrowest the names give way, down to their minimum.
    for (const char* language : {"en", "zh_CN"}) {
        QTest::addRow("%s, 1100 px", language) << QString::fromLatin1(language) << 1100 << false;
        QTest::addRow("%s, 1537 px", language) << QString::fromLatin1(language) << 1537 << true;
    }
}

// The columns had fixed widths: headers were cut ("Window I", "o Open Vi"), and names and
// streams elided while the last column had hundreds of pixels to spare.
void tst_AlarmVideoEditor::tableShowsItsTextsWhole()
{
    QFETCH(QString, language);
    QFETCH(int, width);
    QFETCH(bool, namesWhole);

    // Declared before the page so that it is destroyed after it, and loaded before the page is
    // built so that the widgets can pick up the translated texts.
    std::unique_ptr<TestSupport::ScopedTranslation> translation;
    if (language != QLatin1String("en")) {
        translation = std::make_unique<TestSupport::ScopedTranslation>(QStringLiteral("AlarmConfigUI_") + language);
        QVERIFY2(translation->IsLoaded(), qPrintable(translation->File()));
    }
    Page page(m_services);
    // The four bindings cover a camera, a recorder channel, an e-map and a multiplay recorder,
    // each with a different stream value (2, 3, -2 and 0), so the columns are measured against
    // varied texts.
    const VideoLinkInfo record =
        Record(9, {{0, Bind(ChannelId(kCamera, 0))}, {1, Bind(ChannelId(kRecorder, 4), 3)},
                   {4, Bind(QStringLiteral("9$1$0$0"), -2)}, {5, Bind(QStringLiteral("6$1$0$0"), 0)}});
    page.editor->LoadVideoLink(&record);
    page.editor->resize(width, 710);
    // Lets pending layout and resize events run, so the column widths measured below belong to the
    // new size.
    QCoreApplication::processEvents();

    // The view named tableView is cast to a QTreeView for its header and column widths. The cast
    // is unchecked, so a page that used another view class would break the rest of the test.
    auto* table = static_cast<QTreeView*>(page.Table());
    QHeaderView* header = table->header();
    QAbstractItemModel* model = table->model();
    int total = 0;
    for (int column = 0; column < model->columnCount(); ++column) {
        total += table->columnWidth(column);
        // The header elides its text to what its style leaves for the label.
        QStyleOptionHeader option;
        option.initFrom(header);
        option.orientation = Qt::Horizontal;
        option.section = column;
        option.text = model->headerData(column, Qt::Horizontal).toString();
        option.rect = QRect(0, 0, header->sectionSize(column), header->height());
        const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
        // elidedText() returns its input unchanged when it fits, so equality means the header is
        // shown in full.
        QCOMPARE(option.fontMetrics.elidedText(option.text, Qt::ElideRight, label.width()), option.text);
        // At the narrow width the name column is allowed to cut its cells, but its header has
        // already been checked above.
        if (column == QAlarmVideoModel::ColName && !namesWhole)
            continue;
        for (int row = 0; row < model->rowCount(); ++row)
            QVERIFY2(table->sizeHintForIndex(model->index(row, column)).width() <= table->columnWidth(column),
                     qPrintable(model->index(row, column).data().toString()));
    }
    // The lower limits hold at both widths and in both languages, including the narrow rows where
    // the name column shrinks.
    QVERIFY(table->columnWidth(QAlarmVideoModel::ColWindow) >= 75);
    QVERIFY(table->columnWidth(QAlarmVideoModel::ColName) >= 200);
    QVERIFY(table->columnWidth(QAlarmVideoModel::ColStream) >= 120);
    // The last column takes what is left: no gap after it, and no scrolling where all fits.
    QVERIFY(total >= table->viewport()->width());
    if (namesWhole)
        QCOMPARE(total, table->viewport()->width());
}

// The host closes the page while rows are bound and a cell editor is open. The editor
// commits as it goes, after the page's record is gone: the table must have let go of the
// record's map by then. Built with -fsanitize=address, a model still holding it shows as a
// heap-use-after-free here.
void tst_AlarmVideoEditor::destroyedWithBoundRowsAndAnOpenEditor()
{
    // The Page is held by pointer so that the test can destroy it in the middle and look at what
    // remains.
    auto page = std::make_unique<Page>(m_services);
    page->editor->activateWindow();
    // A widget can take keyboard focus only in an active window, and the open cell editor needs
    // focus for the case under test.
    QVERIFY(QTest::qWaitForWindowActive(page->editor.get()));
    const VideoLinkInfo record = Record(4, {{0, Bind(ChannelId(kRecorder, 0))}, {1, Bind(ChannelId(kCamera, 0))}});
    page->editor->LoadVideoLink(&record);
    // An edit of the page's own: its map no longer shares its data with `record`, so the
    // data goes with the page.
    page->SelectWnd(2);
    page->DoubleClickNode(kChannelNode, 23);
    QCOMPARE(page->Rows(), 3);
    QAbstractItemView* table = page->Table();
    // Row 1 belongs to window 1, which is the camera. Clicking its last-time cell opens a spin box
    // as a child of the table's viewport, and that is where it is looked up.
    const QModelIndex cell = table->model()->index(1, QAlarmVideoModel::ColLastTime);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
    QWidget* open = table->viewport()->findChild<QSpinBox*>();
    QVERIFY(open);
    open->setFocus();
    QTRY_VERIFY(open->hasFocus());
    // QPointer turns null when its object is destroyed, so the final check confirms that the table
    // went with the page.
    QPointer<QAbstractItemView> tableGuard(table);
    page.reset();
    QVERIFY(!tableGuard);
}

void tst_AlarmVideoEditor::openCellIsWrittenWithTheRecord_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("written");

    // The collected value is what the spin box accepts and not the raw text: 300 passes through,
    // while 3 is raised to the minimum of 5.
    QTest::newRow("in the range") << "300" << 300;
    QTest::newRow("below the minimum: limited") << "3" << 5;
}

// The page's category and tab buttons take no focus: a click on one collects the record, and
// then loads it again, while a cell of the table is still open.
void tst_AlarmVideoEditor::openCellIsWrittenWithTheRecord()
{
    QFETCH(QString, typed);
    QFETCH(int, written);

    Page page(m_services);
    page.editor->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page.editor.get()));
    const VideoLinkInfo record = Record(4, {{1, Bind(ChannelId(kRecorder, 0))}});
    page.editor->LoadVideoLink(&record);
    QAbstractItemView* table = page.Table();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(0, QAlarmVideoModel::ColLastTime)).center());
    auto* spin = table->viewport()->findChild<QSpinBox*>();
    QVERIFY(spin);
    // Selecting the old value first makes the typed digits replace it. Neither Return nor a focus
    // change follows, so the cell is still open when the record is collected.
    spin->selectAll();
    QTest::keyClicks(spin, typed);

    // Created only after the typing, so it counts just what WriteRecord() causes. Collecting the
    // record has to commit the open cell into window 1's binding without reporting a new edit.
    QSignalSpy edited(page.editor.get(), &QAlarmVideoEditor::SignalEdited);
    AlarmInfo collected;
    page.editor->WriteRecord(collected);
    QCOMPARE(collected.videoLink.mapBind.value(1).iLastTime, written);
    QCOMPARE(edited.count(), 0);
}

// A host that offers none of its services yet: the page still opens, shows what a record
// binds as texts that say so, and binds nothing it cannot name.
void tst_AlarmVideoEditor::withoutHostServices()
{
    // A default registry offers neither a tree model nor a default layout, so a record without a
    // layout gets four windows and the captions become the two "not valid" texts.
    Page page{AlarmConfigUI::HostServiceRegistry()};
    const VideoLinkInfo record = Record(0, {{0, Bind(ChannelId(kRecorder, 0))}, {1, Bind(QStringLiteral("9$1$0$0"), -2)}});
    page.editor->LoadVideoLink(&record);
    QCOMPARE(page.Windows()->GetShowWindowNum(), 4);
    QCOMPARE(page.Caption(0), QStringLiteral("Device is not valid!"));
    QCOMPARE(page.Caption(1), QStringLiteral("Emap is not valid!"));

    // Calls the page's drop handler directly, with the data and the drop kind both passed as
    // untyped pointers. The node names a channel that exists on the site, but without services the
    // page cannot resolve it, so the two loaded rows stay as they are.
    QByteArray node = GroupTreeModel::CreateMimeData({tagMimeData{21, kChannelNode}});
    page.editor->OnAcceptDropSplitWnd(&node, reinterpret_cast<void*>(quintptr(QVideoWindow::DropTreeNode)));
    QCOMPARE(page.Rows(), 2);
    // Null data and bytes that are no node description must both be ignored, again leaving two
    // rows.
    page.editor->OnAcceptDropSplitWnd(nullptr, reinterpret_cast<void*>(quintptr(QVideoWindow::DropTreeNode)));
    QByteArray junk("no node");
    page.editor->OnAcceptDropSplitWnd(&junk, reinterpret_cast<void*>(quintptr(QVideoWindow::DropTreeNode)));
    QCOMPARE(page.Rows(), 2);
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_AlarmVideoEditor)
#include "tst_AlarmVideoEditor.moc"

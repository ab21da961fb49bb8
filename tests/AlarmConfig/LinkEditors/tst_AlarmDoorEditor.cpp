// The door linkage page: rows that arrive through the queued announcement, loading and saving
// with their ordering and de-duplication, the control combo box, delete buttons, controls kept
// per door, the tree's ticks on devices that cannot be used and on an updated controller, and the
// search.

#include "AlarmConfig/LinkEditors/QAlarmDoorEditor.h"

#include "OffscreenNotices.h"
#include "SiteFixtureBuilders.h"
#include "TreeDriving.h"

#include "AlarmConfig/Common/HostServiceRegistry.h"
#include "AlarmScheme/AlarmInfo.h"
#include "KvGUI/KvSkin.h"
#include "simhost/KvGUI/SkinSettings.h"
#include "simhost/Runtime/HostRuntime.h"
#include "simhost/Site/SiteModel.h"
#include "SystemCommonWidgets/PixmapButtonEx.h"
#include "VeskComponent/GroupTreeCtrl.h"
#include "VeskModel/GroupTreeModel.h"
#include "RuntimeServices.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QStandardItem>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <list>
#include <memory>

using AlarmConfigUI::QAlarmDoorEditor;
using SimHost::SiteModel;
using VeskComponent::GroupTreeCtrl;
using VeskModel::GroupTreeModel;

namespace {

// The door ids tell three orders apart: the tree lists the Entrance doors as 23, 105, 7, text
// order is 105, 23, 7, and numeric order is 7, 23, 105. A changed id can make two of these orders
// agree, and the order checks below would then prove less.
constexpr qint64 kEntrance = 1;  // access controller: doors 23, 105, 7 and 40 (no reader right)
constexpr qint64 kCarPark = 2;   // access controller of the other type: door 61
constexpr qint64 kAnnex = 3;     // access controller that cannot be used: doors 301, 302
constexpr qint64 kCamera = 4;    // camera: video channel 50

// Builds the site the page reads its tree and names from. Both flags keep every id and change one
// channel, so a test can install a second version under a page that is already loaded:
// door105IsVideo turns 105 into a video channel, vaultReaderRight makes door 40 available to the
// operator.
SiteModel Site(bool door105IsVideo = false, bool vaultReaderRight = false)
{
    using TestSupport::Channel;
    using TestSupport::Device;
    using TestSupport::Require;
    SiteModel site;
    Require(site.addGroup({1, QStringLiteral("Head office"), 0}));
    Require(site.addDevice(Device(kEntrance, QStringLiteral("Entrance"), 13, 1)));
    Require(site.addChannel(Channel(23, kEntrance, SiteModel::DoorChannel, 0, QStringLiteral("Main door"))));
    Require(site.addChannel(Channel(105, kEntrance, door105IsVideo ? SiteModel::VideoChannel : SiteModel::DoorChannel,
                                    1, QStringLiteral("Side door"))));
    Require(site.addChannel(Channel(7, kEntrance, SiteModel::DoorChannel, 2, QStringLiteral("Back door"))));
    SiteModel::Channel vault = Channel(40, kEntrance, SiteModel::DoorChannel, 3, QStringLiteral("Vault door"));
    vault.readerRight = vaultReaderRight;
    Require(site.addChannel(vault));
    // An alarm input on the same controller, with index 0 like the main door. Only its type sets
    // it apart, so the tree must choose by channel type and not by index.
    Require(site.addChannel(Channel(24, kEntrance, SiteModel::AlarmInput, 0, QStringLiteral("Exit button"))));
    Require(site.addDevice(Device(kCarPark, QStringLiteral("Car park"), 29, 1)));
    Require(site.addChannel(Channel(61, kCarPark, SiteModel::DoorChannel, 0, QStringLiteral("Barrier"))));
    SiteModel::Device annex = Device(kAnnex, QStringLiteral("Annex"), 13, 1);
    // Set before the device is added, so the annex is part of the site from the start and still
    // cannot be used. Its doors can be linked by a loaded scheme but not ticked by the operator.
    annex.available = false;
    Require(site.addDevice(annex));
    Require(site.addChannel(Channel(301, kAnnex, SiteModel::DoorChannel, 0, QStringLiteral("Annex door"))));
    Require(site.addChannel(Channel(302, kAnnex, SiteModel::DoorChannel, 1, QStringLiteral("Annex store"))));
    Require(site.addDevice(Device(kCamera, QStringLiteral("Gate camera"), 1, 1)));
    Require(site.addChannel(Channel(50, kCamera, SiteModel::VideoChannel, 0, QStringLiteral("Gate"))));
    return site;
}

// "105 open, 23 closed" as a door list.
std::list<DoorLinkInfo> Doors(const QString& text)
{
    // Skipping empty parts makes "" an empty list instead of one door without an id.
    // QStringList::value returns an empty string for a missing word, so an entry without a
    // control, such as "23", would read as closed.
    std::list<DoorLinkInfo> doors;
    for (const QString& entry : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.trimmed().split(QLatin1Char(' '));
        DoorLinkInfo door;
        door.strUniqueID = parts.value(0);
        door.bAlwaysOpen = parts.value(1) == QLatin1String("open");
        doors.push_back(door);
    }
    return doors;
}

// The reverse of Doors, in the order of the list. The order is not normalised here, so a
// comparison with a saved string also checks the order the editor saved in.
QString Describe(const std::list<DoorLinkInfo>& doors)
{
    QStringList parts;
    for (const DoorLinkInfo& door : doors)
        parts << door.strUniqueID + (door.bAlwaysOpen ? QStringLiteral(" open") : QStringLiteral(" closed"));
    return parts.join(QStringLiteral(", "));
}

using TestSupport::RuntimeServices;

// One shown editor with its children found by their names.
struct Page
{
    // The editor member is built before this body runs, and showing it first lets the child
    // lookups and later clicks work on a visible page. The host's site has to be installed by
    // then, which init() does before each test.
    Page()
    {
        editor.resize(900, 500);
        editor.show();
        table = editor.findChild<QTableView*>(QStringLiteral("tableDoor"));
        tree = editor.findChild<GroupTreeCtrl*>(QStringLiteral("wndDoorTree"));
        view = tree ? tree->findChild<QTreeView*>(QStringLiteral("treeView")) : nullptr;
    }

    // Hands over every announcement made so far.
    void Deliver() { QCoreApplication::sendPostedEvents(&editor, QEvent::MetaCall); }

    // "No. id control" per row.
    QString Rows() const
    {
        // Reads the model and not the painted cells. Column 0 carries the row number as its text
        // and the door id under Qt::UserRole; column 2 carries the control once as a bool and once
        // as text.
        QStringList rows;
        const QAbstractItemModel* model = table->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const bool open = model->index(row, 2).data(Qt::UserRole).toBool();
            const QString text = model->index(row, 2).data().toString();
            // The bool and the text of the control are checked against each other: true beside
            // "Always Close" adds a remark to the row, which then matches no expected string. The
            // three strings go into one arg() call, so a percent sign inside an id would not be
            // taken for a placeholder.
            rows << QStringLiteral("%1 %2 %3%4")
                        .arg(model->index(row, 0).data().toInt())
                        .arg(model->index(row, 0).data(Qt::UserRole).toString(), text,
                             text == (open ? QLatin1String("Always Open") : QLatin1String("Always Close"))
                                 ? QString()
                                 : QStringLiteral(" (control and text differ)"));
        }
        return rows.join(QStringLiteral(" | "));
    }

    // Ids of the ticked doors, in the tree's order.
    QString Ticked() const
    {
        // Checked items can include nodes above the doors, such as a controller whose doors are
        // ticked, so only channel nodes are collected. The result follows the tree and not the
        // table: doors 105 and 23 give "23 105".
        QStringList ids;
        const QList<QStandardItem*> checked = tree->GetAllCheckedItem();
        for (const QStandardItem* item : checked) {
            if (item->data(GroupTreeModel::RoleNodeType).toInt() == GroupTreeModel::NodeChannel)
                ids << QString::number(item->data(GroupTreeModel::RoleNodeId).toLongLong());
        }
        return ids.join(QLatin1Char(' '));
    }

    QString Saved()
    {
        // The list starts with a door that no site here has. An editor that appended to the list
        // would return "999 open" in front of its own doors, and the comparison would fail. A
        // result other than 0 is returned as text, so it fails the same comparison with its number
        // visible.
        std::list<DoorLinkInfo> doors = Doors(QStringLiteral("999 open"));  // replaced, never kept
        const int result = editor.SaveDoorLink(doors);
        return result == 0 ? Describe(doors) : QStringLiteral("result %1").arg(result);
    }

    QModelIndex ViewIndex(int nodeType, qint64 id) const
    {
        // A node under a collapsed parent has no visual rectangle to click, so the tree is
        // expanded at each lookup. The index comes from the view's own model, which is what
        // visualRect, scrollTo and setCurrentIndex of that view expect.
        view->expandAll();
        return TestSupport::FindNode(view->model(), nodeType, id);
    }

    // The tree as shown: node type letter and id, children in brackets.
    QString Shown() const { return TestSupport::DescribeTree(view->model()); }

    // Ticks or unticks a node with the mouse, as the operator does.
    bool ClickCheckBox(int nodeType, qint64 id) const
    {
        // Returns false when the node is not in the tree. Callers wrap the call in QVERIFY, so a
        // missing node cannot pass for a click that had no effect.
        const QModelIndex index = ViewIndex(nodeType, id);
        if (!index.isValid())
            return false;
        // A row outside the viewport cannot be hit with the mouse, so it is brought into view
        // before its rectangle is used.
        view->scrollTo(index);
        TestSupport::ClickCheckBox(view, index);
        return true;
    }

    void ClickCell(int row, int column) const
    {
        // Item views take mouse events on their viewport, and visualRect is given in viewport
        // coordinates, so the event goes there and not to the table itself.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(table->model()->index(row, column)).center());
    }

    QComboBox* ControlBox(int row) const
    {
        // Gives the combo box only while it is visible; no widget, another kind of widget and a
        // hidden box all come back as null. Tests that need the box to be gone altogether ask
        // indexWidget directly.
        auto* combo = qobject_cast<QComboBox*>(table->indexWidget(table->model()->index(row, 2)));
        return combo && combo->isVisible() ? combo : nullptr;
    }

    PixmapButtonEx* DelButton(int row) const
    {
        // The button sits inside a container widget that fills the cell of column 3, so it is
        // looked up below the index widget. A row without such a cell gives null.
        QWidget* cell = table->indexWidget(table->model()->index(row, 3));
        return cell ? cell->findChild<PixmapButtonEx*>(QStringLiteral("btnDel")) : nullptr;
    }

    // Declared first, so the editor exists when the constructor looks up its children. The
    // pointers below refer to widgets the editor owns and are valid only as long as this object
    // lives.
    QAlarmDoorEditor editor{RuntimeServices()};
    QTableView* table = nullptr;
    GroupTreeCtrl* tree = nullptr;
    QTreeView* view = nullptr;
};

// Indexed by piece number in two places: when the strip is painted and when the button's states
// are compared. Four different colours make a swapped or shifted piece visible.
const QColor kPieceColours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

} // namespace

// A load makes one announcement per door, and the rows appear only when these queued calls are
// delivered. Most tests therefore load, call Deliver() and then compare three views of the same
// links: the table rows, the ticks in the tree and the list a save returns. The table and the
// saved list are in text order after a load, while the ticks follow the tree.
class tst_AlarmDoorEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void loadAddsRowsWhenAnnouncementsArrive();
    void saveRightAfterLoad();
    void secondLoadWithoutEventLoop();
    void loadAndSave_data();
    void loadAndSave();
    void doorNoLongerADoorIsDropped();
    void linksSurviveControllerUpdate();
    void controlKeptAcrossUntickAndTick_data();
    void controlKeptAcrossUntickAndTick();
    void deleteMiddleRow();
    void controlBoxClosedByNextClick();
    void searchLeavesTableAsIs();
    void unavailableDevice_data();
    void unavailableDevice();
    void keyboardTicks_data();
    void keyboardTicks();
    void doorsWithoutReaderRightHidden();
    void tableCoversVideoTable();

private:
    // QTemporaryDir deletes its directory when it is destroyed. Held as a member, it outlives the
    // pages of all tests, which may read the skin at any time.
    std::unique_ptr<QTemporaryDir> m_skin;
};

void tst_AlarmDoorEditor::initTestCase()
{
    // Moves the standard writable locations to Qt's test folders, so a run does not touch the
    // settings of the user who starts it.
    QStandardPaths::setTestModeEnabled(true);
    OffscreenNotices::Install();
    // A skin whose delete strip has one colour per piece, to see which piece went where.
    m_skin.reset(new QTemporaryDir);
    QVERIFY(m_skin->isValid());
    // QImage::save creates no directories, so the folder has to exist before the strip is written.
    // Its first part has to equal the skin version set at the end of this function.
    QVERIFY(QDir(m_skin->path()).mkpath(QStringLiteral("White/AlarmConfigUI")));
    QImage strip(72, 18, QImage::Format_ARGB32);
    // The strip is 72 pixels wide, so each piece takes 18 columns: 0 to 17 red, 18 to 35 green, 36
    // to 53 blue and 54 to 71 yellow.
    for (int piece = 0; piece < 4; ++piece) {
        for (int x = piece * 18; x < piece * 18 + 18; ++x) {
            for (int y = 0; y < 18; ++y)
                strip.setPixelColor(x, y, kPieceColours[piece]);
        }
    }
    QVERIFY(strip.save(m_skin->path() + QStringLiteral("/White/AlarmConfigUI/delete.png")));
    // Root and version are set here, before the first page exists, so that each editor built later
    // finds the painted strip.
    KvGUI::SetSkinRoot(m_skin->path());
    KvGUI::SetSkinVersion(QStringLiteral("White"));
}

void tst_AlarmDoorEditor::init()
{
    // Runs before every test function and every data row. Some tests install a changed site in the
    // middle, and this puts the usual one back for the next.
    SimHost::HostRuntime::Instance().InstallSite(Site());
}

void tst_AlarmDoorEditor::loadAddsRowsWhenAnnouncementsArrive()
{
    Page page;
    QSignalSpy announced(&page.editor, &QAlarmDoorEditor::SignalLoadLinkDoorInfo);
    page.editor.LoadDoorLink(Doors(QStringLiteral("105 open, 23 closed")));
    // Both announcements have been made by the time LoadDoorLink returns, yet the table is still
    // empty. This pins down that rows come through the event queue and not from the load itself.
    QCOMPARE(announced.count(), 2);
    QCOMPARE(page.Rows(), QString());
    // QTRY_COMPARE runs the event loop, which delivers the calls without Deliver(). The rows are
    // sorted as text, where "105" comes before "23" because '1' sorts before '2'.
    QTRY_COMPARE(page.Rows(), QStringLiteral("1 105 Always Open | 2 23 Always Close"));
    QCOMPARE(page.Ticked(), QStringLiteral("23 105"));

    const QAbstractItemModel* model = page.table->model();
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("Entrance/Side door"));
    for (int column = 0; column < 3; ++column)
        QCOMPARE(model->index(1, column).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QStringList headers;
    for (int column = 0; column < model->columnCount(); ++column)
        headers << model->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"No.", "Link Channel", "Control", "Operation"}));

    // The delete button's states are the strip's four pieces in order.
    PixmapButtonEx* del = page.DelButton(1);
    QVERIFY(del);
    QCOMPARE(del->size(), QSize(18, 18));
    QCOMPARE(del->toolTip(), QStringLiteral("Delete"));
    const PixmapButtonEx::State_e states[] = {PixmapButtonEx::StateNormal, PixmapButtonEx::StateHover,
                                              PixmapButtonEx::StatePressed, PixmapButtonEx::StateDisabled};
    for (int piece = 0; piece < 4; ++piece) {
        // Opposite corners of each piece are sampled. A cut that is off by one pixel would show
        // the neighbouring colour, or nothing, in one of the two corners.
        const QImage image = del->GetStatePixmap(states[piece]).toImage();
        QCOMPARE(image.size(), QSize(18, 18));
        QCOMPARE(image.pixelColor(0, 0), kPieceColours[piece]);
        QCOMPARE(image.pixelColor(17, 17), kPieceColours[piece]);
    }
    // Centred in its cell.
    const QWidget* cell = del->parentWidget();
    // The container is laid out by the event loop, so the position is polled and not read once.
    QTRY_COMPARE(del->geometry().center(), QRect(QPoint(0, 0), cell->size()).center());
}

void tst_AlarmDoorEditor::saveRightAfterLoad()
{
    // Switching source, Save and copy-to commit the editors in the same call chain as the load:
    // the rows have not arrived yet and must not be lost.
    Page page;
    page.editor.LoadDoorLink(Doors(QStringLiteral("105 open, 23 closed")));
    // The save has to include links that are announced but not yet in the table. Reading only the
    // rows would return an empty list here and lose both doors.
    QCOMPARE(page.Saved(), QStringLiteral("105 open, 23 closed"));
    // The announcements that arrive later add nothing twice.
    page.Deliver();
    QCOMPARE(page.Rows(), QStringLiteral("1 105 Always Open | 2 23 Always Close"));
    QCOMPARE(page.Saved(), QStringLiteral("105 open, 23 closed"));
}

void tst_AlarmDoorEditor::secondLoadWithoutEventLoop()
{
    // Selecting a source loads its scheme, and the category click loads again, in one chain:
    // the first scheme's doors must not reach the second's table.
    Page page;
    page.editor.LoadDoorLink(Doors(QStringLiteral("105 open, 23 closed, 61 open")));
    page.editor.LoadDoorLink(Doors(QStringLiteral("7 closed, 23 open")));
    // Five announcements may be waiting at this point, three from the first load and two from the
    // second. Door 23 is in both loads, closed in the first and open in the second, so an outdated
    // announcement would show in its control as well as in extra rows.
    page.Deliver();
    QCOMPARE(page.Rows(), QStringLiteral("1 23 Always Open | 2 7 Always Close"));
    QCOMPARE(page.Ticked(), QStringLiteral("23 7"));
    QCOMPARE(page.Saved(), QStringLiteral("23 open, 7 closed"));
}

// Each row gives the stored list, then the table's rows, the names in its second column, the ticks
// in the tree and the list a save returns. Names and rows are in the same order, so the n-th name
// belongs to the n-th row.
void tst_AlarmDoorEditor::loadAndSave_data()
{
    QTest::addColumn<QString>("doors");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QString>("saved");

    // As text the ids sort 105, 61, 7, although 61 belongs to another controller. The ticks read
    // 105 7 61 because the tree lists all Entrance doors before those of the car park.
    QTest::newRow("text order, across devices")
        << "61 closed, 7 open, 105 closed" << "1 105 Always Close | 2 61 Always Close | 3 7 Always Open"
        << "Entrance/Side door | Car park/Barrier | Entrance/Back door" << "105 7 61"
        << "105 closed, 61 closed, 7 open";
    // The second entry for 105 changes the control of the row that is there and adds no row, so
    // the table has two rows and 105 ends up closed.
    QTest::newRow("the same door twice: the later entry wins")
        << "105 open, 23 open, 105 closed" << "1 105 Always Close | 2 23 Always Open"
        << "Entrance/Side door | Entrance/Main door" << "23 105" << "105 closed, 23 open";
    // Both spellings parse to the number 23, so they have to meet in one row. The row and the
    // saved list use the plain form "23".
    QTest::newRow("one door stored as 23 and +23: one row, the later entry wins")
        << "23 open, +23 closed" << "1 23 Always Close" << "Entrance/Main door" << "23" << "23 closed";
    // Sorting uses the plain number's text and not the stored spelling. As stored, "007" would
    // come before "0105"; as 7 and 105 the order is 105 first, which is what the row expects.
    QTest::newRow("ids with leading zeros name the same doors")
        << "0105 closed, 007 open" << "1 105 Always Close | 2 7 Always Open"
        << "Entrance/Side door | Entrance/Back door" << "105 7" << "105 closed, 7 open";
    // The tree offers doors only, so channel 50 has a row and a name but no tick, and the save
    // leaves it out.
    QTest::newRow("a video channel shows but is not saved")
        << "50 open, 23 closed" << "1 23 Always Close | 2 50 Always Open" << "Entrance/Main door | Gate camera/Gate"
        << "23" << "23 closed";
    // No channel has id 999, so its name is empty and the joined names end in the separator.
    QTest::newRow("an unknown id shows without a name and is not saved")
        << "999 closed, 23 open" << "1 23 Always Open | 2 999 Always Close" << "Entrance/Main door | " << "23"
        << "23 open";
    // The text is kept as the row's id because it cannot be turned into a number. With nothing to
    // look up there is no name, no tick and nothing to save.
    QTest::newRow("an id that is not a number") << "door-7 open" << "1 door-7 Always Open" << "" << "" << "";
    QTest::newRow("no doors") << "" << "" << "" << "" << "";
}

void tst_AlarmDoorEditor::loadAndSave()
{
    QFETCH(QString, doors);
    QFETCH(QString, rows);
    QFETCH(QString, names);
    QFETCH(QString, ticked);
    QFETCH(QString, saved);

    Page page;
    page.editor.LoadDoorLink(Doors(doors));
    page.Deliver();
    QCOMPARE(page.Rows(), rows);
    QStringList shown;
    for (int row = 0; row < page.table->model()->rowCount(); ++row)
        shown << page.table->model()->index(row, 1).data().toString();
    QCOMPARE(shown.join(QStringLiteral(" | ")), names);
    QCOMPARE(page.Ticked(), ticked);
    QCOMPARE(page.Saved(), saved);
}

void tst_AlarmDoorEditor::doorNoLongerADoorIsDropped()
{
    Page page;
    page.editor.LoadDoorLink(Doors(QStringLiteral("105 closed, 23 closed")));
    page.Deliver();
    // The host's site changed under the page: channel 105 is a camera now.
    SimHost::HostRuntime::Instance().InstallSite(Site(true));
    QCOMPARE(page.Saved(), QStringLiteral("23 closed"));
}

void tst_AlarmDoorEditor::linksSurviveControllerUpdate()
{
    Page page;
    page.editor.LoadDoorLink(Doors(QStringLiteral("105 open, 23 closed")));
    page.Deliver();
    // Held by index, not by address: a new node may be made where the old one was.
    const QPersistentModelIndex before = page.tree->GetModel()->GetItem(GroupTreeModel::NodeChannel, 23)->index();

    // The host reads the controller again: its door nodes are new, and still show the links.
    SimHost::HostRuntime::Instance().DeviceManager()->NotifyUpdateFinished(kEntrance);
    // Waiting for the old node to disappear comes first. Without it the tick check could pass on
    // the nodes from before the update and prove nothing about the new ones.
    QTRY_VERIFY(!before.isValid());
    QTRY_COMPARE(page.Ticked(), QStringLiteral("23 105"));

    // A click on any node rebuilds the table from the ticks: the rows stay, with their controls.
    const QModelIndex other = page.ViewIndex(GroupTreeModel::NodeChannel, 61);
    QVERIFY(other.isValid());
    // The click lands in the middle of the row and not on its check box, so door 61 is not ticked,
    // but the table is still rebuilt from the tree.
    QTest::mouseClick(page.view->viewport(), Qt::LeftButton, {}, page.view->visualRect(other).center());
    page.Deliver();
    // The rebuilt table follows the tree, 23 before 105, where the load had them in text order.
    // The controls came along unchanged, and the save still returns text order.
    QCOMPARE(page.Rows(), QStringLiteral("1 23 Always Close | 2 105 Always Open"));
    QCOMPARE(page.Saved(), QStringLiteral("105 open, 23 closed"));
}

void tst_AlarmDoorEditor::controlKeptAcrossUntickAndTick_data()
{
    QTest::addColumn<bool>("writtenAtEachEdit");
    QTest::newRow("the page alone") << false;
    // As the scheme editor commits the tab: a write is no load and forgets no control.
    QTest::newRow("written at each edit") << true;
}

void tst_AlarmDoorEditor::controlKeptAcrossUntickAndTick()
{
    QFETCH(bool, writtenAtEachEdit);
    Page page;
    page.editor.LoadDoorLink(Doors(QStringLiteral("105 open, 23 open")));
    page.Deliver();
    if (writtenAtEachEdit) {
        // Writes into a throwaway record each time the operator edits. What is written does not
        // matter here; the write just must not clear the controls the page remembers per door.
        connect(&page.editor, &AlarmConfigUI::QAlarmSchemeTab::SignalEdited, this, [&page] {
            AlarmInfo record;
            page.editor.WriteRecord(record);
        });
    }

    page.ClickCell(0, 2);
    QComboBox* combo = page.ControlBox(0);
    QVERIFY(combo);
    QCOMPARE(combo->currentText(), QStringLiteral("Always Open"));
    // Moves from the first entry, "Always Open", to "Always Close". The row has to show the choice
    // at once, while the box itself may take a turn of the event loop to go away, hence the
    // QTRY_VERIFY below.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(page.Rows(), QStringLiteral("1 105 Always Close | 2 23 Always Open"));
    QTRY_VERIFY(!page.table->indexWidget(page.table->model()->index(0, 2)));

    QVERIFY(page.ClickCheckBox(GroupTreeModel::NodeChannel, 105));
    page.Deliver();
    // Unticking rebuilds the table, so the remaining door is numbered 1 again.
    QCOMPARE(page.Rows(), QStringLiteral("1 23 Always Open"));
    QCOMPARE(page.Ticked(), QStringLiteral("23"));

    QVERIFY(page.ClickCheckBox(GroupTreeModel::NodeChannel, 105));
    page.Deliver();
    // Door 105 comes back as closed, which is the operator's last choice. It was loaded as open
    // and a new door starts open, so neither of those values could give this result by chance.
    QCOMPARE(page.Rows(), QStringLiteral("1 23 Always Open | 2 105 Always Close"));
    QCOMPARE(page.Saved(), QStringLiteral("105 closed, 23 open"));

    // A door new to the page starts open.
    QVERIFY(page.ClickCheckBox(GroupTreeModel::NodeChannel, 7));
    page.Deliver();
    QCOMPARE(page.Rows(), QStringLiteral("1 23 Always Open | 2 105 Always Close | 3 7 Always Open"));
}

void tst_AlarmDoorEditor::deleteMiddleRow()
{
    Page page;
    page.editor.LoadDoorLink(Doors(QStringLiteral("105 open, 23 closed, 7 open")));
    page.Deliver();
    QCOMPARE(page.Ticked(), QStringLiteral("23 105 7"));

    // After the load the rows are 105, 23, 7 in text order, so index 1 is door 23.
    PixmapButtonEx* del = page.DelButton(1);
    QVERIFY(del);
    QTest::mouseClick(del, Qt::LeftButton);
    // Deleting takes the row out without renumbering, so the numbers read 1 and 3. It also unticks
    // the door in the tree and needs no Deliver(): the table is right as soon as the click
    // returns.
    QCOMPARE(page.Rows(), QStringLiteral("1 105 Always Open | 3 7 Always Open"));
    QCOMPARE(page.Ticked(), QStringLiteral("105 7"));
    QCOMPARE(page.Saved(), QStringLiteral("105 open, 7 open"));

    // Deleted and ticked again before a save: the door's control is kept.
    page.editor.LoadDoorLink(Doors(QStringLiteral("105 open, 23 closed")));
    page.Deliver();
    QTest::mouseClick(page.DelButton(1), Qt::LeftButton);
    QVERIFY(page.ClickCheckBox(GroupTreeModel::NodeChannel, 23));
    page.Deliver();
    // Ticking the door again rebuilds the table in tree order, with fresh numbers. "Always Close"
    // shows that the control was remembered, since a door without a remembered one would start
    // open.
    QCOMPARE(page.Rows(), QStringLiteral("1 23 Always Close | 2 105 Always Open"));
}

void tst_AlarmDoorEditor::controlBoxClosedByNextClick()
{
    Page page;
    page.editor.LoadDoorLink(Doors(QStringLiteral("105 open, 23 closed")));
    page.Deliver();

    page.ClickCell(1, 2);
    QComboBox* combo = page.ControlBox(1);
    QVERIFY(combo);
    QCOMPARE(combo->currentText(), QStringLiteral("Always Close"));
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral("Always Open"));

    // Another row's name: the box goes, nothing changes and no box opens there.
    page.ClickCell(0, 1);
    // Checked without waiting: the box has to be gone when the click on the other cell returns.
    QVERIFY(!page.table->indexWidget(page.table->model()->index(1, 2)));
    QVERIFY(!page.table->indexWidget(page.table->model()->index(0, 1)));
    QCOMPARE(page.Rows(), QStringLiteral("1 105 Always Open | 2 23 Always Close"));

    // Another control cell: only its own box is open.
    page.ClickCell(1, 2);
    page.ClickCell(0, 2);
    QVERIFY(page.ControlBox(0));
    QVERIFY(!page.table->indexWidget(page.table->model()->index(1, 2)));

    // A row deleted above the open box does not turn it into another door's box.
    page.editor.LoadDoorLink(Doors(QStringLiteral("105 open, 23 closed")));
    page.Deliver();
    page.ClickCell(1, 2);
    QVERIFY(page.ControlBox(1));
    // With row 0 deleted, door 23 moves up to index 0 and its open box has to move with it. The
    // key press below then changes door 23, which keeps its number 2, from closed to open.
    QTest::mouseClick(page.DelButton(0), Qt::LeftButton);
    QTest::keyClick(page.ControlBox(0), Qt::Key_Up);
    QCOMPARE(page.Rows(), QStringLiteral("2 23 Always Open"));
    QCOMPARE(page.Saved(), QStringLiteral("23 open"));
}

void tst_AlarmDoorEditor::searchLeavesTableAsIs()
{
    Page page;
    page.editor.LoadDoorLink(Doors(QStringLiteral("105 open, 23 closed")));
    page.Deliver();
    const QString rows = QStringLiteral("1 105 Always Open | 2 23 Always Close");

    auto* search = page.tree->findChild<QLineEdit*>(QStringLiteral("edtSearch"));
    QVERIFY(search);
    QSignalSpy searched(page.tree, &GroupTreeCtrl::SignalSearchChanged);
    // The word matches "Side door" only, so door 23 drops out of the filtered tree. Its link must
    // stay in the table although its node is not shown.
    QTest::keyClicks(search, QStringLiteral("side"));
    // Makes sure the typing really started a search; otherwise the unchanged table below would
    // prove nothing.
    QVERIFY(searched.count() > 0);
    QCoreApplication::processEvents();
    page.Deliver();
    QCOMPARE(page.Rows(), rows);
    search->clear();
    QCoreApplication::processEvents();
    page.Deliver();
    QCOMPARE(page.Rows(), rows);
    QCOMPARE(page.Ticked(), QStringLiteral("23 105"));
    QCOMPARE(page.Saved(), QStringLiteral("105 open, 23 closed"));
}

// All rows click on the annex, which cannot be used, and expect ticks and table exactly as the
// load left them. The casts are needed because QTest compares the type of each value with the
// declared column type.
void tst_AlarmDoorEditor::unavailableDevice_data()
{
    QTest::addColumn<QString>("doors");
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QString>("rows");

    QTest::newRow("ticking one of its doors") << "105 open" << int(GroupTreeModel::NodeChannel) << qint64(301)
                                              << "105" << "1 105 Always Open";
    // A link that is already there stays too: the click must not untick door 301, or a scheme
    // would lose a door the operator cannot add again.
    QTest::newRow("unticking one of its doors") << "105 open, 301 closed" << int(GroupTreeModel::NodeChannel)
                                                << qint64(301) << "105 301" << "1 105 Always Open | 2 301 Always Close";
    // Only one of the two annex doors is ticked at first. Ticking the device must not extend the
    // tick to 302.
    QTest::newRow("ticking the device") << "301 closed" << int(GroupTreeModel::NodeDevice) << kAnnex << "301"
                                        << "1 301 Always Close";
    QTest::newRow("unticking the device") << "302 closed, 301 closed" << int(GroupTreeModel::NodeDevice) << kAnnex
                                          << "301 302" << "1 301 Always Close | 2 302 Always Close";
}

void tst_AlarmDoorEditor::unavailableDevice()
{
    QFETCH(QString, doors);
    QFETCH(int, nodeType);
    QFETCH(qint64, id);
    QFETCH(QString, ticked);
    QFETCH(QString, rows);

    Page page;
    page.editor.LoadDoorLink(Doors(doors));
    page.Deliver();
    QVERIFY(page.ClickCheckBox(nodeType, id));
    page.Deliver();
    QCOMPARE(page.Ticked(), ticked);
    QCOMPARE(page.Rows(), rows);
}

void tst_AlarmDoorEditor::keyboardTicks_data()
{
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QString>("rows");

    // Every row starts with door 23 loaded as closed. Door 7 was not in that load, so it appears
    // with the open control of a new door.
    QTest::newRow("a door") << int(GroupTreeModel::NodeChannel) << qint64(7) << "23 7"
                            << "1 23 Always Close | 2 7 Always Open";
    QTest::newRow("the ticked door") << int(GroupTreeModel::NodeChannel) << qint64(23) << "" << "";
    // The rule for unavailable devices has to hold for the keyboard as it does for the mouse.
    QTest::newRow("a door of a device that cannot be used") << int(GroupTreeModel::NodeChannel) << qint64(301)
                                                            << "23" << "1 23 Always Close";
    // Space on a controller ticks its doors, so its only door, 61, gets a row of its own.
    QTest::newRow("a controller") << int(GroupTreeModel::NodeDevice) << kCarPark << "23 61"
                                  << "1 23 Always Close | 2 61 Always Open";
}

void tst_AlarmDoorEditor::keyboardTicks()
{
    // Space ticks without a click; the table must follow the tree all the same, or a save would
    // leave out a door the tree shows ticked.
    QFETCH(int, nodeType);
    QFETCH(qint64, id);
    QFETCH(QString, ticked);
    QFETCH(QString, rows);

    Page page;
    page.editor.LoadDoorLink(Doors(QStringLiteral("23 closed")));
    page.Deliver();
    const QModelIndex index = page.ViewIndex(nodeType, id);
    QVERIFY(index.isValid());
    // A key press acts on the view's current index, so the node is made current first.
    page.view->setCurrentIndex(index);
    QTest::keyClick(page.view, Qt::Key_Space);
    page.Deliver();
    page.Deliver();
    QCOMPARE(page.Ticked(), ticked);
    QCOMPARE(page.Rows(), rows);
}

void tst_AlarmDoorEditor::doorsWithoutReaderRightHidden()
{
    // Only access controllers and their doors, without the door the operator has no reader
    // right on (40) and without the controller's exit button (24).
    Page page;
    // The camera d4 is missing because it has no doors, while the annex d3 is listed although it
    // cannot be used. Its links would otherwise have no node to show their ticks on.
    QTRY_COMPARE(page.Shown(), QStringLiteral("g1(d1(c23 c105 c7) d2(c61) d3(c301 c302))"));

    // The right is granted while the page is hidden: the door is offered when it shows again.
    page.editor.hide();
    SimHost::HostRuntime::Instance().InstallSite(Site(false, true));
    page.editor.show();
    // The tree is read again when the page is shown. Door 40 comes last because its index on the
    // controller, 3, is the highest.
    QTRY_COMPARE(page.Shown(), QStringLiteral("g1(d1(c23 c105 c7 c40) d2(c61) d3(c301 c302))"));
}

// The page has two tables in the same place, and the door table has to follow the size of the
// other one and lie on top of it.
void tst_AlarmDoorEditor::tableCoversVideoTable()
{
    Page page;
    auto* videoTable = page.editor.findChild<QWidget*>(QStringLiteral("tableView"));
    QVERIFY(videoTable);
    QCOMPARE(page.table->geometry(), videoTable->geometry());
    page.editor.resize(1200, 640);
    QTRY_COMPARE(page.table->geometry(), videoTable->geometry());
    QCOMPARE(page.editor.childAt(page.table->geometry().center())->window(), &page.editor);
    // childAt returns the deepest widget at the point, which can be the table's viewport or a cell
    // widget, so the check is for ancestry. If the video table were on top, the widget found would
    // not be inside the door table.
    QVERIFY(page.table->isAncestorOf(page.editor.childAt(page.table->geometry().center())));
}

QTEST_MAIN(tst_AlarmDoorEditor)
#include "tst_AlarmDoorEditor.moc"

// The copy-to dialog: the targets each mode offers and the identifiers it returns for the
// operator's ticks, the channel number a target's schemes are filed under, the modes that
// cannot be copied, and where the dialog opens.

#include "AlarmConfig/AlarmSchemeEditor/QAlarmCopyToPopup.h"
#include "AlarmConfig/Common/AlarmSourceId.h"

#include "OffscreenNotices.h"
#include "ScopedTranslation.h"
#include "SiteFixtureBuilders.h"

#include "AlarmConfig/Common/HostServiceRegistry.h"
#include "simhost/Runtime/HostRuntime.h"
#include "simhost/Site/SiteModel.h"
#include "VeskComponent/GroupTreeCtrl.h"
#include "VeskModel/GroupTreeModel.h"
#include "RuntimeServices.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSizeGrip>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QtTest>

#include <memory>

using AlarmConfigUI::QAlarmCopyToPopup;
using SimHost::SiteModel;
using VeskComponent::GroupTreeCtrl;
using VeskModel::GroupTreeModel;

namespace {

// Ids are unique per kind only, and the fixture uses that: channel 4 is an input of the second
// alarm host while device 4 is the first, and channel 2 is an input of the recorder while
// device 2 is a camera.
SiteModel Site()
{
    using TestSupport::Channel;
    using TestSupport::Device;
    using TestSupport::Require;
    // The expected trees in targetsPerMode_data list devices and channels in the order they are
    // added here, so keep the two in step when you add or move an entry.
    SiteModel site;
    Require(site.addDevice(Device(1, QStringLiteral("Recorder"), 2)));
    Require(site.addChannel(Channel(11, 1, SiteModel::VideoChannel, 0, QStringLiteral("Lobby"))));
    Require(site.addChannel(Channel(12, 1, SiteModel::VideoChannel, 1, QStringLiteral("Stairs"))));
    Require(site.addChannel(Channel(2, 1, SiteModel::AlarmInput, 0, QStringLiteral("Recorder input"))));
    Require(site.addDevice(Device(2, QStringLiteral("Camera"), 1)));
    Require(site.addChannel(Channel(21, 2, SiteModel::VideoChannel, 0, QStringLiteral("Gate"))));
    Require(site.addChannel(Channel(22, 2, SiteModel::AlarmInput, 0, QStringLiteral("Camera input"))));
    Require(site.addDevice(Device(3, QStringLiteral("Dome"), 1)));
    // Two video channels, where the camera above has one: in mode 3 the camera becomes a target as
    // a whole ("2$1$0$0"), while this device gives one target per channel ("3$1$0$31 3$1$0$32").
    Require(site.addChannel(Channel(31, 3, SiteModel::VideoChannel, 0, QStringLiteral("Dome wide"))));
    Require(site.addChannel(Channel(32, 3, SiteModel::VideoChannel, 1, QStringLiteral("Dome zoom"))));
    Require(site.addDevice(Device(4, QStringLiteral("Alarm host"), 16)));
    Require(site.addChannel(Channel(43, 4, SiteModel::VideoChannel, 0, QStringLiteral("Host video"))));
    Require(site.addChannel(Channel(41, 4, SiteModel::AlarmInput, 0, QStringLiteral("Zone 1"))));
    Require(site.addChannel(Channel(42, 4, SiteModel::AlarmInput, 1, QStringLiteral("Zone 2"))));
    Require(site.addDevice(Device(5, QStringLiteral("Controller"), 13)));
    Require(site.addChannel(Channel(53, 5, SiteModel::AlarmInput, 0, QStringLiteral("Exit button"))));
    Require(site.addChannel(Channel(51, 5, SiteModel::DoorChannel, 0, QStringLiteral("Main door"))));
    Require(site.addChannel(Channel(52, 5, SiteModel::DoorChannel, 1, QStringLiteral("Side door"))));
    Require(site.addDevice(Device(6, QStringLiteral("Smart lock"), 22)));
    Require(site.addChannel(Channel(61, 6, SiteModel::SmartLockChannel, 0, QStringLiteral("Lock"))));
    Require(site.addDevice(Device(7, QStringLiteral("Door station"), 10)));
    Require(site.addChannel(Channel(71, 7, SiteModel::VideoChannel, 0, QStringLiteral("Station video"))));
    Require(site.addDevice(Device(8, QStringLiteral("Indoor monitor"), 12)));
    Require(site.addChannel(Channel(81, 8, SiteModel::AlarmInput, 0, QStringLiteral("Monitor input"))));
    // Unavailable devices still show in the trees and their boxes can be ticked, but OK leaves
    // them out of the targets. Channels on two of them let a test see more than one name reported.
    SiteModel::Device offline = Device(9, QStringLiteral("Offline recorder"), 3);
    offline.available = false;
    Require(site.addDevice(offline));
    Require(site.addChannel(Channel(91, 9, SiteModel::VideoChannel, 0, QStringLiteral("Yard"))));
    Require(site.addChannel(Channel(92, 9, SiteModel::AlarmInput, 0, QStringLiteral("Yard input"))));
    SiteModel::Device alsoOffline = Device(10, QStringLiteral("Second offline recorder"), 2);
    alsoOffline.available = false;
    Require(site.addDevice(alsoOffline));
    Require(site.addChannel(Channel(101, 10, SiteModel::VideoChannel, 0, QStringLiteral("Drive"))));
    Require(site.addDevice(Device(14, QStringLiteral("Second alarm host"), 16)));
    Require(site.addChannel(Channel(4, 14, SiteModel::AlarmInput, 0, QStringLiteral("Zone A"))));
    Require(site.addChannel(Channel(144, 14, SiteModel::AlarmInput, 1, QStringLiteral("Zone B"))));
    Require(site.addDevice(Device(15, QStringLiteral("Edge storage"), 21)));
    Require(site.addChannel(Channel(151, 15, SiteModel::VideoChannel, 0, QStringLiteral("Shelf"))));
    Require(site.addChannel(Channel(152, 15, SiteModel::VideoChannel, 1, QStringLiteral("Dock"))));
    // A device without channels, which the trees of modes 5 and 13 still show.
    Require(site.addDevice(Device(31, QStringLiteral("Type 31 device"), 31)));
    return site;
}

using TestSupport::RuntimeServices;

// initStyleOption is protected in QStyledItemDelegate. Making it public lets Tick fill a style
// option from an index, check box included, as the view's own painting does.
class OptionDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::initStyleOption;
};

// A "Copy to" button in a window, and the dialog opened on it.
struct Popup
{
    // The window is placed and shown before the dialog is made, because the dialog takes its
    // position from the button's place on the screen. A missing tree leaves view null, and
    // ViewIndex, Shown and Tick use view unchecked, so test it first when the tree itself is in
    // doubt.
    explicit Popup(int mode)
    {
        window.resize(400, 300);
        window.move(200, 300);
        button = new QPushButton(QStringLiteral("Copy to"), &window);
        button->setObjectName(QStringLiteral("btnCopyTo"));
        button->setGeometry(250, 250, 100, 24);
        window.show();
        dialog.reset(new QAlarmCopyToPopup(RuntimeServices(), mode, button));
        dialog->show();
        tree = dialog->findChild<GroupTreeCtrl*>(QStringLiteral("wndCopyToTree"));
        view = tree ? tree->findChild<QTreeView*>(QStringLiteral("treeView")) : nullptr;
    }

    // Finds a shown node by id and type together, since an id alone is ambiguous: in mode 5, id 4
    // is both an alarm host and an input of device 14. Returns an invalid index when the view does
    // not show the node.
    QModelIndex ViewIndex(int nodeType, qint64 id) const
    {
        const QAbstractItemModel* model = view->model();
        // The -1 asks for all hits. With the default of one, the search could stop at the node of
        // the other type and miss the wanted one.
        const QModelIndexList found = model->match(model->index(0, 0), GroupTreeModel::RoleNodeId, id, -1,
                                                   Qt::MatchExactly | Qt::MatchRecursive);
        for (const QModelIndex& index : found) {
            if (index.data(GroupTreeModel::RoleNodeType).toInt() == nodeType)
                return index;
        }
        return QModelIndex();
    }

    // The tree as shown: "d" device or "c" channel with its id, children in brackets. The filter
    // reaches the view at the next turn of the event loop: wait with QTRY_COMPARE.
    QString Shown(const QModelIndex& parent = QModelIndex()) const
    {
        QStringList parts;
        const QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            // The node type picks the letter by position, so "d" and "c" hold only while devices
            // are type 2 and channels type 3. The bound keeps the lookup inside the literal: a
            // negative type reads as "?", one above 4 as "e".
            const QModelIndex index = model->index(row, 0, parent);
            QString part = QLatin1Char("?gdce"[qBound(0, index.data(GroupTreeModel::RoleNodeType).toInt(), 4)])
                + QString::number(index.data(GroupTreeModel::RoleNodeId).toLongLong());
            // The recursion writes the children in the same form, so a recorder with two channels
            // becomes "d1(c11 c12)", and a node without shown children gets no brackets.
            if (model->rowCount(index) > 0)
                part += QLatin1Char('(') + Shown(index) + QLatin1Char(')');
            parts << part;
        }
        return parts.join(QLatin1Char(' '));
    }

    // Clicks the check box of each node of "d4 c41", as the operator does.
    bool Tick(const QString& nodes) const
    {
        // Each entry is one click, so naming a node again, or a child of a ticked device, unticks
        // it. The lookup does not wait for the tree, and the first node not shown ends the run
        // with false, leaving earlier clicks in place. An empty string clicks nothing and
        // succeeds.
        for (const QString& node : nodes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int nodeType = node.startsWith(QLatin1Char('d')) ? GroupTreeModel::NodeDevice
                                                                   : GroupTreeModel::NodeChannel;
            const QModelIndex index = ViewIndex(nodeType, node.mid(1).toLongLong());
            if (!index.isValid())
                return false;
            // An item in a collapsed branch has an empty visual rectangle, and one scrolled out of
            // sight lies outside the viewport. Without these steps the click would miss its box.
            for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
                view->expand(parent);
            view->scrollTo(index);
            // The style can place the check box only once the option holds the item's rectangle
            // and its features. initStyleOption reads from the index that the item is checkable,
            // so it has to run before subElementRect.
            OptionDelegate delegate;
            QStyleOptionViewItem option;
            option.initFrom(view);
            option.rect = view->visualRect(index);
            delegate.initStyleOption(&option, index);
            const QPoint centre =
                view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view).center();
            // visualRect gives viewport coordinates, so the click goes to the viewport and not to
            // the view around it.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
        }
        return true;
    }

    // Presses OK; the targets emitted, or "no signal".
    QString Ok() const
    {
        // The spy has to exist before the click, as it records only what is emitted after its
        // creation.
        QSignalSpy copied(dialog.get(), &QAlarmCopyToPopup::SignalCopyTo);
        QPushButton* ok = dialog->findChild<QPushButton*>(QStringLiteral("btnOk"));
        if (!ok)
            return QStringLiteral("no OK button");
        QTest::mouseClick(ok, Qt::LeftButton);
        // A text of its own keeps a missing signal apart from one with an empty list, which would
        // come back as an empty string.
        if (copied.isEmpty())
            return QStringLiteral("no signal");
        // Only the first emission is read. Its identifiers are joined with spaces in the order the
        // dialog gives them, so the expected strings depend on that order too.
        return QStringList(copied.takeFirst().at(0).value<QList<QString>>()).join(QLatin1Char(' '));
    }

    // Members are destroyed in reverse order, so the dialog goes while the window and the button
    // it was opened on still exist. Declared the other way round, it would outlive its button.
    QWidget window;
    QPushButton* button = nullptr;
    std::unique_ptr<QAlarmCopyToPopup> dialog;
    GroupTreeCtrl* tree = nullptr;
    QTreeView* view = nullptr;
};

} // namespace

// QTest calls initTestCase once, and init before every test function and every row of its data.
// Each row therefore starts from a newly installed site, and a row's ticks cannot reach the next
// one because each makes its own dialog.
class tst_AlarmCopyToPopup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void targetsPerMode_data();
    void targetsPerMode();
    void unavailableCounted_data();
    void unavailableCounted();
    void resizable();
    void targetChannel_data();
    void targetChannel();
    void okAndCancelHide();
    void modesThatCannotBeCopied();
    void opensAboveItsButton_data();
    void opensAboveItsButton();
};

void tst_AlarmCopyToPopup::initTestCase()
{
    // Sends the standard writable locations to test folders, so a run does not touch the user's
    // own settings and data.
    QStandardPaths::setTestModeEnabled(true);
    OffscreenNotices::Install();
}

void tst_AlarmCopyToPopup::init()
{
    SimHost::HostRuntime::Instance().InstallSite(Site());
}

// In a target the first field is the device id and the last the channel id, as in "1$1$0$12" for
// channel 12 of device 1. A last field of 0 means the device as a whole. The second field is 3 in
// the targets of modes 4 to 6 and 1 in the others.
void tst_AlarmCopyToPopup::targetsPerMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("ticks");
    QTest::addColumn<QString>("targets");

    const QString recorders = QStringLiteral("d1(c11 c12) d9(c91) d10(c101) d15(c151 c152)");
    QTest::newRow("1 recorders' video channels") << 1 << recorders << "d1 d9" << "1$1$0$11 1$1$0$12";
    QTest::newRow("1 one channel") << 1 << recorders << "c12" << "1$1$0$12";
    QTest::newRow("1 an unavailable recorder") << 1 << recorders << "c91" << "no signal";
    // Ticking the device ticks both channels, and the click on channel 11 then takes it out again,
    // which leaves 12.
    QTest::newRow("1 unticked again") << 1 << recorders << "d1 c11" << "1$1$0$12";
    QTest::newRow("2 whole recorders") << 2 << "d1 d9 d10" << "d1 d9" << "1$1$0$0";

    const QString cameras = QStringLiteral("d2(c21 c22) d3(c31 c32)");
    QTest::newRow("3 a camera with one video channel, by device") << 3 << cameras << "d2" << "2$1$0$0";
    // Either box leads to the same target: with a single video channel the camera is copied to as
    // a whole, so the channel id 21 does not appear.
    QTest::newRow("3 a camera with one video channel, by channel") << 3 << cameras << "c21" << "2$1$0$0";
    QTest::newRow("3 a camera's alarm input") << 3 << cameras << "c22" << "no signal";
    QTest::newRow("3 a camera with two video channels")
        << 3 << cameras << "d3" << "3$1$0$31 3$1$0$32";

    const QString alarmHosts = QStringLiteral("d4(c43 c41 c42) d14(c4 c144)");
    QTest::newRow("4 an alarm host") << 4 << alarmHosts << "d4" << "4$3$0$0";
    // Read as a device, input 4 would name alarm host 4, which nobody ticked.
    QTest::newRow("4 an input whose id is an alarm host's") << 4 << alarmHosts << "c4" << "no signal";
    // A host counts only while it is fully ticked. Here input 4 keeps its tick after 144 loses its
    // own, and that is not enough to name host 14.
    QTest::newRow("4 a host whose input was unticked") << 4 << alarmHosts << "d14 c144" << "no signal";

    const QString inputs = QStringLiteral("d1(c2) d2(c22) d3 d4(c41 c42) d7 d8(c81) d9(c92) d10 d14(c4 c144) d15 d31");
    // Read as a channel, device 2 would be the recorder's input 2.
    QTest::newRow("5 a device whose id is an input's") << 5 << inputs << "d2" << "2$3$0$22";
    // The same click as in mode 4, where it gives the host itself ("4$3$0$0"). Mode 5 copies to
    // the inputs, so it gives one target for each.
    QTest::newRow("5 an alarm host's defence areas") << 5 << inputs << "d4" << "4$3$0$41 4$3$0$42";
    QTest::newRow("5 an input of an unavailable device") << 5 << inputs << "c92" << "no signal";
    QTest::newRow("6 an access controller's inputs") << 6 << "d5(c53)" << "d5" << "5$3$1$53";
    // An access controller as a whole carries -1 and not 0. targetChannel_data expects that -1 to
    // come through as the channel number.
    QTest::newRow("7 an access controller") << 7 << "d5" << "d5" << "5$1$0$-1";
    QTest::newRow("8 doors") << 8 << "d5(c51 c52)" << "d5" << "5$1$0$51 5$1$0$52";
    QTest::newRow("8 one door") << 8 << "d5(c51 c52)" << "c52" << "5$1$0$52";
    // As the device is selected: a copy under "6$1$0$-1" would never be read.
    QTest::newRow("9 a smart lock") << 9 << "d6" << "d6" << "6$1$0$0";
    // The same lock as in mode 9, but this mode copies to its channel, so the target carries id 61
    // where mode 9 has 0.
    QTest::newRow("10 a smart lock's channel") << 10 << "d6(c61)" << "d6" << "6$1$0$61";
    QTest::newRow("11 a door station") << 11 << "d7" << "d7" << "7$1$0$0";
    QTest::newRow("12 an indoor monitor") << 12 << "d8(c81)" << "d8" << "8$1$0$0";
    // Unlike an alarm host in mode 4, the monitor becomes a target through its input alone, and
    // the target still names the whole device.
    QTest::newRow("12 an indoor monitor's input alone") << 12 << "d8(c81)" << "c81" << "8$1$0$0";
    QTest::newRow("12 nothing ticked") << 12 << "d8(c81)" << "" << "no signal";
    // Nothing can take a type 31 device's schemes: the editor does not open the dialog, and
    // a dialog opened anyway copies nothing.
    QTest::newRow("13 nothing to copy") << 13
        << "d1(c11 c12 c2) d2(c21 c22) d3(c31 c32) d4(c43 c41 c42) d5(c53 c51 c52) d6(c61) d7(c71) d8(c81) "
           "d9(c91 c92) d10(c101) d14(c4 c144) d15(c151 c152) d31"
        << "d31 d5" << "no signal";
}

void tst_AlarmCopyToPopup::targetsPerMode()
{
    QFETCH(int, mode);
    QFETCH(QString, shown);
    QFETCH(QString, ticks);
    QFETCH(QString, targets);

    Popup popup(mode);
    QVERIFY(popup.view);
    // Retried until the filter has reached the view. Tick looks its nodes up at once, so it must
    // not start on a tree that is still changing.
    QTRY_COMPARE(popup.Shown(), shown);
    QVERIFY(popup.Tick(ticks));
    QCOMPARE(popup.Ok(), targets);
    QCOMPARE(popup.dialog->GetMode(), mode);
}

// The dialog counts the targets the ticks give as they change, and OK names every ticked
// target it left out for its device alone, for the editor's copy summary.
void tst_AlarmCopyToPopup::unavailableCounted_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("ticks");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QString>("unavailable");
    QTest::newRow("1 available channels") << 1 << "d1" << "2 target(s) ticked" << "";
    QTest::newRow("1 ticked and unticked") << 1 << "d1 d1" << "0 target(s) ticked" << "";
    // The count takes in unavailable targets: two channels of device 1 and one of device 9 make 3,
    // though OK returns only the first two.
    QTest::newRow("1 one unavailable channel among others") << 1 << "d1 d9" << "3 target(s) ticked" << "Yard";
    // Mode 2 copies to whole recorders, so the name reported is the device's. In mode 1 the same
    // tick reports the channel's name, "Yard".
    QTest::newRow("2 an unavailable recorder") << 2 << "d9" << "1 target(s) ticked" << "Offline recorder";
    QTest::newRow("1 channels of two unavailable recorders") << 1 << "d9 d10" << "2 target(s) ticked" << "Yard, Drive";
    QTest::newRow("2 two unavailable recorders")
        << 2 << "d1 d9 d10" << "3 target(s) ticked" << "Offline recorder, Second offline recorder";
    QTest::newRow("5 an input of an unavailable device") << 5 << "c92" << "1 target(s) ticked" << "Yard input";
}

void tst_AlarmCopyToPopup::unavailableCounted()
{
    QFETCH(int, mode);
    QFETCH(QString, ticks);
    QFETCH(QString, ticked);
    QFETCH(QString, unavailable);
    Popup popup(mode);
    QVERIFY(popup.view);
    auto* count = popup.dialog->findChild<QLabel*>(QStringLiteral("lblTicked"));
    QVERIFY(count);
    QCOMPARE(count->text(), QStringLiteral("0 target(s) ticked"));
    QVERIFY(popup.Tick(ticks));
    QCOMPARE(count->text(), ticked);
    // The press matters here, not its result: the names are collected on OK, so they are read only
    // afterwards.
    popup.Ok();
    QCOMPARE(popup.dialog->GetUnavailableNames().join(QStringLiteral(", ")), unavailable);
}

// Names are cut at the first width: the operator can make the dialog larger, and not smaller
// than it starts wide.
void tst_AlarmCopyToPopup::resizable()
{
    Popup popup(1);
    QCOMPARE(popup.dialog->size(), QSize(222, 500));
    QVERIFY(popup.dialog->findChild<QSizeGrip*>());
    popup.dialog->resize(420, 640);
    QCOMPARE(popup.dialog->size(), QSize(420, 640));
    // Only the width is checked to stop at its starting value; the test says nothing about the
    // smallest height.
    popup.dialog->resize(100, 100);
    QCOMPARE(popup.dialog->width(), 222);
}

// The number in a target is a channel id, while the result is what its schemes are filed under.
// Channel 12 has index 1 on its recorder, so "1$1$0$12" gives 1. A number that is no channel of
// the device falls back to 0.
void tst_AlarmCopyToPopup::targetChannel_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("channel");

    QTest::newRow("a recorder's second channel: its index") << "1$1$0$12" << 1;
    QTest::newRow("a whole recorder") << "1$1$0$0" << 0;
    // Channel 2 is an input of this recorder, not a video channel of it; channel 21 is the
    // camera's: neither is a channel of the recorder by that id.
    QTest::newRow("a channel of another device") << "1$1$0$21" << 0;
    // Every channel a click selects is filed by its index, as the click files it.
    QTest::newRow("a camera's second channel: its index") << "3$1$0$32" << 1;
    QTest::newRow("an edge storage's second channel: its index") << "15$1$0$152" << 1;
    QTest::newRow("a second door: its index") << "5$1$0$52" << 1;
    QTest::newRow("a camera as a whole") << "2$1$0$0" << 0;
    QTest::newRow("an access controller") << "5$1$0$-1" << -1;
    // This input has index 1, yet its id is expected. Alarm host inputs are the exception to
    // filing by index, so a change to the index rule must leave them out.
    QTest::newRow("an alarm host's defence area: its id") << "4$3$0$42" << 42;
}

void tst_AlarmCopyToPopup::targetChannel()
{
    QFETCH(QString, target);
    QFETCH(int, channel);
    AlarmConfigUI::AlarmSourceId id;
    // A target that cannot be parsed ends the row here, before the fields of id are used.
    QVERIFY(AlarmConfigUI::AlarmSourceId::Parse(target, &id));
    QCOMPARE(QAlarmCopyToPopup::TargetChannel(RuntimeServices().deviceManager, id.DeviceId(), id.Number()), channel);
}

void tst_AlarmCopyToPopup::okAndCancelHide()
{
    Popup popup(8);
    QTRY_COMPARE(popup.Shown(), QStringLiteral("d5(c51 c52)"));
    QVERIFY(popup.Tick(QStringLiteral("c51")));
    QCOMPARE(popup.Ok(), QStringLiteral("5$1$0$51"));
    QVERIFY(!popup.dialog->isVisible());

    // Shown again, it still holds the ticks; Cancel hides it without a signal.
    popup.dialog->show();
    QCOMPARE(popup.Ok(), QStringLiteral("5$1$0$51"));
    popup.dialog->show();
    // Created after the two OK presses, so the count of 0 below speaks for Cancel alone.
    QSignalSpy copied(popup.dialog.get(), &QAlarmCopyToPopup::SignalCopyTo);
    QPushButton* cancel = popup.dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"));
    QVERIFY(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!popup.dialog->isVisible());
    QCOMPARE(copied.count(), 0);
}

void tst_AlarmCopyToPopup::modesThatCannotBeCopied()
{
    for (int mode = 1; mode <= 12; ++mode)
        QVERIFY2(QAlarmCopyToPopup::CanCopy(mode), qPrintable(QString::number(mode)));
    // Takes in the neighbours of the valid range, 0 and 14, besides mode 13, which is a real mode
    // without targets.
    for (int mode : {13, 0, -1, 14})
        QVERIFY2(!QAlarmCopyToPopup::CanCopy(mode), qPrintable(QString::number(mode)));

    // Fetched before the translation is installed, so that the second call can be compared with
    // it. The texts differ only if CannotCopyText translates at each call and does not keep its
    // first result.
    const QString english = QAlarmCopyToPopup::CannotCopyText();
    QVERIFY(!english.isEmpty());
    const TestSupport::ScopedTranslation chinese(QStringLiteral("AlarmConfigUI_zh_CN"));
    // Checked first, so that a translation file that did not load is reported by its name and not
    // as two equal texts.
    QVERIFY2(chinese.IsLoaded(), qPrintable(chinese.File()));
    const QString translated = QAlarmCopyToPopup::CannotCopyText();
    QVERIFY(translated != english);
    QVERIFY(!translated.isEmpty());
}

void tst_AlarmCopyToPopup::opensAboveItsButton_data()
{
    QTest::addColumn<int>("buttonTop");
    QTest::addColumn<bool>("roomAbove");

    // The window's top is at 300, which puts the button at 550 and the dialog's top at 550 - 10 -
    // 500 = 40, still on the screen. With the button at 0 the sum is 300 - 510 = -210, so the
    // dialog has to be moved down.
    QTest::newRow("room above") << 250 << true;
    QTest::newRow("near the top of the screen") << 0 << false;
}

// Builds its own window because Popup fixes the button's height in it. The dialog is never shown:
// its size and position must already be right when the constructor returns.
void tst_AlarmCopyToPopup::opensAboveItsButton()
{
    QFETCH(int, buttonTop);
    QFETCH(bool, roomAbove);
    QWidget window;
    window.resize(400, 300);
    window.move(200, 300);
    auto* copyTo = new QPushButton(QStringLiteral("Copy to"), &window);
    copyTo->setGeometry(250, buttonTop, 100, 24);
    window.show();
    // Global coordinates are reliable only once the window is on the screen, and both the dialog
    // and the expected corner are worked out from them.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAlarmCopyToPopup dialog(RuntimeServices(), 1, copyTo);
    QCOMPARE(dialog.size(), QSize(222, 500));

    // Its bottom right corner 10 px above the button's top right one; near the top of the
    // screen it stays on the screen instead.
    const QPoint corner = copyTo->mapToGlobal(QPoint(copyTo->width(), 0));
    // The corner lies at the button's full width, so taking off the dialog's width lines up the
    // right edges: 200 + 250 + 100 - 222 = 328 for a window without a frame.
    QCOMPARE(dialog.pos().x(), corner.x() - 222);
    QCOMPARE(dialog.pos().y(), roomAbove ? corner.y() - 10 - 500 : copyTo->screen()->availableGeometry().top());
}

// Supplies main with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_AlarmCopyToPopup)
#include "tst_AlarmCopyToPopup.moc"

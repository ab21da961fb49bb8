// The five linkage tabs through the interface the scheme editor uses: loading a record emits
// no edit signal, a record written right after loading gives back the tab's own part and
// leaves every other part of the record as it was, and each kind of operator edit, made with
// the mouse or the keyboard on the tab's own widgets, is signalled at once. The tabs with a
// device tree of their own make it at their first show: before it they load and save all the
// same, and the tree they make shows what a tree made before the load would.

#include "AlarmConfig/Common/QAlarmSchemeTab.h"
#include "AlarmConfig/DefenceTime/QAlarmDayDetailEditor.h"
#include "AlarmConfig/DefenceTime/QAlarmDefenceTimeEditor.h"
#include "AlarmConfig/LinkEditors/QAlarmDoorEditor.h"
#include "AlarmConfig/LinkEditors/QAlarmNotifyEditor.h"
#include "AlarmConfig/LinkEditors/QAlarmOutEditor.h"
#include "AlarmConfig/LinkEditors/QAlarmVideoEditor.h"
#include "AlarmConfig/LinkEditors/QAlarmVideoModel.h"

#include "../DefenceTime/DayDrawing.h"
#include "AlarmRecordDifference.h"
#include "ModalAnswer.h"
#include "OffscreenNotices.h"
#include "SiteFixtureBuilders.h"
#include "TreeDriving.h"

#include "AlarmConfig/Common/HostServiceRegistry.h"
#include "AlarmScheme/AlarmInfo.h"
#include "SystemCommonWidgets/QSplitControl.h"
#include "VeskComponent/GroupTreeCtrl.h"
#include "VeskModel/GroupTreeModel.h"
#include "simhost/Runtime/HostRuntime.h"
#include "simhost/Site/SiteModel.h"
#include "simhost/SystemCommonWidgets/SplitLayouts.h"
#include "RuntimeServices.h"

#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QAbstractItemView>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

using namespace AlarmConfigUI;
using SimHost::SiteModel;
using VeskModel::GroupTreeModel;

namespace {

enum Tab_e { NotifyTab, VideoTab, DoorTab, AlarmOutTab, WeekPlanTab };

constexpr qint64 kCamera = 1;      // two streams; video channel 11
constexpr qint64 kRecorder = 2;    // alarm outputs 24 and 25
constexpr qint64 kController = 3;  // doors 31, 32 and 33; door 34, whose reader the operator may not see
constexpr qint64 kAlarmPanel = 4;  // an alarm controller by its model name, which the video tree leaves out

SiteModel Site()
{
    using TestSupport::Channel;
    using TestSupport::Device;
    using TestSupport::Require;
    SiteModel site;
    Require(site.addGroup({1, QStringLiteral("Head office"), 0}));
    SiteModel::Device camera = Device(kCamera, QStringLiteral("Gate camera"), 1, 1);
    camera.streamCount = 2;
    Require(site.addDevice(camera));
    Require(site.addChannel(Channel(11, kCamera, SiteModel::VideoChannel, 0, QStringLiteral("Gate"))));
    Require(site.addDevice(Device(kRecorder, QStringLiteral("Recorder"), 2, 1)));
    Require(site.addChannel(Channel(24, kRecorder, SiteModel::AlarmOutput, 0, QStringLiteral("Siren"))));
    Require(site.addChannel(Channel(25, kRecorder, SiteModel::AlarmOutput, 1, QStringLiteral("Strobe"))));
    Require(site.addDevice(Device(kController, QStringLiteral("Entrance"), 13, 1)));
    Require(site.addChannel(Channel(31, kController, SiteModel::DoorChannel, 0, QStringLiteral("Main door"))));
    Require(site.addChannel(Channel(32, kController, SiteModel::DoorChannel, 1, QStringLiteral("Side door"))));
    Require(site.addChannel(Channel(33, kController, SiteModel::DoorChannel, 2, QStringLiteral("Back door"))));
    SiteModel::Channel vault = Channel(34, kController, SiteModel::DoorChannel, 3, QStringLiteral("Vault door"));
    vault.readerRight = false;
    Require(site.addChannel(vault));
    SiteModel::Device panel = Device(kAlarmPanel, QStringLiteral("Alarm panel"), 16, 1);
    panel.modelName = QStringLiteral("IP-8");
    Require(site.addDevice(panel));
    return site;
}

VideoBindInfo Bind(const QString& id)
{
    VideoBindInfo bind;
    bind.strId = id;
    bind.iStreamType = QAlarmVideoModel::StreamAssist1;
    return bind;
}

AlarmOutInfo Output(const QString& id, bool autoOpen, int seconds)
{
    AlarmOutInfo output;
    output.strId = id;
    output.bAutoOpen = autoOpen;
    output.iLastTime = seconds;
    return output;
}

DoorLinkInfo Door(const QString& id, bool open)
{
    DoorLinkInfo door;
    door.strUniqueID = id;
    door.bAlwaysOpen = open;
    return door;
}

// A record that every tab writes back as it is: outputs and doors in identifier order, known to
// the site, a layout with windows, each part unlike the defaults and unlike Other()'s.
AlarmInfo Shown()
{
    AlarmInfo record;
    record.bEnable = true;
    record.bAttachPic = false;
    record.notify.bAlarmSound = false;
    record.notify.bEmapTwinkle = true;
    record.notify.bSendMail = false;
    record.notify.bDetailsPopup = true;
    record.notify.bSaveRecord = true;
    record.notify.iStreamType = 3;
    record.notify.iLastTime = 90;
    record.videoLink.splitInfo = SimHost::SplitLayouts::Make(4);
    record.videoLink.bLinkTVWall = true;
    record.videoLink.iLinkTime = 45;
    record.videoLink.mapBind.insert(0, Bind(QStringLiteral("%1$1$0$0").arg(kCamera)));
    record.alarmOut = {Output(QStringLiteral("24$3$0$0"), false, 300)};
    record.doorLink = {Door(QStringLiteral("31"), false), Door(QStringLiteral("33"), true)};
    record.defenceTime[0] = {qMakePair(0, 3600)};
    record.defenceTime[1] = {qMakePair(3600, 7200), qMakePair(36000, 43200)};
    return record;
}

AlarmInfo Other()
{
    AlarmInfo record;
    record.notify.bAlarmSound = true;
    record.notify.bEmapTwinkle = false;
    record.notify.bDetailsPopup = false;
    record.notify.iStreamType = 1;
    record.notify.iLastTime = 600;
    record.videoLink.splitInfo = SimHost::SplitLayouts::Make(9);
    record.videoLink.mapBind.insert(5, Bind(QStringLiteral("%1$1$0$0").arg(kRecorder)));
    record.alarmOut = {Output(QStringLiteral("25$3$0$0"), true, 20)};
    record.doorLink = {Door(QStringLiteral("32"), true)};
    record.defenceTime[3] = {qMakePair(7200, 9000)};
    return record;
}

// Copies the tab's own part of `from` into `to`.
void CopyPart(Tab_e tab, const AlarmInfo& from, AlarmInfo& to)
{
    switch (tab) {
    case NotifyTab: to.notify = from.notify; break;
    case VideoTab: to.videoLink = from.videoLink; break;
    case DoorTab: to.doorLink = from.doorLink; break;
    case AlarmOutTab: to.alarmOut = from.alarmOut; break;
    case WeekPlanTab:
        for (int day = 0; day < AlarmInfo::kDays; ++day)
            to.defenceTime[day] = from.defenceTime[day];
        break;
    }
}

std::unique_ptr<QAlarmSchemeTab> MakeTab(Tab_e tab, const HostServiceRegistry& services)
{
    switch (tab) {
    case NotifyTab: {
        auto notify = std::make_unique<QAlarmNotifyEditor>(services);
        notify->SetChannelEvent(true);
        return notify;
    }
    case VideoTab: return std::make_unique<QAlarmVideoEditor>(services);
    case DoorTab: return std::make_unique<QAlarmDoorEditor>(services);
    case AlarmOutTab: return std::make_unique<QAlarmOutEditor>(services);
    case WeekPlanTab: return std::make_unique<QAlarmDefenceTimeEditor>();
    }
    return nullptr;
}

template <typename T = QWidget>
T* Child(QWidget* parent, const QString& name)
{
    T* child = parent->findChild<T*>(name);
    if (!child)
        qFatal("no child \"%s\"", qPrintable(name));
    return child;
}

// Ticks a channel node of a tab's device tree with the mouse.
void TickChannel(QWidget* tab, const char* treeName, qint64 channelId)
{
    auto* view = Child<QTreeView>(Child(tab, QString::fromLatin1(treeName)), QStringLiteral("treeView"));
    view->expandAll();
    const QModelIndex index = TestSupport::FindNode(view->model(), GroupTreeModel::NodeChannel, channelId);
    QVERIFY(index.isValid());
    view->scrollTo(index);
    TestSupport::ClickCheckBox(view, index);
}

// Moves a combo box to its other entry with the keyboard, as the operator would.
void ChooseOtherEntry(QComboBox* combo)
{
    QTest::keyClick(combo, combo->currentIndex() > 0 ? Qt::Key_Up : Qt::Key_Down);
}

// The tab's table cell at (row, column) of the table named `tableName`, clicked.
QAbstractItemView* ClickCell(QWidget* tab, const char* tableName, int row, int column)
{
    auto* table = Child<QAbstractItemView>(tab, QString::fromLatin1(tableName));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(row, column)).center());
    return table;
}

using Edit = std::function<void(QWidget* tab)>;

} // namespace

Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(AlarmInfo)

class tst_AlarmSchemeTabs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadEmitsNothingAndWriteGivesThePartBack_data();
    void loadEmitsNothingAndWriteGivesThePartBack();
    void operatorEditIsSignalled_data();
    void operatorEditIsSignalled();
    void neverShownTabWritesWhatWasLoaded_data();
    void neverShownTabWritesWhatWasLoaded();
    void firstShowShowsWhatATreeMadeBeforeTheLoadShows_data();
    void firstShowShowsWhatATreeMadeBeforeTheLoadShows();

private:
    // A shown tab with the Shown() record loaded and its queued work done.
    std::unique_ptr<QAlarmSchemeTab> ShownTab(Tab_e tab);

    std::unique_ptr<GroupTreeModel> m_sharedTree;
    HostServiceRegistry m_services;
};

void tst_AlarmSchemeTabs::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    OffscreenNotices::Install();
}

void tst_AlarmSchemeTabs::init()
{
    SimHost::HostRuntime& runtime = SimHost::HostRuntime::Instance();
    runtime.InstallSite(Site());
    m_services = TestSupport::RuntimeServices();
    // Doors show in the host's shared tree, as in the host.
    m_sharedTree = std::make_unique<GroupTreeModel>(runtime.DeviceManager(), GroupTreeModel::ModeAccessControl);
    m_services.groupTreeModel = m_sharedTree.get();
}

void tst_AlarmSchemeTabs::cleanup()
{
    m_services = HostServiceRegistry();
    m_sharedTree.reset();
}

std::unique_ptr<QAlarmSchemeTab> tst_AlarmSchemeTabs::ShownTab(Tab_e tab)
{
    std::unique_ptr<QAlarmSchemeTab> widget = MakeTab(tab, m_services);
    widget->resize(1200, 700);
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget.get()))
        return nullptr;
    widget->LoadRecord(Shown());
    // Door rows arrive queued, tree filters reach their views at the next turn.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return widget;
}

void tst_AlarmSchemeTabs::loadEmitsNothingAndWriteGivesThePartBack_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("notify") << int(NotifyTab);
    QTest::newRow("video") << int(VideoTab);
    QTest::newRow("door") << int(DoorTab);
    QTest::newRow("alarm output") << int(AlarmOutTab);
    QTest::newRow("week plan") << int(WeekPlanTab);
}

void tst_AlarmSchemeTabs::loadEmitsNothingAndWriteGivesThePartBack()
{
    QFETCH(int, tab);
    std::unique_ptr<QAlarmSchemeTab> widget = MakeTab(Tab_e(tab), m_services);
    widget->resize(1200, 700);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
    QSignalSpy edited(widget.get(), &QAlarmSchemeTab::SignalEdited);

    // A second load changes what every control shows: none of it is the operator's.
    widget->LoadRecord(Other());
    widget->LoadRecord(Shown());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(edited.count(), 0);

    AlarmInfo written = Other();
    widget->WriteRecord(written);
    AlarmInfo expected = Other();
    CopyPart(Tab_e(tab), Shown(), expected);
    const QString difference = TestSupport::recordDifference(written, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCoreApplication::processEvents();
    QCOMPARE(edited.count(), 0);
}

void tst_AlarmSchemeTabs::operatorEditIsSignalled_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<Edit>("edit");

    QTest::newRow("notify: Alarm Sound switched") << int(NotifyTab) << Edit([](QWidget* tab) {
        QTest::mouseClick(Child(tab, QStringLiteral("btnAlarmSound")), Qt::LeftButton);
    });
    QTest::newRow("notify: last time stepped") << int(NotifyTab) << Edit([](QWidget* tab) {
        QTest::keyClick(Child(tab, QStringLiteral("spinBoxWitTip")), Qt::Key_Up);
    });
    QTest::newRow("video: layout picked") << int(VideoTab) << Edit([](QWidget* tab) {
        auto* bar = Child<QSplitControl>(tab, QStringLiteral("wndSplitToolBar"));
        QTest::mouseClick(Child<QToolButton>(bar, QStringLiteral("btnSplit9")), Qt::LeftButton);
    });
    // The table's combo box stays open after a choice; the choice must not wait for it to close.
    QTest::newRow("video: stream chosen in the table") << int(VideoTab) << Edit([](QWidget* tab) {
        QAbstractItemView* table = ClickCell(tab, "tableView", 0, QAlarmVideoModel::ColStream);
        auto* combo = table->viewport()->findChild<QComboBox*>();
        QVERIFY(combo);
        ChooseOtherEntry(combo);
    });
    // The tick's rows come queued: the signal must come once they are announced.
    QTest::newRow("door: door ticked") << int(DoorTab) << Edit([](QWidget* tab) {
        TickChannel(tab, "wndDoorTree", 32);
    });
    // A tick by keyboard comes without a click: it is settled at the next turn of the event loop.
    QTest::newRow("door: door ticked with the keyboard") << int(DoorTab) << Edit([](QWidget* tab) {
        auto* view = Child<QTreeView>(Child(tab, QStringLiteral("wndDoorTree")), QStringLiteral("treeView"));
        view->expandAll();
        const QModelIndex door = TestSupport::FindNode(view->model(), GroupTreeModel::NodeChannel, 32);
        QVERIFY(door.isValid());
        view->setCurrentIndex(door);
        QTest::keyClick(view, Qt::Key_Space);
        QCoreApplication::processEvents();
    });
    QTest::newRow("door: control chosen") << int(DoorTab) << Edit([](QWidget* tab) {
        QAbstractItemView* table = ClickCell(tab, "tableDoor", 0, 2);
        auto* combo = qobject_cast<QComboBox*>(table->indexWidget(table->model()->index(0, 2)));
        QVERIFY(combo);
        ChooseOtherEntry(combo);
    });
    QTest::newRow("alarm output: output ticked") << int(AlarmOutTab) << Edit([](QWidget* tab) {
        TickChannel(tab, "treeAlarmOut", 25);
    });
    QTest::newRow("week plan: period drawn") << int(WeekPlanTab) << Edit([](QWidget* tab) {
        DayDrawing::Drag(DayDrawing::Display(Child(tab, QStringLiteral("editor2"))), DayDrawing::Hms(8, 0),
                         DayDrawing::Hms(12, 0));
    });
    // The dialog's periods replace the day's own, which no copy to other days reports.
    QTest::newRow("week plan: detail dialog accepted") << int(WeekPlanTab) << Edit([](QWidget* tab) {
        QWidget* monday = Child(tab, QStringLiteral("editor1"));
        const auto answer = TestSupport::DoOnNextModal([](QWidget* modal) {
            if (auto* dialog = qobject_cast<QAlarmDayDetailEditor*>(modal)) {
                dialog->findChild<QTimeEdit*>(QStringLiteral("timeEditEnd1"))->setTime(QTime(3, 0));
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            }
            if (modal->isVisible())
                static_cast<QDialog*>(modal)->reject();
        });
        QTest::mouseClick(Child(monday, QStringLiteral("btnDetail")), Qt::LeftButton);
        QVERIFY2(answer->Answered(), qPrintable(answer->Error()));
    });
}

void tst_AlarmSchemeTabs::operatorEditIsSignalled()
{
    QFETCH(int, tab);
    QFETCH(Edit, edit);
    std::unique_ptr<QAlarmSchemeTab> widget = ShownTab(Tab_e(tab));
    QVERIFY(widget);
    // What the scheme editor commits when the signal comes.
    int emitted = 0;
    AlarmInfo atSignal = Shown();
    QAlarmSchemeTab* const tabWidget = widget.get();
    connect(tabWidget, &QAlarmSchemeTab::SignalEdited, this, [&] {
        ++emitted;
        atSignal = Shown();
        tabWidget->WriteRecord(atSignal);
    });

    edit(tabWidget);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(emitted > 0);
    QVERIFY(!TestSupport::recordDifference(atSignal, Shown()).isEmpty());
    // Nothing of the edit lands after the last signal: the commit then holds all of it.
    QCoreApplication::processEvents();
    AlarmInfo after = Shown();
    tabWidget->WriteRecord(after);
    const QString late = TestSupport::recordDifference(after, atSignal);
    QVERIFY2(late.isEmpty(), qPrintable(late));
}

void tst_AlarmSchemeTabs::neverShownTabWritesWhatWasLoaded_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<AlarmInfo>("loaded");
    AlarmInfo video = Shown();
    QTest::newRow("video") << int(VideoTab) << video;
    // Door 11 is a video channel: no door is saved for it.
    AlarmInfo door = Shown();
    door.doorLink.push_back(Door(QStringLiteral("11"), true));
    QTest::newRow("door, with a channel that is no door") << int(DoorTab) << door;
    // Output 99 is no channel of the host.
    AlarmInfo output = Shown();
    output.alarmOut.append(Output(QStringLiteral("99$3$0$0"), true, 20));
    QTest::newRow("alarm output, with an output the host does not know") << int(AlarmOutTab) << output;
}

// A page keeps the tabs it never shows: loading and writing their part must not need a tree, and
// must still drop what the host no longer knows.
void tst_AlarmSchemeTabs::neverShownTabWritesWhatWasLoaded()
{
    QFETCH(int, tab);
    QFETCH(AlarmInfo, loaded);
    std::unique_ptr<QAlarmSchemeTab> widget = MakeTab(Tab_e(tab), m_services);
    widget->LoadRecord(Other());
    widget->LoadRecord(loaded);
    QCoreApplication::processEvents();

    AlarmInfo written = Other();
    widget->WriteRecord(written);
    AlarmInfo expected = Other();
    CopyPart(Tab_e(tab), Shown(), expected);
    const QString difference = TestSupport::recordDifference(written, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QVERIFY(!widget->findChild<VeskComponent::GroupTreeCtrl*>());
}

void tst_AlarmSchemeTabs::firstShowShowsWhatATreeMadeBeforeTheLoadShows_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("video") << int(VideoTab) << QString() << QStringList{QStringLiteral("c33"), QStringLiteral("d2")}
                           << QStringList{QStringLiteral("c34"), QStringLiteral("d4")};
    QTest::newRow("door") << int(DoorTab) << QStringLiteral("c31 c33") << QStringList{QStringLiteral("c32")}
                          << QStringList{QStringLiteral("c34")};
    QTest::newRow("alarm output") << int(AlarmOutTab) << QStringLiteral("c24") << QStringList{QStringLiteral("c25")}
                                  << QStringList{QStringLiteral("c31")};
}

// The tree a tab makes at its first show, after loads, against the tree of a tab shown before the
// load: the same nodes shown and hidden, the same ticks.
void tst_AlarmSchemeTabs::firstShowShowsWhatATreeMadeBeforeTheLoadShows()
{
    QFETCH(int, tab);
    QFETCH(QString, ticked);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    const auto describe = [](QAlarmSchemeTab* widget, QString* ticks) {
        auto* tree = widget->findChild<VeskComponent::GroupTreeCtrl*>();
        if (!tree)
            return QStringLiteral("no tree");
        QStringList keys;
        const QList<QStandardItem*> checked = tree->GetAllCheckedItem();
        for (const QStandardItem* item : checked) {
            if (item->data(GroupTreeModel::RoleNodeType).toInt() == GroupTreeModel::NodeChannel)
                keys << TestSupport::NodeKey(item->index());
        }
        *ticks = keys.join(QLatin1Char(' '));
        return TestSupport::DescribeTree(tree->findChild<QTreeView*>(QStringLiteral("treeView"))->model());
    };

    std::unique_ptr<QAlarmSchemeTab> before = ShownTab(Tab_e(tab));
    QVERIFY(before);
    QString ticksBefore;
    const QString shownBefore = describe(before.get(), &ticksBefore);

    std::unique_ptr<QAlarmSchemeTab> later = MakeTab(Tab_e(tab), m_services);
    later->LoadRecord(Other());
    later->LoadRecord(Shown());
    QCoreApplication::processEvents();
    later->resize(1200, 700);
    later->show();
    QVERIFY(QTest::qWaitForWindowExposed(later.get()));
    QCoreApplication::processEvents();
    QString ticksLater;
    const QString shownLater = describe(later.get(), &ticksLater);

    QCOMPARE(ticksLater, ticksBefore);
    QCOMPARE(ticksLater, ticked);
    QCOMPARE(shownLater, shownBefore);
    const QStringList keys = shownLater.split(QRegularExpression(QStringLiteral("[ ()]")), Qt::SkipEmptyParts);
    for (const QString& key : qAsConst(shown))
        QVERIFY2(keys.contains(key), qPrintable(shownLater));
    for (const QString& key : qAsConst(hidden))
        QVERIFY2(!keys.contains(key), qPrintable(shownLater));
}

QTEST_MAIN(tst_AlarmSchemeTabs)
#include "tst_AlarmSchemeTabs.moc"

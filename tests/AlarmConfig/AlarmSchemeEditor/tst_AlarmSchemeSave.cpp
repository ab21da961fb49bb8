// The scheme editor's Save and Copy to, and the host's notifications, over a small site of the
// stand-in host: what reaches the store (read back through a store object of its own), a store
// that fails, the copy of each kind of source, the log line of a copy, a removed device, an
// alarm host's refreshed channels, the duplicate-recording notice, and a storm of notifications
// from the host's thread while the operator works.

#include "AlarmConfig/AlarmSchemeEditor/QAlarmCopyToPopup.h"
#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeEditor.h"
#include "AlarmConfig/LinkEditors/QAlarmVideoModel.h"
#include "AlarmConfigUI/FillHostServices.h"
#include "AlarmScheme/AlarmSchemeCommon.h"
#include "KvGUI/KvMessageNotify.h"
#include "KvGUI/KvSwitchButton.h"
#include "VeskComponent/GroupTreeCtrl.h"
#include "VeskModel/ACSGroupTreeModel.h"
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
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTreeWidget>
#include <QScreen>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

using namespace AlarmConfigUI;
using namespace SchemeEditorFixture;
namespace EventType = SimHost::EventType;
using SimHost::SiteModel;

namespace {

// The fixture's site with a second source of each kind that has only one there.
SiteModel TestSite()
{
    SiteModel site = SchemeEditorFixture::Site();
    const auto add = [&site](const SiteModel::Device& device) { Require(site.addDevice(device)); };
    const auto channel = [&site](qint64 id, qint64 device, int kind, int index, const char* name) {
        Require(site.addChannel(Channel(id, device, kind, index, QString::fromLatin1(name))));
    };
    add(Device(20, "Second alarm host", 16));
    channel(2001, 20, SiteModel::AlarmInput, 0, "Fence");
    add(Device(21, "Second smart lock", 22));
    channel(2101, 21, SiteModel::SmartLockChannel, 0, "Office lock");
    add(Device(22, "Second indoor monitor", 12));
    add(Device(23, "Second recorder", 3));
    channel(2301, 23, SiteModel::VideoChannel, 0, "Hall");
    channel(2302, 23, SiteModel::VideoChannel, 1, "Garage");
    add(Device(24, "Second door station", 10));
    channel(1501, 15, SiteModel::VideoChannel, 0, "Shelf");
    channel(1502, 15, SiteModel::VideoChannel, 1, "Dock");
    return site;
}

bool Click(QWidget* editor, const QString& node)
{
    const qint64 id = node.mid(1).toLongLong();
    return node.startsWith(QLatin1Char('d')) ? ClickDevice(editor, id) : ClickChannel(editor, id);
}

// Every event type the editor's lists show for a node (clicked, then each category opened in
// turn); the one type of alarm inputs for an input's identifier ("i" and its channel).
QSet<int> TypesOnScreen(QWidget* editor, const QString& node)
{
    if (node.startsWith(QLatin1Char('i')))
        return {SimHost::EventType::AlarmInput};
    const QPair<const char*, const char*> lists[] = {{"btnChnnel", "listChannel"},   {"btnAlarmHost", "listAlarmHost"},
                                                     {"btnDevError", "listDevError"}, {"btnAlarm", "listAlarm"},
                                                     {"btnAbnormal", "listAbnormal"}, {"btnNormal", "listNormal"}};
    QSet<int> types;
    if (!Click(editor, node))
        return types;
    for (const auto& list : lists) {
        if (Child(editor, list.first)->isHidden())
            continue;
        QTest::mouseClick(Child(editor, list.first), Qt::LeftButton);
        const QList<int> shown = ShownTypes(editor, list.second);
        types.unite(QSet<int>(shown.cbegin(), shown.cend()));
    }
    return types;
}

// The copy's lines in the host log after its first `from` bytes.
QStringList CopyLogLines(const QString& path, qint64 from)
{
    QFile log(path);
    QStringList lines;
    if (!log.open(QIODevice::ReadOnly) || !log.seek(from))
        return lines;
    const QList<QByteArray> all = log.readAll().split('\n');
    for (const QByteArray& line : all) {
        const int at = line.indexOf("Copy to strDevID :");
        if (at >= 0 && line.contains("AlarmConfigUI::QAlarmSchemeEditor::CopyToData"))
            lines << QString::fromUtf8(line.mid(at));
    }
    return lines;
}

// Counts the host's removal notifications in the host's thread.
struct CountingObserver : VeskLogic::IVeskLogicObserver
{
    int OnLogicNotify(const tagLogicNotifyRecord*) override
    {
        ++seen;
        return 0;
    }
    int OnLogicUpdate(const tagLogicNotifyRecord*) override { return 0; }
    std::atomic<int> seen{0};
};

} // namespace

class tst_AlarmSchemeSave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void saveStoresTheTable();
    void failedStoreKeepsEveryEdit();
    void copyToEachKindOfSource_data();
    void copyToEachKindOfSource();
    void copyCarriesWhatBothListsShow_data();
    void copyCarriesWhatBothListsShow();
    void copyLogsEveryTargetButTheSource();
    void defaultSourceDeletesTheTargetsSchemes_data();
    void defaultSourceDeletesTheTargetsSchemes();
    void doorOpeningCopiesTheDoorOpeningTypes();
    void oneCopyToDialogAtATime();
    void removedDeviceFromTheHostsThread();
    void sourceRemovedWhileTheCopysStoreFails();
    void deviceRemovedWhileThePageIsBuilt();
    void updatedAlarmHostHidesItsNewVideo();
    void duplicateRecordingNotice_data();
    void duplicateRecordingNotice();
    void notificationStormWhileTheOperatorWorks();

private:
    void NewEditor();

    QTemporaryDir m_dir;
    QString m_storePath;
    std::unique_ptr<SimHost::ManagerHub> m_hub;
    KvPluginAPI::ResourceList m_resources;
    HostServiceRegistry m_services;
    std::unique_ptr<QAlarmSchemeEditor> m_editor;
};

void tst_AlarmSchemeSave::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    OffscreenNotices::Install();
    QVERIFY(m_dir.isValid());
    SimHost::HostLogSettings::SetFilePath(m_dir.filePath(QStringLiteral("host.log")));
    m_hub = std::make_unique<SimHost::ManagerHub>();
    m_resources = {m_hub.get()};
}

void tst_AlarmSchemeSave::init()
{
    static int store = 0;
    m_storePath = m_dir.filePath(QStringLiteral("schemes-%1.sqlite").arg(++store));
    SimHost::InstallSchemeStore(QSharedPointer<SimHost::SchemeDatabase>::create(m_storePath));
    SimHost::HostRuntime::Instance().InstallSite(TestSite());
    FillHostServices(m_services, &m_resources);
    KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance().ClearHistory();
    NewEditor();
}

void tst_AlarmSchemeSave::NewEditor()
{
    m_editor = std::make_unique<QAlarmSchemeEditor>(m_services);
    m_editor->resize(1100, 820);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

void tst_AlarmSchemeSave::cleanup()
{
    m_editor.reset();
    // Save's notices go by deleteLater; without an event loop after the last test they would
    // outlive the application.
    KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance().DismissAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Save writes the shown edit and the ones committed before it; a store object of its own
// reads them back from the file.
void tst_AlarmSchemeSave::saveStoresTheTable()
{
    QWidget* editor = m_editor.get();
    QVERIFY(ClickChannel(editor, 101));
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    QTest::mouseClick(Child(editor, "btnAlarmSound"), Qt::LeftButton);
    QVERIFY(ClickChannel(editor, 102));
    QTest::mouseClick(Row(editor, "listChannel", EventType::VideoLoss), Qt::LeftButton);
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    QVERIFY(ReadStore(m_storePath).isEmpty());
    // The window's bottom right on the screen, where the buttons are and a press can find them.
    QWidget* save = Child(editor, "btnSave");
    const QPoint corner = QGuiApplication::primaryScreen()->availableGeometry().bottomRight() - QPoint(20, 20);
    editor->move(editor->pos() + corner - save->mapToGlobal(save->rect().bottomRight()));

    QTest::mouseClick(save, Qt::LeftButton);
    const AlarmSchemeTable stored = ReadStore(m_storePath);
    QCOMPARE(Armed(stored), (QStringList{QStringLiteral("1$1$0$101/%1/0").arg(EventType::MotionDetection),
                                         QStringLiteral("1$1$0$102/%1/1").arg(EventType::VideoLoss)}));
    AlarmSchemeKey key;
    key.strId = QStringLiteral("1$1$0$101");
    key.iAlarmType = EventType::MotionDetection;
    QVERIFY(stored.value(key).notify.bAlarmSound);
    QCOMPARE(Notices(), QStringList{QStringLiteral("The alarm schemes are saved.")});

    // The notice keeps clear of the buttons just pressed: a press there reaches them.
    const QList<QWidget*> toasts = KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance().VisibleToasts();
    QCOMPARE(toasts.size(), 1);
    for (const char* name : {"btnSave", "btnCopyTo"}) {
        QWidget* button = Child(editor, name);
        const QRect onScreen(button->mapToGlobal(QPoint()), button->size());
        QVERIFY2(!toasts.first()->frameGeometry().intersects(onScreen), name);
        QWidget* hit = QApplication::widgetAt(onScreen.center());
        QVERIFY2(hit == button || button->isAncestorOf(hit), name);
    }
}

// A store that refuses the table is reported, and the editor keeps every edit: the next Save,
// to a store that works, writes them all.
void tst_AlarmSchemeSave::failedStoreKeepsEveryEdit()
{
    // A folder where the store file should be: refused also for root, who may write anything.
    const QString blocked = m_dir.filePath(QStringLiteral("blocked.sqlite"));
    QVERIFY(QDir().mkpath(blocked));
    SimHost::InstallSchemeStore(QSharedPointer<SimHost::SchemeDatabase>::create(blocked));
    QWidget* editor = m_editor.get();
    QVERIFY(ClickChannel(editor, 101));
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    QVERIFY(ClickDevice(editor, 6));
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);

    const auto failed = TestSupport::AnswerNextModal("btnOk");
    QTest::mouseClick(Child(editor, "btnSave"), Qt::LeftButton);
    QVERIFY2(failed->Answered(), qPrintable(failed->Error()));
    QCOMPARE(failed->ModalText(), QStringLiteral("The alarm schemes could not be saved (error -1). Your changes are "
                                                 "kept; save again once the problem is solved."));
    QVERIFY(Notices().isEmpty());

    // The operator goes on editing, then saves again once the store works.
    QVERIFY(ClickChannel(editor, 102));
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    const QString working = m_dir.filePath(QStringLiteral("working.sqlite"));
    SimHost::InstallSchemeStore(QSharedPointer<SimHost::SchemeDatabase>::create(working));
    QTest::mouseClick(Child(editor, "btnSave"), Qt::LeftButton);
    QCOMPARE(Armed(ReadStore(working)),
             (QStringList{QStringLiteral("1$1$0$101/%1/0").arg(EventType::MotionDetection),
                          QStringLiteral("1$1$0$102/%1/1").arg(EventType::MotionDetection),
                          QStringLiteral("6$3$1$602/2/-1")}));
}

void tst_AlarmSchemeSave::copyToEachKindOfSource_data()
{
    // The node clicked, then a category or a list whose first shown row is clicked: a source
    // of the alarm-event list opens on a row that its kind does not show.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("sourceId");   // the identifier the armed scheme is filed under
    QTest::addColumn<QString>("ticks");      // ticked in the dialog
    QTest::addColumn<QStringList>("copies"); // the targets' keys: "id/channel"

    // A channel is filed under its index, as a click on it files it; the 64-bit device id is
    // kept whole.
    QTest::newRow("1 recorder channel") << "c101" << "1$1$0$101"
        << QString("c102 c2302 c401 c1502 c%1").arg(kWideDevice + 1)
        << QStringList{"1$1$0$102/1", "23$1$0$2302/1", "4$1$0$401/0", "15$1$0$1502/1",
                       QString("%1$1$0$%2/0").arg(kWideDevice).arg(kWideDevice + 1)};
    QTest::newRow("2 whole recorder") << "d14 btnDevError" << "14$1$0$0" << "d1 d23"
                                      << QStringList{"1$1$0$0/0", "23$1$0$0/0"};
    QTest::newRow("3 camera") << "d2" << "2$1$0$0" << "d3" << QStringList{"3$1$0$301/0", "3$1$0$302/1"};
    QTest::newRow("5 alarm input") << "d1 btnAlarmIn" << "1$3$0$103" << "c202 c2001"
                                   << QStringList{"2$3$0$202/202", "20$3$0$2001/2001"};
    QTest::newRow("6 controller's input") << "d6 btnAlarmIn" << "6$3$1$602" << "c603" << QStringList{"6$3$1$603/603"};
    QTest::newRow("7 access controller") << "d7 listAlarm" << "7$1$0$-1" << "d6" << QStringList{"6$1$0$-1/-1"};
    QTest::newRow("8 door") << "c601" << "6$1$0$601" << "c701" << QStringList{"7$1$0$701/0"};
    QTest::newRow("9 smart lock") << "d8 listAlarm" << "8$1$0$0" << "d21" << QStringList{"21$1$0$0/0"};
    QTest::newRow("10 smart-lock channel") << "c801 listAlarm" << "8$1$0$801" << "c2101" << QStringList{"21$1$0$2101/0"};
    // A villa station's list shows none of a door station's events: it takes nothing.
    QTest::newRow("11 door station") << "d9 listAlarm" << "9$1$0$0" << "d24 d10" << QStringList{"24$1$0$0/0"};
    QTest::newRow("12 indoor monitor") << "d11 listAlarm" << "11$1$0$0" << "d22" << QStringList{"22$1$0$0/0"};
}

void tst_AlarmSchemeSave::copyCarriesWhatBothListsShow_data()
{
    // Nodes as the tree names them ("d" device, "c" channel, "i" alarm input), with the
    // identifiers their schemes are filed under.
    QTest::addColumn<QString>("sourceNode");
    QTest::addColumn<QString>("sourceId");
    QTest::addColumn<QString>("targetNode");
    QTest::addColumn<QString>("targetId");
    const auto row = [](const char* name, const char* sourceNode, const char* sourceId, const char* targetNode,
                        const char* targetId) {
        QTest::newRow(name) << sourceNode << sourceId << targetNode << targetId;
    };
    row("1 recorder channel to a type-19 channel", "c101", "1$1$0$101", "c401", "4$1$0$401");
    row("1 type-19 channel to a recorder channel", "c401", "4$1$0$401", "c2302", "23$1$0$2302");
    row("2 recorder to recorder", "d1", "1$1$0$0", "d14", "14$1$0$0");
    row("3 twin camera to single camera", "d3", "3$1$0$0", "d2", "2$1$0$0");
    row("3 single camera to twin camera", "d2", "2$1$0$0", "d3", "3$1$0$0");
    row("3 twin camera's channel to single camera", "c301", "3$1$0$301", "d2", "2$1$0$0");
    row("3 single camera to twin camera's channel", "d2", "2$1$0$0", "c302", "3$1$0$302");
    row("5 alarm input", "i103", "1$3$0$103", "i202", "2$3$0$202");
    row("6 controller's input", "i602", "6$3$1$602", "i603", "6$3$1$603");
    row("7 access controller", "d7", "7$1$0$-1", "d6", "6$1$0$-1");
    row("8 door", "c601", "6$1$0$601", "c701", "7$1$0$701");
    row("9 smart lock", "d8", "8$1$0$0", "d21", "21$1$0$0");
    row("10 smart-lock channel", "c801", "8$1$0$801", "c2101", "21$1$0$2101");
    row("11 door station to door station", "d9", "9$1$0$0", "d24", "24$1$0$0");
    row("11 door station to villa station", "d9", "9$1$0$0", "d10", "10$1$0$0");
    row("11 villa station to door station", "d10", "10$1$0$0", "d9", "9$1$0$0");
    row("12 indoor monitor", "d11", "11$1$0$0", "d22", "22$1$0$0");
}

// Over every copy mode and kind of target: of the types both the source's and the target's
// lists show, the target's schemes become the source's (deleted where the source's is default);
// every other scheme of the target stays; nothing is written under a type the target's lists
// do not show.
void tst_AlarmSchemeSave::copyCarriesWhatBothListsShow()
{
    QFETCH(QString, sourceNode);
    QFETCH(QString, sourceId);
    QFETCH(QString, targetNode);
    QFETCH(QString, targetId);
    QWidget* editor = m_editor.get();
    const QSet<int> sourceTypes = TypesOnScreen(editor, sourceNode);
    const QSet<int> targetTypes = TypesOnScreen(editor, targetNode);
    QVERIFY(!sourceTypes.isEmpty());
    QVERIFY(!targetTypes.isEmpty());

    // The source arms every other type it shows; the target holds a scheme of its own under
    // every type it shows and under one it does not.
    const auto key = [](const QString& id, int type) {
        AlarmSchemeKey key;
        key.strId = id;
        key.iAlarmType = type;
        return key;
    };
    AlarmInfo sourceScheme;
    sourceScheme.bEnable = true;
    sourceScheme.notify.bAlarmSound = true;
    AlarmInfo targetScheme;
    targetScheme.bEnable = true;
    targetScheme.notify.bSendMail = true;
    AlarmSchemeTable table;
    QList<int> sorted = sourceTypes.values();
    std::sort(sorted.begin(), sorted.end());
    QSet<int> armedAtSource;
    for (int i = 0; i < sorted.size(); i += 2) {
        table.insert(key(sourceId, sorted.at(i)), sourceScheme);
        armedAtSource.insert(sorted.at(i));
    }
    const int hidden = 9999;
    for (int type : targetTypes + QSet<int>{hidden})
        table.insert(key(targetId, type), targetScheme);
    QCOMPARE(AlarmSchemeManager::Instance()->StoreSchemes(table, 0), 0);
    NewEditor();

    m_editor->CopyToData(sourceId, {targetId}, sorted);
    const AlarmSchemeTable stored = ReadStore(m_storePath);
    const QList<int> doorOpenCopies = AlarmSchemeCommon::ACSOpenDoorEvent();
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        if (it.key().strId != targetId)
            continue;
        const int type = it.key().iAlarmType;
        const bool shared = sourceTypes.contains(type) && targetTypes.contains(type);
        if (shared)
            QVERIFY2(armedAtSource.contains(type), qPrintable(QStringLiteral("type %1 kept, the source's is default").arg(type)));
        else if (!(doorOpenCopies.contains(type) && targetTypes.contains(SimHost::EventType::DoorOpen)))
            QVERIFY2(it->notify.bSendMail, qPrintable(QStringLiteral("type %1 written, not shown by both").arg(type)));
        if (shared)
            QVERIFY(it->notify.bAlarmSound && !it->notify.bSendMail);
    }
    for (int type : armedAtSource) {
        if (targetTypes.contains(type))
            QVERIFY2(stored.contains(key(targetId, type)), qPrintable(QStringLiteral("type %1 not copied").arg(type)));
    }
    QVERIFY(stored.value(key(targetId, hidden)).notify.bSendMail);
}

// The armed scheme of each kind of source reaches the targets the dialog offers, under the
// identifiers by which those targets are selected, and is stored at once.
void tst_AlarmSchemeSave::copyToEachKindOfSource()
{
    QFETCH(QString, source);
    QFETCH(QString, sourceId);
    QFETCH(QString, ticks);
    QFETCH(QStringList, copies);

    QWidget* editor = m_editor.get();
    const QStringList steps = source.split(QLatin1Char(' '));
    QVERIFY(Click(editor, steps.first()));
    for (const QString& step : steps.mid(1)) {
        if (step.startsWith("list")) {
            const QList<int> shown = ShownTypes(editor, qPrintable(step));
            QVERIFY(!shown.isEmpty());
            QTest::mouseClick(Row(editor, qPrintable(step), shown.first()), Qt::LeftButton);
        } else {
            QTest::mouseClick(Child(editor, qPrintable(step)), Qt::LeftButton);
        }
    }
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);

    QTest::mouseClick(Child(editor, "btnCopyTo"), Qt::LeftButton);
    CopyTo(editor, ticks);

    // The source's armed scheme, then its copies under the same event type.
    QStringList armed = Armed(ReadStore(m_storePath));
    const QStringList own = armed.filter(QRegularExpression("^" + QRegularExpression::escape(sourceId) + "/"));
    QCOMPARE(own.size(), 1);
    armed.removeOne(own.first());
    const QString type = own.first().section(QLatin1Char('/'), 1, 1);
    QStringList expected;
    for (const QString& copy : qAsConst(copies))
        expected << copy.section(QLatin1Char('/'), 0, 0) + "/" + type + "/" + copy.section(QLatin1Char('/'), 1, 1);
    expected.sort();
    armed.sort();
    QCOMPARE(armed, expected);
}

// One line per target in the host log, naming the target, its whole device id and its
// channel number; the source among the targets is left out.
void tst_AlarmSchemeSave::copyLogsEveryTargetButTheSource()
{
    QWidget* editor = m_editor.get();
    const qint64 logged = QFileInfo(SimHost::HostLogSettings::FilePath()).size();
    QVERIFY(ClickChannel(editor, 101));
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    QTest::mouseClick(Child(editor, "btnCopyTo"), Qt::LeftButton);
    CopyTo(editor, QString("d1 c%1").arg(kWideDevice + 1));

    QCOMPARE(CopyLogLines(SimHost::HostLogSettings::FilePath(), logged),
             (QStringList{"Copy to strDevID :1$1$0$102,DevID:1,ChannelNo:1",
                          QString("Copy to strDevID :%1$1$0$%2,DevID:%1,ChannelNo:0").arg(kWideDevice).arg(kWideDevice + 1)}));
    const QStringList armed = Armed(ReadStore(m_storePath));
    QCOMPARE(armed.filter("1$1$0$101/").size(), 1);
}

// A source whose scheme of a type holds only defaults deletes the targets' schemes of that type
// rather than copying: after the copy the target is like the source.
void tst_AlarmSchemeSave::defaultSourceDeletesTheTargetsSchemes_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("stored");

    const QString otherLoss = QStringLiteral("23$1$0$2302/%1/1").arg(EventType::VideoLoss);
    QTest::newRow("OK deletes") << QStringLiteral("btnOk") << QStringList{otherLoss};
    QTest::newRow("Cancel copies nothing")
        << QStringLiteral("btnCancel")
        << QStringList{QStringLiteral("1$1$0$102/%1/1").arg(EventType::MotionDetection),
                       QStringLiteral("1$1$0$102/%1/1").arg(EventType::VideoLoss), otherLoss};
}

// Asked first, with what would go: the target's two schemes.
void tst_AlarmSchemeSave::defaultSourceDeletesTheTargetsSchemes()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, stored);

    AlarmSchemeTable table;
    const auto arm = [&table](const char* id, int type, int channel) {
        AlarmSchemeKey key;
        key.strId = QString::fromLatin1(id);
        key.iAlarmType = type;
        key.iChannel = channel;
        table[key].bEnable = true;
    };
    arm("1$1$0$102", EventType::MotionDetection, 1);
    arm("1$1$0$102", EventType::VideoLoss, 1);
    arm("23$1$0$2302", EventType::VideoLoss, 1);
    QCOMPARE(AlarmSchemeManager::Instance()->StoreSchemes(table, 0), 0);
    NewEditor();

    QWidget* editor = m_editor.get();
    QVERIFY(ClickChannel(editor, 101));
    // The shown scheme was touched and put back: still default.
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    QTest::mouseClick(Child(editor, "btnCopyTo"), Qt::LeftButton);
    const auto asked = TestSupport::AnswerNextModal(qPrintable(answer));
    CopyTo(editor, "c102");
    QVERIFY2(asked->Answered(), qPrintable(asked->Error()));
    QCOMPARE(asked->ModalText(), QStringLiteral("The source's schemes of some of these events are still defaults: the "
                                                "copy deletes 2 scheme(s) on 1 target(s). Copy anyway?"));

    QStringList armed = Armed(ReadStore(m_storePath));
    armed.sort();
    QCOMPARE(armed, stored);
    QCOMPARE(Notices().size(), answer == QLatin1String("btnOk") ? 1 : 0);
}

// The door-opening event's scheme is also written under each door-opening type, at the source
// and at every target; a default one deletes them at the targets.
void tst_AlarmSchemeSave::doorOpeningCopiesTheDoorOpeningTypes()
{
    QWidget* editor = m_editor.get();
    QVERIFY(ClickChannel(editor, 601));
    QTest::mouseClick(Child(editor, "btnNormal"), Qt::LeftButton);
    QTest::mouseClick(Row(editor, "listNormal", EventType::DoorOpen), Qt::LeftButton);
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    QTest::mouseClick(Child(editor, "btnCopyTo"), Qt::LeftButton);
    CopyTo(editor, "c701");

    QStringList expected;
    for (const char* id : {"6$1$0$601/%1/0", "7$1$0$701/%1/0"}) {
        const QList<int> types = AlarmSchemeCommon::ACSOpenDoorEvent() << EventType::DoorOpen;
        for (int type : types)
            expected << QString::fromLatin1(id).arg(type);
    }
    expected.sort();
    QStringList armed = Armed(ReadStore(m_storePath));
    armed.sort();
    // The source's and the target's key fields: each door's index on its controller.
    QCOMPARE(armed, expected);

    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    QTest::mouseClick(Child(editor, "btnCopyTo"), Qt::LeftButton);
    const auto asked = TestSupport::AnswerNextModal("btnOk");
    CopyTo(editor, "c701");
    QVERIFY2(asked->Answered(), qPrintable(asked->Error()));
    QVERIFY(asked->ModalText().contains(QLatin1String("deletes 1 scheme(s) on 1 target(s)")));
    QCOMPARE(Armed(ReadStore(m_storePath)).filter("7$1$0$701/"), QStringList());
}

// "Copy to" while the dialog is open leaves it as it is; once closed, "Copy to" opens a new one.
void tst_AlarmSchemeSave::oneCopyToDialogAtATime()
{
    QWidget* editor = m_editor.get();
    QVERIFY(ClickChannel(editor, 101));
    QTest::mouseClick(Child(editor, "btnCopyTo"), Qt::LeftButton);
    const QPointer<QAlarmCopyToPopup> first = Popup(editor);
    QVERIFY(first && first->isVisible());
    QTest::mouseClick(Child(editor, "btnCopyTo"), Qt::LeftButton);
    QCOMPARE(Child(editor, "btnCopyTo")->findChildren<QAlarmCopyToPopup*>().size(), 1);
    QCOMPARE(Popup(editor), first.data());

    QTest::mouseClick(Child(first, "btnCancel"), Qt::LeftButton);
    QVERIFY(!first->isVisible());
    QTest::mouseClick(Child(editor, "btnCopyTo"), Qt::LeftButton);
    QVERIFY(first.isNull());
    QVERIFY(Popup(editor) && Popup(editor)->isVisible());
}

// The host removes the selected source's device in its own thread: its schemes go from the
// table, the selection is emptied, the panes show no source, and its copy-to dialog closes.
void tst_AlarmSchemeSave::removedDeviceFromTheHostsThread()
{
    QWidget* editor = m_editor.get();
    QVERIFY(ClickDevice(editor, 6));
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    QVERIFY(ClickChannel(editor, 102));
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    QVERIFY(ClickChannel(editor, 101));
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    QTest::mouseClick(Child(editor, "btnCopyTo"), Qt::LeftButton);
    const QPointer<QAlarmCopyToPopup> popup = Popup(editor);
    QVERIFY(popup);

    QVERIFY(SimHost::HostRuntime::Instance().LogicThread().PostDeviceRemoval(1));
    QTRY_VERIFY(!Child(editor, "wndSettings")->isEnabled());
    QVERIFY(!Child(editor, "wndOption")->isEnabled());
    QVERIFY(popup.isNull());
    QCOMPARE(Child<QLabel>(editor, "lblSettingType")->text(), QStringLiteral("Choose a device or channel on the left."));
    QVERIFY(!Child<KvGUI::KvSwitchButton>(editor, "btnOpenStatus")->isToggled());
    QCOMPARE(Child<QTreeWidget>(editor, "treeAlarmIn")->topLevelItemCount(), 0);

    // Nothing of the removed recorder comes back with the next Save.
    QVERIFY(ClickDevice(editor, 6));
    QTest::mouseClick(Child(editor, "btnSave"), Qt::LeftButton);
    QCOMPARE(Armed(ReadStore(m_storePath)), QStringList{"6$3$1$602/2/-1"});
}

// OK copies; the store fails and its message box runs its own event loop, in which the host
// removes the source's device and the editor lets the dialog go. The dialog's OK is still
// running under the box: the dialog must outlive it (under AddressSanitizer a freed one is a
// heap-use-after-free), and goes once OK has returned.
void tst_AlarmSchemeSave::sourceRemovedWhileTheCopysStoreFails()
{
    const QString blocked = m_dir.filePath(QStringLiteral("blocked-copy.sqlite"));
    QVERIFY(QDir().mkpath(blocked));
    SimHost::InstallSchemeStore(QSharedPointer<SimHost::SchemeDatabase>::create(blocked));
    QWidget* editor = m_editor.get();
    QVERIFY(ClickChannel(editor, 101));
    QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    QTest::mouseClick(Child(editor, "btnCopyTo"), Qt::LeftButton);
    const QPointer<QAlarmCopyToPopup> popup = Popup(editor);
    QVERIFY(popup);

    bool heard = false;
    const auto failed = TestSupport::DoOnNextModal([&](QWidget* box) {
        heard = SimHost::HostRuntime::Instance().LogicThread().PostDeviceRemoval(1)
            && QTest::qWaitFor([editor] { return !Child(editor, "wndSettings")->isEnabled(); });
        QTest::mouseClick(Child(box, "btnOk"), Qt::LeftButton);
    });
    CopyTo(editor, QStringLiteral("c102"));
    QVERIFY2(failed->Answered(), qPrintable(failed->Error()));
    QVERIFY(failed->ModalText().startsWith(QStringLiteral("The alarm schemes could not be saved")));
    QVERIFY(heard);
    QTRY_VERIFY(popup.isNull());
}

// The host removes a device from its own thread while the page loads the schemes: the page
// hears of it once it is built, and the device's schemes go with the next Save.
void tst_AlarmSchemeSave::deviceRemovedWhileThePageIsBuilt()
{
    class RemovingWhileLoaded : public SimHost::SchemeDatabase
    {
    public:
        using SimHost::SchemeDatabase::SchemeDatabase;
        int LoadSchemes(AlarmSchemeTable& table) override
        {
            std::thread([] {
                SimHost::SiteDeviceManager* devices = SimHost::HostRuntime::Instance().DeviceManager();
                devices->RemoveDevice(1);
                devices->NotifyDeviceRemoved(1);
            }).join();
            return SimHost::SchemeDatabase::LoadSchemes(table);
        }
    };
    m_editor.reset();
    const auto key = [](const char* id) {
        AlarmSchemeKey key;
        key.strId = QString::fromLatin1(id);
        key.iAlarmType = EventType::MotionDetection;
        return key;
    };
    AlarmSchemeTable table;
    AlarmInfo armed;
    armed.bEnable = true;
    table.insert(key("1$1$0$101"), armed);
    table.insert(key("2$1$0$0"), armed);
    QCOMPARE(AlarmSchemeManager::Instance()->StoreSchemes(table, 0), 0);
    SimHost::InstallSchemeStore(QSharedPointer<RemovingWhileLoaded>::create(m_storePath));

    NewEditor();
    QWidget* editor = m_editor.get();
    QTRY_VERIFY(Child(editor, "btnSave")->property("unsaved").toBool());
    QTest::mouseClick(Child(editor, "btnSave"), Qt::LeftButton);
    QCOMPARE(ReadStore(m_storePath).keys(), QList<AlarmSchemeKey>{table.lastKey()});
}

// An update finished for an alarm host: the tree, refreshed, shows no video channel of it; a
// recorder's new channel shows.
void tst_AlarmSchemeSave::updatedAlarmHostHidesItsNewVideo()
{
    QWidget* editor = m_editor.get();
    SiteModel site = TestSite();
    Require(site.addChannel(Channel(504, 5, SiteModel::VideoChannel, 1, QStringLiteral("New host video"))));
    Require(site.addChannel(Channel(402, 4, SiteModel::VideoChannel, 1, QStringLiteral("New boiler view"))));
    SimHost::HostRuntime::Instance().InstallSite(site);
    // The editor's own tree model; the tabs have theirs further down.
    auto* model = editor->findChild<VeskModel::ACSGroupTreeModel*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(model);
    // The host's tree reads both devices again; until the editor hears of the update, the alarm
    // host's new video shows.
    model->ReloadDevice(4);
    model->ReloadDevice(5);
    Child<QTreeView>(Child(editor, "wndDevTree"), "treeView")->expandAll();
    const auto shown = [editor](qint64 channel) {
        return TreeIndex(editor, VeskModel::GroupTreeModel::NodeChannel, channel).isValid();
    };
    QTRY_VERIFY(shown(504));
    QVERIFY(SimHost::HostRuntime::Instance().LogicThread().PostUpdateFinished(4));
    QVERIFY(SimHost::HostRuntime::Instance().LogicThread().PostUpdateFinished(5));
    QTRY_VERIFY(!shown(504));
    QVERIFY(shown(402));
}

void tst_AlarmSchemeSave::duplicateRecordingNotice_data()
{
    QTest::addColumn<QString>("switched");  // the switch turned on: in the notify or the video tab
    QTest::addColumn<QString>("bound");     // the channel of window 0, as the video bindings name it
    QTest::addColumn<bool>("notice");

    QTest::newRow("notify, window records the channel") << "notify" << "1$1$0$0" << true;
    QTest::newRow("video, notify records the channel") << "video" << "1$1$0$0" << true;
    QTest::newRow("notify, window records another channel") << "notify" << "1$1$0$1" << false;
    QTest::newRow("video, window shows another channel") << "video" << "1$1$0$1" << false;
}

// The selected channel recorded twice (by the notify tab and by a video window) is pointed out
// whichever of the two is switched on last.
void tst_AlarmSchemeSave::duplicateRecordingNotice()
{
    QFETCH(QString, switched);
    QFETCH(QString, bound);
    QFETCH(bool, notice);

    AlarmSchemeTable table;
    AlarmSchemeKey key;
    key.strId = QStringLiteral("1$1$0$101");
    key.iAlarmType = EventType::MotionDetection;
    key.iChannel = 0;
    AlarmInfo& record = table[key];
    record.bEnable = true;
    record.notify.bSaveRecord = switched == "video";
    VideoBindInfo bind;
    bind.strId = bound;
    bind.iStreamType = 1;
    bind.bRecord = switched == "notify";
    record.videoLink.mapBind.insert(0, bind);
    QCOMPARE(AlarmSchemeManager::Instance()->StoreSchemes(table, 0), 0);
    NewEditor();

    QWidget* editor = m_editor.get();
    QVERIFY(ClickChannel(editor, 101));
    if (switched == "notify") {
        QTest::mouseClick(Child(editor, "btnSaveRecord"), Qt::LeftButton);
    } else {
        QTest::mouseClick(Child(editor, "btnVideo"), Qt::LeftButton);
        auto* table = Child<QAbstractItemView>(Child(editor, "QAlarmVideoEditor"), "tableView");
        QWidget* cell = table->indexWidget(table->model()->index(0, QAlarmVideoModel::ColRecord));
        auto* record = cell ? cell->findChild<KvGUI::KvSwitchButton*>(QStringLiteral("btnRecord")) : nullptr;
        QVERIFY(record && record->isEnabled() && !record->isToggled());
        QTest::mouseClick(record, Qt::LeftButton);
        QVERIFY(record->isToggled());
    }
    QCOMPARE(Notices(), notice ? QStringList{QStringLiteral("Save the video repeat of the current device.")} : QStringList());
}

// 100,000 notifications from the host's thread while the operator switches sources and saves:
// every removal reaches the editor and is handled, and none reaches it once it is gone.
void tst_AlarmSchemeSave::notificationStormWhileTheOperatorWorks()
{
    constexpr int kNotifications = 100000;
    // Devices removed among the notifications; the rest are updates and removals of devices
    // the site does not have.
    const QList<qint64> removed{4, 5, 9, 11, 14, 20, 21, 22, 23};
    QWidget* editor = m_editor.get();
    for (const char* node : {"c101", "c401", "d5", "d9", "d11", "c2301", "c601"}) {
        QVERIFY(Click(editor, QString::fromLatin1(node)));
        QTest::mouseClick(Child(editor, "btnOpenStatus"), Qt::LeftButton);
    }

    // Counted in the GUI thread, where the editor handles them.
    int removals = 0;
    QObject counter;
    connect(m_editor.get(), &QAlarmSchemeEditor::SgnDeleteDevie, &counter, [&removals] { ++removals; });
    SimHost::HostLogicThread& host = SimHost::HostRuntime::Instance().LogicThread();
    for (int i = 0; i < kNotifications; ++i) {
        const bool removal = i % 2 == 0;
        const qint64 device = i % 1000 == 0 ? removed.value(i / 1000 % removed.size()) : 1000 + i;
        QVERIFY(removal ? host.PostDeviceRemoval(device) : host.PostUpdateFinished(device));
    }
    // As long as the notifications keep coming: a stall of ten seconds ends the loop.
    QElapsedTimer stalled;
    stalled.start();
    int step = 0;
    int seen = 0;
    while (removals < kNotifications / 2 && !stalled.hasExpired(10000)) {
        Click(editor, QString::fromLatin1(step % 2 ? "c101" : "c601"));
        if (++step % 10 == 0)
            QTest::mouseClick(Child(editor, "btnSave"), Qt::LeftButton);
        QCoreApplication::processEvents();
        if (removals != seen) {
            seen = removals;
            stalled.restart();
        }
    }
    QCOMPARE(removals, kNotifications / 2);
    QTest::mouseClick(Child(editor, "btnSave"), Qt::LeftButton);
    QCOMPARE(Armed(ReadStore(m_storePath)),
             (QStringList{QStringLiteral("1$1$0$101/%1/0").arg(EventType::MotionDetection),
                          QStringLiteral("6$1$0$601/%1/0").arg(AlarmSchemeCommon::ACSAlarmEvent().first())}));

    // Gone: the host no longer calls it. A later observer sees every notification after this;
    // a call of the destroyed editor would come before it, on freed memory.
    m_editor.reset();
    CountingObserver later;
    SimHost::HostRuntime::Instance().DeviceManager()->AddObserver(&later);
    for (int i = 0; i < 1000; ++i)
        QVERIFY(host.PostDeviceRemoval(2000 + i));
    QTRY_COMPARE(later.seen.load(), 1000);
    SimHost::HostRuntime::Instance().DeviceManager()->RemoveObserver(&later);
    QCOMPARE(removals, kNotifications / 2);
}

QTEST_MAIN(tst_AlarmSchemeSave)
#include "tst_AlarmSchemeSave.moc"

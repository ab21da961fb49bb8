// Renders the linkage editors alone, each over its own small site where it needs one, with the
// page's style sheet "QAlarmSchemeEditor.css" as the scheme editor applies it, in the "White" and
// "Dark" skins, and writes the pictures as PNG files:
//
//     LinkEditorShots <folder> [--mode <editor>] [--skin-root <skin folder>]
//
// Without --mode every editor is shot. Run it from the build folder: the style sheet names its
// images by paths relative to the working folder (./Skin/...), as the client's sheets do.

#include "AlarmConfig/LinkEditors/QAlarmDoorEditor.h"
#include "AlarmConfig/LinkEditors/QAlarmNotifyEditor.h"
#include "AlarmConfig/LinkEditors/QAlarmOutEditor.h"
#include "AlarmConfig/LinkEditors/QAlarmVideoEditor.h"
#include "AlarmConfig/Common/HostServiceRegistry.h"

#include "SiteFixtureBuilders.h"
#include "SkinShots.h"
#include "TreeDriving.h"
#include "VideoLinkFixture.h"

#include "simhost/Runtime/HostRuntime.h"
#include "simhost/Site/SiteModel.h"
#include "simhost/SystemCommonWidgets/SplitLayouts.h"
#include "simhost/VeskLogic/SiteDeviceManager.h"

#include "AlarmScheme/AlarmNotifyInfo.h"
#include "VeskModel/GroupTreeModel.h"
#include "RuntimeServices.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTableView>
#include <QTest>
#include <QTextStream>
#include <QTranslator>
#include <QTreeView>

#include <functional>

using SimHost::SiteModel;
using TestSupport::Channel;
using TestSupport::Device;
using TestSupport::Require;
using TestSupport::SkinShots;
using VeskModel::GroupTreeModel;

namespace {

// One editor to shoot: its name on the command line, and what shoots it in both skins.
struct Mode
{
    const char* name;
    std::function<bool(SkinShots& shots)> shoot;
};

// ---- Notify editor: a table of scenes, each a fresh editor on the settings pane ----

// One state of an editor to shoot: its name in the file name, and what puts the editor in it.
struct Scene
{
    const char* name;
    QSize size;
    std::function<QWidget*(QWidget* pane)> make;
};

AlarmConfigUI::QAlarmNotifyEditor* Notify(QWidget* pane, const AlarmNotifyInfo& notify, bool channelEvent)
{
    auto* editor = new AlarmConfigUI::QAlarmNotifyEditor(AlarmConfigUI::HostServiceRegistry(), pane);
    editor->LoadNotify(&notify, channelEvent);
    return editor;
}

QList<Scene> NotifyScenes()
{
    AlarmNotifyInfo mixed;
    mixed.bAlarmSound = true;
    mixed.bSendMail = true;
    mixed.bSaveRecord = true;
    mixed.iLastTime = 120;
    const AlarmNotifyInfo defaults;
    return {
        // A camera channel's event: every option, a recording of two minutes.
        {"channel", QSize(520, 300), [mixed](QWidget* pane) { return Notify(pane, mixed, true); }},
        // The defaults: every switch off, the recording length greyed.
        {"defaults", QSize(520, 300), [defaults](QWidget* pane) { return Notify(pane, defaults, true); }},
        // A whole recorder: no channel options, no e-map twinkle.
        {"recorder", QSize(520, 300),
         [mixed](QWidget* pane) {
             auto* editor = Notify(pane, mixed, false);
             editor->ShowOptionsForDevice(2, 2);
             return editor;
         }},
        // A door of an access controller: no e-map twinkle, and no gap where it was.
        {"door", QSize(520, 300),
         [mixed](QWidget* pane) {
             auto* editor = Notify(pane, mixed, false);
             editor->ShowOptionsForDevice(13, 0);
             return editor;
         }},
        // An alarm host: neither e-map twinkle nor mail.
        {"alarmhost", QSize(520, 300),
         [mixed](QWidget* pane) {
             auto* editor = Notify(pane, mixed, false);
             editor->ShowOptionsForDevice(16, 3);
             return editor;
         }},
    };
}

bool ShootNotifyScene(SkinShots& shots, const QString& skin, const Scene& scene)
{
    // The scheme editor's settings pane, which carries the page's style sheet.
    QWidget pane;
    pane.setObjectName(QStringLiteral("wndSubSetting"));
    pane.setAttribute(Qt::WA_StyledBackground);
    if (!shots.ApplyPageSheet(&pane))
        return false;
    auto* layout = new QHBoxLayout(&pane);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* editor = scene.make(&pane);
    editor->setStyleSheet(QStringLiteral("QLabel::disabled{background: transparent;}"));
    layout->addWidget(editor);
    pane.resize(scene.size);
    pane.show();
    QApplication::processEvents();
    return shots.Save(pane, QStringLiteral("NotifyEditor_%1_%2.png").arg(QLatin1String(scene.name), skin));
}

bool ShootNotifyEditor(SkinShots& shots)
{
    const QList<Scene> scenes = NotifyScenes();
    return shots.EachSkin([&](const QString& skin) {
        bool ok = true;
        for (const Scene& scene : scenes)
            ok = ShootNotifyScene(shots, skin, scene) && ok;
        return ok;
    });
}

// ---- Alarm output editor: a linked output selected (its settings shown), then an output's
// device selected (the settings greyed out) ----

SiteModel AlarmOutSite()
{
    constexpr int out = SiteModel::AlarmOutput;
    SiteModel site;
    Require(site.addGroup({1, QStringLiteral("Head office"), 0}));
    Require(site.addGroup({2, QStringLiteral("Warehouse"), 0}));
    Require(site.addDevice(Device(101, QStringLiteral("Lobby recorder"), 2, 1)));
    Require(site.addDevice(Device(102, QStringLiteral("Gate camera"), 1, 1)));
    Require(site.addDevice(Device(103, QStringLiteral("Warehouse alarm host"), 16, 2)));
    SiteModel::Device yard = Device(104, QStringLiteral("Yard alarm host"), 16, 2);
    yard.available = false;
    Require(site.addDevice(yard));
    Require(site.addChannel(Channel(1, 101, SiteModel::VideoChannel, 0, QStringLiteral("Lobby cam"))));
    Require(site.addChannel(Channel(2, 101, out, 0, QStringLiteral("Siren"))));
    Require(site.addChannel(Channel(3, 101, out, 1, QStringLiteral("Strobe light"))));
    Require(site.addChannel(Channel(4, 101, out, 2, QStringLiteral("Door bell"))));
    Require(site.addChannel(Channel(5, 102, out, 0, QStringLiteral("Gate relay"))));
    for (int i = 0; i < 4; ++i)
        Require(site.addChannel(Channel(10 + i, 103, out, i, QStringLiteral("Siren %1").arg(i + 1))));
    Require(site.addChannel(Channel(20, 104, out, 0, QStringLiteral("Yard siren"))));
    return site;
}

AlarmOutInfo Link(qint64 channelId, bool autoOpen, int lastTime)
{
    AlarmOutInfo info;
    info.strId = QStringLiteral("%1$3$0$0").arg(channelId);
    info.bAutoOpen = autoOpen;
    info.iLastTime = lastTime;
    return info;
}

// Selects a node as the operator's click would.
void Select(AlarmConfigUI::QAlarmOutEditor& editor, int nodeType, qint64 id)
{
    auto* view = editor.findChild<QTreeView*>(QStringLiteral("treeView"));
    const QModelIndex index = TestSupport::FindNode(view->model(), nodeType, id);
    if (!index.isValid())
        return;
    view->setCurrentIndex(index);
    editor.OnGroupTreeClicked(index, 1);
}

bool ShootAlarmOut(SkinShots& shots, const AlarmConfigUI::HostServiceRegistry& services, const QString& skin)
{
    AlarmConfigUI::QAlarmOutEditor editor(services);
    editor.setAutoFillBackground(true);
    // As the page does: its sheet on the page, the editors' own rule on each editor.
    if (!shots.ApplyPageSheet(&editor, QStringLiteral("QLabel::disabled{background: transparent;}")))
        return false;

    editor.LoadAlarmOut({Link(2, false, 90), Link(3, true, 20), Link(10, true, 600), Link(11, true, 600)});
    editor.resize(760, 460);
    editor.show();
    editor.findChild<QTreeView*>(QStringLiteral("treeView"))->expandAll();
    QApplication::processEvents();

    const struct
    {
        const char* name;
        int nodeType;
        qint64 id;
    } selections[] = {{"linked", GroupTreeModel::NodeChannel, 2}, {"device", GroupTreeModel::NodeDevice, 103}};
    for (const auto& selection : selections) {
        Select(editor, selection.nodeType, selection.id);
        QApplication::processEvents();
        if (!shots.Save(editor, QStringLiteral("AlarmOutEditor_%1_%2.png").arg(skin, QLatin1String(selection.name))))
            return false;
    }
    return true;
}

bool ShootAlarmOutEditor(SkinShots& shots)
{
    SimHost::SiteDeviceManager manager(AlarmOutSite());
    AlarmConfigUI::HostServiceRegistry services;
    services.deviceManager = &manager;
    // The pane names its output in a sentence: in both languages.
    bool ok = true;
    for (const char* code : {"en", "zh_CN"}) {
        const QString language = QString::fromLatin1(code);
        QTranslator plugin;
        if (language != QLatin1String("en")) {
            plugin.load(QStringLiteral("translations/AlarmConfigUI_%1.qm").arg(language));
            QApplication::installTranslator(&plugin);
        }
        ok = shots.EachSkin([&](const QString& skin) { return ShootAlarmOut(shots, services, skin + '_' + language); })
            && ok;
    }
    return ok;
}

// ---- Video linkage page: a few bindings (a camera and an e-map with non-ASCII names, recorder
// channels, a multiplay stream, one row recorded) and the TV-wall link on, at two sizes, in English
// and Chinese ----

VideoLinkInfo ShownVideoLink()
{
    using namespace VideoLinkFixture;
    const auto bind = [](const QString& id, int stream, bool record = false) {
        VideoBindInfo info;
        info.strId = id;
        info.iStreamType = stream;
        info.bRecord = record;
        return info;
    };
    VideoLinkInfo record;
    record.splitInfo = SimHost::SplitLayouts::Make(9);
    record.bLinkTVWall = true;
    record.iLinkTime = 45;
    record.mapBind.insert(0, bind(QStringLiteral("%1$1$0$0").arg(kCamera), 2, true));
    record.mapBind.insert(1, bind(QStringLiteral("%1$1$0$1").arg(kRecorder), 1));
    record.mapBind.insert(4, bind(QStringLiteral("%1$1$0$0").arg(kEmap), -2));
    record.mapBind.insert(5, bind(QStringLiteral("%1$1$0$0").arg(kMultiRecorder), 0));
    record.mapBind.insert(7, bind(QStringLiteral("%1$1$0$2").arg(kRecorder), 3));
    return record;
}

bool ShootVideo(SkinShots& shots, const AlarmConfigUI::HostServiceRegistry& services, const QString& language,
                const QString& skin, const QSize& size)
{
    AlarmConfigUI::QAlarmVideoEditor page(services);
    page.setAutoFillBackground(true);
    if (!shots.ApplyPageSheet(&page))
        return false;
    const VideoLinkInfo record = ShownVideoLink();
    page.LoadVideoLink(&record);
    page.resize(size);
    page.show();
    if (auto* tree = page.findChild<QTreeView*>(QStringLiteral("treeView")))
        tree->expandAll();
    QApplication::processEvents();
    return shots.Save(page, QStringLiteral("VideoEditor_%1_%2_%3x%4.png")
                                .arg(skin, language)
                                .arg(size.width())
                                .arg(size.height()));
}

bool ShootVideoEditor(SkinShots& shots)
{
    VideoLinkFixture::Install();
    SimHost::HostRuntime::Instance().Settings().SetTvWallSolutions({3});
    GroupTreeModel treeModel(SimHost::HostRuntime::Instance().DeviceManager(), GroupTreeModel::ModeDevice);
    AlarmConfigUI::HostServiceRegistry services = VideoLinkFixture::Services();
    services.groupTreeModel = &treeModel;
    // The table's texts are longest in English and widest per character in Chinese.
    bool ok = true;
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("zh_CN")}) {
        QTranslator plugin;
        QTranslator host;
        if (language != QLatin1String("en")) {
            plugin.load(QStringLiteral("translations/AlarmConfigUI_%1.qm").arg(language));
            host.load(QStringLiteral("translations/simhost_%1.qm").arg(language));
            QApplication::installTranslator(&plugin);
            QApplication::installTranslator(&host);
        }
        ok = shots.EachSkin([&](const QString& skin) {
            bool shot = true;
            for (const QSize& size : {QSize(1100, 640), QSize(1537, 710)})
                shot = ShootVideo(shots, services, language, skin, size) && shot;
            return shot;
        }) && ok;
        QApplication::removeTranslator(&plugin);
        QApplication::removeTranslator(&host);
    }
    return ok;
}

// ---- Door linkage page: three linked doors of two access controllers (one kept closed), then
// the control combo box open on a row ----

SiteModel DoorSite()
{
    SiteModel site;
    Require(site.addGroup({1, QStringLiteral("Head office"), 0}));
    Require(site.addDevice(Device(1, QStringLiteral("Entrance controller"), 13, 1)));
    Require(site.addChannel(Channel(23, 1, SiteModel::DoorChannel, 0, QStringLiteral("Main door"))));
    Require(site.addChannel(Channel(105, 1, SiteModel::DoorChannel, 1, QStringLiteral("Side door"))));
    Require(site.addChannel(Channel(106, 1, SiteModel::DoorChannel, 2, QStringLiteral("Staff door"))));
    Require(site.addDevice(Device(2, QStringLiteral("Car park controller"), 29, 1)));
    Require(site.addChannel(Channel(61, 2, SiteModel::DoorChannel, 0, QStringLiteral("Barrier"))));
    SiteModel::Device annex = Device(3, QStringLiteral("Annex controller"), 13, 1);
    annex.available = false;
    Require(site.addDevice(annex));
    Require(site.addChannel(Channel(301, 3, SiteModel::DoorChannel, 0, QStringLiteral("Annex door"))));
    return site;
}

std::list<DoorLinkInfo> Doors()
{
    std::list<DoorLinkInfo> doors;
    for (const auto& entry : {qMakePair(QStringLiteral("105"), true), qMakePair(QStringLiteral("23"), false),
                              qMakePair(QStringLiteral("61"), true)}) {
        DoorLinkInfo door;
        door.strUniqueID = entry.first;
        door.bAlwaysOpen = entry.second;
        doors.push_back(door);
    }
    return doors;
}

bool ShootDoor(SkinShots& shots, const AlarmConfigUI::HostServiceRegistry& services, const QString& skin)
{
    AlarmConfigUI::QAlarmDoorEditor page(services);
    page.setAutoFillBackground(true);
    if (!shots.ApplyPageSheet(&page))
        return false;
    page.LoadDoorLink(Doors());
    page.resize(900, 420);
    page.show();
    QApplication::processEvents();
    if (auto* tree = page.findChild<QTreeView*>(QStringLiteral("treeView")))
        tree->expandAll();
    QApplication::processEvents();

    bool ok = shots.Save(page, QStringLiteral("DoorLink_%1.png").arg(skin));

    // The control combo box open in place on the second row.
    auto* table = page.findChild<QTableView*>(QStringLiteral("tableDoor"));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(1, 2)).center());
    QApplication::processEvents();
    return shots.Save(page, QStringLiteral("DoorLink_%1_control.png").arg(skin)) && ok;
}

bool ShootDoorEditor(SkinShots& shots)
{
    SimHost::HostRuntime& runtime = SimHost::HostRuntime::Instance();
    runtime.InstallSite(DoorSite());
    const AlarmConfigUI::HostServiceRegistry services = TestSupport::RuntimeServices();
    return shots.EachSkin([&](const QString& skin) { return ShootDoor(shots, services, skin); });
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QList<Mode> modes = {{"NotifyEditor", ShootNotifyEditor},
                               {"AlarmOutEditor", ShootAlarmOutEditor},
                               {"VideoEditor", ShootVideoEditor},
                               {"DoorEditor", ShootDoorEditor}};

    QStringList modeNames;
    for (const Mode& mode : modes)
        modeNames << QLatin1String(mode.name);

    QTextStream out(stdout);
    SkinShots shots(QStringLiteral("Renders the linkage editors in both skins."), out);
    const QCommandLineOption modeOption(QStringLiteral("mode"),
                                        QStringLiteral("the editor to shoot: %1").arg(modeNames.join(QStringLiteral(", "))),
                                        QStringLiteral("editor"));
    shots.Parser().addOption(modeOption);
    int status = 0;
    if (!shots.ReadCommandLine(app, status))
        return status;
    const QCommandLineParser& parser = shots.Parser();
    if (parser.isSet(modeOption) && !modeNames.contains(parser.value(modeOption))) {
        out << "unknown mode " << parser.value(modeOption) << "; the modes are " << modeNames.join(QStringLiteral(", "))
            << '\n';
        return 2;
    }

    bool ok = true;
    for (const Mode& mode : modes) {
        if (parser.isSet(modeOption) && parser.value(modeOption) != QLatin1String(mode.name))
            continue;
        ok = mode.shoot(shots) && ok;
    }
    return ok ? 0 : 1;
}

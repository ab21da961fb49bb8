// Renders the scheme editor over the demo's sample site with a few sources selected, in the
// "White" and "Dark" skins and in English and Chinese, and writes the pictures as PNG files:
//
//     SchemeEditorShots <folder> [--skin-root <skin folder>]
//
// Run it from the build folder, where the skins and the translations are. Not a test: its
// pictures are for looking at.

#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeEditor.h"
#include "AlarmConfigUI/FillHostServices.h"
#include "simhost/AlarmScheme/SchemeDatabase.h"
#include "simhost/AlarmScheme/SchemeStoreInstance.h"
#include "simhost/PluginAPI/ManagerHub.h"
#include "simhost/Runtime/HostRuntime.h"
#include "simhost/Site/SiteLoader.h"
#include "SchemeEditorFixture.h"
#include "SkinShots.h"
#include "VeskModel/GroupTreeModel.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>

namespace {

struct Scene
{
    const char* name;
    const char* node;      // "d<id>" or "c<id>"; empty for none
    const char* category;  // clicked afterwards, if any
};

const Scene kScenes[] = {
    {"start", "", ""},
    {"channel", "c1001", ""},
    {"alarmhost", "d301", "btnAlarmIn"},
    {"alarmhostevents", "d301", "btnAlarmHost"},
    {"door", "c1047", ""},
    {"controller", "d401", ""},
    {"doorstation", "d601", ""},
    // The README's walk: the lobby entrance's motion detection, armed, in its video tab.
    {"walk", "c1001", "btnVideo"},
};

// The page's room in the demo host's window of the named size, past its page list, menu and
// status bar: the smallest and a large screen the page must fit.
struct PageSize
{
    const char* window;
    QSize page;
};

const PageSize kSizes[] = {
    {"1024x700", QSize(844, 648)},
    {"1920x1080", QSize(1740, 1028)},
};

// The walk's scheme as Save stores it: armed, with the alarm sound, the camera in window 1.
void StoreWalkScheme()
{
    AlarmSchemeKey key;
    key.strId = QStringLiteral("101$1$0$1001");
    key.iAlarmType = 1;
    key.iDevId = 101;
    key.iChannel = 0;
    AlarmSchemeTable table;
    AlarmInfo& scheme = table[key];
    scheme.bEnable = true;
    scheme.notify.bAlarmSound = true;
    VideoBindInfo bind;
    bind.strId = QStringLiteral("101$1$0$0");
    bind.iStreamType = 1;
    scheme.videoLink.mapBind.insert(0, bind);
    AlarmSchemeManager::Instance()->StoreSchemes(table, 0);
}

bool Select(QWidget* editor, const QString& node)
{
    const qint64 id = node.mid(1).toLongLong();
    return node.startsWith(QLatin1Char('d')) ? SchemeEditorFixture::ClickDevice(editor, id)
                                             : SchemeEditorFixture::ClickChannel(editor, id);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    TestSupport::SkinShots shots(
        QStringLiteral("Renders the scheme editor over the demo's site in both skins and languages."), out);
    int status = 0;
    if (!shots.ReadCommandLine(app, status))
        return status;

    SimHost::SiteModel site;
    QString error;
    if (!SimHost::SiteLoader::load(QStringLiteral(SAMPLE_SITE_FILE), site, error)) {
        out << error << '\n';
        return 1;
    }
    QTemporaryDir store;
    SimHost::InstallSchemeStore(
        QSharedPointer<SimHost::SchemeDatabase>::create(store.filePath(QStringLiteral("schemes.sqlite"))));
    StoreWalkScheme();
    SimHost::HostRuntime::Instance().InstallSite(site);
    SimHost::ManagerHub hub;
    // The host's shared device tree, as the demo host hands it on: the video tab's tree shows it.
    SimHost::HostRuntime& runtime = SimHost::HostRuntime::Instance();
    VeskModel::GroupTreeModel treeModel(runtime.DeviceManager(), VeskModel::GroupTreeModel::ModeAccessControl,
                                        nullptr, true);
    treeModel.SetAlarmManager(runtime.AlarmManager());
    hub.SetGroupTreeModel(&treeModel);
    const KvPluginAPI::ResourceList resources{&hub};
    AlarmConfigUI::HostServiceRegistry services;
    AlarmConfigUI::FillHostServices(services, &resources);

    bool ok = true;
    for (const char* code : {"en", "zh_CN"}) {
        const QString language = QString::fromLatin1(code);
        QTranslator plugin;
        QTranslator host;
        if (language != QLatin1String("en")) {
            plugin.load(QStringLiteral("translations/AlarmConfigUI_%1.qm").arg(language));
            host.load(QStringLiteral("translations/simhost_%1.qm").arg(language));
            QApplication::installTranslator(&plugin);
            QApplication::installTranslator(&host);
        }
        ok = shots.EachSkin([&shots, &services, &language](const QString& skin) {
            bool shot = true;
            for (const PageSize& size : kSizes) {
                for (const Scene& scene : kScenes) {
                    AlarmConfigUI::QAlarmSchemeEditor editor(services);
                    editor.resize(size.page);
                    editor.show();
                    QApplication::processEvents();
                    if (*scene.node && !Select(&editor, QString::fromLatin1(scene.node))) {
                        shots.Out() << "cannot select " << scene.node << '\n';
                        shot = false;
                        continue;
                    }
                    if (*scene.category)
                        SchemeEditorFixture::Child<QAbstractButton>(&editor, scene.category)->click();
                    QApplication::processEvents();
                    shot = shots.Save(editor, QStringLiteral("SchemeEditor_%1_%2_%3_%4.png")
                                                  .arg(skin, language, QLatin1String(size.window), scene.name))
                        && shot;
                }
            }
            return shot;
        }) && ok;
        QApplication::removeTranslator(&plugin);
        QApplication::removeTranslator(&host);
    }
    return ok ? 0 : 1;
}

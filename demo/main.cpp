// The demo host: a stand-in surveillance client that loads the AlarmConfigUI plug-in the way
// the client does, over a simulated site and a real scheme store.

#include "DemoMainWindow.h"
#include "KitGallery.h"
#include "DemoMessageTarget.h"
#include "DemoOptions.h"
#include "DemoTranslations.h"
#include "ModuleCheck.h"
#include "PluginHost.h"
#include "PluginAPI/IAbstractWidget.h"

#include "simhost/AlarmScheme/SchemeDatabase.h"
#include "simhost/AlarmScheme/SchemeStoreInstance.h"
#include "simhost/Common/HostLogSettings.h"
#include "simhost/KvGUI/KitStyle.h"
#include "simhost/KvGUI/SkinSettings.h"
#include "simhost/PluginAPI/ManagerHub.h"
#include "simhost/Runtime/HostRuntime.h"
#include "simhost/Site/SiteGenerator.h"
#include "simhost/Site/SiteLoader.h"
#include "VeskModel/ACSTreeModelExpand.h"
#include "VeskModel/GroupTreeModel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStatusBar>
#include <QStyle>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

namespace {

void PrintError(const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

int GenerateSite(const DemoOptions& options)
{
    const SimHost::SiteModel site = SimHost::SiteGenerator().generate(options.generateDevices);
    QFile file(options.generatePath);
    // Opening and writing share one error path, as write() returns -1 on failure and errorString()
    // describes whichever step failed.
    if (!file.open(QIODevice::WriteOnly) || file.write(SimHost::SiteGenerator::toJson(site)) < 0) {
        PrintError(QStringLiteral("%1: cannot write: %2").arg(options.generatePath, file.errorString()));
        return 1;
    }
    std::printf("Wrote a site of %d devices and %d channels to %s\n", site.deviceCount(), site.channelCount(),
                qPrintable(options.generatePath));
    return 0;
}

bool IsOffscreen()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

// The client follows its skin everywhere, its own windows included.
void ApplySkin(const QString& skin)
{
    // The skin is switched before the palette is made, because Colors() is called without naming a
    // skin. The palette starts from the style's standard one, not the current one, so a second
    // call does not build on the previous skin's colours.
    KvGUI::SetSkinVersion(skin);
    QApplication::setPalette(KvGUI::KitStyle::Palette(QApplication::style()->standardPalette(),
                                                      KvGUI::KitStyle::Colors()));
}

bool SaveScreenshot(QWidget& window, const QString& path)
{
    // grab() renders the widget into a pixmap, so it works on the offscreen platform too. The
    // image format follows from the path's suffix.
    if (!window.grab().save(path)) {
        PrintError(QStringLiteral("%1: cannot write the screenshot").arg(path));
        return false;
    }
    std::printf("Screenshot written to %s\n", qPrintable(path));
    return true;
}

// The widget kit in both skins, one picture each: FILE for the light skin, FILE-Dark for the
// dark one.
int SaveGalleryScreenshots(const QString& path)
{
    bool saved = true;
    for (const QString& skin : {QStringLiteral("White"), QStringLiteral("Dark")}) {
        ApplySkin(skin);
        // A new gallery is built in each round because it takes the skin during construction.
        KitGallery gallery;
        gallery.show();
        // Lets the pending show and layout events run before the picture is taken; no event loop
        // is running here.
        QApplication::processEvents();
        const QFileInfo file(path);
        // For "out/kit.png" the dark picture goes to "out/kit-Dark.png". completeBaseName() cuts
        // only the last suffix, so "kit.v2.png" gives "kit.v2-Dark.png".
        const QString target = skin == QLatin1String("White")
            ? path
            : file.dir().filePath(file.completeBaseName() + QStringLiteral("-Dark.") + file.suffix());
        // The call stands before the && so that the dark picture is still attempted when the light
        // one failed, while one failure is enough for exit code 1.
        saved = SaveScreenshot(gallery, target) && saved;
    }
    return saved ? 0 : 1;
}

// The client's language, from the command line or the site, before its first window: the
// catalogues of the working folder's translations folder, the plug-in's under its own name.
void InstallTranslations(const QString& language, const QString& pluginPath)
{
    QStringList missing;
    const QStringList loaded = DemoTranslations::Install(
        language, QDir::current().filePath(QStringLiteral("translations")),
        {QStringLiteral("simhost"), QStringLiteral("AlarmConfigDemo"), DemoTranslations::PluginCatalogue(pluginPath)},
        missing);
    if (!loaded.isEmpty())
        std::printf("Language %s: %s\n", qPrintable(language), qPrintable(loaded.join(QStringLiteral(", "))));
    for (const QString& file : qAsConst(missing))
        PrintError(QStringLiteral("Language %1: %2 not found; its texts stay English").arg(language, file));
    if (loaded.isEmpty() && !missing.isEmpty())
        PrintError(QStringLiteral("Language %1 is not known here: the client falls back to English").arg(language));
}

} // namespace

int main(int argc, char** argv)
{
    DemoOptions options;
    QString error;
    {
        // Read before the window system is reached: --help and a wrong option need no display.
        QCoreApplication core(argc, argv);
        if (!options.Parse(QCoreApplication::arguments(), error)) {
            PrintError(error);
            return 2;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("AlarmConfigDemo"));
    QApplication::setOrganizationName(QStringLiteral("AlarmConfigUI"));
    if (!options.generatePath.isEmpty())
        return GenerateSite(options);
    if (!options.checkModulePath.isEmpty()) {
        QTextStream out(stdout);
        // Qt's loader looks a relative name up in its library paths: name the file itself.
        return ModuleCheck::Run(QFileInfo(options.checkModulePath).absoluteFilePath(), out) ? 0 : 1;
    }

    SimHost::SiteModel site;
    if (!SimHost::SiteLoader::load(options.sitePath, site, error)) {
        PrintError(error);
        if (!IsOffscreen())
            QMessageBox::critical(nullptr, QObject::tr("Site refused"), error);
        return 1;
    }

    // Paths from the command line first, then the client's own folder as the working folder:
    // the plug-in reads its skin relative to it.
    const QString storePath = QFileInfo(options.storePath).absoluteFilePath();
    const QString pluginPath = QFileInfo(options.pluginPath).absoluteFilePath();
    const QString screenshotPath =
        options.screenshotPath.isEmpty() ? QString() : QFileInfo(options.screenshotPath).absoluteFilePath();
    QDir::setCurrent(QApplication::applicationDirPath() + QStringLiteral("/.."));

    ApplySkin(options.skin);

    auto store = QSharedPointer<SimHost::SchemeDatabase>::create(storePath);
    SimHost::InstallSchemeStore(store);

    SimHost::HostRuntime& runtime = SimHost::HostRuntime::Instance();
    runtime.InstallSite(site);
    if (!options.language.isEmpty())
        runtime.Settings().SetLanguageCode(options.language);
    InstallTranslations(runtime.Settings().LanguageCode(), pluginPath);
    std::printf("Host log: %s\n", qPrintable(QDir::toNativeSeparators(SimHost::HostLogSettings::FilePath())));

    if (options.gallery) {
        if (!screenshotPath.isEmpty())
            return SaveGalleryScreenshots(screenshotPath);
        KitGallery gallery;
        gallery.show();
        return QApplication::exec();
    }

    DemoMessageTarget messageTarget;
    SimHost::ManagerHub hub(runtime.DeviceManager(), runtime.AlarmManager());
    hub.SetMessageTarget(&messageTarget);
    // The host's shared device tree, which follows device removals and updates, and the
    // expansion state its trees share. Both outlive the plug-in.
    VeskModel::ACSTreeModelExpand treeExpand;
    VeskModel::GroupTreeModel groupTreeModel(runtime.DeviceManager(), VeskModel::GroupTreeModel::ModeAccessControl,
                                             nullptr, true);
    groupTreeModel.SetAlarmManager(runtime.AlarmManager());
    groupTreeModel.SetExpandInterface(&treeExpand);
    hub.SetGroupTreeModel(&groupTreeModel);
    hub.SetTreeModelExpand(&treeExpand);

    PluginHost plugin;
    const bool loaded = plugin.Load(pluginPath, &hub);

    DemoMainWindow window(plugin, QFileInfo(options.sitePath).fileName(), storePath);
    messageTarget.SetDialogParent(&window);
    QObject::connect(&messageTarget, &DemoMessageTarget::Notice, &window,
                     [&window](const QString& text) { window.statusBar()->showMessage(text, 5000); });

    auto reportStoreProblem = [&window](const QString& text) {
        PrintError(text);
        window.ReportProblem(QObject::tr("Scheme store"), text);
    };
    if (!store->LastError().isEmpty())
        reportStoreProblem(store->LastError());
    store->SetErrorReporter(reportStoreProblem);
    if (!loaded) {
        PrintError(plugin.ErrorString());
        window.ReportProblem(QObject::tr("Plug-in"), plugin.ErrorString());
    } else if (window.ShowsPageWidget()) {
        std::printf("Showing the page \"%s\"\n", qPrintable(plugin.Page()->GetTitle()));
    } else {
        PrintError(QStringLiteral("The page \"%1\" offers no widget").arg(plugin.Page()->GetTitle()));
    }

    window.show();
    if (!screenshotPath.isEmpty()) {
        QTimer::singleShot(0, &window, [&window, screenshotPath] {
            SaveScreenshot(window, screenshotPath);
            QApplication::quit();
        });
    }

    const int result = QApplication::exec();
    store->SetErrorReporter(nullptr);
    plugin.Release();
    return result;
}

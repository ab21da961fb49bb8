// The demo host: a stand-in surveillance client that loads the AlarmConfigUI plug-in the way
// the client does, over a simulated site and a real scheme store.

#include "DemoMainWindow.h"
#include "DemoMessageTarget.h"
#include "DemoOptions.h"
#include "PluginHost.h"

#include "AlarmScheme/SchemeDatabase.h"
#include "AlarmScheme/SchemeStoreInstance.h"
#include "PluginAPI/ManagerHub.h"
#include "Runtime/HostRuntime.h"
#include "Site/SiteGenerator.h"
#include "Site/SiteLoader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStatusBar>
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

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("AlarmConfigDemo"));
    QApplication::setOrganizationName(QStringLiteral("AlarmConfigUI"));

    DemoOptions options;
    QString error;
    if (!options.Parse(QApplication::arguments(), error)) {
        PrintError(error);
        return 2;
    }
    if (!options.generatePath.isEmpty())
        return GenerateSite(options);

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
    const QString screenshotPath =
        options.screenshotPath.isEmpty() ? QString() : QFileInfo(options.screenshotPath).absoluteFilePath();
    QDir::setCurrent(QApplication::applicationDirPath() + QStringLiteral("/.."));

    auto store = QSharedPointer<SimHost::SchemeDatabase>::create(storePath);
    SimHost::InstallSchemeStore(store);

    SimHost::HostRuntime& runtime = SimHost::HostRuntime::Instance();
    runtime.InstallSite(site);
    if (!options.language.isEmpty())
        runtime.Settings().SetLanguageCode(options.language);

    DemoMessageTarget messageTarget;
    SimHost::ManagerHub hub(runtime.DeviceManager(), runtime.AlarmManager());
    hub.SetMessageTarget(&messageTarget);

    PluginHost plugin;
    const bool loaded = plugin.Load(options.pluginPath, &hub);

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
    }

    window.show();
    if (!screenshotPath.isEmpty()) {
        QTimer::singleShot(0, &window, [&window, screenshotPath] {
            if (window.grab().save(screenshotPath))
                std::printf("Screenshot written to %s\n", qPrintable(screenshotPath));
            else
                PrintError(QStringLiteral("%1: cannot write the screenshot").arg(screenshotPath));
            QApplication::quit();
        });
    }

    const int result = QApplication::exec();
    store->SetErrorReporter(nullptr);
    plugin.Release();
    return result;
}

/*
 * Turns the command line into the fields of DemoOptions. Parse describes the options with their
 * defaults, lets QCommandLineParser split the arguments, copies the values into the fields and
 * then checks the skin and the device count. It needs a QCoreApplication to exist, because default
 * paths start from the executable's folder.
 */
#include "DemoOptions.h"

#include "simhost/AlarmScheme/SchemeStoreInstance.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

bool DemoOptions::Parse(const QStringList& arguments, QString& error)
{
    const QString appDir = QCoreApplication::applicationDirPath();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Stand-in surveillance client: loads the AlarmConfigUI plug-in over a simulated site."));
    parser.addHelpOption();
    // The default is built from the executable's folder, so it does not depend on the working
    // directory; the plug-in's default works the same way.
    const QCommandLineOption siteOption(
        QStringLiteral("site"), QStringLiteral("Site file to simulate."), QStringLiteral("file"),
        QDir(appDir + QStringLiteral("/../share/AlarmConfigDemo")).absoluteFilePath(QStringLiteral("sample-site.json")));
    const QCommandLineOption storeOption(QStringLiteral("store"), QStringLiteral("Scheme store file."),
                                   QStringLiteral("file"), SimHost::DefaultSchemeStorePath());
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
                                        QStringLiteral("Render the window offscreen into this PNG file and exit."),
                                        QStringLiteral("file"));
    // Without a default the value is an empty string when the option is not given, and that is how
    // an unset language reads. The screenshot, generate-site and check-module options work alike.
    const QCommandLineOption languageOption(QStringLiteral("language"),
                                      QStringLiteral("Language code of the client (overrides the site's)."),
                                      QStringLiteral("code"));
    const QCommandLineOption pluginOption(QStringLiteral("plugin"), QStringLiteral("Plug-in file to load."),
                                    QStringLiteral("file"),
                                    QDir(appDir + QStringLiteral("/../plugins")).absoluteFilePath(
                                        QStringLiteral("libAlarmConfigUI.so")));
    const QCommandLineOption skinOption(QStringLiteral("skin"), QStringLiteral("Skin of the client: White or Dark."),
                                        QStringLiteral("name"), QStringLiteral("White"));
    // No value name is given, which makes this a plain flag; it is read with isSet() instead of
    // value().
    const QCommandLineOption galleryOption(QStringLiteral("gallery"),
                                           QStringLiteral("Show the host's widget kit; with --screenshot, in both skins."));
    const QCommandLineOption generateOption(QStringLiteral("generate-site"),
                                      QStringLiteral("Write a generated site of --devices devices to this file and exit."),
                                      QStringLiteral("file"));
    // The default is the field's current value, so the number is kept in one place, the member's
    // initializer. A second Parse on the same object would start from the count the first one
    // left.
    const QCommandLineOption devicesOption(QStringLiteral("devices"),
                                     QStringLiteral("Number of devices of a generated site."),
                                     QStringLiteral("count"), QString::number(generateDevices));
    const QCommandLineOption checkModuleOption(
        QStringLiteral("check-module"),
        QStringLiteral("Check a plug-in module as the host loads it (metadata, Qt's loader, interface, host "
                       "imports), print what was found and exit: 0 when it would load, 1 when not."),
        QStringLiteral("file"));
    parser.addOptions({siteOption, storeOption, screenshotOption, languageOption, pluginOption, skinOption,
                       galleryOption, generateOption, devicesOption, checkModuleOption});

    // Unlike process(), parse() neither prints errors nor exits, so the caller gets the error
    // text. For the same reason help has to be handled by hand below; showHelp() ends the process
    // and does not return.
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    // Every input is a named option, so a stray word is an error; only the first one is named in
    // the message.
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().constFirst());
        return false;
    }

    // From here on the fields are overwritten. A later failure over the skin or the device count
    // returns false with the other fields already changed.
    sitePath = parser.value(siteOption);
    storePath = parser.value(storeOption);
    screenshotPath = parser.value(screenshotOption);
    language = parser.value(languageOption);
    pluginPath = parser.value(pluginOption);
    generatePath = parser.value(generateOption);
    checkModulePath = parser.value(checkModuleOption);
    gallery = parser.isSet(galleryOption);
    skin = parser.value(skinOption);
    // Written as the operator likes; the host knows its skins by these names.
    for (const QString& name : {QStringLiteral("White"), QStringLiteral("Dark")}) {
        // "dARK" becomes "Dark", so later code can compare exactly. A name that matches neither
        // skin stays as typed and is quoted that way in the error.
        if (skin.compare(name, Qt::CaseInsensitive) == 0)
            skin = name;
    }
    if (skin != QLatin1String("White") && skin != QLatin1String("Dark")) {
        error = QStringLiteral("--skin takes White or Dark, not \"%1\"").arg(skin);
        return false;
    }
    bool ok = false;
    // toInt() clears ok for text such as "ten" and for numbers too large for an int; "0" converts
    // but fails the range test. The check runs even when no site is to be generated.
    generateDevices = parser.value(devicesOption).toInt(&ok);
    if (!ok || generateDevices < 1) {
        error = QStringLiteral("--devices takes a positive number, not \"%1\"").arg(parser.value(devicesOption));
        return false;
    }
    return true;
}

#pragma once

#include <QString>
#include <QStringList>

// The demo host's command line.
struct DemoOptions
{
    QString sitePath;        // the site file; the sample site of the client's folder by default
    QString storePath;       // the scheme store; a file in the user's data folder by default
    QString screenshotPath;  // when set: render offscreen, save the window there and exit
    QString language;        // overrides the site's language code when set
    QString pluginPath;      // the plug-in file; the build's plug-in folder by default
    QString skin;            // the client's skin: "White" (light) or "Dark"
    bool gallery = false;    // show the widget kit instead of the plug-in's page
    QString generatePath;    // when set: write a generated site there and exit
    int generateDevices = 1000;
    QString checkModulePath; // when set: check this plug-in module as the host would load it and exit

    // Parses the arguments; false with `error` set when they are wrong. --help prints the
    // usage and exits.
    bool Parse(const QStringList& arguments, QString& error);
};

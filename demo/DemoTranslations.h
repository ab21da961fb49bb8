#pragma once

#include <QString>
#include <QStringList>

// The client's texts in its language: Qt's own dialogs, the host's widget kit, the demo host's
// windows and each plug-in's page. Every catalogue is a file "<name>_<suffix>.qm"; the suffix of
// the host's language code "zh_cn" is "zh_CN".
class DemoTranslations
{
public:
    // The catalogue suffix of a language code: the language in lower case, the region in upper
    // case ("zh_cn" -> "zh_CN", "de" -> "de").
    static QString FileSuffix(const QString& languageCode);

    // The catalogue of a plug-in is named after the plug-in: "libAlarmConfigUI.so" -> "AlarmConfigUI".
    static QString PluginCatalogue(const QString& pluginFile);

    // Installs, for the application's lifetime, the catalogues `names` of `languageCode` from
    // `folder` and Qt's own from its translations folder. English, the language of the texts,
    // needs none. Returns the files loaded; `missing` gets those that could not be loaded, whose
    // texts stay English.
    static QStringList Install(const QString& languageCode, const QString& folder, const QStringList& names,
                               QStringList& missing);
};

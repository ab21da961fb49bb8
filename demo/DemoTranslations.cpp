/*
 * Builds catalogue file names from a language code and installs a translator for each file that
 * loads. A file that fails goes into the missing list and does not stop the others.
 */
#include "DemoTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

QString DemoTranslations::FileSuffix(const QString& languageCode)
{
    // Only the first underscore separates language from region, so "PT_br" becomes "pt_BR".
    const int separator = languageCode.indexOf(QLatin1Char('_'));
    if (separator < 0)
        return languageCode.toLower();
    return languageCode.left(separator).toLower() + QLatin1Char('_') + languageCode.mid(separator + 1).toUpper();
}

QString DemoTranslations::PluginCatalogue(const QString& pluginFile)
{
    const QString name = QFileInfo(pluginFile).completeBaseName();
    return name.startsWith(QLatin1String("lib")) ? name.mid(3) : name;
}

QStringList DemoTranslations::Install(const QString& languageCode, const QString& folder, const QStringList& names,
                                      QStringList& missing)
{
    missing.clear();
    const QString suffix = FileSuffix(languageCode);
    // An empty code counts as English, as do "en" and regional forms such as "en_GB".
    if (suffix.isEmpty() || suffix == QLatin1String("en") || suffix.startsWith(QLatin1String("en_")))
        return {};

    QStringList files;
    files << QDir(QLibraryInfo::location(QLibraryInfo::TranslationsPath)).filePath(QStringLiteral("qtbase_") + suffix);
    for (const QString& name : names)
        files << QDir(folder).filePath(name + QLatin1Char('_') + suffix);

    QStringList loaded;
    for (const QString& file : qAsConst(files)) {
        // The application object owns the translator, since installing does not transfer
        // ownership; one that fails to load is deleted at once.
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(file)) {
            QCoreApplication::installTranslator(translator);
            loaded << file + QStringLiteral(".qm");
        } else {
            missing << file + QStringLiteral(".qm");
            delete translator;
        }
    }
    return loaded;
}

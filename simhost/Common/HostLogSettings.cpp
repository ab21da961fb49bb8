/*
 * Holds the log path and the stderr threshold in one process-wide record, each read and write
 * under its mutex. HostLog::Log asks for both on every entry, so a change takes effect from the
 * next message.
 */
#include "simhost/Common/HostLogSettings.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

namespace SimHost {

namespace {
struct Settings
{
    QMutex mutex;
    QString filePath;
    int stderrLevel = HostLogSettings::kDefaultStderrLevel;
};

Settings& Current()
{
    // Built on first use, so a log call made during static initialisation finds it ready.
    static Settings settings;
    return settings;
}
} // namespace

void HostLogSettings::SetFilePath(const QString& path)
{
    QMutexLocker lock(&Current().mutex);
    Current().filePath = path;
}

QString HostLogSettings::FilePath()
{
    {
        // The returned string is copied before the lock is released, so a concurrent SetFilePath
        // cannot disturb it.
        QMutexLocker lock(&Current().mutex);
        if (!Current().filePath.isEmpty())
            return Current().filePath;
    }
    // Reached only when no path is set; needs no lock, as it reads nothing shared.
    return DefaultFilePath();
}

QString HostLogSettings::DefaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/host.log");
}

void HostLogSettings::SetStderrLevel(int level)
{
    QMutexLocker lock(&Current().mutex);
    Current().stderrLevel = level;
}

int HostLogSettings::StderrLevel()
{
    QMutexLocker lock(&Current().mutex);
    return Current().stderrLevel;
}

QString HostLogSettings::LevelName(int level)
{
    switch (level) {
    case Error:
        return QStringLiteral("ERROR");
    case Warning:
        return QStringLiteral("WARN");
    case Notice:
        return QStringLiteral("NOTICE");
    case Info:
        return QStringLiteral("INFO");
    case Debug:
        return QStringLiteral("DEBUG");
    default:
        return QStringLiteral("L%1").arg(level);
    }
}

} // namespace SimHost

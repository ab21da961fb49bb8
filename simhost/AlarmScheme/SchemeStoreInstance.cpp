#include "simhost/AlarmScheme/SchemeStoreInstance.h"

#include "simhost/AlarmScheme/SchemeDatabase.h"

#include <QStandardPaths>

namespace SimHost {

namespace {
QSharedPointer<SchemeDatabase>& Installed()
{
    static QSharedPointer<SchemeDatabase> store;
    return store;
}
} // namespace

void InstallSchemeStore(const QSharedPointer<SchemeDatabase>& store)
{
    Installed() = store;
}

QSharedPointer<SchemeDatabase> InstalledSchemeStore()
{
    if (!Installed())
        Installed() = QSharedPointer<SchemeDatabase>::create(DefaultSchemeStorePath());
    return Installed();
}

QString DefaultSchemeStorePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/alarm_schemes.sqlite");
}

} // namespace SimHost

QSharedPointer<AlarmSchemeManager> AlarmSchemeManager::Instance()
{
    return SimHost::InstalledSchemeStore();
}

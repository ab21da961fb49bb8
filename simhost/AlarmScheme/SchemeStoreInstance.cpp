#include "simhost/AlarmScheme/SchemeStoreInstance.h"

#include "simhost/AlarmScheme/SchemeDatabase.h"

#include <QStandardPaths>

#include <cstdlib>

namespace SimHost {

namespace {
QSharedPointer<SchemeDatabase>& Installed()
{
    static QSharedPointer<SchemeDatabase> store;
    return store;
}

void ReleaseInstalled()
{
    Installed().reset();
}

// The store closes its Qt Sql connection when it goes, so it must go before Qt Sql's own
// statics: a function registered with atexit after they were made (a store exists, so they
// do) runs before they are destroyed. That holds whether the host returns from main or calls
// exit() with its application object alive, which skips the application's post routines.
// The holder itself is made first, so that it is still there when the function runs.
void Install(const QSharedPointer<SchemeDatabase>& store)
{
    QSharedPointer<SchemeDatabase>& installed = Installed();
    if (store) {
        static const bool registered = std::atexit(ReleaseInstalled) == 0;
        Q_UNUSED(registered);
    }
    installed = store;
}
} // namespace

void InstallSchemeStore(const QSharedPointer<SchemeDatabase>& store)
{
    Install(store);
}

QSharedPointer<SchemeDatabase> InstalledSchemeStore()
{
    if (!Installed())
        Install(QSharedPointer<SchemeDatabase>::create(DefaultSchemeStorePath()));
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

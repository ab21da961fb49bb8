#pragma once

#include <QSharedPointer>
#include <QString>

namespace SimHost {

class SchemeDatabase;

// The process's scheme store, the one that AlarmSchemeManager::Instance hands out. The host
// installs it at start-up; without that, the store opens on first use at the default path.
void InstallSchemeStore(const QSharedPointer<SchemeDatabase>& store);
QSharedPointer<SchemeDatabase> InstalledSchemeStore();
// "alarm_schemes.sqlite" in the user's application data folder.
QString DefaultSchemeStorePath();

} // namespace SimHost

// A host that saves one scheme through the process-wide store and ends without closing it:
//   SchemeStoreExit return|exit|install
// "return" returns from main, "exit" calls exit() while the application object still lives,
// "install" installs a store object of its own first, as the demo host does, and returns.
// The store is the default one, in the user's data folder (XDG_DATA_HOME).

#include "AlarmScheme/AlarmInfo.h"
#include "AlarmScheme/AlarmSchemeManager.h"
#include "simhost/AlarmScheme/SchemeDatabase.h"
#include "simhost/AlarmScheme/SchemeStoreInstance.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("AlarmConfigUI"));
    QCoreApplication::setApplicationName(QStringLiteral("SchemeStoreExit"));
    const QString how = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (how != QLatin1String("return") && how != QLatin1String("exit") && how != QLatin1String("install")) {
        std::fprintf(stderr, "usage: SchemeStoreExit return|exit|install\n");
        return 2;
    }
    if (how == QLatin1String("install"))
        SimHost::InstallSchemeStore(QSharedPointer<SimHost::SchemeDatabase>::create(SimHost::DefaultSchemeStorePath()));
    AlarmSchemeTable table;
    table.insert(AlarmSchemeKey{QStringLiteral("1$1$0$0"), 10, 1, 0, 0}, AlarmInfo());
    if (AlarmSchemeManager::Instance()->StoreSchemes(table, 0) != 0)
        return 1;
    if (how == QLatin1String("exit"))
        std::exit(0);
    return 0;
}

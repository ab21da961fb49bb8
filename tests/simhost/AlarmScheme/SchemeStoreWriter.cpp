// Stores two different scheme tables in turn, for ever, announcing each finished store on
// standard output: the interrupted-store test kills it at a random moment.
//   SchemeStoreWriter <database path> <schemes per table>

#include "AlarmScheme/AlarmInfo.h"
#include "simhost/AlarmScheme/SchemeDatabase.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

AlarmSchemeTable MakeTable(int schemes, int generation)
{
    AlarmSchemeTable table;
    for (int i = 0; i < schemes; ++i) {
        AlarmSchemeKey key;
        // The second table has keys of its own too, so that a store inserts and deletes.
        key.strId = QStringLiteral("%1$1$0$%2").arg(generation == 1 ? i : i + schemes / 2).arg(i);
        key.iAlarmType = 10;
        AlarmInfo info;
        info.notify.iLastTime = 100 + generation;
        table.insert(key, info);
    }
    return table;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: SchemeStoreWriter <database path> <schemes per table>\n");
        return 2;
    }
    const int schemes = QString::fromLocal8Bit(argv[2]).toInt();
    SimHost::SchemeDatabase store(QString::fromLocal8Bit(argv[1]));
    const AlarmSchemeTable tables[2] = {MakeTable(schemes, 1), MakeTable(schemes, 2)};
    for (int round = 0;; ++round) {
        if (store.StoreSchemes(tables[round % 2], 0) != 0) {
            std::fprintf(stderr, "%s\n", qPrintable(store.LastError()));
            return 1;
        }
        std::printf("stored %d\n", round % 2 + 1);
        std::fflush(stdout);
    }
}

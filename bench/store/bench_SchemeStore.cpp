// Saving with the scheme store at realistic and large scale: the first store of a table, a
// store with one edited scheme, opening an existing file (which checks every page of it), and
// loading. Prints times and the ratios that matter: a
// one-edit store should cost a small fraction of a full one, and grow far slower than the
// table.
//   bench_SchemeStore [schemes, default 100000]

#include "AlarmScheme/AlarmInfo.h"
#include "simhost/AlarmScheme/SchemeDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

AlarmSchemeTable MakeTable(int schemes)
{
    AlarmSchemeTable table;
    for (int i = 0; i < schemes; ++i) {
        AlarmSchemeKey key{QStringLiteral("%1$1$0$%2").arg(i / 16).arg(i % 16), 1 + i % 7, i / 16, i % 16, 0};
        AlarmInfo info;
        info.bEnable = i % 3 == 0;
        info.videoLink.splitInfo.iWndNum = 4;
        info.videoLink.mapBind.insert(0, VideoBindInfo{QStringLiteral("%1$1$0$0").arg(i / 16), -1, 2, true, false, 20});
        info.alarmOut.append(AlarmOutInfo{QStringLiteral("%1$3$0$0").arg(i), true, 20});
        table.insert(key, info);
    }
    return table;
}

struct Timings
{
    double fullStore = 0;
    double oneEditStore = 0;
    double open = 0;
    double fileCheck = 0;
    double load = 0;
};

// The page check that opening runs, alone, on a connection of its own.
double MeasureFileCheck(const QString& path)
{
    double elapsed = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            QElapsedTimer timer;
            timer.start();
            if (!query.exec(QStringLiteral("PRAGMA quick_check(1)")) || !query.next())
                std::fprintf(stderr, "quick_check failed\n");
            elapsed = timer.nsecsElapsed() / 1e6;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return elapsed;
}

Timings Measure(int schemes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schemes.sqlite"));
    AlarmSchemeTable table = MakeTable(schemes);
    Timings timings;
    QElapsedTimer timer;
    {
        SimHost::SchemeDatabase store(path);
        timer.start();
        store.StoreSchemes(table, 0);
        timings.fullStore = timer.nsecsElapsed() / 1e6;

        table.first().bEnable = !table.first().bEnable;
        timer.start();
        store.StoreSchemes(table, 0);
        timings.oneEditStore = timer.nsecsElapsed() / 1e6;
        if (store.LastStoreChanges() != 1)
            std::fprintf(stderr, "a one-edit store wrote %d rows\n", store.LastStoreChanges());
    }
    timings.fileCheck = MeasureFileCheck(path);
    timer.start();
    SimHost::SchemeDatabase reopened(path);
    timings.open = timer.nsecsElapsed() / 1e6;
    AlarmSchemeTable loaded;
    timer.start();
    reopened.LoadSchemes(loaded);
    timings.load = timer.nsecsElapsed() / 1e6;
    return timings;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int large = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int small = qMax(1, large / 100);

    const Timings s = Measure(small);
    const Timings l = Measure(large);
    std::printf("schemes            %10d %10d\n", small, large);
    std::printf("full store (ms)    %10.1f %10.1f\n", s.fullStore, l.fullStore);
    std::printf("one-edit store (ms)%10.1f %10.1f\n", s.oneEditStore, l.oneEditStore);
    std::printf("open (ms)          %10.1f %10.1f\n", s.open, l.open);
    std::printf("  page check (ms)  %10.1f %10.1f\n", s.fileCheck, l.fileCheck);
    std::printf("load (ms)          %10.1f %10.1f\n", s.load, l.load);
    std::printf("page check / open at %d schemes: %.2f\n", large, l.fileCheck / l.open);
    std::printf("one-edit / full store at %d schemes: %.3f\n", large, l.oneEditStore / l.fullStore);
    std::printf("full store growth x%d table: %.1f; one-edit store growth: %.1f\n", large / small,
                l.fullStore / s.fullStore, l.oneEditStore / s.oneEditStore);
    return 0;
}

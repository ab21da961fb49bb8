// Saving with the scheme store at realistic and large scale: the first store of a table, a
// store with one edited scheme, opening an existing file (which checks every page of it), and
// loading. Prints times and the ratios that matter: a
// one-edit store should cost a small fraction of a full one, and grow far slower than the
// table. Then the memory of the scheme table against its records' own size (schemes x
// sizeof(AlarmInfo)), with the heap blocks it takes per scheme: a table of default schemes
// as the editor's look-ups make them, and the loaded table.
//   bench_SchemeStore [schemes, default 100000]

#include "AlarmScheme/AlarmInfo.h"
#include "simhost/AlarmScheme/SchemeDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>

// Every heap block of the process is counted, Qt's included: the program's own allocation
// functions come first, before the C library's, which they call.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);

static std::atomic<long long> g_allocations{0};

void* malloc(size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

void* realloc(void* block, size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}
}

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

// Heap in use: bytes, and blocks ever handed out.
struct Heap
{
    long long bytes = 0;
    long long allocations = 0;

    static Heap Now()
    {
        const struct mallinfo2 info = mallinfo2();
        return {static_cast<long long>(info.uordblks + info.hblkhd), g_allocations.load()};
    }
};

struct Memory
{
    double ratio = 0;        // heap of the table / (schemes x sizeof(AlarmInfo))
    double allocations = 0;  // heap blocks per scheme
};

Memory MemoryOf(int schemes, const Heap& before, const Heap& after)
{
    return {double(after.bytes - before.bytes) / (double(schemes) * sizeof(AlarmInfo)),
            double(after.allocations - before.allocations) / schemes};
}

// A table of default schemes, one per key of MakeTable, as looking at each makes them.
Memory DefaultTableMemory(int schemes)
{
    const Heap before = Heap::Now();
    AlarmSchemeTable table;
    for (int i = 0; i < schemes; ++i)
        table[AlarmSchemeKey{QStringLiteral("%1$1$0$%2").arg(i / 16).arg(i % 16), 1 + i % 7, i / 16, i % 16, 0}];
    return MemoryOf(schemes, before, Heap::Now());
}

// The table as the store loads it; the store's own copy of the rows is gone with the store.
Memory LoadedTableMemory(int schemes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schemes.sqlite"));
    SimHost::SchemeDatabase(path).StoreSchemes(MakeTable(schemes), 0);
    const Heap before = Heap::Now();
    AlarmSchemeTable loaded;
    {
        SimHost::SchemeDatabase store(path);
        store.LoadSchemes(loaded);
    }
    return MemoryOf(schemes, before, Heap::Now());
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

    std::printf("\nmemory of the table / (schemes x sizeof(AlarmInfo) = %d), heap blocks per scheme\n",
                int(sizeof(AlarmInfo)));
    const Memory defaults = DefaultTableMemory(large);
    const Memory loaded = LoadedTableMemory(large);
    std::printf("%d default schemes %10.3fx %10.1f blocks\n", large, defaults.ratio, defaults.allocations);
    std::printf("%d loaded schemes  %10.3fx %10.1f blocks\n", large, loaded.ratio, loaded.allocations);
    return 0;
}

// Saving with the scheme store at 1 %, 10 % and 100 % of the table: the first store of a
// table against a bare insert of the same rows, a store with one edited scheme against the
// full store, opening an existing file (which checks every page of it), and loading against a
// bare read of the same rows; medians of five runs. Then the memory of the scheme table against its records' own size (schemes x
// sizeof(AlarmInfo)), with the heap blocks it takes per scheme: a table of default schemes
// as the editor's look-ups make them, and the loaded table.
//   bench_SchemeStore [schemes, default 100000]

#include "AlarmScheme/AlarmInfo.h"
#include "BenchHarness.h"
#include "simhost/AlarmScheme/AlarmInfoCodec.h"
#include "simhost/AlarmScheme/SchemeDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <atomic>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <vector>

#include <sqlite3.h>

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

// Keeps a measured read from being optimised away.
volatile quint64 g_sink = 0;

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

// A fresh file in `dir` with the store's schema and journal, as a new store makes it.
QString NewStoreFile(const QTemporaryDir& dir)
{
    static int files = 0;
    const QString path = dir.filePath(QStringLiteral("store-%1.sqlite").arg(++files));
    SimHost::SchemeDatabase created(path);
    return path;
}

sqlite3* OpenBare(const QString& path)
{
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
    sqlite3_exec(handle, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    return handle;
}

// The baseline of a full store: the same rows, records encoded beforehand, inserted with
// SQLite's own calls in one transaction into a file like the store's.
void BareInsert(const QString& path, const AlarmSchemeTable& table, const QVector<QByteArray>& records)
{
    sqlite3* handle = OpenBare(path);
    sqlite3_stmt* insert = nullptr;
    sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(handle,
                       "INSERT INTO alarm_scheme (source_id, alarm_type, device_id, channel, reserved, record)"
                       " VALUES (?, ?, ?, ?, ?, ?)",
                       -1, &insert, nullptr);
    int i = 0;
    for (auto it = table.cbegin(); it != table.cend(); ++it, ++i) {
        const AlarmSchemeKey& key = it.key();
        sqlite3_bind_text16(insert, 1, key.strId.utf16(), key.strId.size() * 2, SQLITE_STATIC);
        sqlite3_bind_int(insert, 2, key.iAlarmType);
        sqlite3_bind_int(insert, 3, key.iDevId);
        sqlite3_bind_int(insert, 4, key.iChannel);
        sqlite3_bind_int(insert, 5, key.iReserved);
        sqlite3_bind_blob(insert, 6, records[i].constData(), records[i].size(), SQLITE_STATIC);
        if (sqlite3_step(insert) != SQLITE_DONE)
            std::fprintf(stderr, "bare insert failed: %s\n", sqlite3_errmsg(handle));
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(handle);
}

// The baseline of a load: every row read with SQLite's own calls, its key text and record
// bytes taken into Qt values.
int BareRead(const QString& path)
{
    sqlite3* handle = OpenBare(path);
    sqlite3_stmt* select = nullptr;
    sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(handle, "SELECT source_id, alarm_type, device_id, channel, reserved, record FROM alarm_scheme",
                       -1, &select, nullptr);
    QVector<QPair<AlarmSchemeKey, QByteArray>> rows;
    while (sqlite3_step(select) == SQLITE_ROW) {
        const auto* id = static_cast<const QChar*>(sqlite3_column_text16(select, 0));
        AlarmSchemeKey key{QString(id, sqlite3_column_bytes16(select, 0) / 2), sqlite3_column_int(select, 1),
                           sqlite3_column_int(select, 2), sqlite3_column_int(select, 3),
                           sqlite3_column_int(select, 4)};
        rows.append(qMakePair(key, QByteArray(static_cast<const char*>(sqlite3_column_blob(select, 5)),
                                              sqlite3_column_bytes(select, 5))));
    }
    sqlite3_finalize(select);
    sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(handle);
    return rows.size();
}

struct Timings
{
    int schemes = 0;
    double fullStore = 0;
    double bareInsert = 0;
    double oneEditStore = 0;
    double recordWalk = 0;
    double open = 0;
    double fileCheck = 0;
    double load = 0;
    double bareRead = 0;
    double tableBuild = 0;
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
    constexpr int kRepeats = 5;
    QTemporaryDir dir;
    AlarmSchemeTable table = MakeTable(schemes);
    QVector<QByteArray> records;
    for (const AlarmInfo& info : qAsConst(table))
        records.append(SimHost::AlarmInfoCodec::Encode(info));
    Timings timings;
    timings.schemes = schemes;

    QString path;
    std::unique_ptr<SimHost::SchemeDatabase> store;
    timings.fullStore = BenchHarness::Median(
        kRepeats, [&] { store->StoreSchemes(table, 0); },
        [&] {
            store.reset();
            path = NewStoreFile(dir);
            store.reset(new SimHost::SchemeDatabase(path));
        });
    timings.bareInsert = BenchHarness::Median(kRepeats, [&] { BareInsert(path, table, records); },
                                              [&] { path = NewStoreFile(dir); });

    // The last full store's file: one scheme edited before each store.
    store.reset();
    path = NewStoreFile(dir);
    store.reset(new SimHost::SchemeDatabase(path));
    store->StoreSchemes(table, 0);
    timings.oneEditStore = BenchHarness::Median(
        kRepeats,
        [&] {
            store->StoreSchemes(table, 0);
            if (store->LastStoreChanges() != 1)
                std::fprintf(stderr, "a one-edit store wrote %d rows\n", store->LastStoreChanges());
        },
        [&] { table.first().bEnable = !table.first().bEnable; });
    store.reset();
    // The least a change search that compares can cost: one read of every record's bytes.
    timings.recordWalk = BenchHarness::Median(kRepeats, [&] {
        quint64 folded = 0;
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            const auto* bytes = reinterpret_cast<const char*>(&it.value());
            for (std::size_t at = 0; at + sizeof(quint64) <= sizeof(AlarmInfo); at += sizeof(quint64)) {
                quint64 word = 0;
                std::memcpy(&word, bytes + at, sizeof(word));
                folded ^= word;
            }
        }
        g_sink = folded;
    });

    timings.fileCheck = MeasureFileCheck(path);
    timings.open = BenchHarness::Median(kRepeats, [&] { SimHost::SchemeDatabase reopened(path); });
    AlarmSchemeTable loaded;
    SimHost::SchemeDatabase reopened(path);
    // Into an empty table: freeing the last load's table is not part of a load, nor is the
    // tidying of the heap that the C library defers from that free to the next large block.
    const auto freeLoaded = [&] {
        loaded.clear();
        malloc_trim(0);
    };
    timings.load = BenchHarness::Median(
        kRepeats,
        [&] {
            if (reopened.LoadSchemes(loaded) != 0 || loaded.size() != schemes)
                std::fprintf(stderr, "load failed: %s\n", qPrintable(reopened.LastError()));
        },
        freeLoaded);
    timings.bareRead = BenchHarness::Median(
        kRepeats,
        [&] {
            if (BareRead(path) != schemes)
                std::fprintf(stderr, "bare read missed rows\n");
        },
        freeLoaded);
    // What any load into this table pays: a node for each record, its values copied in key
    // order (their lists shared, so less than a decoded record's).
    timings.tableBuild = BenchHarness::Median(
        kRepeats,
        [&] {
            for (auto it = table.cbegin(); it != table.cend(); ++it)
                loaded.insert(loaded.cend(), it.key(), it.value());
        },
        freeLoaded);
    return timings;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int large = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int small = qMax(1, large / 100);

    // Baselines: SQLite's own calls (sqlite3_*) on the same rows, same schema and journal.
    // "walk" is one read of every record's bytes; "nodes" the table alone, built from records
    // in memory; "check" the page check of opening.
    std::printf("%8s %10s %10s %6s %10s %8s %8s %8s %10s %6s %8s %8s %8s\n", "schemes", "store ms", "bare ins",
                "x", "one-edit", "/store", "walk", "open ms", "load ms", "x", "bare rd", "nodes", "check");
    std::vector<Timings> runs;
    for (const int schemes : {small, qMax(1, large / 10), large}) {
        const Timings t = Measure(schemes);
        runs.push_back(t);
        std::printf("%8d %10.1f %10.1f %6.2f %10.2f %8.3f %8.1f %8.1f %10.1f %6.2f %8.1f %8.1f %8.1f\n",
                    t.schemes, t.fullStore, t.bareInsert, t.fullStore / t.bareInsert, t.oneEditStore,
                    t.oneEditStore / t.fullStore, t.recordWalk, t.open, t.load, t.load / t.bareRead, t.bareRead, t.tableBuild,
                    t.fileCheck);
    }
    const Timings& s = runs.front();
    const Timings& l = runs.back();
    std::printf("growth x%d table: full store %.1f, one-edit store %.1f, load %.1f\n", large / small,
                l.fullStore / s.fullStore, l.oneEditStore / s.oneEditStore, l.load / s.load);
    std::printf("\nmemory of the table / (schemes x sizeof(AlarmInfo) = %d), heap blocks per scheme\n",
                int(sizeof(AlarmInfo)));
    const Memory defaults = DefaultTableMemory(large);
    const Memory loaded = LoadedTableMemory(large);
    std::printf("%d default schemes %10.3fx %10.1f blocks\n", large, defaults.ratio, defaults.allocations);
    std::printf("%d loaded schemes  %10.3fx %10.1f blocks\n", large, loaded.ratio, loaded.allocations);
    return 0;
}

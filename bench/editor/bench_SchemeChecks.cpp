// The checks the scheme editor runs around Save, against the store they sit next to, on a
// table of a large site (100,000 schemes by default):
// - the conflict check over the whole table against a store after one edit (the common Save)
//   and against a full store; goal: at most 10 % of the one-edit store; and the same check over
//   the scheme document's candidates (what Save runs);
// - the write of one edit into the scheme document with the unsaved-edits count after it,
//   against the same one-edit store;
// - one channel's 16 schemes copied to 1,000 channels in the document, and the unsaved-edits
//   count after it against the copy (goal: at most 10 % of the copy).
//   bench_SchemeChecks [schemes, default 100000]

#include "AlarmConfig/AlarmSchemeEditor/AlarmCopyToSummary.h"
#include "AlarmConfig/AlarmSchemeEditor/AlarmSchemeDocument.h"
#include "AlarmConfig/AlarmSchemeEditor/AlarmSchemeConflicts.h"
#include "BenchHarness.h"

#include "simhost/AlarmScheme/SchemeDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// 16 event types per channel; a third armed; every tenth scheme holds a door of 200, one in
// three an alarm output of 500, most in agreement: a few fights, as on a site in use.
AlarmSchemeTable MakeTable(int schemes)
{
    QRandomGenerator random(17);
    AlarmSchemeTable table;
    for (int i = 0; i < schemes; ++i) {
        const int channel = i / 16;
        AlarmSchemeKey key{QStringLiteral("%1$1$0$%2").arg(channel / 32).arg(channel), 1 + i % 16, channel / 32,
                           channel % 32, 0};
        AlarmInfo info;
        info.bEnable = i % 3 == 0;
        const int week = random.bounded(3);
        for (int day = 0; day < AlarmInfo::kDays; ++day) {
            const bool weekend = day == 0 || day == 6;
            if ((week == 1 && weekend) || (week == 2 && !weekend))
                info.defenceTime[day].clear();
        }
        if (i % 10 == 0)
            info.doorLink.push_back({QString::number(100000 + random.bounded(200)), random.bounded(50) != 0});
        if (i % 3 == 1)
            info.alarmOut.append(AlarmOutInfo{QStringLiteral("%1$3$0$0").arg(200000 + random.bounded(500)), true,
                                              random.bounded(100) == 0 ? 60 : 20});
        if (i % 97 == 0) {
            info.notify.bSaveRecord = true;
            info.videoLink.mapBind.insert(0, VideoBindInfo{AlarmConfigUI::AlarmSchemeConflicts::RecordedChannel(key),
                                                           -1, 2, true, true, 20});
        }
        table.insert(key, info);
    }
    return table;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int schemes = args.size() > 1 ? args.at(1).toInt() : 100000;

    QTemporaryDir dir;
    SimHost::SchemeDatabase store(dir.filePath(QStringLiteral("schemes.sqlite")));
    AlarmSchemeTable table = MakeTable(schemes);
    const double fullStore = BenchHarness::Median(3, [&] { store.StoreSchemes(table, 0); },
                                                  [&] { table.first().bEnable = !table.first().bEnable; });
    const double oneEdit = BenchHarness::Median(9, [&] { store.StoreSchemes(table, 0); },
                                                [&] { table.first().bEnable = !table.first().bEnable; });

    int found = 0;
    const double check = BenchHarness::Median(9, [&] { found = AlarmConfigUI::AlarmSchemeConflicts::Find(table).size(); });
    std::printf("%d schemes, %d conflicts listed\n", schemes, found);
    std::printf("store after one edit: %8.2f ms   full store: %8.1f ms\n", oneEdit, fullStore);
    std::printf("conflict check:       %8.2f ms   share of a one-edit Save %.3f (goal <= 0.10), of a full one %.3f\n",
                check, check / (oneEdit + check), check / (fullStore + check));

    // The document keeps aside only what an edit changes: one edit costs one comparison.
    AlarmConfigUI::AlarmSchemeDocument doc;
    doc.Load(store);
    int foundOverCandidates = 0;
    int total = 0;
    const double candidateCheck = BenchHarness::Median(9, [&] {
        foundOverCandidates = AlarmConfigUI::AlarmSchemeConflicts::Find(doc.Table(), doc.ConflictCandidates(),
                                                                        AlarmConfigUI::AlarmSchemeConflicts::kListedAtMost,
                                                                        nullptr, &total)
                                  .size();
    });
    std::printf("conflict check over the document's %d candidates: %8.2f ms, share of a one-edit Save %.3f, "
                "%d of %d conflicts listed\n",
                int(doc.ConflictCandidates().size()), candidateCheck, candidateCheck / (oneEdit + candidateCheck),
                foundOverCandidates, total);
    const AlarmSchemeKey firstKey = doc.Table().firstKey();
    AlarmInfo edited = doc.Table().first();
    int unsaved = 0;
    const double noteOne = BenchHarness::Median(9, [&] {
        doc.Write(firstKey, edited);
        unsaved = doc.UnsavedCount();
    }, [&] { edited.bEnable = !edited.bEnable; });
    std::printf("unsaved count after one edit: %8.3f ms (%.4f of a one-edit store), %d unsaved\n", noteOne,
                noteOne / oneEdit, unsaved);

    // Two sources in turn, so that every copy rewrites the targets.
    QList<AlarmConfigUI::AlarmSchemeDocument::CopyTarget> targets;
    QList<int> types;
    for (int type = 1; type <= 16; ++type)
        types << type;
    for (int channel = 2; channel < 1002; ++channel) {
        AlarmSchemeKey key{QStringLiteral("%1$1$0$%2").arg(channel / 32).arg(channel), -1, channel / 32, channel % 32, 0};
        targets.append({key, types});
    }
    const QString sources[] = {QStringLiteral("0$1$0$0"), QStringLiteral("0$1$0$1")};
    int next = 0;
    double countAfterCopy = 0;
    const double copy = BenchHarness::Median(5, [&] {
        AlarmConfigUI::AlarmCopyToSummary summary;
        doc.CopyTo(sources[next++ % 2], targets, summary);
    }, [&] {
        // The count of the copy before, taken out of the copy's time.
        QElapsedTimer timer;
        timer.start();
        unsaved = doc.UnsavedCount();
        countAfterCopy = std::max(countAfterCopy, timer.nsecsElapsed() / 1e6);
    });
    std::printf("copy to %d channels (%d types each): %8.2f ms; the unsaved count after it %8.3f ms (%.4f of the copy, "
                "goal <= 0.10), %d unsaved\n",
                int(targets.size()), int(types.size()), copy, countAfterCopy, countAfterCopy / copy, unsaved);
    return 0;
}

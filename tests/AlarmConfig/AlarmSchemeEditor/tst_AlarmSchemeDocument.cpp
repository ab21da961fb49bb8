// The scheme document without widgets: what counts as unsaved is exactly what a store of the
// table changes, through loads, edits, copies, removed devices and failed stores.

#include "AlarmConfig/AlarmSchemeEditor/AlarmCopyToSummary.h"
#include "AlarmConfig/AlarmSchemeEditor/AlarmSchemeConflicts.h"
#include "AlarmConfig/AlarmSchemeEditor/AlarmSchemeDocument.h"

#include "AlarmRecordDifference.h"

#include "AlarmScheme/AlarmSchemeCommon.h"
#include "simhost/AlarmScheme/SchemeDatabase.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace AlarmConfigUI;

namespace {

// The cases need kDoorOpen to be the type whose scheme the document also files under every type of
// AlarmSchemeCommon::ACSOpenDoorEvent(). kMotion and kVideoLoss stand for types that are filed
// once.
constexpr int kMotion = 1;
constexpr int kVideoLoss = 3;
constexpr int kDoorOpen = 198;

// The number before the first '$' becomes the device number in Key(). The four sources have
// different ones, so RemoveDevice(7) touches camera A alone and RemoveDevice(9) camera C alone.
const QString kCamA = QStringLiteral("7$1$0$70");
const QString kCamB = QStringLiteral("8$1$0$80");
const QString kCamC = QStringLiteral("9$1$0$90");
const QString kDoor = QStringLiteral("5$1$0$51");

// Takes the device number from the id: "7$1$0$70" gives iDevId 7, and an id that does not start
// with a number gives 0. Copy targets pass type -1, because their types come in a separate list.
AlarmSchemeKey Key(const QString& id, int type, int channel = 0)
{
    AlarmSchemeKey key;
    key.strId = id;
    key.iAlarmType = type;
    key.iDevId = id.section(QLatin1Char('$'), 0, 0).toInt();
    key.iChannel = channel;
    key.iReserved = 0;
    return key;
}

// Mail and popup keep their defaults, so that SetScheme() can turn on exactly one of them and
// StateOf() can tell the results apart.
AlarmInfo Armed()
{
    AlarmInfo record;
    record.bEnable = true;
    record.notify.bAlarmSound = true;
    return record;
}

// The store holds an armed motion scheme and a default video-loss scheme of camera A, and an
// armed motion scheme of camera B.
AlarmSchemeTable Seed()
{
    // Camera C and the door have no entry at all, which is a different case from camera A's video
    // loss: that default record is a stored row, so removing it counts as a change.
    AlarmSchemeTable table;
    table.insert(Key(kCamA, kMotion), Armed());
    table.insert(Key(kCamA, kVideoLoss), AlarmInfo());
    table.insert(Key(kCamB, kMotion), Armed());
    return table;
}

// Fails every store, as a store that another client changed or a read-only file does.
class RefusingStore : public IAlarmSchemeStore
{
public:
    // Replaces whatever the caller's table held, so a second load brings back the seed and drops
    // edits.
    int LoadSchemes(AlarmSchemeTable& table) override
    {
        table = Seed();
        return 0;
    }
    int StoreSchemes(const AlarmSchemeTable&, int) override { return -1; }
};

using Step = std::function<void(AlarmSchemeDocument&)>;

// One side's state of a scheme in the merge cases: "=" as the store held it at the last load,
// "-" none, "mail" or "popup" an armed scheme with that option on.
void SetScheme(AlarmSchemeTable& table, const AlarmSchemeKey& key, const QString& state)
{
    // With "=" the table is left alone, so for camera C, which the seed does not have, "=" also
    // means that no scheme exists.
    if (state == QLatin1String("-")) {
        table.remove(key);
    } else if (state != QLatin1String("=")) {
        // The record is built afresh from Armed() and replaces the old one whole. At most one of
        // the two options is on.
        AlarmInfo record = Armed();
        record.notify.bSendMail = state == QLatin1String("mail");
        record.notify.bDetailsPopup = state == QLatin1String("popup");
        table[key] = record;
    }
}

// Reads back what SetScheme() wrote. "=" comes out for any record with neither option on, so it
// does not tell an armed record from a default one.
QString StateOf(const AlarmInfo* record)
{
    if (!record)
        return QStringLiteral("-");
    return record->notify.bSendMail ? QStringLiteral("mail") : record->notify.bDetailsPopup ? QStringLiteral("popup") : QStringLiteral("=");
}

} // namespace

// QTest::addColumn<Step>() and QFETCH carry the step in a QVariant, which needs the type declared.
// The macro specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Step)

class tst_AlarmSchemeDocument : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus "_data" and runs it once per row, so
    // the two names must be changed together.
    void unsavedIsWhatAStoreChanges_data();
    void unsavedIsWhatAStoreChanges();
    void failedStoreKeepsEdits();
    void everyEditIsANewRevision();
    void shownRecordTakesTheSourcesAttachPictureFlag();
    void conflictCandidatesFollowEveryChange();
    void mergesAnotherClientsChanges_data();
    void mergesAnotherClientsChanges();
    void behindOnlyAfterChangesThere();
    void doorOpeningConflictIsOneChoice();
    void deletionsOfCopyAreCountedWithoutChange_data();
    void deletionsOfCopyAreCountedWithoutChange();
};

void tst_AlarmSchemeDocument::unsavedIsWhatAStoreChanges_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("unsaved");

    // Builds a step that copies the given types of a source to each target. The inner lambda
    // captures by value because it runs long after this function's arguments are gone.
    const auto copy = [](const QString& source, const QList<QString>& targets, const QList<int>& types) {
        return [=](AlarmSchemeDocument& doc) {
            QList<AlarmSchemeDocument::CopyTarget> copies;
            for (const QString& target : targets)
                copies.append({Key(target, -1), types});
            AlarmCopyToSummary summary;
            doc.CopyTo(source, copies, summary);
        };
    };

    QTest::newRow("nothing done") << Step([](AlarmSchemeDocument&) {}) << 0;
    // Camera C has no motion scheme, and a default record must not make one: the count stays 0 and
    // the store that follows must change nothing.
    QTest::newRow("a default record where none is stored: looking")
        << Step([](AlarmSchemeDocument& doc) { doc.Write(Key(kCamC, kMotion), AlarmInfo()); }) << 0;
    QTest::newRow("the stored record written back")
        << Step([](AlarmSchemeDocument& doc) { doc.Write(Key(kCamA, kMotion), *doc.Find(Key(kCamA, kMotion))); })
        << 0;
    QTest::newRow("a stored scheme armed")
        << Step([](AlarmSchemeDocument& doc) { doc.Write(Key(kCamA, kVideoLoss), Armed()); }) << 1;
    // Unsaved means different from the last load, not touched since then. The second write brings
    // the record back to the stored default, so the count falls from 1 to 0.
    QTest::newRow("armed and disarmed again")
        << Step([](AlarmSchemeDocument& doc) {
               doc.Write(Key(kCamA, kVideoLoss), Armed());
               doc.Write(Key(kCamA, kVideoLoss), AlarmInfo());
           })
        << 0;
    // The document must not keep the default record either. Left in the table, it would show up as
    // a store change or as a key that the reload does not find.
    QTest::newRow("a new scheme armed and disarmed again")
        << Step([](AlarmSchemeDocument& doc) {
               doc.Write(Key(kCamC, kMotion), Armed());
               doc.Write(Key(kCamC, kMotion), AlarmInfo());
           })
        << 0;
    // Unlike the row before, the scheme is in the store, so turning it into a default record is a
    // real change.
    QTest::newRow("a stored scheme made default: its row changes")
        << Step([](AlarmSchemeDocument& doc) { doc.Write(Key(kCamA, kMotion), AlarmInfo()); }) << 1;
    // The write reaches several entries of the table, one for each door-opening type, yet counts
    // as 1.
    QTest::newRow("one door-opening edit is one scheme")
        << Step([](AlarmSchemeDocument& doc) { doc.Write(Key(kDoor, kDoorOpen), Armed()); }) << 1;
    // Camera A has two schemes, and the default video-loss one counts as well: 2. A QCOMPARE that
    // fails in here leaves only the lambda, and the test function goes on.
    QTest::newRow("a device removed")
        << Step([](AlarmSchemeDocument& doc) { QCOMPARE(doc.RemoveDevice(7), QStringList{kCamA}); }) << 2;
    QTest::newRow("a device without schemes removed")
        << Step([](AlarmSchemeDocument& doc) { QVERIFY(doc.RemoveDevice(9).isEmpty()); }) << 0;
    // The flag belongs to the source, so both schemes of camera A change.
    QTest::newRow("attach pictures off for a source")
        << Step([](AlarmSchemeDocument& doc) { doc.SetAttachPicture(kCamA, false); }) << 2;
    // Camera B already holds the same armed record and adds nothing; camera C gets a new scheme,
    // which makes 1.
    QTest::newRow("an armed scheme copied to two cameras, one holding it already")
        << Step(copy(kCamA, {kCamB, kCamC}, {kMotion})) << 1;
    // Only motion arrives at camera C. The default video-loss scheme makes no entry where the
    // target has none.
    QTest::newRow("two types copied, one of them default")
        << Step(copy(kCamA, {kCamC}, {kMotion, kVideoLoss})) << 1;
    QTest::newRow("a copy of what the target already holds, with the same key fields")
        << Step(copy(kCamA, {kCamB}, {kMotion})) << 0;
    // Camera C has no motion scheme, which copies like a default one: camera B's stored scheme is
    // removed, and that removal is the 1.
    QTest::newRow("a default scheme copied: the target's armed one goes")
        << Step(copy(kCamC, {kCamB}, {kMotion})) << 1;
    QTest::newRow("a copy onto the source itself changes nothing")
        << Step(copy(kCamA, {kCamA}, {kMotion, kVideoLoss})) << 0;
    // The write to the first door counts 1 and the copy to the second door 1 more, however many
    // types each is filed under. The doors share device number 5 and differ only in the full id.
    QTest::newRow("a copied door-opening scheme is one per target")
        << Step([=](AlarmSchemeDocument& doc) {
               doc.Write(Key(kDoor, kDoorOpen), Armed());
               copy(kDoor, {QStringLiteral("5$1$0$52")}, {kDoorOpen})(doc);
           })
        << 2;
}

void tst_AlarmSchemeDocument::unsavedIsWhatAStoreChanges()
{
    QFETCH(Step, step);
    QFETCH(int, unsaved);

    // The directory is declared before the store, so it is destroyed after it, when the database
    // object is already gone. Each row gets a file of its own.
    QTemporaryDir dir;
    SimHost::SchemeDatabase store(dir.filePath(QStringLiteral("schemes.sqlite")));
    QCOMPARE(store.StoreSchemes(Seed(), 0), 0);

    AlarmSchemeDocument doc;
    QCOMPARE(doc.Load(store), 0);
    QCOMPARE(doc.UnsavedCount(), 0);
    step(doc);
    QCOMPARE(doc.UnsavedCount(), unsaved);

    QCOMPARE(doc.Store(store), 0);
    // Only whether something changed is compared, not how much: a door-opening scheme is one
    // unsaved scheme but several entries in the table.
    QCOMPARE(store.LastStoreChanges() > 0, unsaved > 0);
    QCOMPARE(doc.UnsavedCount(), 0);
    // What was stored is what the document holds: another load finds nothing unsaved either.
    AlarmSchemeTable reloaded;
    QCOMPARE(store.LoadSchemes(reloaded), 0);
    QCOMPARE(reloaded.keys(), doc.Table().keys());
    // The keys were compared above without their records. A second store that changes nothing
    // shows that the records agree too.
    QCOMPARE(doc.Store(store), 0);
    QCOMPARE(store.LastStoreChanges(), 0);
}

// A store that returns an error must leave the document's edits and its unsaved state as they
// were, so that the user can try again.
void tst_AlarmSchemeDocument::failedStoreKeepsEdits()
{
    RefusingStore store;
    AlarmSchemeDocument doc;
    QCOMPARE(doc.Load(store), 0);
    doc.Write(Key(kCamA, kVideoLoss), Armed());
    QCOMPARE(doc.Store(store), -1);
    QCOMPARE(doc.UnsavedCount(), 1);
    QVERIFY(doc.IsUnsaved(Key(kCamA, kVideoLoss)));
    QVERIFY(doc.Find(Key(kCamA, kVideoLoss))->bEnable);
    // A load takes the store's state: the edit is gone, and nothing counts as unsaved.
    QCOMPARE(doc.Load(store), 0);
    QCOMPARE(doc.UnsavedCount(), 0);
    QVERIFY(!doc.Find(Key(kCamA, kVideoLoss))->bEnable);
}

// The page asks about unsaved edits once per state of them: a later edit of a scheme that is
// already unsaved is a new state, to be asked about again.
void tst_AlarmSchemeDocument::everyEditIsANewRevision()
{
    RefusingStore store;
    AlarmSchemeDocument doc;
    doc.Load(store);
    AlarmInfo record = Armed();
    doc.Write(Key(kCamA, kVideoLoss), record);
    // The unsaved count is 1 before and after the second write, so it cannot tell the two states
    // apart; the revision can. The test asks only that it differs, not by how much.
    const int first = doc.Revision();
    record.notify.bSendMail = true;
    doc.Write(Key(kCamA, kVideoLoss), record);
    QVERIFY(doc.Revision() != first);
    QCOMPARE(doc.UnsavedCount(), 1);
}

void tst_AlarmSchemeDocument::shownRecordTakesTheSourcesAttachPictureFlag()
{
    RefusingStore store;
    AlarmSchemeDocument doc;
    doc.Load(store);
    doc.SetAttachPicture(kCamA, false);
    // A type of the source without a scheme yet shows the source's flag, and makes no scheme.
    AlarmSchemeKey unseen = Key(kCamA, 5);
    // Shown() makes up a record for display with the flag of the source's other schemes. Find()
    // still returns null afterwards, so looking at a type adds nothing to the table.
    QVERIFY(!doc.Shown(unseen).bAttachPic);
    QVERIFY(!doc.Find(unseen));
    // The flag of camera A does not spread: another source still shows the default, which is on.
    QVERIFY(doc.Shown(Key(kCamC, kMotion)).bAttachPic);
}

// The conflicts found over the document's candidates are those of the whole table, through
// loads, edits, copies and removals.
void tst_AlarmSchemeDocument::conflictCandidatesFollowEveryChange()
{
    // Turns each conflict into its kind and its two source ids, so that lists can be compared and
    // a failure is readable. Alarm types are left out, so conflicts that differ only in type look
    // alike.
    const auto describe = [](const QList<AlarmSchemeConflict>& conflicts) {
        QStringList lines;
        for (const AlarmSchemeConflict& conflict : conflicts)
            lines << QStringLiteral("%1 %2 %3").arg(conflict.eKind).arg(conflict.keyFirst.strId, conflict.keySecond.strId);
        return lines;
    };
    // The full search gives the reference, and the search limited to the candidates must give the
    // same lines in the same order. The expected number guards against both searches finding
    // nothing.
    const auto check = [&](const AlarmSchemeDocument& doc, int expected) {
        const QStringList whole = describe(AlarmSchemeConflicts::Find(doc.Table()));
        QCOMPARE(describe(AlarmSchemeConflicts::Find(doc.Table(), doc.ConflictCandidates())), whole);
        QCOMPARE(whole.size(), expected);
    };
    // Both records link door 601 and differ only in bAlwaysOpen. One scheme of each kind in the
    // table makes a conflict.
    AlarmInfo opens = Armed();
    opens.doorLink.push_back({QStringLiteral("601"), true});
    AlarmInfo closes = opens;
    closes.doorLink.front().bAlwaysOpen = false;

    QTemporaryDir dir;
    SimHost::SchemeDatabase store(dir.filePath(QStringLiteral("schemes.sqlite")));
    // The number of conflicts runs 1, 0, 1, 2, 0: A opens against B closes; B loses its door link;
    // C closes against A; the copy makes B open too, so C conflicts with both; with C removed, A
    // and B agree.
    AlarmSchemeTable table = Seed();
    table[Key(kCamA, kMotion)] = opens;
    table[Key(kCamB, kMotion)] = closes;
    QCOMPARE(store.StoreSchemes(table, 0), 0);
    AlarmSchemeDocument doc;
    doc.Load(store);
    check(doc, 1);
    doc.Write(Key(kCamB, kMotion), Armed());
    check(doc, 0);
    doc.Write(Key(kCamC, kVideoLoss), closes);
    check(doc, 1);
    AlarmCopyToSummary summary;
    doc.CopyTo(kCamA, {{Key(kCamB, -1), {kMotion}}}, summary);
    check(doc, 2);
    QCOMPARE(doc.RemoveDevice(9), QStringList{kCamC});
    check(doc, 0);
}

void tst_AlarmSchemeDocument::deletionsOfCopyAreCountedWithoutChange_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QList<int>>("types");
    // The number of schemes the copy would delete, while targetsHit counts the targets that lose
    // at least one.
    QTest::addColumn<int>("schemes");
    QTest::addColumn<int>("targetsHit");

    // Overwriting a scheme is no deletion. Camera B must already hold a motion scheme here, or the
    // copy would add an entry and the size check at the end of the test would fail.
    QTest::newRow("armed source: copied, none deleted")
        << kCamA << QStringList{kCamB} << QList<int>{kMotion} << 0 << 0;
    QTest::newRow("default source type, target has none") << kCamA << QStringList{kCamB} << QList<int>{kVideoLoss}
                                                           << 0 << 0;
    QTest::newRow("empty source over two targets")
        << kCamC << QStringList{kCamA, kCamB} << QList<int>{kMotion} << 2 << 2;
    // Two schemes go but both from camera A, so the target counts once.
    QTest::newRow("a default scheme on the target goes too")
        << kCamC << QStringList{kCamA} << QList<int>{kMotion, kVideoLoss} << 2 << 1;
    // Camera B has no video-loss scheme, so camera A's default one is deleted and nothing happens
    // to B itself.
    QTest::newRow("the source among the targets") << kCamB << QStringList{kCamB, kCamA} << QList<int>{kVideoLoss}
                                                  << 1 << 1;
    QTest::newRow("door opening with its copies is one") << kCamC << QStringList{kDoor} << QList<int>{kDoorOpen}
                                                         << 1 << 1;
}

void tst_AlarmSchemeDocument::deletionsOfCopyAreCountedWithoutChange()
{
    QFETCH(QString, source);
    QFETCH(QStringList, targets);
    QFETCH(QList<int>, types);
    QFETCH(int, schemes);
    QFETCH(int, targetsHit);

    QTemporaryDir dir;
    SimHost::SchemeDatabase store(dir.filePath(QStringLiteral("schemes.sqlite")));
    QCOMPARE(store.StoreSchemes(Seed(), 0), 0);
    AlarmSchemeDocument doc;
    doc.Load(store);
    // The seed has no door scheme. This one gives the door-opening row something to delete, and it
    // comes before the snapshot so that it is part of the state compared.
    doc.Write(Key(kDoor, kDoorOpen), Armed());
    const AlarmSchemeTable before = doc.Table();
    const int revision = doc.Revision();

    QList<AlarmSchemeDocument::CopyTarget> copies;
    for (const QString& target : qAsConst(targets))
        copies.append({Key(target, -1), types});
    const AlarmSchemeDocument::CopyDeletions deletions = doc.DeletionsOfCopy(source, copies);
    QCOMPARE(deletions.iSchemes, schemes);
    QCOMPARE(deletions.iTargets, targetsHit);
    // DeletionsOfCopy() is a forecast: the revision must stand still, or asking for the count
    // would look like an edit.
    QCOMPARE(doc.Revision(), revision);
    QCOMPARE(doc.Table().size(), before.size());

    // What the copy then does matches the count.
    AlarmCopyToSummary summary;
    doc.CopyTo(source, copies, summary);
    // A door-opening scheme counts once but takes one entry under kDoorOpen and one more under
    // each type of the event, so the table shrinks by that many entries beyond the count.
    QCOMPARE(before.size() - doc.Table().size(),
             schemes + (types.contains(kDoorOpen) ? AlarmSchemeCommon::ACSOpenDoorEvent().size() : 0));
    QCOMPARE(summary.iTargetsWithDeletions, targetsHit);
}

void tst_AlarmSchemeDocument::mergesAnotherClientsChanges_data()
{
    QTest::addColumn<QString>("id");  // camera A's motion scheme is stored, camera C's is not
    // The states of mine, theirs and merged are those of SetScheme(). keepMine matters only in
    // rows with a conflict, and unsaved tells whether the merged scheme still differs from what
    // the other client stored.
    QTest::addColumn<QString>("mine");
    QTest::addColumn<QString>("theirs");
    QTest::addColumn<bool>("keepMine");
    QTest::addColumn<bool>("conflict");
    QTest::addColumn<QString>("merged");
    QTest::addColumn<bool>("unsaved");

    QTest::newRow("changed here only") << kCamA << "mail" << "=" << false << false << "mail" << true;
    QTest::newRow("changed there only") << kCamA << "=" << "mail" << false << false << "mail" << false;
    QTest::newRow("removed there only") << kCamA << "=" << "-" << false << false << "-" << false;
    // Both sides reached the same record, so there is nothing to choose and nothing left to store.
    QTest::newRow("changed alike on both sides") << kCamA << "mail" << "mail" << false << false << "mail" << false;
    QTest::newRow("removed on both sides") << kCamA << "-" << "-" << false << false << "-" << false;
    QTest::newRow("changed differently, mine kept") << kCamA << "mail" << "popup" << true << true << "mail" << true;
    QTest::newRow("changed differently, theirs taken") << kCamA << "mail" << "popup" << false << true << "popup" << false;
    // Keeping a removal is an unsaved change too: the other client's row is still in the store and
    // has to be deleted by the next store.
    QTest::newRow("removed here, changed there, mine kept") << kCamA << "-" << "mail" << true << true << "-" << true;
    QTest::newRow("changed here, removed there, theirs taken") << kCamA << "mail" << "-" << false << true << "-" << false;
    // There is no common starting point here. Two different new schemes under one key conflict
    // just as two different edits do.
    QTest::newRow("made on both sides differently, mine kept") << kCamC << "mail" << "popup" << true << true << "mail" << true;
    QTest::newRow("made there only") << kCamC << "=" << "popup" << false << false << "popup" << false;
}

// Two clients on one store file: this page's edits, the other client's saved table, the merge,
// and the store that then goes through. Each side also changes a scheme of its own.
void tst_AlarmSchemeDocument::mergesAnotherClientsChanges()
{
    QFETCH(QString, id);
    QFETCH(QString, mine);
    QFETCH(QString, theirs);
    QFETCH(bool, keepMine);
    QFETCH(bool, conflict);
    QFETCH(QString, merged);
    QFETCH(bool, unsaved);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schemes.sqlite"));
    SimHost::SchemeDatabase store(path);
    QCOMPARE(store.StoreSchemes(Seed(), 0), 0);
    AlarmSchemeDocument doc;
    QCOMPARE(doc.Load(store), 0);

    const AlarmSchemeKey key = Key(id, kMotion);
    // The state is set on a copy of the table and then passed on through Write() or Remove(), so
    // the document sees it as an ordinary edit. For camera C with "=" this removes a key that is
    // not there, which must count as nothing.
    AlarmSchemeTable table = doc.Table();
    SetScheme(table, key, mine);
    if (table.contains(key))
        doc.Write(key, table.value(key));
    else
        doc.Remove(key);
    // This page's own change, made in every row. It stays unsaved through the merge and is the 1
    // in the counts below.
    doc.Write(Key(kCamB, kMotion), AlarmInfo());

    // A second database object on the same file plays the other client. It loads before it stores,
    // so its table contains everything it did not mean to change.
    SimHost::SchemeDatabase other(path);
    AlarmSchemeTable otherTable;
    QCOMPARE(other.LoadSchemes(otherTable), 0);
    SetScheme(otherTable, key, theirs);
    otherTable[Key(kCamA, kVideoLoss)] = Armed();
    QCOMPARE(other.StoreSchemes(otherTable, 0), 0);

    // The file has changed since this page's store object loaded it, so the store is refused and
    // the other client's rows are not overwritten.
    QCOMPARE(doc.Store(store), -1);
    AlarmSchemeTable now;
    QCOMPARE(store.LoadSchemes(now), 0);
    QVERIFY(doc.IsBehind(now));
    // Only the scheme changed differently on both sides is listed. Camera B's motion and camera
    // A's video loss changed on one side each and need no choice.
    QCOMPARE(doc.MergeConflicts(now), conflict ? QList<AlarmSchemeKey>{key} : QList<AlarmSchemeKey>());
    // The set names the conflicts in which this page's version wins; those left out take the other
    // client's. Edits without a conflict stay even when the set is empty, as camera B's does.
    doc.Merge(now, keepMine ? std::set<AlarmSchemeKey>{key} : std::set<AlarmSchemeKey>());

    QCOMPARE(StateOf(doc.Find(key)), merged);
    QCOMPARE(doc.IsUnsaved(key), unsaved);
    // Both sides' own changes are in, and only this page's count as unsaved.
    QVERIFY(doc.Find(Key(kCamA, kVideoLoss))->bEnable);
    QVERIFY(!doc.Find(Key(kCamB, kMotion))->bEnable);
    QCOMPARE(doc.UnsavedCount(), unsaved ? 2 : 1);
    QVERIFY(!doc.IsBehind(now));

    QCOMPARE(doc.Store(store), 0);
    // The merged document writes just its own differences: camera B's scheme, and the tested one
    // if it is unsaved. The other client's changes are not stored again.
    QCOMPARE(store.LastStoreChanges(), unsaved ? 2 : 1);
    AlarmSchemeTable seen;
    QCOMPARE(other.LoadSchemes(seen), 0);
    QCOMPARE(seen.keys(), doc.Table().keys());
    // The contains() check comes first because operator[] would insert a default record for a
    // missing key, and a removed scheme would then not read as "-".
    QCOMPARE(StateOf(seen.contains(key) ? &seen[key] : nullptr), merged);
}

void tst_AlarmSchemeDocument::behindOnlyAfterChangesThere()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schemes.sqlite"));
    SimHost::SchemeDatabase store(path);
    QCOMPARE(store.StoreSchemes(Seed(), 0), 0);
    AlarmSchemeDocument doc;
    QCOMPARE(doc.Load(store), 0);
    // Three kinds of local edit: a changed, a removed and a new scheme. None may make the document
    // look behind, since IsBehind() compares with what was last loaded and not with the edited
    // table.
    doc.Write(Key(kCamA, kVideoLoss), Armed());
    doc.Remove(Key(kCamB, kMotion));
    doc.Write(Key(kCamC, kMotion), Armed());

    SimHost::SchemeDatabase other(path);
    AlarmSchemeTable theirs;
    QCOMPARE(other.LoadSchemes(theirs), 0);
    QVERIFY(!doc.IsBehind(theirs));
    // Every kind of change there: another record, key fields, a scheme more, a scheme less.
    AlarmSchemeTable changed = theirs;
    changed[Key(kCamA, kMotion)].notify.bSendMail = true;
    QVERIFY(doc.IsBehind(changed));
    changed = theirs;
    changed.remove(Key(kCamA, kMotion));
    // The record is the same and only the channel differs, 4 instead of 0. The old entry is
    // removed first, so the scheme is there once, under the new key.
    changed.insert(Key(kCamA, kMotion, 4), theirs.value(Key(kCamA, kMotion)));
    QVERIFY(doc.IsBehind(changed));
    changed = theirs;
    changed.insert(Key(kDoor, kMotion), Armed());
    QVERIFY(doc.IsBehind(changed));
    changed = theirs;
    changed.remove(Key(kCamA, kMotion));
    QVERIFY(doc.IsBehind(changed));
    changed = theirs;
    // This page removed the same scheme, so the edited table agrees with the other side. The
    // document is still behind, because the state it loaded had the scheme.
    changed.remove(Key(kCamB, kMotion));
    QVERIFY(doc.IsBehind(changed));

    // What this page would store anyway is no conflict, and merging it changes nothing here.
    changed = theirs;
    changed[Key(kCamC, kMotion)] = Armed();
    QVERIFY(doc.IsBehind(changed));
    QVERIFY(doc.MergeConflicts(changed).isEmpty());
    doc.Merge(changed, {});
    // The count falls from 3 to 2: camera C's new scheme is now in the store as well, while camera
    // A's video loss and camera B's removal still wait.
    QCOMPARE(doc.UnsavedCount(), 2);
    QVERIFY(!doc.IsUnsaved(Key(kCamC, kMotion)));
}

// The door-opening event's scheme is filed under the door-opening types too: one conflict, one
// choice, and the copies follow it.
void tst_AlarmSchemeDocument::doorOpeningConflictIsOneChoice()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schemes.sqlite"));
    SimHost::SchemeDatabase store(path);
    QCOMPARE(store.StoreSchemes(Seed(), 0), 0);
    AlarmSchemeDocument doc;
    QCOMPARE(doc.Load(store), 0);
    AlarmInfo mine = Armed();
    mine.notify.bSendMail = true;
    doc.Write(Key(kDoor, kDoorOpen), mine);

    // The other client edits through a document of its own, so its door-opening scheme is filed
    // under all the types too, as a real page would store it.
    AlarmSchemeDocument other;
    SimHost::SchemeDatabase otherStore(path);
    QCOMPARE(other.Load(otherStore), 0);
    other.Write(Key(kDoor, kDoorOpen), Armed());
    QCOMPARE(other.Store(otherStore), 0);

    AlarmSchemeTable theirs;
    QCOMPARE(store.LoadSchemes(theirs), 0);
    // Every entry of the door differs between the two sides, yet one key is reported, the one
    // under kDoorOpen. Naming that key in Merge() decides for the rest.
    QCOMPARE(doc.MergeConflicts(theirs), QList<AlarmSchemeKey>{Key(kDoor, kDoorOpen)});
    doc.Merge(theirs, {Key(kDoor, kDoorOpen)});
    QCOMPARE(doc.UnsavedCount(), 1);
    const QList<int> doorOpenTypes = AlarmSchemeCommon::ACSOpenDoorEvent();
    // An empty list would let the loop below pass without checking a single copy.
    QVERIFY(!doorOpenTypes.isEmpty());
    // Mail is on only in this page's record, so finding it under each type shows that no copy was
    // left with the other client's version.
    for (int type : doorOpenTypes)
        QVERIFY(doc.Find(Key(kDoor, type))->notify.bSendMail);
}

// The GUI-less main creates only a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(tst_AlarmSchemeDocument)
#include "tst_AlarmSchemeDocument.moc"

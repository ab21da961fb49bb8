// The scheme document without widgets: what counts as unsaved is exactly what a store of the
// table changes, through loads, edits, copies, removed devices and failed stores.

#include "AlarmConfig/AlarmSchemeEditor/AlarmCopyToSummary.h"
#include "AlarmConfig/AlarmSchemeEditor/AlarmSchemeConflicts.h"
#include "AlarmConfig/AlarmSchemeEditor/AlarmSchemeDocument.h"

#include "AlarmScheme/AlarmSchemeCommon.h"
#include "simhost/AlarmScheme/SchemeDatabase.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace AlarmConfigUI;

namespace {

constexpr int kMotion = 1;
constexpr int kVideoLoss = 3;
constexpr int kDoorOpen = 198;

const QString kCamA = QStringLiteral("7$1$0$70");
const QString kCamB = QStringLiteral("8$1$0$80");
const QString kCamC = QStringLiteral("9$1$0$90");
const QString kDoor = QStringLiteral("5$1$0$51");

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
    int LoadSchemes(AlarmSchemeTable& table) override
    {
        table = Seed();
        return 0;
    }
    int StoreSchemes(const AlarmSchemeTable&, int) override { return -1; }
};

using Step = std::function<void(AlarmSchemeDocument&)>;

} // namespace

Q_DECLARE_METATYPE(Step)

class tst_AlarmSchemeDocument : public QObject
{
    Q_OBJECT

private slots:
    void unsavedIsWhatAStoreChanges_data();
    void unsavedIsWhatAStoreChanges();
    void failedStoreKeepsEdits();
    void everyEditIsANewRevision();
    void shownRecordTakesTheSourcesAttachPictureFlag();
    void conflictCandidatesFollowEveryChange();
};

void tst_AlarmSchemeDocument::unsavedIsWhatAStoreChanges_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("unsaved");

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
    QTest::newRow("a default record where none is stored: looking")
        << Step([](AlarmSchemeDocument& doc) { doc.Write(Key(kCamC, kMotion), AlarmInfo()); }) << 0;
    QTest::newRow("the stored record written back")
        << Step([](AlarmSchemeDocument& doc) { doc.Write(Key(kCamA, kMotion), *doc.Find(Key(kCamA, kMotion))); })
        << 0;
    QTest::newRow("a stored scheme armed")
        << Step([](AlarmSchemeDocument& doc) { doc.Write(Key(kCamA, kVideoLoss), Armed()); }) << 1;
    QTest::newRow("armed and disarmed again")
        << Step([](AlarmSchemeDocument& doc) {
               doc.Write(Key(kCamA, kVideoLoss), Armed());
               doc.Write(Key(kCamA, kVideoLoss), AlarmInfo());
           })
        << 0;
    QTest::newRow("a new scheme armed and disarmed again")
        << Step([](AlarmSchemeDocument& doc) {
               doc.Write(Key(kCamC, kMotion), Armed());
               doc.Write(Key(kCamC, kMotion), AlarmInfo());
           })
        << 0;
    QTest::newRow("a stored scheme made default: its row changes")
        << Step([](AlarmSchemeDocument& doc) { doc.Write(Key(kCamA, kMotion), AlarmInfo()); }) << 1;
    QTest::newRow("one door-opening edit is one scheme")
        << Step([](AlarmSchemeDocument& doc) { doc.Write(Key(kDoor, kDoorOpen), Armed()); }) << 1;
    QTest::newRow("a device removed")
        << Step([](AlarmSchemeDocument& doc) { QCOMPARE(doc.RemoveDevice(7), QStringList{kCamA}); }) << 2;
    QTest::newRow("a device without schemes removed")
        << Step([](AlarmSchemeDocument& doc) { QVERIFY(doc.RemoveDevice(9).isEmpty()); }) << 0;
    QTest::newRow("attach pictures off for a source")
        << Step([](AlarmSchemeDocument& doc) { doc.SetAttachPicture(kCamA, false); }) << 2;
    QTest::newRow("an armed scheme copied to two cameras, one holding it already")
        << Step(copy(kCamA, {kCamB, kCamC}, {kMotion})) << 1;
    QTest::newRow("two types copied, one of them default")
        << Step(copy(kCamA, {kCamC}, {kMotion, kVideoLoss})) << 1;
    QTest::newRow("a copy of what the target already holds, with the same key fields")
        << Step(copy(kCamA, {kCamB}, {kMotion})) << 0;
    QTest::newRow("a default scheme copied: the target's armed one goes")
        << Step(copy(kCamC, {kCamB}, {kMotion})) << 1;
    QTest::newRow("a copy onto the source itself changes nothing")
        << Step(copy(kCamA, {kCamA}, {kMotion, kVideoLoss})) << 0;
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

    QTemporaryDir dir;
    SimHost::SchemeDatabase store(dir.filePath(QStringLiteral("schemes.sqlite")));
    QCOMPARE(store.StoreSchemes(Seed(), 0), 0);

    AlarmSchemeDocument doc;
    QCOMPARE(doc.Load(store), 0);
    QCOMPARE(doc.UnsavedCount(), 0);
    step(doc);
    QCOMPARE(doc.UnsavedCount(), unsaved);

    QCOMPARE(doc.Store(store), 0);
    QCOMPARE(store.LastStoreChanges() > 0, unsaved > 0);
    QCOMPARE(doc.UnsavedCount(), 0);
    // What was stored is what the document holds: another load finds nothing unsaved either.
    AlarmSchemeTable reloaded;
    QCOMPARE(store.LoadSchemes(reloaded), 0);
    QCOMPARE(reloaded.keys(), doc.Table().keys());
    QCOMPARE(doc.Store(store), 0);
    QCOMPARE(store.LastStoreChanges(), 0);
}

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
    QVERIFY(!doc.Shown(unseen).bAttachPic);
    QVERIFY(!doc.Find(unseen));
    QVERIFY(doc.Shown(Key(kCamC, kMotion)).bAttachPic);
}

// The conflicts found over the document's candidates are those of the whole table, through
// loads, edits, copies and removals.
void tst_AlarmSchemeDocument::conflictCandidatesFollowEveryChange()
{
    const auto describe = [](const QList<AlarmSchemeConflict>& conflicts) {
        QStringList lines;
        for (const AlarmSchemeConflict& conflict : conflicts)
            lines << QStringLiteral("%1 %2 %3").arg(conflict.eKind).arg(conflict.keyFirst.strId, conflict.keySecond.strId);
        return lines;
    };
    const auto check = [&](const AlarmSchemeDocument& doc, int expected) {
        const QStringList whole = describe(AlarmSchemeConflicts::Find(doc.Table()));
        QCOMPARE(describe(AlarmSchemeConflicts::Find(doc.Table(), doc.ConflictCandidates())), whole);
        QCOMPARE(whole.size(), expected);
    };
    AlarmInfo opens = Armed();
    opens.doorLink.push_back({QStringLiteral("601"), true});
    AlarmInfo closes = opens;
    closes.doorLink.front().bAlwaysOpen = false;

    QTemporaryDir dir;
    SimHost::SchemeDatabase store(dir.filePath(QStringLiteral("schemes.sqlite")));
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

QTEST_GUILESS_MAIN(tst_AlarmSchemeDocument)
#include "tst_AlarmSchemeDocument.moc"

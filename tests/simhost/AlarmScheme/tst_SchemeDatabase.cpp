// The scheme store on its SQLite file: every field survives, a store writes only what changed,
// a killed store leaves a whole table, and a file that is not ours is reported and untouched.

#include "AlarmRecordDifference.h"
#include "AlarmScheme/AlarmInfo.h"
#include "simhost/AlarmScheme/SchemeDatabase.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using SimHost::SchemeDatabase;
using TestSupport::recordDifference;

namespace {

AlarmSchemeKey Key(const QString& id, int type, int device = -1, int channel = -1)
{
    return AlarmSchemeKey{id, type, device, channel, 0};
}

// A record in which every field differs from its default.
AlarmInfo FullRecord()
{
    AlarmInfo info;
    info.bEnable = true;
    info.bAttachPic = false;
    info.notify = AlarmNotifyInfo{true, true, true, true, true, {0, 0, 0}, 3, 43200};
    tagSplitInfo& split = info.videoLink.splitInfo;
    split.iSplitMode = 7;
    split.iReserved = -5;
    split.iWndNum = 9;
    for (int i = 0; i < tagSplitInfo::kMaxWindows; i += 7) {
        split.wnd[i].bEnable = 0;
        split.wnd[i].reserved[1] = uint8_t(i);
        split.wnd[i].iHostData[2] = i * 1000;
        split.wnd[i].iColSpan = 3;
        split.wnd[i].iRowSpan = 2;
    }
    info.videoLink.bLinkTVWall = true;
    info.videoLink.iLinkTime = 150;
    info.videoLink.mapBind.insert(0, VideoBindInfo{QStringLiteral("77$1$0$3"), 128, 1, false, true, 5});
    info.videoLink.mapBind.insert(8, VideoBindInfo{QStringLiteral("9001$1$0$0"), -1, -2, true, false, 600});
    info.alarmOut.append(AlarmOutInfo{QStringLiteral("5003$3$0$0"), false, 300});
    info.alarmOut.append(AlarmOutInfo{QStringLiteral("5004$3$0$0"), true, 5});
    info.doorLink.push_back(DoorLinkInfo{QStringLiteral("6001"), true});
    info.doorLink.push_back(DoorLinkInfo{QStringLiteral("6002"), false});
    info.defenceTime[0].clear();
    info.defenceTime[3] = {qMakePair(0, 900), qMakePair(3600, 7213), qMakePair(86000, 86399)};
    info.defenceTime[6] = {qMakePair(1, 2)};
    return info;
}

QByteArray FileDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Runs SQL on the file outside the store, as a damaged or foreign file would come about.
void RunSql(const QString& path, const QStringList& statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        for (const QString& statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(statement));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

} // namespace

class tst_SchemeDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void everyFieldSurvivesStoreAndLoad();
    void storeWritesOnlyWhatChanged();
    void storeWithoutLoadReplacesTheWholeTable();
    void refusedFileIsReportedAndLeftUntouched_data();
    void refusedFileIsReportedAndLeftUntouched();
    void unreadableRecordIsReportedAndKept();
    void killedStoreLeavesOldOrNewTable();

private:
    QString StorePath() const { return m_dir->filePath(QStringLiteral("schemes.sqlite")); }

    QScopedPointer<QTemporaryDir> m_dir;
};

void tst_SchemeDatabase::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void tst_SchemeDatabase::everyFieldSurvivesStoreAndLoad()
{
    AlarmSchemeTable table;
    table.insert(Key(QStringLiteral("77$1$0$3"), 10, 77, 3), FullRecord());
    table.insert(Key(QStringLiteral("77$1$0$3"), 11, 77, 3), AlarmInfo());
    table.insert(Key(QStringLiteral("ü$3$1$-1"), 2), FullRecord());
    {
        SchemeDatabase store(StorePath());
        QVERIFY2(store.IsWritable(), qPrintable(store.LastError()));
        QCOMPARE(store.StoreSchemes(table, 0), 0);
    }

    SchemeDatabase reopened(StorePath());
    AlarmSchemeTable loaded;
    QCOMPARE(reopened.LoadSchemes(loaded), 0);
    QCOMPARE(loaded.keys(), table.keys());
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        const AlarmSchemeKey stored = loaded.find(it.key()).key();
        QCOMPARE(stored.iDevId, it.key().iDevId);
        QCOMPARE(stored.iChannel, it.key().iChannel);
        const QString difference = recordDifference(loaded.value(it.key()), it.value());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

void tst_SchemeDatabase::storeWritesOnlyWhatChanged()
{
    SchemeDatabase store(StorePath());
    AlarmSchemeTable table;
    for (int i = 0; i < 500; ++i)
        table.insert(Key(QStringLiteral("%1$1$0$0").arg(i), 10, i, 0), AlarmInfo());
    QCOMPARE(store.StoreSchemes(table, 0), 0);
    QCOMPARE(store.LastStoreChanges(), 500);

    QCOMPARE(store.StoreSchemes(table, 0), 0);
    QCOMPARE(store.LastStoreChanges(), 0);

    // One edit, one insert, one removal, one key whose channel changed.
    table[Key(QStringLiteral("7$1$0$0"), 10)].bEnable = true;
    table.insert(Key(QStringLiteral("new$1$0$0"), 3), FullRecord());
    table.remove(Key(QStringLiteral("8$1$0$0"), 10));
    table.remove(Key(QStringLiteral("9$1$0$0"), 10));
    table.insert(Key(QStringLiteral("9$1$0$0"), 10, 9, 4), AlarmInfo());
    QCOMPARE(store.StoreSchemes(table, 0), 0);
    QCOMPARE(store.LastStoreChanges(), 4);

    SchemeDatabase reopened(StorePath());
    AlarmSchemeTable loaded;
    QVERIFY2(reopened.LoadSchemes(loaded) == 0, qPrintable(reopened.LastError()));
    QCOMPARE(loaded.size(), 500);
    QVERIFY(loaded.value(Key(QStringLiteral("7$1$0$0"), 10)).bEnable);
    QVERIFY(!loaded.contains(Key(QStringLiteral("8$1$0$0"), 10)));
    QCOMPARE(loaded.find(Key(QStringLiteral("9$1$0$0"), 10)).key().iChannel, 4);
    QVERIFY(recordDifference(loaded.value(Key(QStringLiteral("new$1$0$0"), 3)), FullRecord()).isEmpty());
}

// A host that stores before it loads still replaces what the file held.
void tst_SchemeDatabase::storeWithoutLoadReplacesTheWholeTable()
{
    AlarmSchemeTable first;
    first.insert(Key(QStringLiteral("a"), 1), AlarmInfo());
    first.insert(Key(QStringLiteral("b"), 1), AlarmInfo());
    QCOMPARE(SchemeDatabase(StorePath()).StoreSchemes(first, 0), 0);

    AlarmSchemeTable second;
    second.insert(Key(QStringLiteral("c"), 1), AlarmInfo());
    QCOMPARE(SchemeDatabase(StorePath()).StoreSchemes(second, 0), 0);

    AlarmSchemeTable loaded;
    QCOMPARE(SchemeDatabase(StorePath()).LoadSchemes(loaded), 0);
    QCOMPARE(loaded.keys(), second.keys());
}

void tst_SchemeDatabase::refusedFileIsReportedAndLeftUntouched_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expectedReason");

    QTest::newRow("text file") << "text" << "not a scheme store (no SQLite database)";
    QTest::newRow("other SQLite database") << "foreign" << "not a scheme store of this client";
    QTest::newRow("newer schema") << "newer" << "written by a newer version (schema 2";
    QTest::newRow("truncated store") << "truncated" << "";
}

void tst_SchemeDatabase::refusedFileIsReportedAndLeftUntouched()
{
    QFETCH(QString, kind);
    QFETCH(QString, expectedReason);

    const QString path = StorePath();
    if (kind == "text") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("site: lobby\nschemes: none\n");
    } else if (kind == "foreign") {
        RunSql(path, {QStringLiteral("CREATE TABLE notes (text TEXT)"),
                      QStringLiteral("INSERT INTO notes VALUES ('keep me')")});
    } else {
        AlarmSchemeTable table;
        for (int i = 0; i < 200; ++i)
            table.insert(Key(QString::number(i), 1), FullRecord());
        QCOMPARE(SchemeDatabase(path).StoreSchemes(table, 0), 0);
        if (kind == "newer") {
            RunSql(path, {QStringLiteral("UPDATE schema_version SET version = 2")});
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.resize(file.size() / 2));
        }
    }
    const QByteArray before = FileDigest(path);

    {
        QStringList reported;
        SchemeDatabase store(path);
        store.SetErrorReporter([&reported](const QString& message) { reported << message; });
        QVERIFY(!store.IsWritable());
        QVERIFY2(store.LastError().startsWith(path + ": "), qPrintable(store.LastError()));
        QVERIFY2(store.LastError().contains(expectedReason), qPrintable(store.LastError()));

        AlarmSchemeTable loaded;
        QVERIFY(store.LoadSchemes(loaded) != 0);
        QVERIFY(loaded.isEmpty());
        AlarmSchemeTable edited;
        edited.insert(Key(QStringLiteral("1$1$0$0"), 1), AlarmInfo());
        QVERIFY(store.StoreSchemes(edited, 0) != 0);
        QCOMPARE(reported.size(), 1);
        QVERIFY(reported.first().contains(QStringLiteral("not saved")));
    }
    QCOMPARE(FileDigest(path), before);
    QVERIFY(!QFile::exists(path + "-wal"));
}

void tst_SchemeDatabase::unreadableRecordIsReportedAndKept()
{
    AlarmSchemeTable table;
    table.insert(Key(QStringLiteral("good"), 1), FullRecord());
    table.insert(Key(QStringLiteral("bad"), 1), FullRecord());
    QCOMPARE(SchemeDatabase(StorePath()).StoreSchemes(table, 0), 0);
    RunSql(StorePath(), {QStringLiteral("UPDATE alarm_scheme SET record = x'0107' WHERE source_id = 'bad'")});

    {
        SchemeDatabase store(StorePath());
        AlarmSchemeTable loaded;
        QVERIFY(store.LoadSchemes(loaded) != 0);
        QVERIFY2(store.LastError().contains(QStringLiteral("\"bad\" type 1")), qPrintable(store.LastError()));
        QCOMPARE(loaded.keys(), QList<AlarmSchemeKey>{Key(QStringLiteral("good"), 1)});

        // The operator's work on the readable schemes is still saved, and the damaged record
        // is not deleted for being absent from the table.
        loaded[Key(QStringLiteral("good"), 1)].bEnable = false;
        QCOMPARE(store.StoreSchemes(loaded, 0), 0);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
    db.setDatabaseName(StorePath());
    QVERIFY(db.open());
    {
        QSqlQuery query(QStringLiteral("SELECT hex(record) FROM alarm_scheme WHERE source_id = 'bad'"), db);
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("0107"));
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

// A writer process stores two tables in turn and is killed at random moments; whatever it was
// doing, the file then holds one of the two tables whole.
void tst_SchemeDatabase::killedStoreLeavesOldOrNewTable()
{
    const int schemes = 3000;
    for (int attempt = 0; attempt < 6; ++attempt) {
        QProcess writer;
        writer.start(QStringLiteral(SCHEME_STORE_WRITER), {StorePath(), QString::number(schemes)});
        QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
        QVERIFY2(writer.waitForReadyRead(30000), "the writer finished no store");
        QThread::msleep(QRandomGenerator::global()->bounded(1, 60));
        writer.kill();
        QVERIFY(writer.waitForFinished(10000));

        SchemeDatabase store(StorePath());
        AlarmSchemeTable loaded;
        QVERIFY2(store.LoadSchemes(loaded) == 0, qPrintable(store.LastError()));
        QCOMPARE(loaded.size(), schemes);
        const int generation = loaded.first().notify.iLastTime - 100;
        QVERIFY(generation == 1 || generation == 2);
        for (const AlarmInfo& info : qAsConst(loaded))
            QCOMPARE(info.notify.iLastTime, 100 + generation);
        const QString firstId = generation == 1 ? QStringLiteral("0$1$0$0") : QStringLiteral("%1$1$0$0").arg(schemes / 2);
        QVERIFY(loaded.contains(Key(firstId, 10)));
    }
}

QTEST_GUILESS_MAIN(tst_SchemeDatabase)
#include "tst_SchemeDatabase.moc"

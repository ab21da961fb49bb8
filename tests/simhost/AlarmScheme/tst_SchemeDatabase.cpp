// The scheme store on its SQLite file: every field survives, a store writes only what changed,
// a killed store leaves a whole table, and a file that is not ours is reported and untouched.

#include "AlarmRecordDifference.h"
#include "AlarmScheme/AlarmInfo.h"
#include "simhost/AlarmScheme/SchemeDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sqlite3.h>
#include <sys/stat.h>

#include <thread>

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

// Runs SQL on the file outside the store, as a damaged or foreign file would come about. With
// `keepLog`, what it writes stays in the write-ahead log beside the file, as after a client
// that ended without closing the store.
void RunSql(const QString& path, const QStringList& statements, bool keepLog = false)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        if (keepLog) {
            sqlite3* handle = *static_cast<sqlite3* const*>(db.driver()->handle().constData());
            QCOMPARE(sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), SQLITE_OK);
        }
        QSqlQuery query(db);
        for (const QString& statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(statement));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

// Overwrites one page of the file with noise, as a failing disk or a stray write would; the
// header on page 1 stays readable.
void DamagePage(const QString& path, int page)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QByteArray header = file.read(100);
    const int pageSize = (uchar(header.at(16)) << 8) | uchar(header.at(17));
    QVERIFY(file.seek(qint64(page - 1) * pageSize));
    QByteArray noise(pageSize, Qt::Uninitialized);
    QRandomGenerator generator(page);
    for (char& byte : noise)
        byte = char(generator.bounded(256));
    QCOMPARE(file.write(noise), qint64(pageSize));
}

int RootPage(const QString& path, const QString& name)
{
    int page = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pages"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"));
            query.addBindValue(name);
            if (query.exec() && query.next())
                page = query.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pages"));
    return page;
}

// Collects what the code under test prints through Qt's message handler.
QStringList g_messages;
void CollectMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages << message;
}

} // namespace

class tst_SchemeDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void everyFieldSurvivesStoreAndLoad();
    void storeWritesOnlyWhatChanged();
    void newStoreKeepsOtherUsersOut();
    void storeWithoutLoadReplacesTheWholeTable();
    void storeOfATableChangedInEveryWayHoldsExactlyThatTable();
    void refusedFileIsReportedAndLeftUntouched_data();
    void refusedFileIsReportedAndLeftUntouched();
    void unreadableRecordIsReportedAndKept();
    void readOnlyStoreLoadsAndRefusesToSave_data();
    void readOnlyStoreLoadsAndRefusesToSave();
    void saveDoesNotOverwriteChangesItHasNotSeen();
    void twoClientsCreateTheStoreAtOnce();
    void storeNeverCompletelyCreatedIsCreatedAgain();
    void killedFirstCreationLeavesAStoreToUse();
    void killedStoreLeavesOldOrNewTable();
    void processWideStoreSurvivesUntidyExit_data();
    void processWideStoreSurvivesUntidyExit();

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

// Under a umask of 000 a folder made the usual way is writable by every user, who could then
// put another store in its place.
void tst_SchemeDatabase::newStoreKeepsOtherUsersOut()
{
    const mode_t previous = ::umask(0);
    const auto restore = qScopeGuard([previous] { ::umask(previous); });
    const QString path = m_dir->filePath(QStringLiteral("data/stores/schemes.sqlite"));
    AlarmSchemeTable table;
    table.insert(Key(QStringLiteral("77$1$0$3"), 10, 77, 3), FullRecord());
    QCOMPARE(SchemeDatabase(path).StoreSchemes(table, 0), 0);

    for (const QString& made : {m_dir->filePath(QStringLiteral("data")), m_dir->filePath(QStringLiteral("data/stores")), path}) {
        const QFile::Permissions permissions = QFileInfo(made).permissions();
        QVERIFY2(permissions & QFile::WriteOwner, qPrintable(made));
        QVERIFY2(!(permissions & (QFile::WriteGroup | QFile::WriteOther)), qPrintable(made));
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

// The store compares the table with the stored bytes instead of encoding it: every kind of
// change, the smallest ones included, is still found and written, and nothing else is.
void tst_SchemeDatabase::storeOfATableChangedInEveryWayHoldsExactlyThatTable()
{
    AlarmSchemeTable table;
    for (int i = 0; i < 12; ++i)
        table.insert(Key(QStringLiteral("%1$1$0$0").arg(i), 10, i, 0), i % 2 ? FullRecord() : AlarmInfo());
    table.insert(Key(QStringLiteral("bad"), 1), FullRecord());
    table.insert(Key(QStringLiteral("bad"), 2), FullRecord());
    QCOMPARE(SchemeDatabase(StorePath()).StoreSchemes(table, 0), 0);
    RunSql(StorePath(), {QStringLiteral("UPDATE alarm_scheme SET record = x'0107' WHERE source_id = 'bad'")});

    SchemeDatabase store(StorePath());
    AlarmSchemeTable edited;
    QVERIFY(store.LoadSchemes(edited) != 0);
    QCOMPARE(edited.size(), 12);
    const auto at = [&edited](int i) -> AlarmInfo& { return edited[Key(QStringLiteral("%1$1$0$0").arg(i), 10)]; };
    // The last window entry only; a kept window entry made default again; one character of a
    // text; a null text made empty; one period; the device only.
    at(0).videoLink.splitInfo.wnd[tagSplitInfo::kMaxWindows - 1].iColSpan = 9;
    at(1).videoLink.splitInfo.wnd[63] = tagSplitWndInfo();
    at(3).alarmOut[1].strId[0] = QLatin1Char('6');
    at(4).videoLink.mapBind.insert(2, VideoBindInfo{QString(), -1, 2, true, false, 20});
    at(5).defenceTime[3][1].second = 7214;
    edited.remove(Key(QStringLiteral("6$1$0$0"), 10));
    edited.insert(Key(QStringLiteral("6$1$0$0"), 10, 6, 1), table.value(Key(QStringLiteral("6$1$0$0"), 10)));
    edited.remove(Key(QStringLiteral("7$1$0$0"), 10));
    edited.insert(Key(QStringLiteral("new"), 3), FullRecord());
    // A scheme stored under the key of an unreadable record replaces it; the other one stays.
    edited.insert(Key(QStringLiteral("bad"), 2), AlarmInfo());
    QCOMPARE(store.StoreSchemes(edited, 0), 0);
    QCOMPARE(store.LastStoreChanges(), 9);
    QCOMPARE(store.StoreSchemes(edited, 0), 0);
    QCOMPARE(store.LastStoreChanges(), 0);

    at(4).videoLink.mapBind[2].strId = QLatin1String("");
    QCOMPARE(store.StoreSchemes(edited, 0), 0);
    QCOMPARE(store.LastStoreChanges(), 1);

    SchemeDatabase fresh(StorePath());
    AlarmSchemeTable loaded;
    QVERIFY(fresh.LoadSchemes(loaded) != 0);
    QVERIFY2(fresh.LastError().startsWith(StorePath() + QStringLiteral(": 1 stored scheme(s)"))
                 && fresh.LastError().contains(QStringLiteral("\"bad\" type 1")),
             qPrintable(fresh.LastError()));
    QCOMPARE(loaded.keys(), edited.keys());
    for (auto it = edited.cbegin(); it != edited.cend(); ++it) {
        const AlarmSchemeKey stored = loaded.find(it.key()).key();
        QCOMPARE(stored.iDevId, it.key().iDevId);
        QCOMPARE(stored.iChannel, it.key().iChannel);
        const QString difference = recordDifference(loaded.value(it.key()), it.value());
        QVERIFY2(difference.isEmpty(), qPrintable(it.key().strId + QLatin1Char(' ') + difference));
    }
    QVERIFY(loaded.value(Key(QStringLiteral("4$1$0$0"), 10)).videoLink.mapBind.value(2).strId.isEmpty());
    QVERIFY(!loaded.value(Key(QStringLiteral("4$1$0$0"), 10)).videoLink.mapBind.value(2).strId.isNull());
}

void tst_SchemeDatabase::refusedFileIsReportedAndLeftUntouched_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expectedReason");

    QTest::newRow("text file") << "text" << "not a scheme store (no SQLite database)";
    QTest::newRow("other SQLite database") << "foreign" << "not a scheme store of this client";
    QTest::newRow("newer schema") << "newer" << "written by a newer version (schema 2";
    QTest::newRow("truncated store") << "truncated" << "";
    // An index page that no read of the schemes passes through: only a check of the whole file
    // finds it.
    QTest::newRow("damaged page") << "damaged" << "damaged scheme store (";
    // Schema versions that a 32-bit or lenient reading would take for a known one.
    QTest::newRow("schema beyond 32 bits") << "schema:4294967297" << "written by a newer version (schema 4294967297";
    QTest::newRow("schema -1") << "schema:-1" << "unknown schema version -1";
    QTest::newRow("schema as text") << "schema:'v1'" << "unknown schema version 'v1'";
    QTest::newRow("schema missing") << "schema:none" << "no schema version";
    // Opened for its checks, a file with a log beside it must not take the log in on closing.
    QTest::newRow("newer schema in the log") << "newer+log" << "written by a newer version (schema 2";
    QTest::newRow("damaged page, with a log") << "damaged+log" << "damaged scheme store";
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
        } else if (kind == "newer+log") {
            RunSql(path, {QStringLiteral("UPDATE schema_version SET version = 2")}, true);
        } else if (kind == "damaged+log") {
            const int page = RootPage(path, QStringLiteral("alarm_scheme"));
            QVERIFY(page > 1);
            RunSql(path, {QStringLiteral("PRAGMA user_version = 7")}, true);
            DamagePage(path, page);
        } else if (kind == "schema:none") {
            RunSql(path, {QStringLiteral("DELETE FROM schema_version")});
        } else if (kind.startsWith("schema:")) {
            RunSql(path, {QStringLiteral("UPDATE schema_version SET version = %1").arg(kind.mid(7))});
        } else if (kind == "damaged") {
            const int page = RootPage(path, QStringLiteral("sqlite_autoindex_alarm_name_1"));
            QVERIFY(page > 1);
            DamagePage(path, page);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.resize(file.size() / 2));
        }
    }
    const QByteArray before = FileDigest(path);
    const bool withLog = kind.endsWith(QLatin1String("+log"));
    QCOMPARE(QFileInfo(path + "-wal").size() > 0, withLog);
    const QByteArray logBefore = FileDigest(path + "-wal");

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

        // The event names are not read either, with the reason and without Qt's complaints.
        g_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(CollectMessage);
        const QHash<int, QString> names = store.LoadAlarmNames();
        qInstallMessageHandler(previous);
        QVERIFY(names.isEmpty());
        QCOMPARE(g_messages, QStringList());
        QCOMPARE(reported.size(), 2);
        QVERIFY2(reported.last().contains(QStringLiteral("event names")) && reported.last().contains(expectedReason),
                 qPrintable(reported.last()));
    }
    QCOMPARE(FileDigest(path), before);
    QCOMPARE(QFile::exists(path + "-wal"), withLog);
    QCOMPARE(FileDigest(path + "-wal"), logBefore);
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

void tst_SchemeDatabase::readOnlyStoreLoadsAndRefusesToSave_data()
{
    QTest::addColumn<QString>("locked");
    QTest::addColumn<QString>("expectedReason");

    QTest::newRow("read-only file") << "file" << "the file is read-only";
    QTest::newRow("read-only folder") << "folder" << "is read-only";
    // What a full disk does at opening, without filling one: the log index cannot be made for
    // writing (here a folder stands in its way), so SQLite could only read.
    QTest::newRow("log index cannot be made") << "log index" << "its log files cannot be written";
}

// Root may write a file whatever its mode says, and the tests run as root in CI: the store
// goes by the file's and the folder's mode, so these cases mean the same for every user.
void tst_SchemeDatabase::readOnlyStoreLoadsAndRefusesToSave()
{
    QFETCH(QString, locked);
    QFETCH(QString, expectedReason);

    AlarmSchemeTable table;
    table.insert(Key(QStringLiteral("77$1$0$3"), 10, 77, 3), FullRecord());
    QCOMPARE(SchemeDatabase(StorePath()).StoreSchemes(table, 0), 0);
    QCOMPARE(SchemeDatabase(StorePath()).StoreAlarmName(10, QStringLiteral("Motion")), SchemeDatabase::Renamed);

    const bool folder = locked == "folder";
    const QString lockedPath = folder ? m_dir->path() : StorePath();
    const QFile::Permissions before = QFile::permissions(lockedPath);
    if (locked == "log index") {
        QVERIFY(QDir().mkdir(StorePath() + "-shm"));
    } else {
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther
            | (folder ? QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther : QFile::Permissions());
        QVERIFY(QFile::setPermissions(lockedPath, readOnly));
    }
    // Also when a check fails, so that the temporary folder can be removed.
    const auto restore = qScopeGuard([&] { QFile::setPermissions(lockedPath, before); });
    const QByteArray digest = FileDigest(StorePath());
    {
        QStringList reported;
        SchemeDatabase store(StorePath());
        store.SetErrorReporter([&reported](const QString& message) { reported << message; });
        QVERIFY(!store.IsWritable());

        AlarmSchemeTable loaded;
        QVERIFY2(store.LoadSchemes(loaded) == 0, qPrintable(store.LastError()));
        QCOMPARE(loaded.keys(), table.keys());
        QVERIFY(recordDifference(loaded.first(), FullRecord()).isEmpty());
        QCOMPARE(store.LoadAlarmNames().value(10), QStringLiteral("Motion"));
        QVERIFY(reported.isEmpty());

        loaded.first().bEnable = false;
        QVERIFY(store.StoreSchemes(loaded, 0) != 0);
        QCOMPARE(store.StoreAlarmName(10, QStringLiteral("Movement")), SchemeDatabase::RenameFailed);
        QCOMPARE(reported.size(), 2);
        for (const QString& message : qAsConst(reported)) {
            QVERIFY2(message.startsWith(StorePath() + ": ") && message.contains(QStringLiteral("cannot be written"))
                         && message.contains(expectedReason),
                     qPrintable(message));
        }
    }
    QCOMPARE(FileDigest(StorePath()), digest);
    // At most the empty log that the attempt to open for writing left.
    QCOMPARE(QFileInfo(StorePath() + "-wal").size(), qint64(0));
    if (locked != "log index")
        QVERIFY(!QFile::exists(StorePath() + "-shm"));
}

// Two clients on one store: a save made from a table loaded before another client's save
// would silently undo that save, so it is refused until the client reloads.
void tst_SchemeDatabase::saveDoesNotOverwriteChangesItHasNotSeen()
{
    SchemeDatabase a(StorePath());
    SchemeDatabase b(StorePath());
    AlarmSchemeTable tableA;
    AlarmSchemeTable tableB;
    QCOMPARE(a.LoadSchemes(tableA), 0);
    QCOMPARE(b.LoadSchemes(tableB), 0);

    const AlarmSchemeKey k1 = Key(QStringLiteral("1$1$0$0"), 10);
    const AlarmSchemeKey k2 = Key(QStringLiteral("2$1$0$0"), 10);
    tableA.insert(k1, FullRecord());
    QCOMPARE(a.StoreSchemes(tableA, 0), 0);

    tableB.insert(k2, AlarmInfo());
    QVERIFY(b.StoreSchemes(tableB, 0) != 0);
    QVERIFY2(b.LastError().startsWith(StorePath() + ": ") && b.LastError().contains(QStringLiteral("another client")),
             qPrintable(b.LastError()));
    QCOMPARE(a.StoreSchemes(tableA, 0), 0);

    // B reloads, and its save then keeps A's scheme.
    QCOMPARE(b.LoadSchemes(tableB), 0);
    QCOMPARE(tableB.keys(), QList<AlarmSchemeKey>{k1});
    tableB.insert(k2, AlarmInfo());
    QCOMPARE(b.StoreSchemes(tableB, 0), 0);

    // Now A is behind: even a save of its unchanged table is refused, not reported as done.
    QVERIFY(a.StoreSchemes(tableA, 0) != 0);
    AlarmSchemeTable loaded;
    QCOMPARE(SchemeDatabase(StorePath()).LoadSchemes(loaded), 0);
    QCOMPARE(loaded.keys(), (QList<AlarmSchemeKey>{k1, k2}));
}

// Two clients that start on a store no one has made yet: both get it, and either one's save
// is seen by the other.
void tst_SchemeDatabase::twoClientsCreateTheStoreAtOnce()
{
    for (int trial = 0; trial < 20; ++trial) {
        const QString path = m_dir->filePath(QStringLiteral("new-%1.sqlite").arg(trial));
        QAtomicInt ready;
        QString errors[2];
        bool writable[2] = {false, false};
        const auto client = [&](int i) {
            ready.fetchAndAddOrdered(1);
            while (ready.loadAcquire() < 2) {
            }
            SchemeDatabase store(path);
            writable[i] = store.IsWritable();
            errors[i] = store.LastError();
        };
        std::thread first(client, 0);
        std::thread second(client, 1);
        first.join();
        second.join();
        for (int i = 0; i < 2; ++i)
            QVERIFY2(writable[i] && errors[i].isEmpty(), qPrintable(QStringLiteral("trial %1: %2").arg(trial).arg(errors[i])));
    }
}

// A file whose first creation was cut off holds our header and no table: it is created, not
// refused as damaged.
void tst_SchemeDatabase::storeNeverCompletelyCreatedIsCreatedAgain()
{
    const QString path = StorePath();
    RunSql(path, {QStringLiteral("PRAGMA application_id = %1").arg(0x41435347)});
    QVERIFY(QFileInfo(path).size() > 0);
    {
        SchemeDatabase store(path);
        QVERIFY2(store.IsWritable(), qPrintable(store.LastError()));
        AlarmSchemeTable table;
        QCOMPARE(store.LoadSchemes(table), 0);
        QVERIFY(table.isEmpty());
        table.insert(Key(QStringLiteral("1$1$0$0"), 1), FullRecord());
        QCOMPARE(store.StoreSchemes(table, 0), 0);
    }
    SchemeDatabase again(path);
    AlarmSchemeTable loaded;
    QCOMPARE(again.LoadSchemes(loaded), 0);
    QCOMPARE(loaded.size(), 1);
}

// Kills a writer while it creates its store, at random moments around the creation: the next
// client can use whatever file is left, without calling it damaged.
void tst_SchemeDatabase::killedFirstCreationLeavesAStoreToUse()
{
    for (int trial = 0; trial < 40; ++trial) {
        const QString path = m_dir->filePath(QStringLiteral("killed-%1.sqlite").arg(trial));
        QProcess writer;
        writer.start(QStringLiteral(SCHEME_STORE_WRITER), {path, QStringLiteral("10")});
        QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
        QThread::msleep(QRandomGenerator::global()->bounded(0, 40));
        writer.kill();
        QVERIFY(writer.waitForFinished(10000));

        SchemeDatabase store(path);
        QVERIFY2(store.IsWritable(), qPrintable(QStringLiteral("trial %1: %2").arg(trial).arg(store.LastError())));
        AlarmSchemeTable loaded;
        QCOMPARE(store.LoadSchemes(loaded), 0);
        QVERIFY(loaded.isEmpty() || loaded.size() == 10);
    }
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

void tst_SchemeDatabase::processWideStoreSurvivesUntidyExit_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("returns from main") << "return";
    QTest::newRow("calls exit with the application alive") << "exit";
    QTest::newRow("installs a store of its own, returns") << "install";
}

// A host that saves through AlarmSchemeManager::Instance() and then simply ends: the store it
// never closed must not outlive Qt Sql.
void tst_SchemeDatabase::processWideStoreSurvivesUntidyExit()
{
    QFETCH(QString, how);

    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir->path());
    host.setProcessEnvironment(environment);
    host.start(QStringLiteral(SCHEME_STORE_EXIT), {how});
    QVERIFY2(host.waitForFinished(30000), qPrintable(host.errorString()));
    QVERIFY2(host.exitStatus() == QProcess::NormalExit && host.exitCode() == 0,
             qPrintable(QStringLiteral("exit status %1, code %2: %3")
                            .arg(host.exitStatus())
                            .arg(host.exitCode())
                            .arg(QString::fromLocal8Bit(host.readAllStandardError()))));

    AlarmSchemeTable loaded;
    SchemeDatabase stored(m_dir->filePath(QStringLiteral("AlarmConfigUI/SchemeStoreExit/alarm_schemes.sqlite")));
    QVERIFY2(stored.LoadSchemes(loaded) == 0, qPrintable(stored.LastError()));
    QCOMPARE(loaded.keys(), QList<AlarmSchemeKey>{Key(QStringLiteral("1$1$0$0"), 10)});
}

QTEST_GUILESS_MAIN(tst_SchemeDatabase)
#include "tst_SchemeDatabase.moc"

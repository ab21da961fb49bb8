#include "simhost/AlarmScheme/SchemeDatabase.h"

#include "simhost/AlarmScheme/AlarmInfoCodec.h"
#include "simhost/Common/HostFolder.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <limits>
#include <memory>

#include <sqlite3.h>

#include <unistd.h>

namespace SimHost {

namespace {

// "ACSG" in the file header: tells our scheme stores from any other SQLite file.
constexpr int kApplicationId = 0x41435347;
constexpr int kSchemaVersion = 1;
// How many unreadable records a message names before it only counts them.
constexpr int kNamedUnreadable = 3;

QString NextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("SchemeDatabase-%1").arg(counter.fetchAndAddRelaxed(1));
}

QString Describe(const AlarmSchemeKey& key)
{
    return QStringLiteral("\"%1\" type %2").arg(key.strId).arg(key.iAlarmType);
}

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// The rows go through SQLite's own calls on the connection Qt Sql opened: a row's text, numbers
// and record are taken as SQLite holds them, without a variant for each.
Statement Prepare(sqlite3* handle, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (!handle || sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    return Statement(statement, &sqlite3_finalize);
}

QString SqliteError(sqlite3* handle)
{
    return handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QStringLiteral("no SQLite connection");
}

// A row's source id. Ids are ASCII as a rule and are taken as SQLite holds them, in UTF-8:
// asking SQLite for UTF-16 makes it convert into a block of its own for every row. Any other
// text goes through SQLite's conversion, which gives back every code unit that was stored.
QString SourceId(sqlite3_stmt* row)
{
    const auto* text = sqlite3_column_text(row, 0);
    const int size = sqlite3_column_bytes(row, 0);
    if (std::all_of(text, text + size, [](unsigned char c) { return c < 0x80; }))
        return QString::fromLatin1(reinterpret_cast<const char*>(text), size);
    const auto* units = static_cast<const QChar*>(sqlite3_column_text16(row, 0));
    return QString(units, sqlite3_column_bytes16(row, 0) / 2);
}

void Prefetch(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const char*>(data);
    for (std::size_t at = 0; at < size; at += 64)
        __builtin_prefetch(bytes + at);
}

// One step of a bound write, reset afterwards whatever came of it, so that nothing of it is
// pending when the transaction ends.
bool Run(sqlite3_stmt* statement)
{
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    return sqlite3_reset(statement) == SQLITE_OK && done;
}

bool SameRow(const AlarmSchemeKey& stored, const AlarmSchemeKey& key)
{
    return stored == key && stored.iDevId == key.iDevId && stored.iChannel == key.iChannel
        && stored.iReserved == key.iReserved;
}

} // namespace

SchemeDatabase::SchemeDatabase(const QString& path)
    : m_path(path)
    , m_connectionName(NextConnectionName())
{
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    Open();
}

SchemeDatabase::~SchemeDatabase()
{
    {
        QSqlDatabase db = Database();
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

void SchemeDatabase::SetErrorReporter(std::function<void(const QString&)> reporter)
{
    m_reporter = std::move(reporter);
}

QSqlDatabase SchemeDatabase::Database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

sqlite3* SchemeDatabase::Handle() const
{
    const QSqlDatabase db = Database();
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

bool SchemeDatabase::Fail(const QString& reason)
{
    m_lastError = m_path + QStringLiteral(": ") + reason;
    if (m_reporter)
        m_reporter(m_lastError);
    return false;
}

bool SchemeDatabase::Open()
{
    const QFileInfo file(m_path);
    const bool isNew = !file.exists() || file.size() == 0;
    bool opened = false;
    if (isNew) {
        if (!HostFolder::MakePath(file.absolutePath()))
            Fail(QStringLiteral("cannot create the folder %1").arg(file.absolutePath()));
        else if (!(m_readOnlyReason = ReadOnlyReason()).isEmpty())
            Fail(QStringLiteral("cannot create the store: %1").arg(m_readOnlyReason));
        // The schema, with the application id that marks the file as ours, is written before
        // the switch to the write-ahead log: so the id stands in the file itself, where the
        // header check of a later opening reads it, not only in the log.
        else
            opened = OpenConnection(false) && CreateSchema() && SetUpJournal() && ReadOpeningGeneration();
    } else if (InspectExistingFile()) {
        m_readOnlyReason = ReadOnlyReason();
        if (m_readOnlyReason.isEmpty()) {
            m_ioTrouble.clear();
            // Until the file has passed its checks, closing it must not checkpoint a log that
            // lies beside it into it: a refused file stays as it is, its log files included.
            // Without one, closing removes only the log files this opening made.
            const bool logBeside = QFileInfo::exists(m_path + QStringLiteral("-wal"));
            opened = OpenConnection(false) && KeepLogOnClose(logBeside) && CompleteCreation() && CheckFile()
                && KeepLogOnClose(false) && SetUpJournal() && ProbeWriting() && ReadOpeningGeneration();
            // A file that reads but cannot be written to now (a full disk cannot take the
            // log files) is still loaded, read-only.
            if (!opened && !m_ioTrouble.isEmpty()) {
                Database().close();
                m_readOnlyReason = QStringLiteral("its log files cannot be written (%1)").arg(m_ioTrouble);
            }
        }
        if (!m_readOnlyReason.isEmpty())
            opened = OpenConnection(true) && CheckFile() && ReadOpeningGeneration();
        if (opened)
            m_lastError.clear();
    }
    if (!opened) {
        m_refusal = m_lastError;
        Database().close();
        return false;
    }
    m_readable = true;
    m_writable = m_readOnlyReason.isEmpty();
    return true;
}

// Goes by the modes of the file and its folder as well as by access(): root may write
// whatever the modes say, but a store that its owner made read-only is not written by anyone.
// The folder counts because the write-ahead log and its index are files beside the store.
QString SchemeDatabase::ReadOnlyReason() const
{
    constexpr QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    const QFileInfo file(m_path);
    const QString folder = file.absolutePath();
    const QByteArray folderName = QFile::encodeName(folder);
    if ((QFile::permissions(folder) & anyWrite) == 0 || ::access(folderName.constData(), W_OK | X_OK) != 0)
        return QStringLiteral("the folder %1 is read-only").arg(folder);
    if (file.exists()
        && ((file.permissions() & anyWrite) == 0 || ::access(QFile::encodeName(m_path).constData(), W_OK) != 0))
        return QStringLiteral("the file is read-only");
    return QString();
}

bool SchemeDatabase::OpenConnection(bool readOnly)
{
    QSqlDatabase db = Database();
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000");
    db.setDatabaseName(m_path);
    if (readOnly) {
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        // Without a write-ahead log beside it (or with an empty one) the file holds every
        // commit, and no client can start one while the file or its folder is read-only: read
        // it as it is, so that no log index file is made (or left behind) where nothing may be
        // written.
        const QFileInfo log(m_path + QStringLiteral("-wal"));
        if (!log.exists() || log.size() == 0) {
            options += QStringLiteral(";QSQLITE_OPEN_URI");
            db.setDatabaseName(QUrl::fromLocalFile(m_path).toString(QUrl::FullyEncoded)
                               + QStringLiteral("?immutable=1"));
        }
    }
    db.setConnectOptions(options);
    if (!db.open())
        return Fail(QStringLiteral("cannot open: %1").arg(db.lastError().text()));
    return true;
}

// Write-ahead log with full syncs: a finished store survives a power cut, an interrupted one
// leaves the previous table.
//
// The switch to the log takes the file for itself a moment, and SQLite does not wait for
// another client that reads it just then (one that found the store this client created): it is
// waited for here, about as long as the busy timeout waits for a write lock.
bool SchemeDatabase::SetUpJournal()
{
    QSqlQuery query(Database());
    for (int attempt = 0;; ++attempt) {
        if (query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) && query.exec(QStringLiteral("PRAGMA synchronous=FULL")))
            return true;
        if ((query.lastError().nativeErrorCode().toInt() & 0xff) != SQLITE_BUSY || attempt == 250)
            break;
        QThread::msleep(20);
    }
    NoteIoTrouble(query.lastError());
    return Fail(QStringLiteral("cannot set up the journal: %1").arg(query.lastError().text()));
}

// Opening for writing succeeds even where SQLite can then only read (its log index could be
// opened for reading only): taking the write lock finds out, so that IsWritable is true only
// when a store can be written. A lock held by a client that is storing right now is no fault.
bool SchemeDatabase::ProbeWriting()
{
    QSqlQuery query(Database());
    if (query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        query.exec(QStringLiteral("ROLLBACK"));
        return true;
    }
    NoteIoTrouble(query.lastError());
    return m_ioTrouble.isEmpty() || Fail(QStringLiteral("cannot write: %1").arg(query.lastError().text()));
}

// SQLite's result codes for a file that cannot be written or its log files not made: read
// only, I/O error, disk full, cannot open.
void SchemeDatabase::NoteIoTrouble(const QSqlError& error)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    if (code == 8 || code == 10 || code == 13 || code == 14)
        m_ioTrouble = error.databaseText();
}

// Damaged pages can hide behind a readable header and readable schemes (an index, a free
// page), and the next store would write into them: the whole file is checked before it is
// used. quick_check reads every page without comparing indexes to their tables.
bool SchemeDatabase::CheckFile()
{
    QSqlQuery query(Database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("PRAGMA quick_check(1)")) || !query.next()) {
        NoteIoTrouble(query.lastError());
        return Fail(QStringLiteral("cannot read: %1; it is left as it is").arg(query.lastError().text()));
    }
    const QString result = query.value(0).toString();
    if (result != QLatin1String("ok"))
        return Fail(QStringLiteral("damaged scheme store (%1); it is left as it is").arg(result));
    return CheckSchemaVersion();
}

// Reads the file's header without opening it as a database, so that a file that is not ours
// stays untouched, its journal included.
bool SchemeDatabase::InspectExistingFile()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("cannot read: %1").arg(file.errorString()));
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return Fail(QStringLiteral("not a scheme store (no SQLite database); it is left as it is"));
    // The application id, big-endian at byte 68 of the header.
    const auto* id = reinterpret_cast<const uchar*>(header.constData() + 68);
    const int applicationId = int((uint(id[0]) << 24) | (uint(id[1]) << 16) | (uint(id[2]) << 8) | uint(id[3]));
    if (applicationId != kApplicationId)
        return Fail(QStringLiteral("not a scheme store of this client; it is left as it is"));
    return true;
}

// Before anything is written: only a schema this version knows is read, and a newer one is
// for a newer version. The value is taken as SQLite holds it, so that neither a wider number
// nor a text can pass for a known version.
bool SchemeDatabase::CheckSchemaVersion()
{
    QSqlQuery query(Database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT typeof(version), quote(version), count(*) OVER () FROM schema_version")))
        return Fail(QStringLiteral("damaged scheme store: %1; it is left as it is").arg(query.lastError().text()));
    if (!query.next())
        return Fail(QStringLiteral("damaged scheme store: no schema version; it is left as it is"));
    const QString type = query.value(0).toString();
    const QString text = query.value(1).toString();
    if (query.value(2).toInt() != 1)
        return Fail(QStringLiteral("damaged scheme store: %1 schema versions; it is left as it is")
                        .arg(query.value(2).toInt()));
    bool isNumber = false;
    const qlonglong version = text.toLongLong(&isNumber);
    if (type == QLatin1String("integer") && isNumber && version > kSchemaVersion)
        return Fail(QStringLiteral("written by a newer version (schema %1, this one reads up to %2); "
                                   "it is left as it is")
                        .arg(version)
                        .arg(kSchemaVersion));
    if (type != QLatin1String("integer") || !isNumber || version != kSchemaVersion)
        return Fail(QStringLiteral("damaged scheme store: unknown schema version %1; it is left as it is").arg(text));
    return true;
}

bool SchemeDatabase::KeepLogOnClose(bool keep)
{
    int set = -1;
    sqlite3* handle = Handle();
    if (!handle || sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, &set) != SQLITE_OK
        || set != (keep ? 1 : 0))
        return Fail(QStringLiteral("cannot open: %1; it is left as it is").arg(SqliteError(handle)));
    return true;
}

// A first creation cut off before its commit leaves a file that SQLite rolls back to no table
// at all on opening, although its header, read before, was ours: nothing of value is in it,
// and it is created now.
bool SchemeDatabase::CompleteCreation()
{
    QSqlQuery query(Database());
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next())
        return true;  // the file's checks tell what is wrong with it
    return query.value(0).toInt() > 0 || CreateSchema();
}

// Safe against another client creating the store at the same moment: the write lock is taken
// first, and a schema found under it is the other creator's, checked as any existing store.
bool SchemeDatabase::CreateSchema()
{
    QSqlDatabase db = Database();
    const QStringList statements = {
        QStringLiteral("PRAGMA application_id=%1").arg(kApplicationId),
        QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)"),
        QStringLiteral("INSERT INTO schema_version (version) VALUES (%1)").arg(kSchemaVersion),
        QStringLiteral("CREATE TABLE alarm_scheme ("
                       " source_id TEXT NOT NULL,"
                       " alarm_type INTEGER NOT NULL,"
                       " device_id INTEGER NOT NULL,"
                       " channel INTEGER NOT NULL,"
                       " reserved INTEGER NOT NULL,"
                       " record BLOB NOT NULL,"
                       " PRIMARY KEY (source_id, alarm_type)) WITHOUT ROWID"),
        QStringLiteral("CREATE TABLE alarm_name ("
                       " alarm_type INTEGER PRIMARY KEY,"
                       " name TEXT NOT NULL UNIQUE)"),
    };
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return Fail(QStringLiteral("cannot create the store: %1").arg(query.lastError().text()));
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next()) {
        const QString reason = query.lastError().text();
        query.exec(QStringLiteral("ROLLBACK"));
        return Fail(QStringLiteral("cannot create the store: %1").arg(reason));
    }
    if (query.value(0).toInt() > 0) {
        query.exec(QStringLiteral("ROLLBACK"));
        return CheckFile();
    }
    for (const QString& statement : statements) {
        if (!query.exec(statement)) {
            const QString reason = query.lastError().text();
            query.exec(QStringLiteral("ROLLBACK"));
            return Fail(QStringLiteral("cannot create the store: %1").arg(reason));
        }
    }
    if (!query.exec(QStringLiteral("COMMIT"))) {
        const QString reason = query.lastError().text();
        query.exec(QStringLiteral("ROLLBACK"));
        return Fail(QStringLiteral("cannot create the store: %1").arg(reason));
    }
    return true;
}

// The file's generation, raised by every store: SQLite's user version in the file header,
// written in the store's own transaction.
bool SchemeDatabase::ReadGeneration(qint64& generation)
{
    QSqlQuery query(Database());
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return false;
    generation = query.value(0).toLongLong();
    return true;
}

bool SchemeDatabase::ReadOpeningGeneration()
{
    if (!ReadGeneration(m_generation))
        return Fail(QStringLiteral("cannot read the schemes: no generation; nothing will be saved to this file"));
    return true;
}

// Every row into the stored state, in one pass; with a table, each record is decoded into it
// as it is read, and a record that cannot be decoded is counted and left out of both, so that
// no store deletes or rewrites it: the file keeps it as it is until a scheme is stored under
// its key. The caller holds the transaction that makes the rows and the generation agree.
bool SchemeDatabase::ReadRows(AlarmSchemeTable* table, QStringList* unreadable, int* unreadableCount)
{
    m_stored.clear();
    m_storedRead = false;
    sqlite3* handle = Handle();
    const Statement select = Prepare(
        handle, "SELECT source_id, alarm_type, device_id, channel, reserved, record FROM alarm_scheme");
    if (!select)
        return Fail(QStringLiteral("cannot read the schemes: %1; nothing will be saved to this file")
                        .arg(SqliteError(handle)));
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.get();
        StoredRow stored{AlarmSchemeKey{SourceId(row), sqlite3_column_int(row, 1),
                                        sqlite3_column_int(row, 2), sqlite3_column_int(row, 3),
                                        sqlite3_column_int(row, 4)},
                         QByteArray()};
        const auto* record = static_cast<const char*>(sqlite3_column_blob(row, 5));
        const int size = sqlite3_column_bytes(row, 5);
        if (table) {
            // Rows come in the file's key order, which is the table's but for rare characters:
            // the hint makes the usual insert a step, not a search. The record is decoded in
            // its node.
            static const AlarmInfo defaults;
            const auto node = table->insert(table->cend(), stored.key, defaults);
            QString reason;
            if (!AlarmInfoCodec::DecodeIntoDefault(record, size, node.value(), &reason)) {
                table->erase(node);
                if (++*unreadableCount <= kNamedUnreadable)
                    *unreadable << Describe(stored.key) + QStringLiteral(" (") + reason + QLatin1Char(')');
                continue;
            }
        }
        stored.record = QByteArray(record, size);
        m_stored.append(std::move(stored));
    }
    if (result != SQLITE_DONE) {
        m_stored.clear();
        if (table)
            table->clear();
        return Fail(QStringLiteral("cannot read the schemes: %1; nothing will be saved to this file")
                        .arg(SqliteError(handle)));
    }
    const auto byKey = [](const StoredRow& a, const StoredRow& b) { return a.key < b.key; };
    if (!std::is_sorted(m_stored.cbegin(), m_stored.cend(), byKey))
        std::sort(m_stored.begin(), m_stored.end(), byKey);
    m_storedRead = true;
    return true;
}

int SchemeDatabase::LoadSchemes(AlarmSchemeTable& table)
{
    table.clear();
    if (!m_readable)
        return -1;
    // The rows and the generation in one read transaction, so that they belong together; a
    // reload shows what another client stored since.
    QSqlDatabase db = Database();
    if (!db.transaction() || !ReadGeneration(m_generation)) {
        const QString reason = db.lastError().isValid() ? db.lastError().text() : QStringLiteral("no generation");
        db.rollback();
        Fail(QStringLiteral("cannot read the schemes: %1; nothing will be saved to this file").arg(reason));
        return -1;
    }
    QStringList unreadable;
    int unreadableCount = 0;
    const bool read = ReadRows(&table, &unreadable, &unreadableCount);
    db.rollback();
    if (!read)
        return -1;
    if (unreadableCount > 0) {
        QString message = QStringLiteral("%1 stored scheme(s) could not be read and are kept in the file "
                                         "untouched: %2")
                              .arg(unreadableCount)
                              .arg(unreadable.join(QStringLiteral(", ")));
        if (unreadableCount > kNamedUnreadable)
            message += QStringLiteral(", ...");
        Fail(message);
        return -1;
    }
    return 0;
}

QString SchemeDatabase::NotWritableReason() const
{
    if (!m_readable)
        return QStringLiteral("the store was refused earlier (%1)").arg(m_refusal);
    return QStringLiteral("the store cannot be written: %1").arg(m_readOnlyReason);
}

int SchemeDatabase::StoreSchemes(const AlarmSchemeTable& table, int /*flags*/)
{
    if (!m_writable) {
        Fail(QStringLiteral("the schemes were not saved, because %1").arg(NotWritableReason()));
        return -1;
    }

    m_lastStoreChanges = 0;
    QSqlDatabase db = Database();
    QSqlQuery control(db);
    // Takes the write lock at once, so that no other client stores between the generation
    // check and the writes.
    if (!control.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        Fail(QStringLiteral("the schemes were not saved: %1").arg(control.lastError().text()));
        return -1;
    }
    qint64 generation = 0;
    if (!ReadGeneration(generation)) {
        control.exec(QStringLiteral("ROLLBACK"));
        Fail(QStringLiteral("the schemes were not saved: the store's generation cannot be read"));
        return -1;
    }
    if (generation != m_generation) {
        control.exec(QStringLiteral("ROLLBACK"));
        Fail(QStringLiteral("the schemes were not saved: another client changed the store since these schemes "
                            "were loaded; load them again to see those changes, then save"));
        return -1;
    }
    // A store before any load takes what the file holds now, which is what this client saw.
    if (!m_storedRead && !ReadRows(nullptr, nullptr, nullptr)) {
        control.exec(QStringLiteral("ROLLBACK"));
        return -1;
    }

    // The table and the stored rows are both in key order: one walk finds the inserted,
    // changed and removed schemes. A record is compared with its stored bytes where it lies,
    // and only what is written is encoded.
    struct Write
    {
        const AlarmSchemeKey* key;
        QByteArray record;
        int stored;  // its row in m_stored when the key is unchanged there, or -1
    };
    QVector<Write> writes;
    QVector<int> removals;
    const QVector<StoredRow>& base = m_stored;
    int stored = 0;
    const int storedCount = base.size();
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        // The walk reads every record whole, each in its own block: the next one is fetched
        // while this one is compared.
        const auto next = std::next(it);
        if (next != table.cend())
            Prefetch(&next.value(), sizeof(AlarmInfo));
        const AlarmSchemeKey& key = it.key();
        while (stored < storedCount && base[stored].key < key)
            removals.append(stored++);
        const bool present = stored < storedCount && base[stored].key == key;
        const bool sameKey = present && SameRow(base[stored].key, key);
        if (!sameKey || !AlarmInfoCodec::Matches(base[stored].record, it.value()))
            writes.append(Write{&key, AlarmInfoCodec::Encode(it.value()), sameKey ? stored : -1});
        if (present)
            ++stored;
    }
    while (stored < storedCount)
        removals.append(stored++);
    if (writes.isEmpty() && removals.isEmpty()) {
        control.exec(QStringLiteral("ROLLBACK"));
        return 0;
    }

    // The generation is a 32-bit number in the header; it only has to differ from the last.
    const qint64 nextGeneration = m_generation >= std::numeric_limits<qint32>::max() ? 1 : m_generation + 1;
    sqlite3* handle = Handle();
    const Statement write = Prepare(
        handle, "INSERT OR REPLACE INTO alarm_scheme (source_id, alarm_type, device_id, channel, reserved, record)"
                " VALUES (?, ?, ?, ?, ?, ?)");
    const Statement remove = Prepare(handle, "DELETE FROM alarm_scheme WHERE source_id = ? AND alarm_type = ?");
    bool ok = write && remove;
    for (int i = 0; ok && i < removals.size(); ++i) {
        const AlarmSchemeKey& key = m_stored[removals[i]].key;
        sqlite3_bind_text16(remove.get(), 1, key.strId.utf16(), key.strId.size() * 2, SQLITE_STATIC);
        sqlite3_bind_int(remove.get(), 2, key.iAlarmType);
        ok = Run(remove.get());
    }
    for (int i = 0; ok && i < writes.size(); ++i) {
        const AlarmSchemeKey& key = *writes[i].key;
        const QByteArray& record = writes[i].record;
        sqlite3_stmt* row = write.get();
        sqlite3_bind_text16(row, 1, key.strId.utf16(), key.strId.size() * 2, SQLITE_STATIC);
        sqlite3_bind_int(row, 2, key.iAlarmType);
        sqlite3_bind_int(row, 3, key.iDevId);
        sqlite3_bind_int(row, 4, key.iChannel);
        sqlite3_bind_int(row, 5, key.iReserved);
        sqlite3_bind_blob(row, 6, record.constData(), record.size(), SQLITE_STATIC);
        ok = Run(row);
    }
    QString reason = ok ? QString() : SqliteError(handle);
    if (ok && !control.exec(QStringLiteral("PRAGMA user_version = %1").arg(nextGeneration))) {
        ok = false;
        reason = control.lastError().text();
    }
    if (ok && !control.exec(QStringLiteral("COMMIT"))) {
        ok = false;
        reason = control.lastError().text();
    }
    if (!ok) {
        control.exec(QStringLiteral("ROLLBACK"));
        Fail(QStringLiteral("the schemes were not saved: %1").arg(reason));
        return -1;
    }
    m_generation = nextGeneration;
    m_lastStoreChanges = writes.size() + removals.size();
    m_lastError.clear();

    // The stored state follows the table: in place when only records changed, else merged.
    const bool inPlace = removals.isEmpty()
        && std::all_of(writes.cbegin(), writes.cend(), [](const Write& w) { return w.stored >= 0; });
    if (inPlace) {
        for (const Write& w : qAsConst(writes))
            m_stored[w.stored].record = w.record;
        return 0;
    }
    QVector<StoredRow> next;
    next.reserve(table.size());
    auto written = writes.cbegin();
    stored = 0;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        while (stored < storedCount && m_stored[stored].key < it.key())
            ++stored;
        if (written != writes.cend() && written->key == &it.key()) {
            next.append(StoredRow{it.key(), written->record});
            ++written;
        } else {
            next.append(m_stored[stored]);
        }
        if (stored < storedCount && m_stored[stored].key == it.key())
            ++stored;
    }
    m_stored = next;
    return 0;
}

QHash<int, QString> SchemeDatabase::LoadAlarmNames()
{
    QHash<int, QString> names;
    if (!m_readable) {
        Fail(QStringLiteral("the event names were not read, because %1").arg(NotWritableReason()));
        return names;
    }
    QSqlQuery query(Database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT alarm_type, name FROM alarm_name"))) {
        Fail(QStringLiteral("cannot read the event names: %1").arg(query.lastError().text()));
        return names;
    }
    while (query.next())
        names.insert(query.value(0).toInt(), query.value(1).toString());
    return names;
}

SchemeDatabase::RenameResult SchemeDatabase::StoreAlarmName(int type, const QString& name)
{
    if (!m_writable) {
        Fail(QStringLiteral("the event name was not saved, because %1").arg(NotWritableReason()));
        return RenameFailed;
    }
    QSqlQuery query(Database());
    query.prepare(QStringLiteral("SELECT count(*) FROM alarm_name WHERE name = ? AND alarm_type <> ?"));
    query.bindValue(0, name);
    query.bindValue(1, type);
    if (!query.exec() || !query.next()) {
        Fail(QStringLiteral("the event name was not saved: %1").arg(query.lastError().text()));
        return RenameFailed;
    }
    if (query.value(0).toInt() > 0)
        return NameTaken;

    query.prepare(QStringLiteral("INSERT OR REPLACE INTO alarm_name (alarm_type, name) VALUES (?, ?)"));
    query.bindValue(0, type);
    query.bindValue(1, name);
    if (!query.exec()) {
        Fail(QStringLiteral("the event name was not saved: %1").arg(query.lastError().text()));
        return RenameFailed;
    }
    return Renamed;
}

} // namespace SimHost

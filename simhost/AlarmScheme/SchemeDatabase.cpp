#include "simhost/AlarmScheme/SchemeDatabase.h"

#include "simhost/AlarmScheme/AlarmInfoCodec.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include <limits>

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
        if (!QDir().mkpath(file.absolutePath()))
            Fail(QStringLiteral("cannot create the folder %1").arg(file.absolutePath()));
        else if (!(m_readOnlyReason = ReadOnlyReason()).isEmpty())
            Fail(QStringLiteral("cannot create the store: %1").arg(m_readOnlyReason));
        // The schema, with the application id that marks the file as ours, is written before
        // the switch to the write-ahead log: so the id stands in the file itself, where the
        // header check of a later opening reads it, not only in the log.
        else
            opened = OpenConnection(false) && CreateSchema() && SetUpJournal() && ReadStoredRows();
    } else if (InspectExistingFile()) {
        m_readOnlyReason = ReadOnlyReason();
        if (m_readOnlyReason.isEmpty()) {
            m_ioTrouble.clear();
            opened = OpenConnection(false) && CheckFile() && SetUpJournal() && ProbeWriting()
                && ReadStoredRows();
            // A file that reads but cannot be written to now (a full disk cannot take the
            // log files) is still loaded, read-only.
            if (!opened && !m_ioTrouble.isEmpty()) {
                Database().close();
                m_readOnlyReason = QStringLiteral("its log files cannot be written (%1)").arg(m_ioTrouble);
            }
        }
        if (!m_readOnlyReason.isEmpty())
            opened = OpenConnection(true) && CheckFile() && ReadStoredRows();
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
bool SchemeDatabase::SetUpJournal()
{
    QSqlQuery query(Database());
    if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL"))
        || !query.exec(QStringLiteral("PRAGMA synchronous=FULL"))) {
        NoteIoTrouble(query.lastError());
        return Fail(QStringLiteral("cannot set up the journal: %1").arg(query.lastError().text()));
    }
    return true;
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
    if (!db.transaction())
        return Fail(QStringLiteral("cannot create the store: %1").arg(db.lastError().text()));
    QSqlQuery query(db);
    for (const QString& statement : statements) {
        if (!query.exec(statement)) {
            const QString reason = query.lastError().text();
            db.rollback();
            return Fail(QStringLiteral("cannot create the store: %1").arg(reason));
        }
    }
    if (!db.commit())
        return Fail(QStringLiteral("cannot create the store: %1").arg(db.lastError().text()));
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

// The rows and the generation in one read transaction, so that they belong together.
bool SchemeDatabase::ReadStoredRows()
{
    m_stored.clear();
    QSqlDatabase db = Database();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!db.transaction() || !ReadGeneration(m_generation)) {
        const QString reason = db.lastError().isValid() ? db.lastError().text() : QStringLiteral("no generation");
        db.rollback();
        return Fail(QStringLiteral("cannot read the schemes: %1; nothing will be saved to this file").arg(reason));
    }
    if (query.exec(QStringLiteral(
            "SELECT source_id, alarm_type, device_id, channel, reserved, record FROM alarm_scheme"))) {
        while (query.next()) {
            AlarmSchemeKey key;
            key.strId = query.value(0).toString();
            key.iAlarmType = query.value(1).toInt();
            key.iDevId = query.value(2).toInt();
            key.iChannel = query.value(3).toInt();
            key.iReserved = query.value(4).toInt();
            m_stored.insert(key, StoredRow{key.iDevId, key.iChannel, key.iReserved, query.value(5).toByteArray()});
        }
    }
    const QSqlError error = query.lastError();
    query.finish();
    db.rollback();
    if (error.isValid()) {
        m_stored.clear();
        return Fail(QStringLiteral("cannot read the schemes: %1; nothing will be saved to this file").arg(error.text()));
    }
    return true;
}

int SchemeDatabase::LoadSchemes(AlarmSchemeTable& table)
{
    table.clear();
    if (!m_readable)
        return -1;
    // Another client may have stored since: a reload shows its table.
    qint64 generation = 0;
    if ((!ReadGeneration(generation) || generation != m_generation) && !ReadStoredRows())
        return -1;

    QStringList unreadable;
    int unreadableCount = 0;
    for (auto it = m_stored.begin(); it != m_stored.end();) {
        AlarmInfo info;
        QString reason;
        if (!AlarmInfoCodec::Decode(it->record, info, &reason)) {
            // Out of the stored state, so that no store deletes or rewrites it: the file keeps
            // the record as it is until a scheme is stored under its key.
            if (++unreadableCount <= kNamedUnreadable)
                unreadable << Describe(it.key()) + QStringLiteral(" (") + reason + QLatin1Char(')');
            it = m_stored.erase(it);
            continue;
        }
        table.insert(it.key(), info);
        ++it;
    }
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

    // Both maps are in key order: one walk finds the inserted, changed and removed schemes.
    QList<QPair<AlarmSchemeKey, StoredRow>> writes;
    QList<AlarmSchemeKey> removals;
    auto stored = m_stored.cbegin();
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        while (stored != m_stored.cend() && stored.key() < it.key()) {
            removals.append(stored.key());
            ++stored;
        }
        const AlarmSchemeKey& key = it.key();
        StoredRow row{key.iDevId, key.iChannel, key.iReserved, AlarmInfoCodec::Encode(it.value())};
        const bool same = stored != m_stored.cend() && stored.key() == key
            && stored->iDevId == row.iDevId && stored->iChannel == row.iChannel
            && stored->iReserved == row.iReserved && stored->record == row.record;
        if (!same)
            writes.append(qMakePair(key, row));
        if (stored != m_stored.cend() && stored.key() == key)
            ++stored;
    }
    for (; stored != m_stored.cend(); ++stored)
        removals.append(stored.key());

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
    if (writes.isEmpty() && removals.isEmpty()) {
        control.exec(QStringLiteral("ROLLBACK"));
        return 0;
    }

    QSqlQuery write(db);
    QSqlQuery remove(db);
    // The generation is a 32-bit number in the header; it only has to differ from the last.
    const qint64 nextGeneration = m_generation >= std::numeric_limits<qint32>::max() ? 1 : m_generation + 1;
    bool ok = write.prepare(QStringLiteral(
                  "INSERT OR REPLACE INTO alarm_scheme (source_id, alarm_type, device_id, channel, reserved, record)"
                  " VALUES (?, ?, ?, ?, ?, ?)"))
        && remove.prepare(QStringLiteral("DELETE FROM alarm_scheme WHERE source_id = ? AND alarm_type = ?"));
    for (int i = 0; ok && i < removals.size(); ++i) {
        remove.bindValue(0, removals[i].strId);
        remove.bindValue(1, removals[i].iAlarmType);
        ok = remove.exec();
    }
    for (int i = 0; ok && i < writes.size(); ++i) {
        const AlarmSchemeKey& key = writes[i].first;
        const StoredRow& row = writes[i].second;
        write.bindValue(0, key.strId);
        write.bindValue(1, key.iAlarmType);
        write.bindValue(2, row.iDevId);
        write.bindValue(3, row.iChannel);
        write.bindValue(4, row.iReserved);
        write.bindValue(5, row.record);
        ok = write.exec();
    }
    QString reason = write.lastError().isValid() ? write.lastError().text() : remove.lastError().text();
    write.finish();
    remove.finish();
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

    for (const AlarmSchemeKey& key : qAsConst(removals))
        m_stored.remove(key);
    for (const auto& entry : qAsConst(writes)) {
        // A changed key (same source and type, other device or channel) replaces the old key.
        m_stored.remove(entry.first);
        m_stored.insert(entry.first, entry.second);
    }
    m_lastStoreChanges = writes.size() + removals.size();
    m_lastError.clear();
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

#include "simhost/AlarmScheme/SchemeDatabase.h"

#include "simhost/AlarmScheme/AlarmInfoCodec.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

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
    QSqlDatabase db = Database();
    db.setDatabaseName(m_path);

    const QFileInfo file(m_path);
    const bool isNew = !file.exists() || file.size() == 0;
    if (isNew) {
        if (!QDir().mkpath(file.absolutePath()))
            return Fail(QStringLiteral("cannot create the folder %1").arg(file.absolutePath()));
    } else if (!InspectExistingFile()) {
        return false;
    }

    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open())
        return Fail(QStringLiteral("cannot open: %1").arg(db.lastError().text()));
    if (!isNew && !CheckSchemaVersion()) {
        db.close();
        return false;
    }

    // The schema, with the application id that marks the file as ours, is written before the
    // switch to the write-ahead log: so the id stands in the file itself, where the header
    // check of a later opening reads it, not only in the log.
    if (isNew && !CreateSchema())
        return false;

    QSqlQuery query(db);
    // Write-ahead log with full syncs: a finished store survives a power cut, an interrupted
    // one leaves the previous table.
    if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL"))
        || !query.exec(QStringLiteral("PRAGMA synchronous=FULL")))
        return Fail(QStringLiteral("cannot set up the journal: %1").arg(query.lastError().text()));
    if (!ReadStoredRows())
        return false;
    m_readable = true;
    m_writable = true;
    return true;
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

// Before anything is written: a store of a newer schema is for a newer version only.
bool SchemeDatabase::CheckSchemaVersion()
{
    QSqlQuery query(Database());
    if (!query.exec(QStringLiteral("SELECT max(version) FROM schema_version")) || !query.next())
        return Fail(QStringLiteral("damaged scheme store: %1; it is left as it is").arg(query.lastError().text()));
    const int version = query.value(0).toInt();
    if (version > kSchemaVersion)
        return Fail(QStringLiteral("written by a newer version (schema %1, this one reads up to %2); "
                                   "it is left as it is")
                        .arg(version)
                        .arg(kSchemaVersion));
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

bool SchemeDatabase::ReadStoredRows()
{
    m_stored.clear();
    QSqlQuery query(Database());
    query.setForwardOnly(true);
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
    if (query.lastError().isValid()) {
        m_stored.clear();
        return Fail(QStringLiteral("cannot read the schemes: %1; nothing will be saved to this file")
                        .arg(query.lastError().text()));
    }
    return true;
}

int SchemeDatabase::LoadSchemes(AlarmSchemeTable& table)
{
    table.clear();
    if (!m_readable)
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

int SchemeDatabase::StoreSchemes(const AlarmSchemeTable& table, int /*flags*/)
{
    if (!m_writable) {
        const QString reason = m_lastError.isEmpty() ? QStringLiteral("the store is not open") : m_lastError;
        Fail(QStringLiteral("the schemes were not saved, because the store was refused earlier (%1)").arg(reason));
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
    if (writes.isEmpty() && removals.isEmpty())
        return 0;

    QSqlDatabase db = Database();
    if (!db.transaction()) {
        Fail(QStringLiteral("the schemes were not saved: %1").arg(db.lastError().text()));
        return -1;
    }
    QSqlQuery write(db);
    QSqlQuery remove(db);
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
    if (!ok) {
        const QString reason = write.lastError().isValid() ? write.lastError().text() : remove.lastError().text();
        db.rollback();
        Fail(QStringLiteral("the schemes were not saved: %1").arg(reason));
        return -1;
    }
    if (!db.commit()) {
        const QString reason = db.lastError().text();
        db.rollback();
        Fail(QStringLiteral("the schemes were not saved: %1").arg(reason));
        return -1;
    }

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
        Fail(QStringLiteral("the event name was not saved, because the store was refused earlier"));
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

#pragma once

#include "AlarmScheme/AlarmSchemeManager.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QSqlDatabase;
class QSqlError;
struct sqlite3;

namespace SimHost {

// The scheme store on one SQLite file. Every store is one transaction that writes only what
// changed since the last load or store, so the file always holds a whole table, the old or
// the new one. A file that is not a scheme store of ours, is damaged, or comes from a newer
// version is reported with its path and never written to. A store that cannot be written
// (read-only file or folder) still loads. Several clients may share the file: a store made
// from a table older than the file's is refused, not written over changes it has not seen.
class SchemeDatabase : public AlarmSchemeManager
{
public:
    // Result of StoreAlarmName.
    enum RenameResult { Renamed = 0, NameTaken = -1, RenameFailed = 1 };

    explicit SchemeDatabase(const QString& path);
    ~SchemeDatabase() override;

    QString Path() const { return m_path; }
    // False when the file was refused or cannot be written; LastError (after a refused or
    // failed store) says why.
    bool IsWritable() const { return m_writable; }
    // The last failure as "path: reason"; empty while all went well.
    QString LastError() const { return m_lastError; }
    // Called with LastError whenever an operation fails, so that the host can tell the operator.
    void SetErrorReporter(std::function<void(const QString&)> reporter);
    // Rows the last successful store wrote or deleted: the schemes that had changed.
    int LastStoreChanges() const { return m_lastStoreChanges; }

    int LoadSchemes(AlarmSchemeTable& table) override;
    int StoreSchemes(const AlarmSchemeTable& table, int flags) override;

    // Operator renames of event types, kept with the schemes. Names are unique.
    QHash<int, QString> LoadAlarmNames();
    RenameResult StoreAlarmName(int type, const QString& name);

private:
    struct StoredRow
    {
        AlarmSchemeKey key;
        QByteArray record;
    };

    bool Open();
    bool OpenConnection(bool readOnly);
    bool InspectExistingFile();
    QString ReadOnlyReason() const;
    bool CheckFile();
    bool CheckSchemaVersion();
    bool SetUpJournal();
    bool ProbeWriting();
    void NoteIoTrouble(const QSqlError& error);
    bool ReadOpeningGeneration();
    bool ReadRows(AlarmSchemeTable* table, QStringList* unreadable, int* unreadableCount);
    bool ReadGeneration(qint64& generation);
    bool CreateSchema();
    bool CompleteCreation();
    bool KeepLogOnClose(bool keep);
    QString NotWritableReason() const;
    bool Fail(const QString& reason);
    QSqlDatabase Database() const;
    sqlite3* Handle() const;

    QString m_path;
    QString m_connectionName;
    int m_lastStoreChanges = 0;
    bool m_readable = false;
    bool m_writable = false;
    // Why the file was refused at opening, or why it cannot be written; empty when neither.
    QString m_refusal;
    QString m_readOnlyReason;
    // SQLite's account of an I/O failure while opening for writing.
    QString m_ioTrouble;
    // The file's generation as this client last read or wrote it; every store raises it.
    qint64 m_generation = 0;
    QString m_lastError;
    std::function<void(const QString&)> m_reporter;
    // What the file holds, as last loaded and written since, in key order: the base of the
    // next store's changes. Records are kept encoded; a typical one takes about a hundred
    // bytes. Until the first load a store reads it in its own transaction.
    QVector<StoredRow> m_stored;
    bool m_storedRead = false;
};

} // namespace SimHost

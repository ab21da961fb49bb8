#pragma once

#include "AlarmScheme/AlarmSchemeTable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <map>
#include <set>

class IAlarmSchemeStore;

namespace AlarmConfigUI {

class AlarmCopyToSummary;

// The page's working copy of every alarm scheme, and what of it the store does not hold yet.
//
// The table is the only copy of the schemes. Before a scheme is first changed, what the store
// holds under its key (its record and key fields, or nothing) is kept aside; a scheme is unsaved
// exactly when it differs from that, which is exactly when a store of the table would write or
// delete its row. A default record under a key the store does not hold is not kept at all:
// looking at an event type makes no scheme.
class AlarmSchemeDocument
{
public:
    // Replaces the table with every stored scheme; nothing is unsaved afterwards. The store's
    // result, 0 on success.
    int Load(IAlarmSchemeStore& store);
    // Hands the whole table to the store. On success nothing is unsaved; on failure every edit
    // stays as it is. The store's result, 0 on success.
    int Store(IAlarmSchemeStore& store);

    const AlarmSchemeTable& Table() const { return m_table; }
    // The scheme under the key; null when the table has none.
    const AlarmInfo* Find(const AlarmSchemeKey& key) const;
    // The scheme under the key as the editor shows it: a default record when there is none,
    // with the source's attach-pictures flag.
    AlarmInfo Shown(const AlarmSchemeKey& key) const;

    // Files the record under the key (an existing key keeps its device and channel fields).
    // The door-opening event's scheme is filed under each of the host's door-opening event
    // types too.
    void Write(const AlarmSchemeKey& key, const AlarmInfo& record);
    // Drops the scheme under the key, with the door-opening event's copies.
    void Remove(const AlarmSchemeKey& key);
    // The attach-pictures flag belongs to the source: every scheme of it follows.
    void SetAttachPicture(const QString& strId, bool on);
    // Drops every scheme of the device's sources; returns those sources, in key order.
    QStringList RemoveDevice(qint64 deviceId);
    // One target of a copy: its key fields, and the event types the copy carries to it.
    struct CopyTarget
    {
        AlarmSchemeKey key;
        QList<int> types;
    };
    // Makes each target's schemes of its event types like the source's: copies of the
    // source's scheme, or no scheme where the source's is default. The source among the targets
    // is left alone. Counts what it did into the summary.
    void CopyTo(const QString& strSourceId, QList<CopyTarget> targets, AlarmCopyToSummary& summary);
    // What CopyTo would delete, without changing anything: the targets' schemes whose source
    // scheme is default (the door-opening event's copies counted as one), and on how many targets.
    struct CopyDeletions
    {
        int iSchemes = 0;
        int iTargets = 0;
    };
    CopyDeletions DeletionsOfCopy(const QString& strSourceId, const QList<CopyTarget>& targets) const;

    // The schemes that a store would change, counting the door-opening event's copies as one.
    int UnsavedCount() const;
    bool IsUnsaved(const AlarmSchemeKey& key) const { return m_unsaved.count(key) > 0; }
    // Grows with every change of the table and every load or store (a write of what the table
    // already holds is no change): tells one state of edits from another.
    int Revision() const { return m_iRevision; }

    // The keys whose schemes can take part in a conflict, kept with every change, so that a
    // check of the table reads only those.
    const std::set<AlarmSchemeKey>& ConflictCandidates() const { return m_conflictCandidates; }

    // Another client's changes, merged three ways: what this page last loaded or stored (the
    // base), the table, and the store's table now ("theirs"). A scheme changed only here keeps
    // the table's; one changed only there takes theirs; one changed on both sides differently is
    // a conflict, settled by the operator.
    //
    // Whether theirs differs from the base: the store holds changes this page has not seen.
    bool IsBehind(const AlarmSchemeTable& theirs) const;
    // The schemes changed on both sides, differently, in key order; the door-opening event's
    // copies go with that scheme and are not listed of their own.
    QList<AlarmSchemeKey> MergeConflicts(const AlarmSchemeTable& theirs) const;
    // Takes theirs in: the conflicts in `keepMine` keep the table's scheme, the others take
    // theirs. Theirs becomes what the store holds, so that the unsaved schemes are exactly what
    // a store of the merged table changes.
    void Merge(const AlarmSchemeTable& theirs, const std::set<AlarmSchemeKey>& keepMine);

    // Whether two records hold the same settings, field by field.
    static bool SameRecord(const AlarmInfo& a, const AlarmInfo& b);

private:
    // What the store holds under a key that was changed since the last load or store.
    struct Stored
    {
        bool present = false;
        AlarmSchemeKey key;  // with the stored device and channel fields
        AlarmInfo record;
    };

    // A scheme as one side holds it: its key fields and record, or none.
    struct Side
    {
        const AlarmSchemeKey* key = nullptr;
        const AlarmInfo* record = nullptr;
    };
    static Side In(const AlarmSchemeTable& table, const AlarmSchemeKey& key);
    static bool Same(const Side& a, const Side& b);
    // What the store held under the key at the last load or store.
    Side BaseOf(const AlarmSchemeKey& key) const;
    // The keys changed here whose schemes theirs holds otherwise than both the base and the table.
    std::set<AlarmSchemeKey> ConflictingKeys(const AlarmSchemeTable& theirs) const;
    // Notes every scheme of the table that can take part in a conflict.
    void CollectCandidates();

    // Keeps aside what the store holds under the key, before its first change.
    void Remember(const AlarmSchemeKey& key);
    // Compares the key's scheme with what the store holds, after a change.
    void Recheck(const AlarmSchemeKey& key);
    // Each true when the table changed. Put keeps an existing key's fields, Replace takes the
    // given key's.
    bool Put(const AlarmSchemeKey& key, const AlarmInfo& record);
    bool Replace(const AlarmSchemeKey& key, const AlarmInfo& record);
    bool Erase(const AlarmSchemeKey& key);
    // The source's scheme of the type that a copy carries, or none where a copy deletes instead
    // (the source has none, or its scheme is default).
    const AlarmInfo* CopiedScheme(const QString& strSourceId, int type) const;
    // Forgets every change: the table is what the store holds.
    void MarkStored();
    // Notes whether the key's scheme, after a change, can take part in a conflict.
    void NoteCandidate(const AlarmSchemeKey& key);
    // The keys the scheme under the key is filed under: the door-opening event's copies too.
    static QList<AlarmSchemeKey> FiledUnder(const AlarmSchemeKey& key);

    AlarmSchemeTable m_table;
    std::map<AlarmSchemeKey, Stored> m_stored;
    std::set<AlarmSchemeKey> m_unsaved;
    std::set<AlarmSchemeKey> m_conflictCandidates;
    int m_iRevision = 0;
};

} // namespace AlarmConfigUI

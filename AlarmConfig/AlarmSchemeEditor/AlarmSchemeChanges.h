#pragma once

#include "AlarmScheme/AlarmSchemeTable.h"

#include <QString>

#include <set>

namespace AlarmConfigUI {

// Which schemes of the editor's table differ from the table as it was last loaded or stored.
// A default record under a key the stored table did not hold is no change: merely looking at
// an event type inserts one, and the operator has edited nothing. Holds the stored table as
// it was (shared with the editor's until the editor's first edit detaches it) and the keys
// found changed; the editor names the keys it wrote, so that one edit costs one source's
// comparison and not the whole table's.
class AlarmSchemeChanges
{
public:
    // The table as it is now stored: nothing differs.
    void Reset(const AlarmSchemeTable& stored);
    // Compares every scheme of one source again, after the editor wrote some of them.
    void NoteSource(const AlarmSchemeTable& table, const QString& strId);
    // Compares the whole table again, after writes to many sources (a copy, a removed device).
    void NoteAll(const AlarmSchemeTable& table);

    int Count() const { return int(m_setChanged.size()); }
    bool IsChanged(const AlarmSchemeKey& key) const { return m_setChanged.count(key) > 0; }
    // Grows whenever the set of changed schemes changes: tells one state of edits from another.
    int Revision() const { return m_iRevision; }

    // Whether two records hold the same settings, field by field.
    static bool SameRecord(const AlarmInfo& a, const AlarmInfo& b);

private:
    // Records whether the scheme under the key differs; `now` is null when the table lacks it.
    void Note(const AlarmSchemeKey& key, const AlarmInfo* now);

    AlarmSchemeTable m_mapStored;
    std::set<AlarmSchemeKey> m_setChanged;
    int m_iRevision = 0;
};

} // namespace AlarmConfigUI

/*
 * Holds the scheme table being edited and, for the keys touched since the last load or store, what
 * was there before, so that it can tell what is unsaved and merge with another table. Put, Replace
 * and Erase share one path: Remember saves the earlier state, the table is changed, then Recheck
 * compares the two and updates the unsaved keys and conflict candidates. The public edits build on
 * these and raise the revision once each. Load, a successful Store and Merge set a new base to
 * compare with.
 */
#include "AlarmConfig/AlarmSchemeEditor/AlarmSchemeDocument.h"

#include "AlarmConfig/AlarmSchemeEditor/AlarmCopyToSummary.h"
#include "AlarmConfig/AlarmSchemeEditor/AlarmSchemeConflicts.h"
#include "AlarmConfig/Common/AlarmHostCodes.h"
#include "AlarmConfig/Common/AlarmSourceId.h"

#include "AlarmScheme/AlarmSchemeCommon.h"
#include "AlarmScheme/IAlarmSchemeStore.h"

#include <QSet>

#include <algorithm>
#include <climits>
#include <cstring>

namespace AlarmConfigUI {

namespace {

// The smallest key of a source: every scheme of the source lies at or after it, in type order.
AlarmSchemeKey FirstKeyOf(const QString& strId)
{
    AlarmSchemeKey first;
    first.strId = strId;
    first.iAlarmType = INT_MIN;
    return first;
}

bool SameKeyFields(const AlarmSchemeKey& a, const AlarmSchemeKey& b)
{
    // Two keys can be equal to the table while these fields differ, so a lookup by key does not
    // vouch for them and they are compared apart.
    return a.iDevId == b.iDevId && a.iChannel == b.iChannel && a.iReserved == b.iReserved;
}

bool SameBinding(const VideoBindInfo& a, const VideoBindInfo& b)
{
    return a.strId == b.strId && a.iPreset == b.iPreset && a.iStreamType == b.iStreamType
        && a.bAutoOpen == b.bAutoOpen && a.bRecord == b.bRecord && a.iLastTime == b.iLastTime;
}

bool SameOutputs(const QList<AlarmOutInfo>& a, const QList<AlarmOutInfo>& b)
{
    // Compared position by position: the same outputs in another order count as a difference.
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const AlarmOutInfo& x = a.at(i);
        const AlarmOutInfo& y = b.at(i);
        if (x.strId != y.strId || x.bAutoOpen != y.bAutoOpen || x.iLastTime != y.iLastTime)
            return false;
    }
    return true;
}

bool SameDoors(const std::list<DoorLinkInfo>& a, const std::list<DoorLinkInfo>& b)
{
    // The loop below tests only the end of a, so the sizes have to be equal before b is walked
    // beside it.
    if (a.size() != b.size())
        return false;
    for (auto x = a.cbegin(), y = b.cbegin(); x != a.cend(); ++x, ++y) {
        if (x->strUniqueID != y->strUniqueID || x->bAlwaysOpen != y->bAlwaysOpen)
            return false;
    }
    return true;
}

} // namespace

// Flags and plain blocks are compared first, so that a difference there spares the walk through
// maps and lists. A setting added to AlarmInfo has to be compared here too: otherwise Put would
// take an edit of it for no change and drop it.
bool AlarmSchemeDocument::SameRecord(const AlarmInfo& a, const AlarmInfo& b)
{
    if (a.bEnable != b.bEnable || a.bAttachPic != b.bAttachPic)
        return false;
    // Both blocks hold no padding of their own: their alignment bytes are fields kept zero.
    if (std::memcmp(&a.notify, &b.notify, sizeof(AlarmNotifyInfo)) != 0
        || std::memcmp(&a.videoLink, &b.videoLink, VideoLinkInfo::kPlainBytes) != 0)
        return false;
    const QMap<int, VideoBindInfo>& bindA = a.videoLink.mapBind;
    const QMap<int, VideoBindInfo>& bindB = b.videoLink.mapBind;
    if (bindA.size() != bindB.size())
        return false;
    // Both maps are walked in key order, so with equal sizes the entries pair up one to one.
    for (auto x = bindA.cbegin(), y = bindB.cbegin(); x != bindA.cend(); ++x, ++y) {
        if (x.key() != y.key() || !SameBinding(x.value(), y.value()))
            return false;
    }
    if (!SameOutputs(a.alarmOut, b.alarmOut) || !SameDoors(a.doorLink, b.doorLink))
        return false;
    for (int day = 0; day < AlarmInfo::kDays; ++day) {
        if (a.defenceTime[day] != b.defenceTime[day])
            return false;
    }
    return true;
}

int AlarmSchemeDocument::Load(IAlarmSchemeStore& store)
{
    m_table.clear();
    const int result = store.LoadSchemes(m_table);
    // Candidates and base are set whatever the result, so after a failed load they match what the
    // table then holds and nothing counts as unsaved.
    CollectCandidates();
    MarkStored();
    return result;
}

void AlarmSchemeDocument::CollectCandidates()
{
    m_conflictCandidates.clear();
    for (auto it = m_table.cbegin(); it != m_table.cend(); ++it) {
        if (AlarmSchemeConflicts::MayConflict(it.value()))
            m_conflictCandidates.insert(m_conflictCandidates.end(), it.key());
    }
}

int AlarmSchemeDocument::Store(IAlarmSchemeStore& store)
{
    const int result = store.StoreSchemes(m_table, 0);
    // After a failure the base stays as it was, so the same schemes remain unsaved and can be
    // stored again.
    if (result == 0)
        MarkStored();
    return result;
}

void AlarmSchemeDocument::MarkStored()
{
    // With no key remembered, BaseOf takes each scheme of the table as its own base. The revision
    // rises although the table is unchanged, because the set of unsaved schemes may not be.
    m_stored.clear();
    m_unsaved.clear();
    ++m_iRevision;
}

const AlarmInfo* AlarmSchemeDocument::Find(const AlarmSchemeKey& key) const
{
    // The pointer leads into m_table and can be counted on only until the next write; CopyTo
    // copies the record before it writes.
    const auto it = m_table.constFind(key);
    return it != m_table.cend() ? &it.value() : nullptr;
}

AlarmInfo AlarmSchemeDocument::Shown(const AlarmSchemeKey& key) const
{
    const AlarmInfo* own = Find(key);
    AlarmInfo record = own ? *own : AlarmInfo();
    // The picture flag belongs to the source as a whole, so it is taken from the source's first
    // scheme of another type: asked for type 5 where types 3 and 8 exist, the flag of 3 is shown.
    // Without another type the record's own flag, or the default, stays.
    for (auto it = m_table.lowerBound(FirstKeyOf(key.strId)); it != m_table.cend() && it.key().strId == key.strId;
         ++it) {
        if (it.key().iAlarmType != key.iAlarmType) {
            record.bAttachPic = it->bAttachPic;
            break;
        }
    }
    return record;
}

QList<AlarmSchemeKey> AlarmSchemeDocument::FiledUnder(const AlarmSchemeKey& key)
{
    QList<AlarmSchemeKey> keys{key};
    if (key.iAlarmType != HostCodes::EventDoorOpen)
        return keys;
    // A door-opening scheme is filed again under each type of the host's list: if that holds two
    // types, one edit touches three keys.
    const QList<int> doorOpenTypes = AlarmSchemeCommon::ACSOpenDoorEvent();
    for (int type : doorOpenTypes) {
        AlarmSchemeKey copy = key;
        copy.iAlarmType = type;
        keys.append(copy);
    }
    return keys;
}

void AlarmSchemeDocument::Remember(const AlarmSchemeKey& key)
{
    // Only the first touch counts. A second edit would otherwise save the first edit's result as
    // the base, and the scheme would look unsaved against the wrong record.
    if (m_stored.count(key) > 0)
        return;
    Stored& stored = m_stored[key];
    const auto it = m_table.constFind(key);
    stored.present = it != m_table.cend();
    if (stored.present) {
        // Taken from the table's entry and not from the argument, whose device and channel fields
        // may differ.
        stored.key = it.key();
        stored.record = it.value();
    }
}

void AlarmSchemeDocument::NoteCandidate(const AlarmSchemeKey& key)
{
    // Keeps the set as CollectCandidates would build it, without walking the whole table after
    // each edit.
    const AlarmInfo* record = Find(key);
    if (record && AlarmSchemeConflicts::MayConflict(*record))
        m_conflictCandidates.insert(key);
    else
        m_conflictCandidates.erase(key);
}

void AlarmSchemeDocument::Recheck(const AlarmSchemeKey& key)
{
    NoteCandidate(key);
    // Remember must have run for this key; at() throws when it has not.
    const Stored& stored = m_stored.at(key);
    const auto it = m_table.constFind(key);
    const bool present = it != m_table.cend();
    // Decided by comparing, not by the fact of a write: an output changed from 10 to 20 seconds
    // and back to 10 is no longer unsaved.
    const bool unsaved = present != stored.present
        || (present && (!SameKeyFields(it.key(), stored.key) || !SameRecord(it.value(), stored.record)));
    if (unsaved)
        m_unsaved.insert(key);
    else
        m_unsaved.erase(key);
}

bool AlarmSchemeDocument::Put(const AlarmSchemeKey& key, const AlarmInfo& record)
{
    // Comes before the test below, which reads what it saved. A new scheme that is armed and then
    // set back to the defaults thus ends with no entry and nothing unsaved.
    Remember(key);
    // A default scheme the store does not hold is no scheme: storing it would only add a row.
    if (!m_stored.at(key).present && AlarmSchemeCommon::IsAlarmInfoDefault(&record))
        return Erase(key);
    const auto it = m_table.constFind(key);
    if (it != m_table.cend() && SameRecord(it.value(), record))
        return false;
    // Assigning to an existing entry leaves its key alone, device and channel fields included;
    // Replace is the way to change those.
    m_table[key] = record;
    Recheck(key);
    return true;
}

bool AlarmSchemeDocument::Replace(const AlarmSchemeKey& key, const AlarmInfo& record)
{
    const auto it = m_table.constFind(key);
    if (it != m_table.cend() && SameKeyFields(it.key(), key) && SameRecord(it.value(), record))
        return false;
    Remember(key);
    // Removed first: an insert under an equal key would keep the old key's device and
    // channel fields.
    m_table.remove(key);
    m_table.insert(key, record);
    Recheck(key);
    return true;
}

bool AlarmSchemeDocument::Erase(const AlarmSchemeKey& key)
{
    // Returns before Remember, so a key the table does not hold leaves no trace in the base.
    if (!m_table.contains(key))
        return false;
    Remember(key);
    m_table.remove(key);
    Recheck(key);
    return true;
}

void AlarmSchemeDocument::Write(const AlarmSchemeKey& key, const AlarmInfo& record)
{
    if (!key.IsValid())
        return;
    // In the loop Put stands left of the "or" so that it runs for every key; the other way round,
    // the first change would stop the writes to the remaining ones.
    bool changed = false;
    const QList<AlarmSchemeKey> keys = FiledUnder(key);
    for (const AlarmSchemeKey& each : keys)
        changed = Put(each, record) || changed;
    if (changed)
        ++m_iRevision;
}

void AlarmSchemeDocument::Remove(const AlarmSchemeKey& key)
{
    bool changed = false;
    const QList<AlarmSchemeKey> keys = FiledUnder(key);
    for (const AlarmSchemeKey& each : keys)
        changed = Erase(each) || changed;
    if (changed)
        ++m_iRevision;
}

void AlarmSchemeDocument::SetAttachPicture(const QString& strId, bool on)
{
    // Keys are collected first because Put changes the table, and even erases an entry that
    // becomes a default the store does not hold, which would upset the iteration. FiledUnder is
    // not needed: the range already holds the source's door-opening copies.
    QList<AlarmSchemeKey> keys;
    for (auto it = qAsConst(m_table).lowerBound(FirstKeyOf(strId)); it != m_table.cend() && it.key().strId == strId; ++it) {
        if (it->bAttachPic != on)
            keys.append(it.key());
    }
    for (const AlarmSchemeKey& key : qAsConst(keys)) {
        AlarmInfo record = m_table.value(key);
        record.bAttachPic = on;
        Put(key, record);
    }
    if (!keys.isEmpty())
        ++m_iRevision;
}

QStringList AlarmSchemeDocument::RemoveDevice(qint64 deviceId)
{
    QStringList removed;
    QList<AlarmSchemeKey> keys;
    for (auto it = m_table.cbegin(); it != m_table.cend(); ++it) {
        AlarmSourceId source;
        // A scheme whose identifier cannot be parsed belongs to no known device and stays.
        if (!AlarmSourceId::Parse(it.key().strId, &source) || source.DeviceId() != deviceId)
            continue;
        // The schemes of one source lie next to each other in the table, so looking at the last
        // name is enough to list each source once.
        if (removed.isEmpty() || removed.constLast() != it.key().strId)
            removed.append(it.key().strId);
        keys.append(it.key());
    }
    for (const AlarmSchemeKey& key : qAsConst(keys))
        Erase(key);
    if (!keys.isEmpty())
        ++m_iRevision;
    return removed;
}

void AlarmSchemeDocument::CopyTo(const QString& strSourceId, QList<CopyTarget> targets, AlarmCopyToSummary& summary)
{
    // The copied schemes are added to the summary's count, which therefore has to come in as zero.
    // Counts of targets left out for other reasons are the caller's and are not touched.
    const int before = targets.size();
    targets.erase(std::remove_if(targets.begin(), targets.end(),
                                 [&](const CopyTarget& target) { return target.key.strId == strSourceId; }),
                  targets.end());
    summary.iSkippedSource = before > targets.size() ? 1 : 0;
    summary.iTargets = targets.size();

    QSet<QString> deletedOn;
    bool changed = false;
    for (const CopyTarget& target : qAsConst(targets)) {
        for (int type : target.types) {
            // Null stands for a missing or default scheme, and then the target's scheme of that
            // type is deleted instead of overwritten.
            const AlarmInfo* source = CopiedScheme(strSourceId, type);
            const bool isDefault = !source;
            // Copied by value: writing under the target may move the source's entry.
            const AlarmInfo record = isDefault ? AlarmInfo() : *source;
            AlarmSchemeKey key = target.key;
            key.iAlarmType = type;
            const QList<AlarmSchemeKey> keys = FiledUnder(key);
            for (const AlarmSchemeKey& each : keys) {
                if (!isDefault)
                    changed = Replace(each, record) || changed;
                else if (Erase(each)) {
                    deletedOn.insert(each.strId);
                    changed = true;
                }
            }
            // Counts one per target and type, however many keys it was filed under and even if the
            // target already held the same: two schemes to three targets that take both give 6.
            if (!isDefault)
                ++summary.iCopiedSchemes;
        }
    }
    summary.iTargetsWithDeletions = deletedOn.size();
    if (changed)
        ++m_iRevision;
}

const AlarmInfo* AlarmSchemeDocument::CopiedScheme(const QString& strSourceId, int type) const
{
    AlarmSchemeKey key;
    key.strId = strSourceId;
    key.iAlarmType = type;
    const AlarmInfo* source = Find(key);
    // Missing and default are one case to a copy, so both give null.
    return source && !AlarmSchemeCommon::IsAlarmInfoDefault(source) ? source : nullptr;
}

AlarmSchemeDocument::CopyDeletions AlarmSchemeDocument::DeletionsOfCopy(const QString& strSourceId,
                                                                        const QList<CopyTarget>& targets) const
{
    // Foretells what CopyTo would delete, without writing. Its rules for the source itself,
    // default schemes and filed copies have to stay in step with CopyTo.
    CopyDeletions deletions;
    QSet<QString> deletedOn;
    for (const CopyTarget& target : targets) {
        if (target.key.strId == strSourceId)
            continue;
        for (int type : target.types) {
            if (CopiedScheme(strSourceId, type))
                continue;
            AlarmSchemeKey key = target.key;
            key.iAlarmType = type;
            const QList<AlarmSchemeKey> keys = FiledUnder(key);
            // A door-opening scheme and its copies count as one deletion, even when only a copy
            // exists.
            if (std::any_of(keys.cbegin(), keys.cend(), [this](const AlarmSchemeKey& each) { return Find(each); })) {
                ++deletions.iSchemes;
                deletedOn.insert(target.key.strId);
            }
        }
    }
    deletions.iTargets = deletedOn.size();
    return deletions;
}

AlarmSchemeDocument::Side AlarmSchemeDocument::In(const AlarmSchemeTable& table, const AlarmSchemeKey& key)
{
    // A side without a record means the table lacks the key. Its pointers lead into the table
    // given, which must outlive it unchanged.
    const auto it = table.constFind(key);
    return it != table.cend() ? Side{&it.key(), &it.value()} : Side{};
}

bool AlarmSchemeDocument::Same(const Side& a, const Side& b)
{
    // Two missing schemes are the same; a missing one differs from any record, a default one
    // included.
    if (!a.record || !b.record)
        return !a.record && !b.record;
    return SameKeyFields(*a.key, *b.key) && SameRecord(*a.record, *b.record);
}

AlarmSchemeDocument::Side AlarmSchemeDocument::BaseOf(const AlarmSchemeKey& key) const
{
    // An untouched key is still as stored, so the table itself answers for it. For a touched key
    // the remembered state does, which may be that there was no scheme.
    const auto it = m_stored.find(key);
    if (it == m_stored.cend())
        return In(m_table, key);
    return it->second.present ? Side{&it->second.key, &it->second.record} : Side{};
}

bool AlarmSchemeDocument::IsBehind(const AlarmSchemeTable& theirs) const
{
    for (const auto& changed : m_stored) {
        if (!Same(BaseOf(changed.first), In(theirs, changed.first)))
            return true;
    }
    // Every other key's base is the table's scheme: both hold the same keys, with equal schemes.
    int tableRest = m_table.size();
    // Leaves the number of untouched schemes: of 10 in the table, with three keys touched and one
    // of these erased, 8 remain.
    for (const auto& changed : m_stored)
        tableRest -= m_table.contains(changed.first) ? 1 : 0;
    int theirsRest = 0;
    for (auto it = theirs.cbegin(); it != theirs.cend(); ++it) {
        if (m_stored.count(it.key()) > 0)
            continue;
        ++theirsRest;
        if (!Same(In(m_table, it.key()), Side{&it.key(), &it.value()}))
            return true;
    }
    // Each untouched scheme of theirs was found equal in the table, so equal counts prove that the
    // table holds none that theirs lacks.
    return theirsRest != tableRest;
}

std::set<AlarmSchemeKey> AlarmSchemeDocument::ConflictingKeys(const AlarmSchemeTable& theirs) const
{
    std::set<AlarmSchemeKey> keys;
    for (const AlarmSchemeKey& key : m_unsaved) {
        const Side there = In(theirs, key);
        if (!Same(BaseOf(key), there) && !Same(In(m_table, key), there))
            keys.insert(keys.end(), key);
    }
    return keys;
}

QList<AlarmSchemeKey> AlarmSchemeDocument::MergeConflicts(const AlarmSchemeTable& theirs) const
{
    const std::set<AlarmSchemeKey> keys = ConflictingKeys(theirs);
    const QList<int> doorOpenTypes = AlarmSchemeCommon::ACSOpenDoorEvent();
    QList<AlarmSchemeKey> listed;
    for (const AlarmSchemeKey& key : keys) {
        AlarmSchemeKey doorOpen = key;
        doorOpen.iAlarmType = HostCodes::EventDoorOpen;
        // A copy is left out only when its door-opening scheme conflicts too; one that conflicts
        // alone is still listed.
        if (!doorOpenTypes.contains(key.iAlarmType) || keys.count(doorOpen) == 0)
            listed.append(key);
    }
    return listed;
}

void AlarmSchemeDocument::Merge(const AlarmSchemeTable& theirs, const std::set<AlarmSchemeKey>& keepMine)
{
    const QList<int> doorOpenTypes = AlarmSchemeCommon::ACSOpenDoorEvent();
    // MergeConflicts lists a door-opening scheme for its copies as well, so the choice made for it
    // has to reach them.
    const auto keptMine = [&](const AlarmSchemeKey& key) {
        AlarmSchemeKey doorOpen = key;
        doorOpen.iAlarmType = HostCodes::EventDoorOpen;
        return keepMine.count(key) > 0 || (doorOpenTypes.contains(key.iAlarmType) && keepMine.count(doorOpen) > 0);
    };
    // Starts from theirs and carries over only unsaved edits. The new table and base are built
    // aside, since BaseOf and the sides still read the old ones inside the loop.
    AlarmSchemeTable merged = theirs;
    std::map<AlarmSchemeKey, Stored> stored;
    for (const AlarmSchemeKey& key : m_unsaved) {
        const Side mine = In(m_table, key);
        const Side there = In(theirs, key);
        // Theirs stands where it changed and mine was not chosen. Where both are equal there is
        // nothing left to store.
        if ((!Same(BaseOf(key), there) && !keptMine(key)) || Same(mine, there))
            continue;
        // Theirs becomes the base, so an edit carried over remains unsaved against it.
        Stored& base = stored[key];
        base.present = there.record != nullptr;
        if (base.present) {
            base.key = *there.key;
            base.record = *there.record;
        }
        // Also carries over a deletion, when mine has no record, and lets the insert bring its own
        // device and channel fields.
        merged.remove(key);
        if (mine.record)
            merged.insert(*mine.key, *mine.record);
    }
    m_table = merged;
    m_stored = std::move(stored);
    // Every key kept in the new base differs from the merged table, so the unsaved keys are
    // exactly its keys.
    m_unsaved.clear();
    for (const auto& changed : m_stored)
        m_unsaved.insert(m_unsaved.end(), changed.first);
    // The table was replaced without going through Recheck, so the candidates have to be gathered
    // anew.
    CollectCandidates();
    ++m_iRevision;
}

int AlarmSchemeDocument::UnsavedCount() const
{
    // A door-opening scheme unsaved together with two copies counts as 1; if only the two copies
    // are unsaved, they count as 2.
    const QList<int> doorOpenTypes = AlarmSchemeCommon::ACSOpenDoorEvent();
    int count = 0;
    for (const AlarmSchemeKey& key : m_unsaved) {
        if (doorOpenTypes.contains(key.iAlarmType)) {
            // A copy of the same source's door-opening scheme is that scheme's edit.
            AlarmSchemeKey doorOpen = key;
            doorOpen.iAlarmType = HostCodes::EventDoorOpen;
            if (m_unsaved.count(doorOpen) > 0)
                continue;
        }
        ++count;
    }
    return count;
}

} // namespace AlarmConfigUI

/*
 * Keeps a copy of the stored scheme table and the set of keys whose records now differ from it.
 * Reset() takes a new stored table and empties the set; NoteSource() and NoteAll() walk the
 * current and the stored table and pass each key to Note(), which decides whether it counts as
 * changed. The revision number moves along with the set, so a caller can compare two numbers
 * instead of two sets. SameRecord() is the one test of equality behind all this.
 */
#include "AlarmConfig/AlarmSchemeEditor/AlarmSchemeChanges.h"

#include "AlarmScheme/AlarmSchemeCommon.h"

#include <climits>
#include <cstring>

namespace AlarmConfigUI {

namespace {

bool SameBinding(const VideoBindInfo& a, const VideoBindInfo& b)
{
    return a.strId == b.strId && a.iPreset == b.iPreset && a.iStreamType == b.iStreamType
        && a.bAutoOpen == b.bAutoOpen && a.bRecord == b.bRecord && a.iLastTime == b.iLastTime;
}

bool SameOutputs(const QList<AlarmOutInfo>& a, const QList<AlarmOutInfo>& b)
{
    // Outputs are compared by position, so the same outputs in another order count as a
    // difference.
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
    if (a.size() != b.size())
        return false;
    // The walk ends on the first list alone; the size check above keeps the second iterator from
    // running past its end.
    for (auto x = a.cbegin(), y = b.cbegin(); x != a.cend(); ++x, ++y) {
        if (x->strUniqueID != y->strUniqueID || x->bAlwaysOpen != y->bAlwaysOpen)
            return false;
    }
    return true;
}

} // namespace

bool AlarmSchemeChanges::SameRecord(const AlarmInfo& a, const AlarmInfo& b)
{
    if (a.bEnable != b.bEnable || a.bAttachPic != b.bAttachPic)
        return false;
    // Both blocks hold no padding of their own: their alignment bytes are fields kept zero.
    if (std::memcmp(&a.notify, &b.notify, sizeof(AlarmNotifyInfo)) != 0
        || std::memcmp(&a.videoLink, &b.videoLink, VideoLinkInfo::kPlainBytes) != 0)
        return false;
    // The bindings live in a map and cannot be compared as raw bytes, so they are walked side by
    // side. A QMap iterates in key order, which means equal maps meet the same key at each step.
    const QMap<int, VideoBindInfo>& bindA = a.videoLink.mapBind;
    const QMap<int, VideoBindInfo>& bindB = b.videoLink.mapBind;
    if (bindA.size() != bindB.size())
        return false;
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

void AlarmSchemeChanges::Reset(const AlarmSchemeTable& stored)
{
    m_mapStored = stored;
    // With no changed keys the set stays as it was, so the revision stays too.
    if (!m_setChanged.empty()) {
        m_setChanged.clear();
        ++m_iRevision;
    }
}

void AlarmSchemeChanges::Note(const AlarmSchemeKey& key, const AlarmInfo* now)
{
    // A key that is not stored is changed only when its record holds something other than
    // defaults; a stored key is changed when its record is gone or differs. A stored record set
    // back to defaults therefore still counts as changed.
    const auto stored = m_mapStored.constFind(key);
    bool changed = false;
    if (stored == m_mapStored.cend())
        changed = now && !AlarmSchemeCommon::IsAlarmInfoDefault(now);
    else
        changed = !now || !SameRecord(*now, stored.value());
    const bool was = m_setChanged.count(key) > 0;
    // A further edit of a scheme already marked changed leaves the set, and so the revision,
    // alone.
    if (changed == was)
        return;
    if (changed)
        m_setChanged.insert(key);
    else
        m_setChanged.erase(key);
    ++m_iRevision;
}

void AlarmSchemeChanges::NoteSource(const AlarmSchemeTable& table, const QString& strId)
{
    AlarmSchemeKey first;
    first.strId = strId;
    // The lowest possible type puts this key ahead of the source's own, so lowerBound() lands on
    // the first of them. The walks below rely on the key order keeping one source's keys together.
    first.iAlarmType = INT_MIN;
    // Every key of the source in either table: those now, and those stored that are gone.
    for (auto it = table.lowerBound(first); it != table.cend() && it.key().strId == strId; ++it)
        Note(it.key(), &it.value());
    const AlarmSchemeTable& stored = m_mapStored;
    for (auto it = stored.lowerBound(first); it != stored.cend() && it.key().strId == strId; ++it) {
        if (!table.contains(it.key()))
            Note(it.key(), nullptr);
    }
    // A key noted changed earlier that is in neither table any more is no change.
    for (auto it = m_setChanged.lower_bound(first); it != m_setChanged.end() && it->strId == strId;) {
        if (!table.contains(*it) && !m_mapStored.contains(*it)) {
            // Erased here and not through Note(), which would invalidate the iterator; erase()
            // hands back the next one.
            it = m_setChanged.erase(it);
            ++m_iRevision;
        } else {
            ++it;
        }
    }
}

void AlarmSchemeChanges::NoteAll(const AlarmSchemeTable& table)
{
    // Compared afresh; the revision moves only when the outcome differs from before.
    const int revision = m_iRevision;
    std::set<AlarmSchemeKey> previous;
    previous.swap(m_setChanged);
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        Note(it.key(), &it.value());
    for (auto it = m_mapStored.cbegin(); it != m_mapStored.cend(); ++it) {
        if (!table.contains(it.key()))
            Note(it.key(), nullptr);
    }
    // Note() has counted up once for each key it put back into the emptied set. From revision 7,
    // finding the same three keys again runs it to 10, and this line returns it to 7, or to 8 when
    // the outcome differs.
    m_iRevision = revision + (m_setChanged != previous ? 1 : 0);
}

} // namespace AlarmConfigUI

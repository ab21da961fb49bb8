#include "AlarmConfig/AlarmSchemeEditor/AlarmSchemeConflicts.h"

#include "AlarmConfig/AlarmSchemeEditor/AlarmSchemeDocument.h"
#include "AlarmConfig/Common/AlarmHostCodes.h"
#include "AlarmConfig/Common/AlarmSourceId.h"

#include "AlarmScheme/AlarmSchemeCommon.h"
#include "VeskLogic/ChannelInfo.h"
#include "VeskLogic/IDeviceManager.h"

#include <QHash>
#include <QVector>

#include <algorithm>

namespace AlarmConfigUI {

namespace {

// One scheme's demand on a door or output. It owns nothing: both pointers lead into the table
// being searched.
struct Use
{
    const AlarmSchemeKey* key;
    const AlarmInfo* record;
    int value;  // a door's control (1 open, 0 closed) or an output's seconds
};

bool ArmedAtAll(const AlarmInfo& record)
{
    // An enabled scheme with no period on any day never acts, so it cannot conflict with another.
    if (!record.bEnable)
        return false;
    return std::any_of(std::begin(record.defenceTime), std::end(record.defenceTime),
                       [](const AlarmDefenceTime_t& day) { return !day.isEmpty(); });
}

// The same scheme filed under a door-opening type as a copy of the source's type 198 names the
// same fights as that one; it is left out so that each is listed once.
bool IsDoorOpeningCopy(const AlarmSchemeTable& table, const AlarmSchemeKey& key, const AlarmInfo& record,
                       const QList<int>& doorOpenTypes)
{
    if (!doorOpenTypes.contains(key.iAlarmType))
        return false;
    AlarmSchemeKey door = key;
    door.iAlarmType = HostCodes::EventDoorOpen;
    const auto it = table.constFind(door);
    return it != table.cend() && AlarmSchemeDocument::SameRecord(it.value(), record);
}

// The part of two periods of a day that both cover; empty (begin not before end) when none.
QPair<int, int> Shared(const QPair<int, int>& x, const QPair<int, int>& y)
{
    return qMakePair(std::max(x.first, y.first), std::min(x.second, y.second));
}

// Whether two schedules arm at some same hour: Overlap without building the hours.
bool ShareHours(const AlarmDefenceTime_t* a, const AlarmDefenceTime_t* b)
{
    for (int day = 0; day < AlarmInfo::kDays; ++day) {
        for (const QPair<int, int>& x : a[day]) {
            for (const QPair<int, int>& y : b[day]) {
                const QPair<int, int> both = Shared(x, y);
                if (both.first < both.second)
                    return true;
            }
        }
    }
    return false;
}

// How many pairs of one target's uses fight (they disagree, come from two schemes and share
// hours), without going through the pairs: uses are grouped by value and schedule, and the
// groups are paired. A scheme's own uses of the target are next to each other; its pairs that
// disagree are taken off, as a scheme does not fight itself (its armed hours always meet).
int CountFights(const QVector<Use>& uses)
{
    struct Group
    {
        int value;
        const AlarmDefenceTime_t* week;
        int count;
    };
    QVector<Group> groups;
    int fights = 0;
    for (int i = 0; i < uses.size(); ++i) {
        const Use& use = uses[i];
        const auto sameGroup = [&use](const Group& group) {
            return group.value == use.value
                && std::equal(group.week, group.week + AlarmInfo::kDays, use.record->defenceTime);
        };
        const auto group = std::find_if(groups.begin(), groups.end(), sameGroup);
        if (group != groups.end())
            ++group->count;
        else
            groups.append({use.value, use.record->defenceTime, 1});
        for (int j = i - 1; j >= 0 && uses[j].record == use.record; --j) {
            if (uses[j].value != use.value)
                --fights;
        }
    }
    for (int a = 0; a < groups.size(); ++a) {
        for (int b = a + 1; b < groups.size(); ++b) {
            if (groups[a].value != groups[b].value && ShareHours(groups[a].week, groups[b].week))
                fights += groups[a].count * groups[b].count;
        }
    }
    return fights;
}

} // namespace

bool AlarmSchemeConflicts::Overlap(const AlarmDefenceTime_t* a, const AlarmDefenceTime_t* b,
                                   AlarmDefenceTime_t* overlap)
{
    bool any = false;
    for (int day = 0; day < AlarmInfo::kDays; ++day) {
        AlarmDefenceTime_t& shared = overlap[day];
        shared.clear();
        for (const QPair<int, int>& x : a[day]) {
            for (const QPair<int, int>& y : b[day]) {
                const QPair<int, int> both = Shared(x, y);
                if (both.first < both.second)
                    shared.append(both);
            }
        }
        std::sort(shared.begin(), shared.end());
        any = any || !shared.isEmpty();
    }
    return any;
}

QString AlarmSchemeConflicts::RecordedChannel(const AlarmSchemeKey& key, VeskLogic::IDeviceManager* devices)
{
    AlarmSourceId source;
    if (!AlarmSourceId::Parse(key.strId, &source))
        return QString();
    // Ids are unique per kind only: field 4 names a channel of this device or none.
    ChannelInfo channel;
    if (devices && devices->GetChannelInfo(source.Number(), &channel) == 0 && channel.llDevId == source.DeviceId())
        return source.WithNumber(channel.iIndex).ToString();
    return source.WithNumber(std::max(key.iChannel, 0)).ToString();
}

bool AlarmSchemeConflicts::MayConflict(const AlarmInfo& record)
{
    // Read first: it lies beside the record's start, and most schemes of a site are disarmed.
    if (!record.bEnable)
        return false;
    const bool opensAnOutput = std::any_of(record.alarmOut.cbegin(), record.alarmOut.cend(),
                                           [](const AlarmOutInfo& output) { return output.bAutoOpen; });
    const bool records = record.notify.bSaveRecord && !record.videoLink.mapBind.isEmpty();
    return (!record.doorLink.empty() || opensAnOutput || records) && ArmedAtAll(record);
}

QList<AlarmSchemeConflict> AlarmSchemeConflicts::Find(const AlarmSchemeTable& table, int limit,
                                                      VeskLogic::IDeviceManager* devices, int* total)
{
    std::set<AlarmSchemeKey> candidates;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (MayConflict(it.value()))
            candidates.insert(candidates.end(), it.key());
    }
    return Find(table, candidates, limit, devices, total);
}

QList<AlarmSchemeConflict> AlarmSchemeConflicts::Find(const AlarmSchemeTable& table,
                                                      const std::set<AlarmSchemeKey>& candidates, int limit,
                                                      VeskLogic::IDeviceManager* devices, int* total)
{
    QList<AlarmSchemeConflict> found;
    // The total needs every candidate's uses; the list alone stops at the limit.
    int recordedTwice = 0;
    const auto listing = [&] { return found.size() < limit; };
    const auto searching = [&] { return total || listing(); };
    const QList<int> doorOpenTypes = AlarmSchemeCommon::ACSOpenDoorEvent();
    QHash<QString, QVector<Use>> doors;
    QHash<QString, QVector<Use>> outputs;
    QVector<QString> doorOrder;
    QVector<QString> outputOrder;

    for (auto candidate = candidates.cbegin(); candidate != candidates.cend() && searching(); ++candidate) {
        const auto it = table.constFind(*candidate);
        if (it == table.cend())
            continue;
        const AlarmInfo& record = it.value();
        if (!MayConflict(record) || IsDoorOpeningCopy(table, it.key(), record, doorOpenTypes))
            continue;
        for (const DoorLinkInfo& door : record.doorLink) {
            QVector<Use>& uses = doors[door.strUniqueID];
            if (uses.isEmpty())
                doorOrder.append(door.strUniqueID);
            uses.append({&it.key(), &record, door.bAlwaysOpen ? 1 : 0});
        }
        for (const AlarmOutInfo& output : record.alarmOut) {
            // An output that is not opened by the event is driven by nobody.
            if (!output.bAutoOpen)
                continue;
            QVector<Use>& uses = outputs[output.strId];
            if (uses.isEmpty())
                outputOrder.append(output.strId);
            uses.append({&it.key(), &record, output.iLastTime});
        }
        if (!record.notify.bSaveRecord)
            continue;
        const QString channel = RecordedChannel(it.key(), devices);
        const bool recordsTwice = std::any_of(record.videoLink.mapBind.cbegin(), record.videoLink.mapBind.cend(),
                                               [&](const VideoBindInfo& bind) { return bind.bRecord && bind.strId == channel; });
        if (!recordsTwice)
            continue;
        ++recordedTwice;
        if (!listing())
            continue;
        AlarmSchemeConflict conflict;
        conflict.eKind = AlarmSchemeConflict::DuplicateRecording;
        conflict.keyFirst = conflict.keySecond = it.key();
        conflict.strTarget = channel;
        Overlap(record.defenceTime, record.defenceTime, conflict.overlap);
        found.append(conflict);
    }

    // Every pair of uses of one door or output that disagree and share hours.
    const auto pairs = [&](const QVector<QString>& order, const QHash<QString, QVector<Use>>& uses,
                           AlarmSchemeConflict::Kind_e kind) {
        for (const QString& target : order) {
            const QVector<Use>& list = uses[target];
            for (int i = 0; i < list.size() && listing(); ++i) {
                for (int j = i + 1; j < list.size() && listing(); ++j) {
                    if (list[i].value == list[j].value || list[i].record == list[j].record)
                        continue;
                    AlarmSchemeConflict conflict;
                    if (!Overlap(list[i].record->defenceTime, list[j].record->defenceTime, conflict.overlap))
                        continue;
                    // A door's conflict names the scheme that opens it first.
                    const bool swap = kind == AlarmSchemeConflict::DoorOpenAndClose && list[i].value == 0;
                    const Use& first = swap ? list[j] : list[i];
                    const Use& second = swap ? list[i] : list[j];
                    conflict.eKind = kind;
                    conflict.keyFirst = *first.key;
                    conflict.keySecond = *second.key;
                    conflict.strTarget = target;
                    if (kind == AlarmSchemeConflict::OutputDurations) {
                        conflict.iFirstSeconds = first.value;
                        conflict.iSecondSeconds = second.value;
                    }
                    found.append(conflict);
                }
            }
        }
    };
    pairs(doorOrder, doors, AlarmSchemeConflict::DoorOpenAndClose);
    pairs(outputOrder, outputs, AlarmSchemeConflict::OutputDurations);
    if (total) {
        *total = recordedTwice;
        for (const QVector<Use>& uses : qAsConst(doors))
            *total += CountFights(uses);
        for (const QVector<Use>& uses : qAsConst(outputs))
            *total += CountFights(uses);
    }
    return found;
}

} // namespace AlarmConfigUI

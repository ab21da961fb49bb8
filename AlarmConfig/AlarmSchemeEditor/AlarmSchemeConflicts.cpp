#include "AlarmConfig/AlarmSchemeEditor/AlarmSchemeConflicts.h"

#include "AlarmConfig/AlarmSchemeEditor/AlarmSchemeDocument.h"
#include "AlarmConfig/Common/AlarmHostCodes.h"
#include "AlarmConfig/Common/AlarmSourceId.h"

#include "AlarmScheme/AlarmSchemeCommon.h"

#include <QHash>
#include <QVector>

#include <algorithm>

namespace AlarmConfigUI {

namespace {

struct Use
{
    const AlarmSchemeKey* key;
    const AlarmInfo* record;
    int value;  // a door's control (1 open, 0 closed) or an output's seconds
};

bool ArmedAtAll(const AlarmInfo& record)
{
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
                const int begin = std::max(x.first, y.first);
                const int end = std::min(x.second, y.second);
                if (begin < end)
                    shared.append(qMakePair(begin, end));
            }
        }
        std::sort(shared.begin(), shared.end());
        any = any || !shared.isEmpty();
    }
    return any;
}

QString AlarmSchemeConflicts::RecordedChannel(const AlarmSchemeKey& key)
{
    AlarmSourceId source;
    if (!AlarmSourceId::Parse(key.strId, &source))
        return QString();
    return source.WithNumber(std::max(key.iChannel, 0)).ToString();
}

bool AlarmSchemeConflicts::MayConflict(const AlarmInfo& record)
{
    const bool opensAnOutput = std::any_of(record.alarmOut.cbegin(), record.alarmOut.cend(),
                                           [](const AlarmOutInfo& output) { return output.bAutoOpen; });
    const bool records = record.notify.bSaveRecord && !record.videoLink.mapBind.isEmpty();
    return (!record.doorLink.empty() || opensAnOutput || records) && ArmedAtAll(record);
}

QList<AlarmSchemeConflict> AlarmSchemeConflicts::Find(const AlarmSchemeTable& table, int limit)
{
    std::set<AlarmSchemeKey> candidates;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (MayConflict(it.value()))
            candidates.insert(candidates.end(), it.key());
    }
    return Find(table, candidates, limit);
}

QList<AlarmSchemeConflict> AlarmSchemeConflicts::Find(const AlarmSchemeTable& table,
                                                      const std::set<AlarmSchemeKey>& candidates, int limit)
{
    QList<AlarmSchemeConflict> found;
    const QList<int> doorOpenTypes = AlarmSchemeCommon::ACSOpenDoorEvent();
    QHash<QString, QVector<Use>> doors;
    QHash<QString, QVector<Use>> outputs;
    QVector<QString> doorOrder;
    QVector<QString> outputOrder;

    for (auto candidate = candidates.cbegin(); candidate != candidates.cend() && found.size() < limit; ++candidate) {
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
        if (record.notify.bSaveRecord) {
            const QString channel = RecordedChannel(it.key());
            for (const VideoBindInfo& bind : record.videoLink.mapBind) {
                if (!bind.bRecord || bind.strId != channel)
                    continue;
                AlarmSchemeConflict conflict;
                conflict.eKind = AlarmSchemeConflict::DuplicateRecording;
                conflict.keyFirst = conflict.keySecond = it.key();
                conflict.strTarget = channel;
                Overlap(record.defenceTime, record.defenceTime, conflict.overlap);
                found.append(conflict);
                break;
            }
        }
    }

    // Every pair of uses of one door or output that disagree and share hours.
    const auto pairs = [&](const QVector<QString>& order, const QHash<QString, QVector<Use>>& uses,
                           AlarmSchemeConflict::Kind_e kind) {
        for (const QString& target : order) {
            const QVector<Use>& list = uses[target];
            for (int i = 0; i < list.size() && found.size() < limit; ++i) {
                for (int j = i + 1; j < list.size() && found.size() < limit; ++j) {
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
    return found.mid(0, limit);
}

} // namespace AlarmConfigUI

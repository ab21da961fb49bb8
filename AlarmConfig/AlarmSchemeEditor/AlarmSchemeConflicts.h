#pragma once

#include "AlarmScheme/AlarmSchemeTable.h"

#include <QList>
#include <QString>

#include <set>

namespace VeskLogic {
class IDeviceManager;
} // namespace VeskLogic

namespace AlarmConfigUI {

// Two armed schemes (or one) that would fight when their events come in during the same
// hours of the week.
struct AlarmSchemeConflict
{
    enum Kind_e {
        DoorOpenAndClose,    // one door held "Always Open" by the first, "Always Close" by the second
        OutputDurations,     // one alarm output opened by both, for different lengths of time
        DuplicateRecording,  // the first records its own channel twice: notify and a video window
    };

    Kind_e eKind = DoorOpenAndClose;
    AlarmSchemeKey keyFirst;
    AlarmSchemeKey keySecond;  // the first again for a duplicate recording
    QString strTarget;         // the door's channel id, the output's or the recorded channel's identifier
    int iFirstSeconds = 0;     // the output's lengths of time in each scheme
    int iSecondSeconds = 0;
    AlarmDefenceTime_t overlap[AlarmInfo::kDays];  // the hours both are armed, index 0 = Sunday
};

// Finds the conflicts of a scheme table: reads the table and asks no host service but the event
// catalogue's list of door-opening event types and, when given one, the device manager for the
// channel a scheme's source names.
class AlarmSchemeConflicts
{
public:
    // How many conflicts a list of them shows at most.
    static constexpr int kListedAtMost = 200;

    // At most `limit` conflicts: the channels recorded twice, then the doors, then the outputs,
    // each in the table's key order of its first scheme. `devices` as for RecordedChannel.
    // With `total`, also counts the conflicts past the limit, without building them, and
    // gives the number of all.
    static QList<AlarmSchemeConflict> Find(const AlarmSchemeTable& table, int limit = kListedAtMost,
                                           VeskLogic::IDeviceManager* devices = nullptr, int* total = nullptr);
    // The same, reading only the schemes under `candidates`: every key of the table whose
    // scheme MayConflict.
    static QList<AlarmSchemeConflict> Find(const AlarmSchemeTable& table, const std::set<AlarmSchemeKey>& candidates,
                                           int limit = kListedAtMost, VeskLogic::IDeviceManager* devices = nullptr,
                                           int* total = nullptr);
    // Whether a scheme can take part in a conflict at all: armed at some hour, and holding a
    // door, an output it opens or a recording.
    static bool MayConflict(const AlarmInfo& record);

    // The hours of the week that both schedules arm; false when they share none.
    static bool Overlap(const AlarmDefenceTime_t* a, const AlarmDefenceTime_t* b, AlarmDefenceTime_t* overlap);
    // A video binding's name of the source's own channel: the last field replaced by the
    // channel's index on its device, as the video bindings and a click on the channel name it.
    // The index comes from `devices` when it knows the channel the identifier names, whatever
    // the key's channel field holds (a copy may have filed the channel's id there); else from
    // the key's channel field.
    static QString RecordedChannel(const AlarmSchemeKey& key, VeskLogic::IDeviceManager* devices = nullptr);
};

} // namespace AlarmConfigUI

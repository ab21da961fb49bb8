#pragma once

#include "AlarmScheme/AlarmSchemeTable.h"

#include <QList>
#include <QString>

#include <set>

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

// Finds the conflicts of a scheme table: reads the table only and asks no host service but
// the event catalogue's list of door-opening event types.
class AlarmSchemeConflicts
{
public:
    // At most `limit` conflicts: the channels recorded twice, then the doors, then the outputs,
    // each in the table's key order of its first scheme.
    static QList<AlarmSchemeConflict> Find(const AlarmSchemeTable& table, int limit = 200);
    // The same, reading only the schemes under `candidates`: every key of the table whose
    // scheme MayConflict.
    static QList<AlarmSchemeConflict> Find(const AlarmSchemeTable& table, const std::set<AlarmSchemeKey>& candidates,
                                           int limit = 200);
    // Whether a scheme can take part in a conflict at all: armed at some hour, and holding a
    // door, an output it opens or a recording.
    static bool MayConflict(const AlarmInfo& record);

    // The hours of the week that both schedules arm; false when they share none.
    static bool Overlap(const AlarmDefenceTime_t* a, const AlarmDefenceTime_t* b, AlarmDefenceTime_t* overlap);
    // A video binding's name of the source's own channel: the last field replaced by the key's
    // channel number, as the video bindings name a channel.
    static QString RecordedChannel(const AlarmSchemeKey& key);
};

} // namespace AlarmConfigUI

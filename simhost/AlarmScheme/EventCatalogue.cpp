/*
 * Answers what an event type is called by laying the operator's renames over a fixed table of
 * built-in names, and takes new renames. Both tables are function-local statics: the built-in one
 * is filled once, while the rename cache is refilled when it is not marked as loaded or another
 * store object is installed. Readers go through CurrentRenames and then NameOf, so a rename wins
 * over the translated built-in name. Rename checks the new name against these current names,
 * writes it to the store, and changes the cache only after the store has answered. The cache has
 * no lock, so calls must stay on one thread.
 */
#include "simhost/AlarmScheme/EventCatalogue.h"

#include "simhost/AlarmScheme/EventType.h"
#include "simhost/AlarmScheme/SchemeDatabase.h"
#include "simhost/AlarmScheme/SchemeStoreInstance.h"

#include <QCoreApplication>
#include <QHash>
#include <QSharedPointer>
#include <QWeakPointer>

#include <algorithm>

namespace SimHost {

namespace {

// Must equal the context given in each QT_TRANSLATE_NOOP below: Qt looks a text up by context and
// source text together, and gives back the untranslated text when the pair is not found.
constexpr char kContext[] = "AlarmSchemeCommon";
// The name of a code the catalogue does not list.
constexpr char kUnlistedName[] = QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Event %1");

struct BuiltInEvent
{
    // The code is also the key of the stored renames, so changing it here would detach a rename
    // already saved under the old number.
    int type;
    const char* name;
};

using namespace EventType;

// Every name differs from every other: the event lists merge rows of equal text.
const BuiltInEvent kBuiltInEvents[] = {
    {MotionDetection, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Motion Detection")},
    {AlarmInput, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Alarm Input")},
    {VideoLoss, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Video Loss")},
    {VideoTampering, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Video Tampering")},
    {SceneChange, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Scene Change")},
    {DefocusDetection, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Defocus Detection")},
    {AudioException, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Audio Exception")},

    {Tripwire, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Tripwire")},
    {Intrusion, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Intrusion")},
    {Loitering, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Loitering")},
    {AbandonedObject, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Abandoned Object")},
    {MissingObject, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Missing Object")},
    {FastMoving, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Fast Moving")},
    {IllegalParking, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Illegal Parking")},
    {CrowdGathering, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Crowd Gathering")},
    {FaceDetection, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Face Detection")},
    {PeopleCountExceeded, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "People Count Exceeded")},

    {FireDetection, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Fire Detection")},
    {TemperatureAlarm, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Temperature Alarm")},
    {TemperatureDifference, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Temperature Difference Alarm")},
    {SmokeDetection, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Smoke Detection")},

    {DiskFull, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Disk Full")},
    {DiskError, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Disk Error")},
    {NoDisk, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "No Disk")},
    {NetworkDisconnected, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Network Disconnected")},
    {IpConflict, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "IP Conflict")},
    {MacConflict, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "MAC Conflict")},
    {IllegalAccess, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Illegal Access")},
    {FanFailure, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Fan Failure")},

    {ZoneAlarm, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Zone Alarm")},
    {Arming, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Arming")},
    {Disarming, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Disarming")},
    {AlarmHostTamper, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Alarm Host Tamper")},
    {AlarmHostLowBattery, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Alarm Host Low Battery")},
    {MainsPowerLoss, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Mains Power Loss")},
    {ZoneBypass, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Zone Bypass")},

    {DefenceAreaAlarm, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Defence Area Alarm")},
    {DefenceAreaArmed, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Defence Area Armed")},
    {DefenceAreaDisarmed, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Defence Area Disarmed")},
    {DefenceAreaBypassed, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Defence Area Bypassed")},

    {DoorForcedOpen, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Door Forced Open")},
    {DoorHeldOpenTooLong, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Door Held Open Too Long")},
    {DuressAlarm, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Duress Alarm")},
    {AntiPassbackViolation, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Anti-Passback Violation")},

    {AccessControllerOffline, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Access Controller Offline")},
    {CardReaderTamper, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Card Reader Tamper")},
    {AccessControllerTamper, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Access Controller Tamper")},

    {UnauthorisedCard, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Unauthorised Card")},
    {WrongPassword, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Wrong Password")},
    {ExpiredCard, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Expired Card")},
    {AccessOutsideSchedule, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Access Outside Schedule")},
    {BlocklistedCard, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Blocklisted Card")},

    {DoorClosed, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Door Closed")},
    {DoorLocked, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Door Locked")},
    {PatrolCheckIn, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Patrol Check-in")},
    {DoorOpen, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Door Open")},

    {DoorOpenedByCard, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Door Opened by Card")},
    {DoorOpenedByPassword, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Door Opened by Password")},
    {DoorOpenedByFingerprint, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Door Opened by Fingerprint")},
    {DoorOpenedByFace, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Door Opened by Face")},
    {DoorOpenedRemotely, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Door Opened Remotely")},
    {DoorOpenedByExitButton, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Door Opened by Exit Button")},

    {DoorStationCall, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Door Station Call")},
    {DoorStationTamper, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Door Station Tamper")},
    {DoorStationUnlock, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Door Station Unlock")},

    {IndoorMonitorSos, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Indoor Monitor SOS")},
    {Doorbell, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Doorbell")},

    {VillaStationCall, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Villa Station Call")},
    {VillaStationTamper, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Villa Station Tamper")},
    {VillaStationUnlock, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Villa Station Unlock")},

    {SmartLockTamper, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Smart Lock Tamper")},
    {SmartLockForcedOpen, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Smart Lock Forced Open")},
    {SmartLockWrongCode, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Smart Lock Wrong Code")},
    {SmartLockDuress, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Smart Lock Duress")},
    {SmartLockLowBattery, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Smart Lock Low Battery")},
    {SmartLockOffline, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Smart Lock Offline")},
    {SmartLockNotClosed, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Smart Lock Not Closed")},
    {SmartLockInvalidFingerprint, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Smart Lock Invalid Fingerprint")},
    {SmartLockUnlocked, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Smart Lock Unlocked")},
    {SmartLockLocked, QT_TRANSLATE_NOOP("AlarmSchemeCommon", "Smart Lock Locked")},
};

// Maps a code to its untranslated name. The pointers refer to string literals, so they stay valid
// for the whole run. If a code were listed twice in the table, the later entry would replace the
// earlier one.
const QHash<int, const char*>& BuiltInNames()
{
    // Filled by the first call only. Translation is left to the callers, so a language changed
    // later still takes effect.
    static const QHash<int, const char*> names = [] {
        QHash<int, const char*> byType;
        for (const BuiltInEvent& event : kBuiltInEvents)
            byType.insert(event.type, event.name);
        return byType;
    }();
    return names;
}

// The renames of the store they were read from; a store object installed since makes them stale.
struct RenameCache
{
    // Weak, so the cache does not keep a replaced store, and its open database, alive.
    QWeakPointer<SchemeDatabase> source;
    // Tells "not read yet" from "read, and there were no renames". Without it, a fresh cache and
    // no installed store would compare equal and look up to date.
    bool loaded = false;
    // Holds whatever codes the store returned, including ones absent from the built-in table;
    // NameUsedByOther relies on that.
    QHash<int, QString> names;
};

RenameCache& Cache()
{
    static RenameCache cache;
    return cache;
}

// Returns a reference into the shared cache, not a copy: a later insert, refill or Reload changes
// what the caller sees through it.
const QHash<int, QString>& CurrentRenames()
{
    const QSharedPointer<SchemeDatabase> store = InstalledSchemeStore();
    RenameCache& cache = Cache();
    // Compares the stores' control blocks, so a new store object at a freed address still counts
    // as new.
    if (!cache.loaded || cache.source != store) {
        // With no store installed the renames are empty and count as loaded, so built-in names are
        // shown until a store is installed, which then differs from the remembered source and
        // causes a read.
        cache.names = store ? store->LoadAlarmNames() : QHash<int, QString>();
        cache.source = store;
        cache.loaded = true;
    }
    return cache.names;
}

// The renames are passed in so that one check compares all names against the same set. An empty
// rename counts as none. For example, code 20 gives its rename if it has one, else the translated
// "Tripwire"; an unlisted code 999 gives "Event 999" when untranslated.
QString NameOf(int type, const QHash<int, QString>& renames)
{
    const QString renamed = renames.value(type);
    if (!renamed.isEmpty())
        return renamed;
    if (const char* name = BuiltInNames().value(type))
        return QCoreApplication::translate(kContext, name);
    return QCoreApplication::translate(kContext, kUnlistedName).arg(type);
}

// Compares with the names shown now, not with the built-in ones: once code 20 is renamed from
// "Tripwire" to "Line", code 21 may take "Tripwire", and code 20 can't have it back while 21 keeps
// it.
bool NameUsedByOther(int type, const QString& name, const QHash<int, QString>& renames)
{
    // NameOf covers renamed and unrenamed listed codes alike, so built-in names are compared in
    // their translated form.
    for (auto it = BuiltInNames().cbegin(); it != BuiltInNames().cend(); ++it) {
        if (it.key() != type && NameOf(it.key(), renames) == name)
            return true;
    }
    // Renames the store holds for codes this host does not list still own their names.
    for (auto it = renames.cbegin(); it != renames.cend(); ++it) {
        // Listed codes are skipped here because the first loop has already compared their renames.
        if (it.key() != type && !BuiltInNames().contains(it.key()) && it.value() == name)
            return true;
    }
    return false;
}

} // namespace

bool EventCatalogue::IsKnown(int type)
{
    return BuiltInNames().contains(type);
}

QList<int> EventCatalogue::KnownTypes()
{
    // QHash gives its keys in no particular order, hence the sort.
    QList<int> types = BuiltInNames().keys();
    std::sort(types.begin(), types.end());
    return types;
}

QString EventCatalogue::BuiltInName(int type)
{
    // Ignores renames. Unlike CurrentName, it has no "Event" fallback, so callers can tell an
    // unknown code by the empty result.
    const char* name = BuiltInNames().value(type);
    return name ? QCoreApplication::translate(kContext, name) : QString();
}

QString EventCatalogue::CurrentName(int type)
{
    return NameOf(type, CurrentRenames());
}

EventCatalogue::RenameResult EventCatalogue::Rename(int type, const QString& name)
{
    // Trimming serves only this test: a name of blanks alone is refused, but spaces around other
    // text are kept, compared and stored.
    if (!IsKnown(type) || name.trimmed().isEmpty())
        return RenameFailed;
    const QHash<int, QString>& renames = CurrentRenames();
    // Comes before the search for other owners, so confirming an unedited name costs no write.
    // Returning a renamed event to its built-in name is a change, and is stored as a rename like
    // any other.
    if (NameOf(type, renames) == name)
        return Unchanged;
    if (NameUsedByOther(type, name, renames))
        return NameTaken;

    // Looked up only now, so Unchanged and NameTaken can be answered even with no store installed.
    const QSharedPointer<SchemeDatabase> store = InstalledSchemeStore();
    if (!store)
        return RenameFailed;
    switch (store->StoreAlarmName(type, name)) {
    case SchemeDatabase::Renamed:
        // Keeps the cache in step with the row just written, without reading all names again. It
        // must follow the store's success, or a refused name would be shown.
        Cache().names.insert(type, name);
        return Renamed;
    case SchemeDatabase::NameTaken:
        // The file knows a rename that the cache does not: read it again next time.
        Cache().loaded = false;
        // The cached names remain in place until the next CurrentRenames call replaces them.
        return NameTaken;
    case SchemeDatabase::RenameFailed:
        break;
    }
    // Reached when the store could not write the name; the cache is untouched, so the old name
    // stays in use.
    return RenameFailed;
}

void EventCatalogue::Reload()
{
    // Clears the loaded mark along with the names and the source. Nothing is read here; the next
    // call that needs the renames does it.
    Cache() = RenameCache();
}

} // namespace SimHost

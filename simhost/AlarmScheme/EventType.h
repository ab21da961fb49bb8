#pragma once

namespace SimHost {

// The stand-in host's event type codes. Codes are stable: they are stored with the schemes and
// the operator's renames. Two are fixed by the plug-in: 2, the event of an alarm input, and
// 198, the door-opening event whose scheme is also written under each DoorOpenedBy... code.
namespace EventType {

enum Code : int {
    // Video channel events.
    MotionDetection = 1,
    AlarmInput = 2,
    VideoLoss = 3,
    VideoTampering = 4,
    SceneChange = 5,
    DefocusDetection = 6,
    AudioException = 7,

    // Intelligent video analysis.
    Tripwire = 20,
    Intrusion = 21,
    Loitering = 22,
    AbandonedObject = 23,
    MissingObject = 24,
    FastMoving = 25,
    IllegalParking = 26,
    CrowdGathering = 27,
    FaceDetection = 28,
    PeopleCountExceeded = 29,

    // Thermal camera channel events.
    FireDetection = 40,
    TemperatureAlarm = 41,
    TemperatureDifference = 42,
    SmokeDetection = 43,

    // Recorder and camera device errors.
    DiskFull = 60,
    DiskError = 61,
    NoDisk = 62,
    NetworkDisconnected = 63,
    IpConflict = 64,
    MacConflict = 65,
    IllegalAccess = 66,
    FanFailure = 67,

    // Alarm host events.
    ZoneAlarm = 80,
    Arming = 81,
    Disarming = 82,
    AlarmHostTamper = 83,
    AlarmHostLowBattery = 84,
    MainsPowerLoss = 85,
    ZoneBypass = 86,

    // Defence area events.
    DefenceAreaAlarm = 100,
    DefenceAreaArmed = 101,
    DefenceAreaDisarmed = 102,
    DefenceAreaBypassed = 103,

    // Access control: door alarms.
    DoorForcedOpen = 120,
    DoorHeldOpenTooLong = 121,
    DuressAlarm = 122,
    AntiPassbackViolation = 123,

    // Access control: controller and reader errors.
    AccessControllerOffline = 130,
    CardReaderTamper = 131,
    AccessControllerTamper = 132,

    // Access control: refused access.
    UnauthorisedCard = 140,
    WrongPassword = 141,
    ExpiredCard = 142,
    AccessOutsideSchedule = 143,
    BlocklistedCard = 144,

    // Access control: normal events.
    DoorClosed = 150,
    DoorLocked = 151,
    PatrolCheckIn = 152,
    DoorOpen = 198,

    // The ways a door opens; their schemes are copies of DoorOpen's.
    DoorOpenedByCard = 199,
    DoorOpenedByPassword = 200,
    DoorOpenedByFingerprint = 201,
    DoorOpenedByFace = 202,
    DoorOpenedRemotely = 203,
    DoorOpenedByExitButton = 204,

    // Door station.
    DoorStationCall = 220,
    DoorStationTamper = 221,
    DoorStationUnlock = 222,

    // Indoor monitor.
    IndoorMonitorSos = 230,
    Doorbell = 231,

    // Villa door station.
    VillaStationCall = 240,
    VillaStationTamper = 241,
    VillaStationUnlock = 242,

    // Smart lock: alarms, device errors, abnormal and normal events.
    SmartLockTamper = 260,
    SmartLockForcedOpen = 261,
    SmartLockWrongCode = 262,
    SmartLockDuress = 263,
    SmartLockLowBattery = 270,
    SmartLockOffline = 271,
    SmartLockNotClosed = 280,
    SmartLockInvalidFingerprint = 281,
    SmartLockUnlocked = 290,
    SmartLockLocked = 291,
};

} // namespace EventType
} // namespace SimHost

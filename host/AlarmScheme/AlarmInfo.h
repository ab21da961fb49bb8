#pragma once

#include "AlarmScheme/AlarmDefenceTime.h"
#include "AlarmScheme/AlarmNotifyInfo.h"
#include "AlarmScheme/AlarmOutInfo.h"
#include "AlarmScheme/DoorLinkInfo.h"
#include "AlarmScheme/VideoLinkInfo.h"

#include <QList>
#include <QPair>

#include <cstddef>
#include <list>
#include <type_traits>

// One alarm scheme: what the client does when one event type arrives from one event source.
// Whether it is armed, whether IVS pictures are attached, how the operator is told, the linked
// video windows, alarm outputs and doors, and the weekly arming schedule (index 0 = Sunday).
// The host's scheme store keeps these records as they are laid out here. A default-constructed
// record is a default scheme: disarmed, pictures attached, nothing linked, armed all week.
struct AlarmInfo
{
    static constexpr int kDays = 7;

    bool bEnable = false;
    bool bAttachPic = true;
    AlarmNotifyInfo notify;
    VideoLinkInfo videoLink;
    QList<AlarmOutInfo> alarmOut;
    std::list<DoorLinkInfo> doorLink;
    AlarmDefenceTime_t defenceTime[kDays];

    AlarmInfo();
};

inline AlarmInfo::AlarmInfo()
{
    // Armed from 00:00:00 to the day end 23:59:59 on every day. Every default day is a copy of
    // one list (the lists are implicitly shared, an edit detaches), so a default scheme makes
    // no list of its own.
    static const AlarmDefenceTime_t wholeDay{qMakePair(0, 86399)};
    for (AlarmDefenceTime_t& day : defenceTime)
        day = wholeDay;
}

// Every member is standard-layout except, in libstdc++, the std::list (its node pointers and
// its count live in two classes of its hierarchy), so the record is standard-layout exactly
// where its list is. GCC lays such a class out like a plain structure and supports offsetof on
// it; the warning that offsetof is only conditionally supported is silenced for these checks.
static_assert(std::is_standard_layout<AlarmInfo>::value
                  == std::is_standard_layout<std::list<DoorLinkInfo>>::value,
              "only the door list can keep the record from being standard-layout");
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
#endif
static_assert(offsetof(AlarmInfo, bEnable) == 0, "alarm scheme record layout");
static_assert(offsetof(AlarmInfo, bAttachPic) == 1, "alarm scheme record layout");
static_assert(offsetof(AlarmInfo, notify) == 4, "alarm scheme record layout");
static_assert(offsetof(AlarmInfo, videoLink) == 24, "alarm scheme record layout");
static_assert(offsetof(AlarmInfo, alarmOut) == 1592, "alarm scheme record layout");
static_assert(offsetof(AlarmInfo, doorLink) == 1600, "alarm scheme record layout");
// The host's store lays doorLink out as a 16-byte list (head pointer and count), which puts
// defenceTime at 1616 and makes the record 1672 bytes. The std::list of libstdc++ is 24 bytes,
// which moves defenceTime to 1624 and the size to 1680; the fields and their order are the same.
// What follows holds with either list and pins the host's figures where the list is 16 bytes.
static_assert(offsetof(AlarmInfo, defenceTime)
                  == offsetof(AlarmInfo, doorLink) + sizeof(std::list<DoorLinkInfo>),
              "defenceTime follows doorLink");
static_assert(sizeof(AlarmInfo)
                  == offsetof(AlarmInfo, defenceTime) + AlarmInfo::kDays * sizeof(AlarmDefenceTime_t),
              "defenceTime ends the record");
static_assert(sizeof(std::list<DoorLinkInfo>) != 16
                  || (offsetof(AlarmInfo, defenceTime) == 1616 && sizeof(AlarmInfo) == 1672),
              "with a 16-byte list the record is laid out exactly as the host's store expects");
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

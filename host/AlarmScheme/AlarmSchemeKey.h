#pragma once

#include <QString>

#include <type_traits>

// The key under which one alarm scheme is filed: the event source's identifier and the event
// type. Keys order by strId, then by iAlarmType, so all schemes of one source lie together in
// type order; two keys with the same strId and iAlarmType are the same key whatever the
// device, channel and reserved fields hold.
struct AlarmSchemeKey
{
    QString strId;        // the event source's identifier string
    int iAlarmType = -1;  // the host's event type code; -1 = no event type chosen
    int iDevId = -1;      // the source device's id cut to 32 bits; -1 = none
    int iChannel = -1;    // the source channel; -1 = none
    int iReserved = 0;    // always 0 as written here

    // A key names a scheme when it has a source and an event type.
    bool IsValid() const { return !strId.isEmpty() && iAlarmType >= 0; }

    bool operator<(const AlarmSchemeKey& other) const
    {
        const int order = strId.compare(other.strId);
        return order != 0 ? order < 0 : iAlarmType < other.iAlarmType;
    }

    // Same key: the same source and event type.
    bool operator==(const AlarmSchemeKey& other) const
    {
        return iAlarmType == other.iAlarmType && strId == other.strId;
    }
    bool operator!=(const AlarmSchemeKey& other) const { return !(*this == other); }
};

static_assert(std::is_standard_layout<AlarmSchemeKey>::value, "AlarmSchemeKey is the host's");

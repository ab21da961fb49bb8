#pragma once

#include "AlarmScheme/AlarmSchemeTable.h"
#include "HostReserved.h"

// The operations of the host's scheme store (the interface part of AlarmSchemeManager):
// the whole scheme table is loaded and stored at once. Results are 0 on success.
class IAlarmSchemeStore
{
public:
    HOST_RESERVED(0)
    // Fills the table with every stored scheme.
    virtual int LoadSchemes(AlarmSchemeTable& table) = 0;                  // 1
    HOST_RESERVED(2) HOST_RESERVED(3) HOST_RESERVED(4) HOST_RESERVED(5) HOST_RESERVED(6)
    HOST_RESERVED(7)
    // Makes the whole table the stored state; the plug-in passes 0 as `flags`.
    virtual int StoreSchemes(const AlarmSchemeTable& table, int flags) = 0; // 8

protected:
    ~IAlarmSchemeStore() = default;
};

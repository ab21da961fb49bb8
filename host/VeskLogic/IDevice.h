#pragma once

#include "HostReserved.h"

#include <string>

namespace VeskLogic {

class IChannel;

// A device object of the host, obtained with IDeviceManager::GetDevice and handed back with
// Release. Door stations and IP cameras continue this table (IDeviceVTO, IDeviceIPC).
class IDevice
{
public:
    virtual int GetType() = 0;                                            // 0
    HOST_RESERVED(1) HOST_RESERVED(2) HOST_RESERVED(3) HOST_RESERVED(4) HOST_RESERVED(5)
    HOST_RESERVED(6) HOST_RESERVED(7) HOST_RESERVED(8) HOST_RESERVED(9)
    HOST_RESERVED(10) HOST_RESERVED(11) HOST_RESERVED(12) HOST_RESERVED(13) HOST_RESERVED(14)
    HOST_RESERVED(15) HOST_RESERVED(16)
    virtual bool IsAvailable() = 0;                                       // 17
    HOST_RESERVED(18) HOST_RESERVED(19)
    HOST_RESERVED_TEN(2)
    HOST_RESERVED(30) HOST_RESERVED(31)
    // The number of the device's channels of one kind (1 = video).
    virtual int GetChannelCount(int kind) = 0;                            // 32
    HOST_RESERVED(33) HOST_RESERVED(34) HOST_RESERVED(35) HOST_RESERVED(36)
    // The channel of a kind with an index on the device, or null; hand it back with Release.
    virtual IChannel* GetChannel(int kind, int index) = 0;                // 37
    HOST_RESERVED(38) HOST_RESERVED(39)
    HOST_RESERVED_TEN(4) HOST_RESERVED_TEN(5) HOST_RESERVED_TEN(6)
    virtual std::string GetModelName() = 0;                               // 70
    HOST_RESERVED(71) HOST_RESERVED(72) HOST_RESERVED(73) HOST_RESERVED(74) HOST_RESERVED(75)
    HOST_RESERVED(76) HOST_RESERVED(77)
    virtual void Release() = 0;                                           // 78
    HOST_RESERVED(79) HOST_RESERVED(80) HOST_RESERVED(81)
    // Whether the device offers a multi-picture (multiplay) stream.
    virtual bool HasMultiPlay() = 0;                                      // 82

protected:
    ~IDevice() = default;
};

} // namespace VeskLogic

#pragma once

#include "HostReserved.h"

#include <string>

namespace VeskLogic {

// A channel object of a host device, obtained with IDevice::GetChannel and handed back with
// Release.
class IChannel
{
public:
    HOST_RESERVED(0) HOST_RESERVED(1)
    virtual std::string GetName() = 0;                                    // 2
    HOST_RESERVED(3)
    virtual bool IsAvailable() = 0;                                       // 4
    HOST_RESERVED(5) HOST_RESERVED(6) HOST_RESERVED(7) HOST_RESERVED(8) HOST_RESERVED(9)
    HOST_RESERVED(10)
    virtual void Release() = 0;                                           // 11

protected:
    ~IChannel() = default;
};

} // namespace VeskLogic

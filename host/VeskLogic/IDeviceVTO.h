#pragma once

#include "HostReserved.h"
#include "VeskLogic/IDevice.h"

namespace VeskLogic {

// A door station (VTO) device: a host device whose table goes on with the station's operations.
class IDeviceVTO : public IDevice
{
public:
    HOST_RESERVED(83) HOST_RESERVED(84) HOST_RESERVED(85) HOST_RESERVED(86) HOST_RESERVED(87)
    HOST_RESERVED(88) HOST_RESERVED(89)
    HOST_RESERVED(90) HOST_RESERVED(91) HOST_RESERVED(92) HOST_RESERVED(93)
    // The kind of door station; 1 is a villa station.
    virtual int GetVtoKind() = 0;                                         // 94

protected:
    ~IDeviceVTO() = default;
};

} // namespace VeskLogic

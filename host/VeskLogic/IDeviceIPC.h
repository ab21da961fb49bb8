#pragma once

#include "HostReserved.h"
#include "VeskLogic/IDevice.h"

namespace VeskLogic {

// An IP camera device: a host device whose table goes on with the camera's operations.
class IDeviceIPC : public IDevice
{
public:
    HOST_RESERVED(83) HOST_RESERVED(84) HOST_RESERVED(85) HOST_RESERVED(86) HOST_RESERVED(87)
    HOST_RESERVED(88)
    // The number of video streams the camera offers.
    virtual int GetStreamCount() = 0;                                     // 89

protected:
    ~IDeviceIPC() = default;
};

} // namespace VeskLogic

#pragma once

#include "simhost/VeskLogic/SiteDeviceObject.h"

namespace SimHost {

// The device object of an IP camera (device type 1).
class SiteDeviceIPC final : public SiteDeviceObject<VeskLogic::IDeviceIPC>
{
public:
    using SiteDeviceObject::SiteDeviceObject;

    int GetStreamCount() override;

private:
    ~SiteDeviceIPC() override = default;
};

} // namespace SimHost

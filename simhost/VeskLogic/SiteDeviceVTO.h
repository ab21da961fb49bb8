#pragma once

#include "simhost/VeskLogic/SiteDeviceObject.h"

namespace SimHost {

// The device object of a door station (device type 10).
class SiteDeviceVTO final : public SiteDeviceObject<VeskLogic::IDeviceVTO>
{
public:
    using SiteDeviceObject::SiteDeviceObject;

    // The site's VTO kind; 1 is a villa station.
    int GetVtoKind() override;

private:
    ~SiteDeviceVTO() override = default;
};

} // namespace SimHost

/*
 * Answers the door station's kind from the base class's device snapshot.
 */
#include "simhost/VeskLogic/SiteDeviceVTO.h"

namespace SimHost {

int SiteDeviceVTO::GetVtoKind()
{
    return Device().vtoKind;
}

} // namespace SimHost

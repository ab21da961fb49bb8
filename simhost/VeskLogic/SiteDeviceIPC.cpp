/*
 * Answers the stream count from the record that the base class's Device() returns.
 */
#include "simhost/VeskLogic/SiteDeviceIPC.h"

namespace SimHost {

int SiteDeviceIPC::GetStreamCount()
{
    return Device().streamCount;
}

} // namespace SimHost

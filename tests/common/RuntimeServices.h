#pragma once

// The host's services over the stand-in host's installed site, as the scheme editor hands them
// to its tabs and dialogs: the device manager and the alarm manager, nothing else of the host.

#include "AlarmConfig/Common/HostServiceRegistry.h"
#include "simhost/Runtime/HostRuntime.h"

namespace TestSupport {

inline AlarmConfigUI::HostServiceRegistry RuntimeServices()
{
    SimHost::HostRuntime& runtime = SimHost::HostRuntime::Instance();
    AlarmConfigUI::HostServiceRegistry services;
    services.deviceManager = runtime.DeviceManager();
    services.alarmManager = runtime.AlarmManager();
    return services;
}

} // namespace TestSupport

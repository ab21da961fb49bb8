#pragma once

#include "simhost/Runtime/SystemSettings.h"
#include "simhost/VeskLogic/HostLogicThread.h"
#include "simhost/VeskLogic/SiteAlarmManager.h"
#include "simhost/VeskLogic/SiteDeviceManager.h"

namespace SimHost {

// The process's running host: its device manager, alarm manager, logic thread and system
// settings, behind the host's static services (QSystem, QCommon, door readers, solutions).
// The managers live as long as the process, so the pointers handed to the plug-in stay valid
// when another site is installed.
class HostRuntime
{
public:
    static HostRuntime& Instance();

    HostRuntime(const HostRuntime&) = delete;
    HostRuntime& operator=(const HostRuntime&) = delete;

    // Makes the site the device manager's and applies its settings, the client mode included
    // (QSystem's run mode). Observers stay registered and are not told.
    void InstallSite(const SiteModel& site);

    SiteDeviceManager* DeviceManager() { return &m_deviceManager; }
    SiteAlarmManager* AlarmManager() { return &m_alarmManager; }
    // Runs device events on the host's own thread, over this runtime's device manager.
    HostLogicThread& LogicThread() { return m_logicThread; }
    SystemSettings& Settings() { return m_settings; }

private:
    HostRuntime();
    ~HostRuntime();

    SiteDeviceManager m_deviceManager;
    SiteAlarmManager m_alarmManager;
    SystemSettings m_settings;
    // Declared last so that it stops first, before the manager it calls is gone.
    HostLogicThread m_logicThread;
};

} // namespace SimHost

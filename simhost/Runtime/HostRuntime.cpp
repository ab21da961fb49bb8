/*
 * Creates the process-wide runtime on first use and installs a site by updating the existing
 * members in place.
 */
#include "simhost/Runtime/HostRuntime.h"

#include "simhost/Site/SiteModel.h"
#include "SystemCommon/QSystem.h"

namespace SimHost {

HostRuntime& HostRuntime::Instance()
{
    static HostRuntime runtime;
    return runtime;
}

// The logic thread is given the device manager, which is declared earlier and so already
// constructed.
HostRuntime::HostRuntime() : m_logicThread(m_deviceManager) {}

HostRuntime::~HostRuntime() = default;

void HostRuntime::InstallSite(const SiteModel& site)
{
    m_deviceManager.SetSite(site);
    m_settings.Apply(site.settings());
    QSystem::GetInstance()->iRunMode = site.settings().clientMode;
}

} // namespace SimHost

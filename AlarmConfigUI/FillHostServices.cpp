#include "AlarmConfigUI/FillHostServices.h"

#include "AlarmConfigUI/ResourceLookup.h"
#include "PluginAPI/IObelManager.h"
#include "SystemCommon/VideoWndDefaults.h"

namespace AlarmConfigUI {

void FillHostServices(HostServiceRegistry& registry, const KvPluginAPI::ResourceList* resources)
{
    // The host names its manager hub; the name is the host's promise of the hub's interface.
    auto* hub = static_cast<KvPluginAPI::IObelManager*>(FindResource(resources, "ObelPluginManager"));

    registry = HostServiceRegistry();
    if (!hub)
        return;

    registry.deviceManager = hub->GetDeviceManager();
    registry.groupTreeModel = hub->GetGroupTreeModel();
    registry.alarmManager = hub->GetAlarmManager();
    registry.treeExpand = hub->GetTreeModelExpand();
    if (const tagVideoWndDefaults* videoDefaults = hub->GetVideoWndDefaults())
        registry.splitDefaults = &videoDefaults->defaultSplit;
    registry.messageTarget = hub->GetMessageTarget();
}

} // namespace AlarmConfigUI

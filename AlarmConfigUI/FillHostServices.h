#pragma once

#include "AlarmConfig/Common/HostServiceRegistry.h"
#include "PluginAPI/IAbstractResourceManager.h"

namespace AlarmConfigUI {

// Sets every field of the registry from the resource "ObelPluginManager" of the list. Without
// that resource every field becomes null.
void FillHostServices(HostServiceRegistry& registry, const KvPluginAPI::ResourceList* resources);

} // namespace AlarmConfigUI

#pragma once

#include "PluginAPI/IAbstractResourceManager.h"

#include <string>

namespace AlarmConfigUI {

// The first resource object of the list whose name is exactly `name`; null when there is no
// list or no such resource. Null entries are skipped.
KvPluginAPI::IAbstractResourceManager* FindResource(const KvPluginAPI::ResourceList* resources,
                                                    const std::string& name);

} // namespace AlarmConfigUI

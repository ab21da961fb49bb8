/*
 * Searches the resources in list order with an exact, case-sensitive name comparison, so of two
 * entries with the same name the earlier one wins.
 */
#include "AlarmConfigUI/ResourceLookup.h"

namespace AlarmConfigUI {

KvPluginAPI::IAbstractResourceManager* FindResource(const KvPluginAPI::ResourceList* resources,
                                                    const std::string& name)
{
    if (!resources)
        return nullptr;
    for (KvPluginAPI::IAbstractResourceManager* resource : *resources) {
        if (resource && resource->GetName() == name)
            return resource;
    }
    return nullptr;
}

} // namespace AlarmConfigUI

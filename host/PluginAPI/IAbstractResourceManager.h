#pragma once

#include <string>
#include <vector>

namespace KvPluginAPI {

// A host resource object handed to a plug-in (a manager hub, a device function service, ...).
// Its first virtual operation is its name; the host owns the object.
class IAbstractResourceManager
{
public:
    virtual std::string GetName() = 0;

protected:
    ~IAbstractResourceManager() = default;
};

// The resource objects a plug-in has been given, in the order the host added them.
using ResourceList = std::vector<IAbstractResourceManager*>;

} // namespace KvPluginAPI

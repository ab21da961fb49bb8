#pragma once

#include <string>

namespace KvPluginAPI {

// What every host plug-in answers: its destructor and its name.
class IPluginAPI
{
public:
    virtual ~IPluginAPI() = default;
    virtual std::string GetPluginName() = 0;
};

} // namespace KvPluginAPI

#pragma once

// A host resource object that has nothing but its name, for tests that hand resources to the
// plug-in or look them up.

#include "PluginAPI/IAbstractResourceManager.h"

#include <string>
#include <utility>

namespace TestSupport {

class NamedResource : public KvPluginAPI::IAbstractResourceManager
{
public:
    explicit NamedResource(std::string name) : m_name(std::move(name)) {}
    std::string GetName() override { return m_name; }

private:
    std::string m_name;
};

} // namespace TestSupport

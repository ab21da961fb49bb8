#pragma once

#include "PluginAPI/IPluginAPI.h"

#include <QtPlugin>

#include <string>

namespace KvPluginAPI {

class IAbstractResourceManager;
class IAbstractUI;

// The interface through which the host drives a UI plug-in: it hands in its resource objects,
// has the plug-in create its page factory, asks for the factory, and releases it on shut-down.
class IClientUIPluginAPI : public IPluginAPI
{
public:
    // The right that guards the plug-in's pages; plug-ins without a right of their own keep this.
    virtual std::string GetRightName()
    {
        static const std::string defaultRight("Default Right");
        return defaultRight;
    }
    virtual bool AddResourceManager(IAbstractResourceManager* resource) = 0;
    virtual bool QueryReady() = 0;
    virtual bool QueryEnabled() = 0;
    virtual void Idle() = 0;
    virtual void CreateUI() = 0;
    virtual void ReleaseUI() = 0;
    virtual IAbstractUI* GetUI() = 0;
};

} // namespace KvPluginAPI

Q_DECLARE_INTERFACE(KvPluginAPI::IClientUIPluginAPI, "com.KvPluginAPI.IClientUIPluginAPI(1.0)")

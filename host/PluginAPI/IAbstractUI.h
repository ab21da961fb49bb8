#pragma once

#include <string>

namespace KvPluginAPI {

class IAbstractWidget;

// The page factory of a UI plug-in.
class IAbstractUI
{
public:
    virtual ~IAbstractUI() = default;
    virtual IAbstractWidget* GetWidget() = 0;
    virtual IAbstractWidget* FindWidget(const std::string& name) = 0;
};

} // namespace KvPluginAPI

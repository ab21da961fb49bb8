#pragma once

#include <QIcon>
#include <QString>
#include <QVariant>
#include <QtPlugin>

#include <string>

class QWidget;

namespace KvPluginAPI {

// One page of a UI plug-in: what the host needs to show it (name, texts, images, menu icon)
// and the page's widget, which the host places in its window and owns from then on.
class IAbstractWidget
{
public:
    virtual ~IAbstractWidget() = default;
    virtual std::string GetName() = 0;
    virtual QWidget* GetWidget() = 0;
    virtual QString GetTitle() = 0;
    virtual QIcon GetIcon() = 0;
    virtual QString GetDescription() = 0;
    virtual QString GetImagePath() = 0;
    virtual QString GetAltImagePath() = 0;
    virtual QString GetTabName() = 0;
    virtual QIcon GetAltIcon() = 0;
    virtual QString GetMenuText() = 0;
    virtual QIcon GetMenuIcon() = 0;
    virtual QVariant GetExtraData() = 0;
    virtual bool IsWidgetCreated() = 0;
};

} // namespace KvPluginAPI

// Known to Qt's interface casts under its own class name, so that qt_metacast answers to it.
Q_DECLARE_INTERFACE(KvPluginAPI::IAbstractWidget, "KvPluginAPI::IAbstractWidget")

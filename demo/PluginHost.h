#pragma once

#include <QPointer>
#include <QString>

#include <memory>

class QPluginLoader;
class QWidget;

namespace KvPluginAPI {
class IAbstractResourceManager;
class IAbstractWidget;
class IClientUIPluginAPI;
} // namespace KvPluginAPI

// Loads a UI plug-in the way the client does: the library and its metadata, the instance and
// its interface, the host's resources, the UI factory and its page; and tears it down again.
class PluginHost
{
public:
    PluginHost();
    ~PluginHost();
    PluginHost(const PluginHost&) = delete;
    PluginHost& operator=(const PluginHost&) = delete;

    // The interface id under which the client's plug-ins declare themselves (they are told apart
    // by their class name).
    static const char* InterfaceId();

    // Loads the plug-in file and hands it the resources; false with ErrorString() on failure.
    bool Load(const QString& file, KvPluginAPI::IAbstractResourceManager* resource);
    QString ErrorString() const { return m_error; }

    // The plug-in's page, once loaded.
    KvPluginAPI::IAbstractWidget* Page() const { return m_page; }
    // The page's widget, which the host owns from now on; null when the page offers none.
    QWidget* TakePageWidget();

    // Destroys the page's widget and releases the plug-in's UI; the library stays loaded.
    void Release();

private:
    bool Fail(const QString& error);

    std::unique_ptr<QPluginLoader> m_loader;
    KvPluginAPI::IClientUIPluginAPI* m_plugin = nullptr;
    KvPluginAPI::IAbstractWidget* m_page = nullptr;
    QPointer<QWidget> m_pageWidget;
    QString m_error;
};

/*
 * Brings one plug-in up step by step and takes it down in reverse. Load fills m_loader, m_plugin
 * and m_page in that order and stops at the first step that fails; TakePageWidget then needs the
 * page, and Release undoes whatever was reached.
 */
#include "PluginHost.h"

#include "PluginAPI/IAbstractUI.h"
#include "PluginAPI/IAbstractWidget.h"
#include "PluginAPI/IClientUIPluginAPI.h"

#include <QJsonObject>
#include <QPluginLoader>
#include <QWidget>

PluginHost::PluginHost() = default;

const char* PluginHost::InterfaceId()
{
    // The style-factory plug-ins' id, not the host's interface: that one comes by a cast.
    return "org.qt-project.Qt.QStyleFactoryInterface";
}

PluginHost::~PluginHost()
{
    Release();
}

// Returns false in every case, so that Load can record the reason and leave in one statement.
bool PluginHost::Fail(const QString& error)
{
    m_error = error;
    return false;
}

bool PluginHost::Load(const QString& file, KvPluginAPI::IAbstractResourceManager* resource)
{
    m_loader = std::make_unique<QPluginLoader>(file);
    const QJsonObject metaData = m_loader->metaData();
    if (metaData.isEmpty())
        return Fail(QStringLiteral("%1 is no Qt plug-in: %2").arg(file, m_loader->errorString()));
    if (metaData.value(QStringLiteral("IID")).toString() != QLatin1String(InterfaceId()))
        return Fail(QStringLiteral("%1 declares the interface %2, not a client plug-in's")
                        .arg(file, metaData.value(QStringLiteral("IID")).toString()));

    QObject* instance = m_loader->instance();
    if (!instance)
        return Fail(QStringLiteral("%1 did not load: %2").arg(file, m_loader->errorString()));
    // Set before the UI exists: if a later step fails, Release still finds the plug-in and calls
    // ReleaseUI.
    m_plugin = qobject_cast<KvPluginAPI::IClientUIPluginAPI*>(instance);
    if (!m_plugin)
        return Fail(QStringLiteral("%1 (%2) is no client UI plug-in")
                        .arg(file, metaData.value(QStringLiteral("className")).toString()));

    // The resources go in before CreateUI, so the plug-in already has them while it builds its UI.
    m_plugin->AddResourceManager(resource);
    m_plugin->CreateUI();
    KvPluginAPI::IAbstractUI* ui = m_plugin->GetUI();
    if (!ui)
        return Fail(QStringLiteral("%1 created no UI").arg(file));
    m_page = ui->GetWidget();
    if (!m_page)
        return Fail(QStringLiteral("%1 offers no page").arg(file));
    return true;
}

QWidget* PluginHost::TakePageWidget()
{
    if (!m_page)
        return nullptr;
    m_pageWidget = m_page->GetWidget();
    return m_pageWidget;
}

void PluginHost::Release()
{
    // The widget first: it still talks to the plug-in's objects while it goes.
    delete m_pageWidget.data();
    m_page = nullptr;
    if (m_plugin) {
        m_plugin->ReleaseUI();
        // Clearing the pointer makes a second Release harmless, as when the destructor follows an
        // explicit call.
        m_plugin = nullptr;
    }
}

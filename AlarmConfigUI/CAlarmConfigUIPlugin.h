#pragma once

#include "PluginAPI/IAbstractResourceManager.h"
#include "PluginAPI/IClientUIPluginAPI.h"

#include <QObject>

namespace AlarmConfigUI {

class CAlarmConfigUI;

// The plug-in's root object, the one the host gets from qt_plugin_instance. It keeps the
// host's resource objects and the page factory.
class CAlarmConfigUIPlugin : public QObject, public KvPluginAPI::IClientUIPluginAPI
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QStyleFactoryInterface" FILE "AlarmConfigUI.json")
    Q_INTERFACES(KvPluginAPI::IClientUIPluginAPI)

public:
    CAlarmConfigUIPlugin();
    ~CAlarmConfigUIPlugin() override;

    std::string GetPluginName() override;
    bool AddResourceManager(KvPluginAPI::IAbstractResourceManager* resource) override;
    bool QueryReady() override;
    bool QueryEnabled() override;
    void Idle() override;
    void CreateUI() override;
    void ReleaseUI() override;
    KvPluginAPI::IAbstractUI* GetUI() override;

private:
    KvPluginAPI::ResourceList* m_vecResource;
    CAlarmConfigUI* m_pUI = nullptr;
};

} // namespace AlarmConfigUI

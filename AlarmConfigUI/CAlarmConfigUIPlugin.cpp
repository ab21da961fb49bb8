#include "AlarmConfigUI/CAlarmConfigUIPlugin.h"

#include "AlarmConfigUI/CAlarmConfigUI.h"

#include <algorithm>
#include <new>

namespace AlarmConfigUI {

CAlarmConfigUIPlugin::CAlarmConfigUIPlugin()
    : m_vecResource(new KvPluginAPI::ResourceList)
{
}

// The host releases the UI before it lets the plug-in object go; whatever is still held is
// freed here so that an early unload leaks nothing.
CAlarmConfigUIPlugin::~CAlarmConfigUIPlugin()
{
    ReleaseUI();
}

std::string CAlarmConfigUIPlugin::GetPluginName()
{
    return "AlarmConfigUI";
}

bool CAlarmConfigUIPlugin::AddResourceManager(KvPluginAPI::IAbstractResourceManager* resource)
{
    if (!m_vecResource)
        return false;
    if (std::find(m_vecResource->begin(), m_vecResource->end(), resource) != m_vecResource->end())
        return false;
    m_vecResource->push_back(resource);
    return true;
}

bool CAlarmConfigUIPlugin::QueryReady()
{
    return true;
}

bool CAlarmConfigUIPlugin::QueryEnabled()
{
    return true;
}

void CAlarmConfigUIPlugin::Idle()
{
}

void CAlarmConfigUIPlugin::CreateUI()
{
    if (!m_pUI)
        m_pUI = new (std::nothrow) CAlarmConfigUI(m_vecResource);
}

void CAlarmConfigUIPlugin::ReleaseUI()
{
    if (m_pUI) {
        m_pUI->DeletePages();
        delete m_pUI;
        m_pUI = nullptr;
    }
    if (m_vecResource) {
        m_vecResource->clear();
        delete m_vecResource;
        m_vecResource = nullptr;
    }
}

KvPluginAPI::IAbstractUI* CAlarmConfigUIPlugin::GetUI()
{
    return m_pUI;
}

} // namespace AlarmConfigUI

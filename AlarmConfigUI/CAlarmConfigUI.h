#pragma once

#include "PluginAPI/IAbstractResourceManager.h"
#include "PluginAPI/IAbstractUI.h"

#include <QList>

namespace AlarmConfigUI {

class CAlarmConfigWidget;

// The page factory: creates the plug-in's single page on first demand and finds it by name.
class CAlarmConfigUI : public KvPluginAPI::IAbstractUI
{
public:
    explicit CAlarmConfigUI(const KvPluginAPI::ResourceList* resources);
    // Frees only the list: the pages are deleted by DeletePages before the factory goes.
    ~CAlarmConfigUI() override = default;

    KvPluginAPI::IAbstractWidget* GetWidget() override;
    KvPluginAPI::IAbstractWidget* FindWidget(const std::string& name) override;

    // Deletes every page object and forgets them; the widgets they handed out stay the host's.
    void DeletePages();

private:
    QList<CAlarmConfigWidget*> m_listWidget;
    const KvPluginAPI::ResourceList* m_pResourceList;
};

} // namespace AlarmConfigUI

#pragma once

#include "PluginAPI/IAbstractResourceManager.h"
#include "PluginAPI/IAbstractWidget.h"

#include <QObject>

namespace AlarmConfigUI {

// The page "Event Config" as the host sees it: its name, texts, images and menu icon.
// Building the page fills the host service registry from the plug-in's resources.
class CAlarmConfigWidget : public QObject, public KvPluginAPI::IAbstractWidget
{
    Q_OBJECT
    Q_INTERFACES(KvPluginAPI::IAbstractWidget)

public:
    CAlarmConfigWidget(const KvPluginAPI::ResourceList* resources, QObject* parent);
    ~CAlarmConfigWidget() override = default;

    std::string GetName() override;
    QWidget* GetWidget() override;
    QString GetTitle() override;
    QIcon GetIcon() override;
    QString GetDescription() override;
    QString GetImagePath() override;
    QString GetAltImagePath() override;
    QString GetTabName() override;
    QIcon GetAltIcon() override;
    QString GetMenuText() override;
    QIcon GetMenuIcon() override;
    QVariant GetExtraData() override;
    bool IsWidgetCreated() override;

private:
    const KvPluginAPI::ResourceList* m_pResourceList;
};

} // namespace AlarmConfigUI

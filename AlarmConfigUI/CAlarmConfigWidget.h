#pragma once

#include "AlarmConfig/Common/HostServiceRegistry.h"
#include "PluginAPI/IAbstractResourceManager.h"
#include "PluginAPI/IAbstractWidget.h"

#include <QObject>
#include <QPointer>

namespace AlarmConfigUI {

class QAlarmSchemeEditor;

// The page "Event Config" as the host sees it: its name, texts, images, menu icon and its
// widget, the scheme editor, made on first demand and handed to the host, which owns it.
// Building the page fills its host service registry from the plug-in's resources, and so does
// building the editor, which gets a copy of it.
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
    // The page's own registry, not a process-wide one: it is refilled before each editor is
    // built, and an editor built earlier keeps the copy it was given.
    HostServiceRegistry m_services;
    // The host owns the widget; the page only watches it.
    QPointer<QAlarmSchemeEditor> m_pEditor;
};

} // namespace AlarmConfigUI

#pragma once

#include "PluginAPI/IObelManager.h"
#include "SystemCommon/VideoWndDefaults.h"

#include <QObject>
#include <QPointer>

namespace SimHost {

// The host's manager hub, handed to the plug-in as the resource "ObelPluginManager". The tree
// model, tree-expand interface and message target belong to other parts of the host, which set
// them here; a getter answers null until then. Set up before the plug-in is loaded; not
// guarded for use from several threads.
class ManagerHub final : public KvPluginAPI::IObelManager
{
public:
    // The process's managers (HostRuntime).
    ManagerHub();
    ManagerHub(VeskLogic::IDeviceManager* deviceManager, VeskLogic::IAlarmManager* alarmManager);
    ~ManagerHub();

    ManagerHub(const ManagerHub&) = delete;
    ManagerHub& operator=(const ManagerHub&) = delete;

    static constexpr const char* kResourceName = "ObelPluginManager";

    std::string GetName() override;
    VeskLogic::IDeviceManager* GetDeviceManager() override;
    VeskModel::GroupTreeModel* GetGroupTreeModel() override;
    VeskLogic::IAlarmManager* GetAlarmManager() override;
    VeskModel::ACSTreeModelExpand* GetTreeModelExpand() override;
    // The default split layout is SplitLayouts::HostDefault().
    tagVideoWndDefaults* GetVideoWndDefaults() override;
    // Null also once the target has been destroyed.
    QObject* GetMessageTarget() override;

    // Host side.
    void SetGroupTreeModel(VeskModel::GroupTreeModel* model);
    void SetTreeModelExpand(VeskModel::ACSTreeModelExpand* expand);
    void SetMessageTarget(QObject* target);

private:
    VeskLogic::IDeviceManager* m_deviceManager;
    VeskLogic::IAlarmManager* m_alarmManager;
    VeskModel::GroupTreeModel* m_groupTreeModel = nullptr;
    VeskModel::ACSTreeModelExpand* m_treeModelExpand = nullptr;
    QPointer<QObject> m_messageTarget;
    tagVideoWndDefaults m_videoWndDefaults;
};

} // namespace SimHost

/*
 * Hands out the managers, models and message target it was given, without owning them. The two
 * managers are fixed at construction; the models and the target are set later and can be replaced
 * by another call.
 */
#include "simhost/PluginAPI/ManagerHub.h"

#include "simhost/Runtime/HostRuntime.h"
#include "simhost/SystemCommonWidgets/SplitLayouts.h"

namespace SimHost {

// Creates the process's runtime if nothing has used it yet.
ManagerHub::ManagerHub()
    : ManagerHub(HostRuntime::Instance().DeviceManager(), HostRuntime::Instance().AlarmManager())
{
}

ManagerHub::ManagerHub(VeskLogic::IDeviceManager* deviceManager,
                       VeskLogic::IAlarmManager* alarmManager)
    : m_deviceManager(deviceManager), m_alarmManager(alarmManager)
{
    m_videoWndDefaults.defaultSplit = SplitLayouts::HostDefault();
}

ManagerHub::~ManagerHub() = default;

std::string ManagerHub::GetName()
{
    return kResourceName;
}

VeskLogic::IDeviceManager* ManagerHub::GetDeviceManager()
{
    return m_deviceManager;
}

VeskModel::GroupTreeModel* ManagerHub::GetGroupTreeModel()
{
    return m_groupTreeModel;
}

VeskLogic::IAlarmManager* ManagerHub::GetAlarmManager()
{
    return m_alarmManager;
}

VeskModel::ACSTreeModelExpand* ManagerHub::GetTreeModelExpand()
{
    return m_treeModelExpand;
}

tagVideoWndDefaults* ManagerHub::GetVideoWndDefaults()
{
    // Points into the hub, so it is valid only as long as the hub, and what one caller changes
    // through it the next caller sees.
    return &m_videoWndDefaults;
}

QObject* ManagerHub::GetMessageTarget()
{
    return m_messageTarget.data();
}

void ManagerHub::SetGroupTreeModel(VeskModel::GroupTreeModel* model)
{
    m_groupTreeModel = model;
}

void ManagerHub::SetTreeModelExpand(VeskModel::ACSTreeModelExpand* expand)
{
    m_treeModelExpand = expand;
}

void ManagerHub::SetMessageTarget(QObject* target)
{
    m_messageTarget = target;
}

} // namespace SimHost

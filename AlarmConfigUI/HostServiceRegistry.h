#pragma once

#include "PluginAPI/IAbstractResourceManager.h"

class QObject;
struct tagSplitInfo;

namespace VeskLogic {
class IAlarmManager;
class IDeviceManager;
} // namespace VeskLogic

namespace VeskModel {
class ACSTreeModelExpand;
class GroupTreeModel;
} // namespace VeskModel

namespace AlarmConfigUI {

// The host's managers and shared objects that the plug-in calls, gathered once from the
// host's manager hub so that every editor reaches them the same way. Process-wide; a field is
// null while the host does not offer it.
struct HostServiceRegistry
{
    VeskLogic::IDeviceManager* deviceManager = nullptr;
    VeskModel::GroupTreeModel* groupTreeModel = nullptr;
    VeskLogic::IAlarmManager* alarmManager = nullptr;
    VeskModel::ACSTreeModelExpand* treeExpand = nullptr;
    // The host's default split layout for schemes that have none yet.
    const tagSplitInfo* splitDefaults = nullptr;
    // Where messages to the host (mail settings, TV-wall link) are sent.
    QObject* messageTarget = nullptr;
};

// The process-wide registry.
HostServiceRegistry& HostServices();

// Reads every field from the resource "ObelPluginManager" of the list. Without that resource
// every field becomes null.
void FillHostServices(const KvPluginAPI::ResourceList* resources);

} // namespace AlarmConfigUI

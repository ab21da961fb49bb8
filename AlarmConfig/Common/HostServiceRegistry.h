#pragma once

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

// The host's managers and shared objects that the plug-in calls, gathered from the host's
// manager hub (FillHostServices, in the shell). A field is null while the host does not offer
// it. There is no process-wide instance: the page fills its own and hands a copy to the editor
// it builds, which hands it on to its tabs and dialogs. The page fills it again before each
// editor it builds; with one shared instance, such a refill (a hub gone, another page) would
// change the services under an editor that is still alive.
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

} // namespace AlarmConfigUI

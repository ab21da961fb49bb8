#pragma once

#include "HostReserved.h"
#include "PluginAPI/IAbstractResourceManager.h"

class QObject;
struct tagVideoWndDefaults;

namespace VeskLogic {
class IAlarmManager;
class IDeviceManager;
} // namespace VeskLogic

namespace VeskModel {
class ACSTreeModelExpand;
class GroupTreeModel;
} // namespace VeskModel

namespace KvPluginAPI {

// The host's manager hub, the resource named "ObelPluginManager": getters for the host's
// managers and shared objects. Positions count from the start of the resource's table, whose
// first operation is the resource's name.
class IObelManager : public IAbstractResourceManager
{
public:
    HOST_RESERVED(1) HOST_RESERVED(2) HOST_RESERVED(3) HOST_RESERVED(4) HOST_RESERVED(5)
    HOST_RESERVED(6) HOST_RESERVED(7) HOST_RESERVED(8) HOST_RESERVED(9)
    virtual VeskLogic::IDeviceManager* GetDeviceManager() = 0;            // 10
    virtual VeskModel::GroupTreeModel* GetGroupTreeModel() = 0;           // 11
    HOST_RESERVED(12) HOST_RESERVED(13) HOST_RESERVED(14)
    virtual VeskLogic::IAlarmManager* GetAlarmManager() = 0;              // 15
    HOST_RESERVED(16)
    virtual VeskModel::ACSTreeModelExpand* GetTreeModelExpand() = 0;      // 17
    HOST_RESERVED(18) HOST_RESERVED(19)
    HOST_RESERVED_TEN(2) HOST_RESERVED_TEN(3)
    HOST_RESERVED(40) HOST_RESERVED(41) HOST_RESERVED(42) HOST_RESERVED(43) HOST_RESERVED(44)
    HOST_RESERVED(45) HOST_RESERVED(46)
    virtual tagVideoWndDefaults* GetVideoWndDefaults() = 0;               // 47
    HOST_RESERVED(48) HOST_RESERVED(49)
    HOST_RESERVED_TEN(5)
    HOST_RESERVED(60) HOST_RESERVED(61)
    virtual QObject* GetMessageTarget() = 0;                              // 62

protected:
    ~IObelManager() = default;
};

} // namespace KvPluginAPI

#pragma once

namespace VeskLogic {

// The host's alarm manager. The plug-in calls none of its operations: it only hands the
// object, as the manager hub gives it, to the host's device tree models.
class IAlarmManager
{
protected:
    ~IAlarmManager() = default;
};

} // namespace VeskLogic

#pragma once

#include "VeskLogic/IAlarmManager.h"

namespace SimHost {

// The host's alarm manager as the manager hub hands it out. The plug-in calls none of its
// operations; it passes the object on to the host's device tree models, which may.
class SiteAlarmManager final : public VeskLogic::IAlarmManager
{
public:
    SiteAlarmManager();
    ~SiteAlarmManager();

    SiteAlarmManager(const SiteAlarmManager&) = delete;
    SiteAlarmManager& operator=(const SiteAlarmManager&) = delete;
};

} // namespace SimHost

/*
 * Holds only the defaulted constructor and destructor, which add no behaviour.
 */
#include "simhost/VeskLogic/SiteAlarmManager.h"

namespace SimHost {

SiteAlarmManager::SiteAlarmManager() = default;

SiteAlarmManager::~SiteAlarmManager() = default;

} // namespace SimHost

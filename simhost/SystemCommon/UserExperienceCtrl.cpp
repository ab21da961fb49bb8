/*
 * Asks the host runtime's settings whether a solution is enabled.
 */
#include "SystemCommon/UserExperienceCtrl.h"

#include "simhost/Runtime/HostRuntime.h"

bool UserExperienceCtrl::SolutionEnable(int solution)
{
    return SimHost::HostRuntime::Instance().Settings().SolutionEnabled(solution);
}

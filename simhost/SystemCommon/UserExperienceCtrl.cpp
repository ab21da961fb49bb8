#include "SystemCommon/UserExperienceCtrl.h"

#include "Runtime/HostRuntime.h"

bool UserExperienceCtrl::SolutionEnable(int solution)
{
    return SimHost::HostRuntime::Instance().Settings().SolutionEnabled(solution);
}

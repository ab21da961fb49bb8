#pragma once

// The host's switches for optional solutions.
class UserExperienceCtrl
{
public:
    // Whether a solution is enabled (3: TV-wall linkage).
    static bool SolutionEnable(int solution);
};

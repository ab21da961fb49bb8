// Compiled with the plug-in's include roots only; it must not build, because the plug-in sees
// the host's contract and never the stand-in behind it.
#include "simhost/Site/SiteModel.h"

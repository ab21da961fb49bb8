// Compiled as a source of the editors' library; it must not build, because the editors are
// below the plug-in's shell and receive what they need from it, never include it.
#include "AlarmConfigUI/CAlarmConfigWidget.h"

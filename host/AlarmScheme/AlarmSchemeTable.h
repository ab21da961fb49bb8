#pragma once

#include "AlarmScheme/AlarmInfo.h"
#include "AlarmScheme/AlarmSchemeKey.h"

#include <QMap>

// Every alarm scheme by its key, as the host's scheme store loads and stores them. The
// subscript inserts a default record for an absent key.
typedef QMap<AlarmSchemeKey, AlarmInfo> AlarmSchemeTable;

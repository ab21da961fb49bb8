#pragma once

#include <QString>

namespace KvGUI {

// The name of the host's current skin ("White" for the light one); colours that differ by skin
// are chosen from it.
QString GetSkinVersion();

} // namespace KvGUI

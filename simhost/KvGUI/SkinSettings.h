#pragma once

#include <QString>

namespace KvGUI {

// Host-side choice of the skin: where skins live and which one is current. Skins live in
// "./Skin" below the working directory unless a root is set; the current one is "White".
void SetSkinRoot(const QString& root);
QString SkinRoot();
void SetSkinVersion(const QString& version);

} // namespace KvGUI

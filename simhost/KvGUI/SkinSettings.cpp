/*
 * Keeps the skin root and version in one static object, created on first use and shared by the
 * setters and getters. Setting a value only stores it; no folder is checked.
 */
#include "simhost/KvGUI/SkinSettings.h"

#include "KvGUI/KvSkin.h"

namespace KvGUI {

namespace {
struct Skin
{
    QString root = QStringLiteral("./Skin");
    QString version = QStringLiteral("White");
};

Skin& CurrentSkin()
{
    static Skin skin;
    return skin;
}
} // namespace

void SetSkinRoot(const QString& root)
{
    CurrentSkin().root = root;
}

QString SkinRoot()
{
    return CurrentSkin().root;
}

void SetSkinVersion(const QString& version)
{
    CurrentSkin().version = version;
}

QString GetSkinVersion()
{
    return CurrentSkin().version;
}

} // namespace KvGUI

#include "UICommonMdl/CommonFun.h"

#include "KvGUI/KvSkin.h"
#include "KvGUI/SkinSettings.h"

namespace UICommonMdl {

QString CommonFun::GetSkinPath(const QString& module, const QString& subFolder)
{
    QString path = KvGUI::SkinRoot() + QLatin1Char('/') + KvGUI::GetSkinVersion() + QLatin1Char('/')
        + module + QLatin1Char('/');
    if (!subFolder.isEmpty())
        path += subFolder + QLatin1Char('/');
    return path;
}

} // namespace UICommonMdl

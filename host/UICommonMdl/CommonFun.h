#pragma once

#include <QString>

namespace UICommonMdl {

// Common functions of the host's UI module.
class CommonFun
{
public:
    // The skin folder of a module in the current skin, as a prefix: file names are appended
    // directly. `subFolder`, when not empty, names a folder below the module's.
    static QString GetSkinPath(const QString& module, const QString& subFolder);
};

} // namespace UICommonMdl

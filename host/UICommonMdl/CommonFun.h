#pragma once

#include <QString>

class QWidget;

namespace UICommonMdl {

// Common functions of the host's UI module.
class CommonFun
{
public:
    // The skin folder of a module in the current skin, as a prefix: file names are appended
    // directly. `subFolder`, when not empty, names a folder below the module's.
    static QString GetSkinPath(const QString& module, const QString& subFolder);
    // Gives `widget` the style sheet `baseStyle` followed by the text (UTF-8) of the file
    // GetSkinPath(module, "") + `file`. A file that cannot be read (missing, a folder, no
    // permission) leaves the widget's style sheet as it is. A null widget is ignored.
    static void SetStyleSheet(QWidget* widget, const QString& baseStyle, const QString& file,
                              const QString& module);
};

} // namespace UICommonMdl

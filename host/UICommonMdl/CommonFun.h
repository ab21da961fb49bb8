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
    // Gives `widget` the style sheet `file` of the module's skin folder, after `baseStyle`.
    // A file that cannot be read leaves the widget's style as it is.
    static void SetStyleSheet(QWidget* widget, const QString& baseStyle, const QString& file,
                              const QString& module);
};

} // namespace UICommonMdl

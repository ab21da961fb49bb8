#pragma once

#include <QString>

class QWidget;

namespace KvGUI {

// The kit's modal message box.
class KvMessageBox
{
public:
    enum Button { Ok = 0x400, Cancel = 0x2000 };

    // Shows `text` with the buttons of `buttons` (Ok, or Ok | Cancel) and returns the button
    // pressed; closing the box counts as Cancel (as Ok when it has no Cancel). The box is the
    // application's active modal widget, named "KvMessageBox", with buttons "btnOk" and
    // "btnCancel": that is how an automated test answers it.
    static int ShowInformation(QWidget* parent, const QString& title, const QString& text, int buttons);
};

} // namespace KvGUI

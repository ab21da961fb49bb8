#pragma once

#include <QString>

class QWidget;

namespace KvGUI {

// The kit's modal message box.
class KvMessageBox
{
public:
    enum Button { Ok = 0x400, Cancel = 0x2000 };

    // Shows `text` with the buttons of `buttons` (Ok, or Ok | Cancel: 0x2400; the box always has
    // Ok) in an application-modal kit dialog, centred on `parent` (on the screen without one),
    // and returns the button pressed. Enter presses Ok. Closing the box (its title bar's close
    // button, Escape) counts as Cancel, as Ok when it has no Cancel. The box is the application's
    // active modal widget, named "KvMessageBox", with the text "lblText" and the buttons "btnOk"
    // and "btnCancel": that is how an automated test answers it (tests/common/ModalAnswer.h).
    static int ShowInformation(QWidget* parent, const QString& title, const QString& text, int buttons);
};

} // namespace KvGUI

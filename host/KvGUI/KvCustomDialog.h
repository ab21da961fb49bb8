#pragma once

#include "KvGUI/KvDialog.h"

namespace KvGUI {

// A kit dialog with a row of standard buttons chosen by flags, at the bottom right: "btnOk"
// (tr("OK"), the default button: Enter presses it) and "btnCancel" (tr("Cancel")).
// It never closes by itself: the buttons only emit SignalOkButtonClicked() and
// SignalCancelButtonClicked(), and the owner decides (accept(), reject(), close()). The title
// bar's close button and the Escape key reject the dialog directly, as in KvDialog, without
// either signal.
class KvCustomDialog : public KvDialog
{
    Q_OBJECT

public:
    enum Button { ButtonOk = 0x400, ButtonCancel = 0x400000 };

    // `buttons`: a combination of Button flags; other bits are ignored, and without any button
    // there is no button row.
    KvCustomDialog(int buttons, QWidget* parent = nullptr, int dialogFlags = 1);
    ~KvCustomDialog() override;

signals:
    void SignalOkButtonClicked();
    void SignalCancelButtonClicked();
};

} // namespace KvGUI

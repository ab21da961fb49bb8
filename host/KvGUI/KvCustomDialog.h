#pragma once

#include "KvGUI/KvDialog.h"

class QPushButton;

namespace KvGUI {

// A kit dialog with a row of standard buttons chosen by flags. It never closes by itself:
// the buttons only emit their signals, and the owner decides.
class KvCustomDialog : public KvDialog
{
    Q_OBJECT

public:
    enum Button { ButtonOk = 0x400, ButtonCancel = 0x400000 };

    KvCustomDialog(int buttons, QWidget* parent = nullptr, int dialogFlags = 1);

    // The button of a flag, null when the dialog has none ("btnOk", "btnCancel").
    QPushButton* Button(int button) const;

signals:
    void SignalOkButtonClicked();
    void SignalCancelButtonClicked();

private:
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace KvGUI

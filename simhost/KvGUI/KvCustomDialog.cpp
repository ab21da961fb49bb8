/*
 * Adds a row with OK and Cancel, as asked for by the button bits, below the content of a KvDialog.
 * A click is only passed on as a signal and does not close the dialog; whoever connects to the
 * signal decides that.
 */
#include "KvGUI/KvCustomDialog.h"

#include "simhost/KvGUI/KitStyle.h"
#include "KvGUI/KvPushButton.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace KvGUI {

class KvCustomDialogPrivate
{
public:
    // Each pointer stays null when its button was not asked for, and Button() returns it as such.
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

KvCustomDialog::KvCustomDialog(int buttons, QWidget* parent, int dialogFlags)
    : KvDialog(parent, dialogFlags)
    , d(new KvCustomDialogPrivate)
{
    if (!(buttons & (ButtonOk | ButtonCancel)))
        return;

    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("wndButtons"));
    row->setAttribute(Qt::WA_StyledBackground);
    row->setStyleSheet(KitStyle::ButtonRowStyleSheet(KitStyle::Colors()));
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(16, 10, 16, 12);
    rowLayout->setSpacing(10);
    rowLayout->addStretch(1);

    if (buttons & ButtonOk) {
        d->m_ok = new KvPushButton(row);
        d->m_ok->setObjectName(QStringLiteral("btnOk"));
        d->m_ok->setText(tr("OK"));
        // Enter presses OK unless another button that reacts to Enter has the focus.
        d->m_ok->setDefault(true);
        rowLayout->addWidget(d->m_ok);
        connect(d->m_ok, &QPushButton::clicked, this, &KvCustomDialog::SignalOkButtonClicked);
    }
    if (buttons & ButtonCancel) {
        d->m_cancel = new KvPushButton(row);
        d->m_cancel->setObjectName(QStringLiteral("btnCancel"));
        d->m_cancel->setText(tr("Cancel"));
        rowLayout->addWidget(d->m_cancel);
        connect(d->m_cancel, &QPushButton::clicked, this, &KvCustomDialog::SignalCancelButtonClicked);
    }
    // The base constructor has already added title bar and content, so the row lands at the
    // bottom.
    FrameLayout()->addWidget(row);
}

KvCustomDialog::~KvCustomDialog() = default;

QPushButton* KvCustomDialog::Button(int button) const
{
    switch (button) {
    case ButtonOk:
        return d->m_ok;
    case ButtonCancel:
        return d->m_cancel;
    default:
        return nullptr;
    }
}

} // namespace KvGUI

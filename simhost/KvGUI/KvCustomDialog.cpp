#include "KvGUI/KvCustomDialog.h"

#include "simhost/KvGUI/KitStyle.h"
#include "KvGUI/KvPushButton.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace KvGUI {

KvCustomDialog::KvCustomDialog(int buttons, QWidget* parent, int dialogFlags)
    : KvDialog(parent, dialogFlags)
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
        m_ok = new KvPushButton(row);
        m_ok->setObjectName(QStringLiteral("btnOk"));
        m_ok->setText(tr("OK"));
        m_ok->setDefault(true);
        rowLayout->addWidget(m_ok);
        connect(m_ok, &QPushButton::clicked, this, &KvCustomDialog::SignalOkButtonClicked);
    }
    if (buttons & ButtonCancel) {
        m_cancel = new KvPushButton(row);
        m_cancel->setObjectName(QStringLiteral("btnCancel"));
        m_cancel->setText(tr("Cancel"));
        rowLayout->addWidget(m_cancel);
        connect(m_cancel, &QPushButton::clicked, this, &KvCustomDialog::SignalCancelButtonClicked);
    }
    FrameLayout()->addWidget(row);
}

QPushButton* KvCustomDialog::Button(int button) const
{
    switch (button) {
    case ButtonOk:
        return m_ok;
    case ButtonCancel:
        return m_cancel;
    default:
        return nullptr;
    }
}

} // namespace KvGUI

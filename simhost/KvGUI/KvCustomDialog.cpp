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
        auto* ok = new KvPushButton(row);
        ok->setObjectName(QStringLiteral("btnOk"));
        ok->setText(tr("OK"));
        ok->setDefault(true);
        rowLayout->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, &KvCustomDialog::SignalOkButtonClicked);
    }
    if (buttons & ButtonCancel) {
        auto* cancel = new KvPushButton(row);
        cancel->setObjectName(QStringLiteral("btnCancel"));
        cancel->setText(tr("Cancel"));
        rowLayout->addWidget(cancel);
        connect(cancel, &QPushButton::clicked, this, &KvCustomDialog::SignalCancelButtonClicked);
    }
    FrameLayout()->addWidget(row);
}

KvCustomDialog::~KvCustomDialog() = default;

} // namespace KvGUI

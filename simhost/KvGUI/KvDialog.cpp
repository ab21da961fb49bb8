#include "KvGUI/KvDialog.h"

#include "simhost/KvGUI/KitStyle.h"
#include "simhost/KvGUI/KvDialogFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace KvGUI {

class KvDialogPrivate
{
public:
    QWidget* m_titleBar = nullptr;
    QLabel* m_title = nullptr;
    QPushButton* m_close = nullptr;
    QWidget* m_central = nullptr;
    QVBoxLayout* m_frameLayout = nullptr;
};

KvDialog::KvDialog(QWidget* parent, int dialogFlags)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , d(new KvDialogPrivate)
{
    setWindowModality(dialogFlags == 1 ? Qt::ApplicationModal : Qt::NonModal);
    const KitColors colors = KitStyle::Colors();
    setPalette(KitStyle::Palette(palette(), colors));

    // The frame line is painted inside these margins (KvDialogFrame). Style sheets are set on the
    // title bar and the button row only: a sheet on an ancestor of the content would replace the
    // skin's palette of every content widget.
    d->m_frameLayout = new QVBoxLayout(this);
    d->m_frameLayout->setContentsMargins(1, 1, 1, 1);
    d->m_frameLayout->setSpacing(0);

    d->m_titleBar = new QWidget(this);
    d->m_titleBar->setObjectName(QStringLiteral("wndTitleBar"));
    d->m_titleBar->setAttribute(Qt::WA_StyledBackground);
    d->m_titleBar->setStyleSheet(KitStyle::TitleBarStyleSheet(colors));
    d->m_titleBar->setFixedHeight(32);
    auto* titleLayout = new QHBoxLayout(d->m_titleBar);
    titleLayout->setContentsMargins(12, 0, 4, 0);
    titleLayout->setSpacing(8);

    d->m_title = new QLabel(d->m_titleBar);
    d->m_title->setObjectName(QStringLiteral("lblTitle"));
    d->m_title->setTextFormat(Qt::PlainText);
    titleLayout->addWidget(d->m_title);
    titleLayout->addStretch(1);

    d->m_close = new QPushButton(d->m_titleBar);
    d->m_close->setObjectName(QStringLiteral("btnClose"));
    d->m_close->setFixedSize(26, 26);
    d->m_close->setFocusPolicy(Qt::NoFocus);
    d->m_close->setAutoDefault(false);
    d->m_close->setIcon(KitStyle::CloseIcon(colors.textMuted));
    d->m_close->setIconSize(QSize(12, 12));
    d->m_close->setToolTip(tr("Close"));
    titleLayout->addWidget(d->m_close);
    connect(d->m_close, &QPushButton::clicked, this, &QDialog::reject);

    d->m_central = new QWidget(this);
    d->m_central->setObjectName(QStringLiteral("wndCentral"));
    d->m_central->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* centralLayout = new QVBoxLayout(d->m_central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);

    new KvDialogFrame(this, d->m_titleBar);
    d->m_frameLayout->addWidget(d->m_titleBar);
    d->m_frameLayout->addWidget(d->m_central, 1);
}

KvDialog::~KvDialog() = default;

void KvDialog::SetTitle(const QString& title)
{
    d->m_title->setText(title);
    // The frameless window shows no system title, but the window system can still list the dialog
    // by it.
    setWindowTitle(title);
}

QString KvDialog::Title() const
{
    return d->m_title->text();
}

QWidget* KvDialog::GetCentralWidget() const
{
    return d->m_central;
}

// Null is ignored. Further calls do not replace earlier content but add below it.
void KvDialog::AddCentralWidget(QWidget* content)
{
    if (!content)
        return;
    if (content->parentWidget() != d->m_central)
        content->setParent(d->m_central);
    d->m_central->layout()->addWidget(content);
    // setParent() hides a widget, so it has to be shown again explicitly.
    content->show();
}

QVBoxLayout* KvDialog::FrameLayout() const
{
    return d->m_frameLayout;
}

} // namespace KvGUI

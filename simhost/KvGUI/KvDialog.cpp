#include "KvGUI/KvDialog.h"

#include "simhost/KvGUI/KitStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

namespace KvGUI {

KvDialog::KvDialog(QWidget* parent, int dialogFlags)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowModality(dialogFlags == 1 ? Qt::ApplicationModal : Qt::NonModal);
    const KitColors colors = KitStyle::Colors();
    setPalette(KitStyle::Palette(palette(), colors));

    // The frame line is painted by paintEvent inside these margins. Style sheets are set on the
    // title bar and the button row only: a sheet on an ancestor of the content would replace the
    // skin's palette of every content widget.
    m_frameLayout = new QVBoxLayout(this);
    m_frameLayout->setContentsMargins(1, 1, 1, 1);
    m_frameLayout->setSpacing(0);

    m_titleBar = new QWidget(this);
    m_titleBar->setObjectName(QStringLiteral("wndTitleBar"));
    m_titleBar->setAttribute(Qt::WA_StyledBackground);
    m_titleBar->setStyleSheet(KitStyle::TitleBarStyleSheet(colors));
    m_titleBar->setFixedHeight(32);
    m_titleBar->installEventFilter(this);
    auto* titleLayout = new QHBoxLayout(m_titleBar);
    titleLayout->setContentsMargins(12, 0, 4, 0);
    titleLayout->setSpacing(8);

    m_title = new QLabel(m_titleBar);
    m_title->setObjectName(QStringLiteral("lblTitle"));
    m_title->setTextFormat(Qt::PlainText);
    titleLayout->addWidget(m_title);
    titleLayout->addStretch(1);

    m_close = new QPushButton(m_titleBar);
    m_close->setObjectName(QStringLiteral("btnClose"));
    m_close->setFixedSize(26, 26);
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->setAutoDefault(false);
    m_close->setIcon(KitStyle::CloseIcon(colors.textMuted));
    m_close->setIconSize(QSize(12, 12));
    m_close->setToolTip(tr("Close"));
    titleLayout->addWidget(m_close);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);

    m_central = new QWidget(this);
    m_central->setObjectName(QStringLiteral("wndCentral"));
    m_central->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* centralLayout = new QVBoxLayout(m_central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);

    m_frameLayout->addWidget(m_titleBar);
    m_frameLayout->addWidget(m_central, 1);
}

void KvDialog::SetTitle(const QString& title)
{
    m_title->setText(title);
    setWindowTitle(title);
}

QString KvDialog::Title() const
{
    return m_title->text();
}

QWidget* KvDialog::GetCentralWidget() const
{
    return m_central;
}

void KvDialog::AddCentralWidget(QWidget* content)
{
    if (!content)
        return;
    if (content->parentWidget() != m_central)
        content->setParent(m_central);
    m_central->layout()->addWidget(content);
    content->show();
}

void KvDialog::paintEvent(QPaintEvent*)
{
    const KitColors colors = KitStyle::Colors();
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(colors.border);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool KvDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_titleBar)
        return QDialog::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        // The window system moves the window where it can (X11, Wayland); else we move it.
        if (QWindow* handle = windowHandle(); handle && handle->startSystemMove())
            return true;
        m_dragging = true;
        m_dragOffset = mouse->globalPos() - frameGeometry().topLeft();
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_dragging && (mouse->buttons() & Qt::LeftButton)) {
            move(mouse->globalPos() - m_dragOffset);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_dragging) {
            m_dragging = false;
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace KvGUI

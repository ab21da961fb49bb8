#include "simhost/KvGUI/KvDialogFrame.h"

#include "simhost/KvGUI/KitStyle.h"

#include <QDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace KvGUI {

KvDialogFrame::KvDialogFrame(QDialog* dialog, QWidget* titleBar)
    : QObject(dialog)
    , m_pDialog(dialog)
    , m_pTitleBar(titleBar)
{
    dialog->installEventFilter(this);
    titleBar->installEventFilter(this);
}

bool KvDialogFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pDialog && event->type() == QEvent::Paint) {
        // The dialog's own painting follows, and paints nothing over the frame.
        PaintFrame();
        return false;
    }
    if (watched == m_pTitleBar)
        return DragTitleBar(event);
    return false;
}

void KvDialogFrame::PaintFrame()
{
    const KitColors colors = KitStyle::Colors();
    QPainter painter(m_pDialog);
    painter.fillRect(m_pDialog->rect(), m_pDialog->palette().color(QPalette::Window));
    painter.setPen(colors.border);
    painter.drawRect(m_pDialog->rect().adjusted(0, 0, -1, -1));
}

bool KvDialogFrame::DragTitleBar(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // The window system moves the window where it can (X11, Wayland); else we move it.
        if (QWindow* handle = m_pDialog->windowHandle(); handle && handle->startSystemMove())
            return true;
        m_bDragging = true;
        m_dragOffset = mouse->globalPos() - m_pDialog->frameGeometry().topLeft();
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_bDragging && (mouse->buttons() & Qt::LeftButton)) {
            m_pDialog->move(mouse->globalPos() - m_dragOffset);
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_bDragging) {
            m_bDragging = false;
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace KvGUI

#pragma once

#include <QObject>
#include <QPoint>

class QDialog;
class QWidget;

namespace KvGUI {

// The look and the moving of a kit dialog's frameless window, kept out of the dialog's own
// table of virtual operations: it paints the background and the frame line before the dialog
// paints, and moves the dialog when its title bar is dragged. A child of the dialog.
class KvDialogFrame : public QObject
{
    Q_OBJECT

public:
    KvDialogFrame(QDialog* dialog, QWidget* titleBar);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PaintFrame();
    bool DragTitleBar(QEvent* event);

    QDialog* const m_pDialog;
    QWidget* const m_pTitleBar;
    // Moving by the title bar where the window system cannot move the window itself.
    QPoint m_dragOffset;
    bool m_bDragging = false;
};

} // namespace KvGUI

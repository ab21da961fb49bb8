/*
 * Shows a grid of video windows and turns mouse, key and drag events into selection, maximising
 * and requests to the outside. Hit testing and painting both take their rectangles from
 * GetWndRect, so a maximised window is the only one that can be seen or clicked. A window drag
 * runs through press, move and release, with its state kept in the private object; Escape or a new
 * layout ends it early. The widget does not exchange windows itself, it only reports the two
 * indices.
 */
#include "SystemCommonWidgets/QVideoWindow.h"

#include "simhost/SystemCommonWidgets/QVideoWindowPrivate.h"
#include "simhost/SystemCommonWidgets/SplitLayouts.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

using SimHost::SplitLayouts;

QVideoWindow::QVideoWindow(QWidget* parent, int iWndNum, bool bLockWindows, bool bDBClkAutoSwitch)
    : QWidget(parent)
    , d(new QVideoWindowPrivate(this, bLockWindows, bDBClkAutoSwitch))
{
    // Registered under this name so that queued connections can carry the type.
    qRegisterMetaType<SplitInfo_t>("SplitInfo_t");
    setAcceptDrops(!bLockWindows);
    // Focus comes with a click, so the press that starts a drag also lets Escape reach
    // keyPressEvent.
    setFocusPolicy(Qt::ClickFocus);
    // Qt no longer clears the background before painting, so Paint has to cover the whole widget
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A count without a layout is refused and replaced by a single window, so the widget never
    // starts without cells.
    if (!SetWndSplitInfo(SplitLayouts::Make(iWndNum)))
        SetWndSplitInfo(SplitLayouts::Make(1));
    // A window is selected from the start, so that binding has a target at once.
    d->iSelWnd = 0;
}

QVideoWindow::~QVideoWindow() = default;

// Returns false for a layout without windows and then leaves the present one untouched. Window
// texts are kept across a change, since they are stored by index for the largest layout.
bool QVideoWindow::SetWndSplitInfo(const SplitInfo_t& split)
{
    int side = 0;
    const QVector<QRect> cells = SplitLayouts::Arrange(split, &side);
    if (cells.isEmpty())
        return false;
    // The pressed and target indices belong to the old layout, so the drag ends before the cells
    // are replaced.
    d->EndWndDrag();
    d->split = split;
    d->iSide = side;
    d->vecCells = cells;
    d->iMaxWnd = -1;
    // A selection beyond the new layout moves to its last window: index 7 of 9 windows becomes 3
    // when only 4 remain. No selection (-1) stays as it is.
    if (d->iSelWnd >= d->vecCells.size())
        d->SelectWnd(d->vecCells.size() - 1);
    update();
    return true;
}

SplitInfo_t QVideoWindow::GetWndSplitInfo() const
{
    return d->split;
}

int QVideoWindow::GetShowWindowNum() const
{
    return d->vecCells.size();
}

int QVideoWindow::GetSelWndIndex() const
{
    return d->iSelWnd;
}

// Disabling clears the selection only when iWnd holds it; for another window it does nothing.
void QVideoWindow::SetSelectRangeEnable(int iWnd, bool bEnable)
{
    if (iWnd < 0 || iWnd >= d->vecCells.size())
        return;
    if (bEnable)
        d->SelectWnd(iWnd);
    else if (iWnd == d->iSelWnd)
        d->SelectWnd(-1);
}

void QVideoWindow::SetMsgOfVideoWnd(int iWnd, const QString& strMsg, const QColor& color)
{
    // The limit is the largest layout, not the current one, so a text can be set for a window that
    // only a later layout shows.
    if (iWnd < 0 || iWnd >= d->vecMsg.size())
        return;
    d->vecMsg[iWnd] = strMsg;
    d->vecMsgColor[iWnd] = color;
    update();
}

// An index out of range gives a null string.
QString QVideoWindow::GetMsgOfVideoWnd(int iWnd) const
{
    return d->vecMsg.value(iWnd);
}

void QVideoWindow::SetDBClkAutoSwitch(bool bEnable)
{
    d->bDBClkAutoSwitch = bEnable;
    // With the switch off a double click no longer restores the grid, so a maximised window is put
    // back here.
    if (!bEnable && d->iMaxWnd >= 0) {
        d->iMaxWnd = -1;
        update();
    }
}

bool QVideoWindow::GetDBClkAutoSwitch() const
{
    return d->bDBClkAutoSwitch;
}

int QVideoWindow::GetMaximizedWnd() const
{
    return d->iMaxWnd;
}

QRect QVideoWindow::GetWndRect(int iWnd) const
{
    if (iWnd < 0 || iWnd >= d->vecCells.size())
        return QRect();
    // The hidden windows get a null rectangle, which contains no point and is skipped when
    // painting.
    if (d->iMaxWnd >= 0)
        return iWnd == d->iMaxWnd ? rect() : QRect();
    return d->CellsToRect(d->vecCells.at(iWnd));
}

// Gives -1 over cells that no window covers, such as the last two of a 3 x 3 grid with 7 windows.
int QVideoWindow::WndIndexAt(const QPoint& pos) const
{
    for (int i = 0; i < d->vecCells.size(); ++i) {
        if (GetWndRect(i).contains(pos))
            return i;
    }
    return -1;
}

QSize QVideoWindow::sizeHint() const
{
    return QSize(640, 360);
}

QSize QVideoWindow::minimumSizeHint() const
{
    return QSize(160, 90);
}

QColor QVideoWindow::BackgroundColor() const
{
    return d->Color(QVideoWindowPrivate::Background);
}

void QVideoWindow::SetBackgroundColor(const QColor& color)
{
    d->SetColor(QVideoWindowPrivate::Background, color);
}

QColor QVideoWindow::EmptyCellColor() const
{
    return d->Color(QVideoWindowPrivate::EmptyCell);
}

void QVideoWindow::SetEmptyCellColor(const QColor& color)
{
    d->SetColor(QVideoWindowPrivate::EmptyCell, color);
}

// Upper end of the tile's gradient, TileBottomColor being the lower one. Both fall back to the
// same palette role, so an unstyled tile is flat.
QColor QVideoWindow::TileTopColor() const
{
    return d->Color(QVideoWindowPrivate::TileTop);
}

void QVideoWindow::SetTileTopColor(const QColor& color)
{
    d->SetColor(QVideoWindowPrivate::TileTop, color);
}

QColor QVideoWindow::TileBottomColor() const
{
    return d->Color(QVideoWindowPrivate::TileBottom);
}

void QVideoWindow::SetTileBottomColor(const QColor& color)
{
    d->SetColor(QVideoWindowPrivate::TileBottom, color);
}

QColor QVideoWindow::TileBorderColor() const
{
    return d->Color(QVideoWindowPrivate::TileBorder);
}

void QVideoWindow::SetTileBorderColor(const QColor& color)
{
    d->SetColor(QVideoWindowPrivate::TileBorder, color);
}

QColor QVideoWindow::TileGridColor() const
{
    return d->Color(QVideoWindowPrivate::TileGrid);
}

void QVideoWindow::SetTileGridColor(const QColor& color)
{
    d->SetColor(QVideoWindowPrivate::TileGrid, color);
}

QColor QVideoWindow::NumberColor() const
{
    return d->Color(QVideoWindowPrivate::Number);
}

void QVideoWindow::SetNumberColor(const QColor& color)
{
    d->SetColor(QVideoWindowPrivate::Number, color);
}

QColor QVideoWindow::CaptionBandColor() const
{
    return d->Color(QVideoWindowPrivate::CaptionBand);
}

void QVideoWindow::SetCaptionBandColor(const QColor& color)
{
    d->SetColor(QVideoWindowPrivate::CaptionBand, color);
}

QColor QVideoWindow::SelectedColor() const
{
    return d->Color(QVideoWindowPrivate::Selected);
}

void QVideoWindow::SetSelectedColor(const QColor& color)
{
    d->SetColor(QVideoWindowPrivate::Selected, color);
}

QColor QVideoWindow::TargetColor() const
{
    return d->Color(QVideoWindowPrivate::Target);
}

void QVideoWindow::SetTargetColor(const QColor& color)
{
    d->SetColor(QVideoWindowPrivate::Target, color);
}

void QVideoWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    d->Paint(painter);
}

void QVideoWindow::mousePressEvent(QMouseEvent* event)
{
    const int wnd = WndIndexAt(event->pos());
    if (wnd < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    if (event->button() == Qt::LeftButton) {
        d->SelectWnd(wnd);
        // Only remembered here; the press becomes a drag once the pointer has moved far enough.
        d->iPressWnd = wnd;
        d->pressPos = event->pos();
        d->bDraggingWnd = false;
    } else if (event->button() == Qt::RightButton) {
        // The menu acts on the selected window, so the clicked one becomes it first.
        d->SelectWnd(wnd);
        emit sgnRClick(wnd, event->globalPos().x(), event->globalPos().y());
    }
}

void QVideoWindow::mouseMoveEvent(QMouseEvent* event)
{
    // After Escape there is no pressed window, so further moves are passed on until the next
    // press.
    if (d->iPressWnd < 0 || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    event->accept();
    if (!d->bDraggingWnd) {
        // No drag starts in a locked widget or while one window fills it. With a start distance of
        // 10, a move of 6 across and 5 down counts as 11 and is enough.
        if (d->bLockWindows || d->iMaxWnd >= 0
            || (event->pos() - d->pressPos).manhattanLength() < QApplication::startDragDistance()) {
            return;
        }
        d->bDraggingWnd = true;
        setCursor(Qt::ClosedHandCursor);
    }
    const int wnd = WndIndexAt(event->pos());
    // The window's own place is no target, so nothing is marked while the pointer is over it.
    d->SetTargetWnd(wnd != d->iPressWnd ? wnd : -1);
}

void QVideoWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || d->iPressWnd < 0) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    // Both values are copied first because EndWndDrag resets them.
    const int from = d->iPressWnd;
    const bool dragged = d->bDraggingWnd;
    d->EndWndDrag();
    const int to = WndIndexAt(event->pos());
    if (dragged && to >= 0 && to != from)
        emit sgnChangeWndOrder(from, to);
}

// Qt sends this event in place of the second press, so no window is recorded as pressed and the
// release that follows starts no exchange.
void QVideoWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int wnd = WndIndexAt(event->pos());
    if (event->button() != Qt::LeftButton || wnd < 0) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    d->SelectWnd(wnd);
    if (!d->bDBClkAutoSwitch)
        return;
    // A second double click restores the grid.
    d->iMaxWnd = d->iMaxWnd >= 0 ? -1 : wnd;
    update();
}

void QVideoWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && d->bDraggingWnd) {
        // The release that follows must not exchange anything.
        d->EndWndDrag();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void QVideoWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (d->bLockWindows || !event->mimeData()->hasFormat(QLatin1String(kTreeNodeMimeType))) {
        event->ignore();
        return;
    }
    // Accepted even between windows, since Qt sends move events only after an accepted enter;
    // dragMoveEvent then decides for each position.
    event->acceptProposedAction();
    d->SetTargetWnd(WndIndexAt(event->pos()));
}

void QVideoWindow::dragMoveEvent(QDragMoveEvent* event)
{
    const int wnd = WndIndexAt(event->pos());
    // Set before the checks, so the mark also disappears when the pointer leaves the windows.
    d->SetTargetWnd(wnd);
    if (wnd < 0 || d->bLockWindows || !event->mimeData()->hasFormat(QLatin1String(kTreeNodeMimeType)))
        event->ignore();
    else
        event->acceptProposedAction();
}

void QVideoWindow::dragLeaveEvent(QDragLeaveEvent* event)
{
    d->SetTargetWnd(-1);
    event->accept();
}

void QVideoWindow::dropEvent(QDropEvent* event)
{
    // No leave event follows a drop, so the mark is cleared here.
    d->SetTargetWnd(-1);
    const int wnd = WndIndexAt(event->pos());
    const QString format = QLatin1String(kTreeNodeMimeType);
    if (wnd < 0 || d->bLockWindows || !event->mimeData()->hasFormat(format)) {
        event->ignore();
        return;
    }
    QByteArray data = event->mimeData()->data(format);
    event->acceptProposedAction();
    // The receiver binds to the selected window, so the target window becomes it first.
    d->SelectWnd(wnd);
    // The first argument points to a local array that lives only during the emit, so a receiver
    // must be called directly and copy what it keeps. The second carries an enum value in pointer
    // form and must not be dereferenced.
    emit sgnAcceptDropEvent(&data, reinterpret_cast<void*>(quintptr(DropTreeNode)));
}

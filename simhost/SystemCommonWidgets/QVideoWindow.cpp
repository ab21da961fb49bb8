#include "SystemCommonWidgets/QVideoWindow.h"

#include "KvGUI/KvSkin.h"
#include "simhost/SystemCommonWidgets/SplitLayouts.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

using SimHost::SplitLayouts;

namespace {

constexpr int kFrameWidth = 2;

struct VideoColours
{
    QColor background;
    QColor emptyCell;
    QColor tileTop;
    QColor tileBottom;
    QColor tileBorder;
    QColor gridLine;
    QColor number;
    QColor captionBand;
    QColor selected;
    QColor target;
};

// Video tiles stay dark in both skins so that video and white captions read well; the light
// skin lightens what lies around them.
VideoColours SkinColours()
{
    if (KvGUI::GetSkinVersion() == QLatin1String("White")) {
        return {QColor(0xc9, 0xce, 0xd6), QColor(0xb9, 0xbf, 0xc8), QColor(0x34, 0x39, 0x42),
                QColor(0x2a, 0x2e, 0x36), QColor(0x46, 0x4c, 0x57), QColor(255, 255, 255, 14),
                QColor(0x9a, 0xa3, 0xb0), QColor(0, 0, 0, 150), QColor(0x1f, 0x6f, 0xeb),
                QColor(0xe6, 0x95, 0x00)};
    }
    return {QColor(0x0e, 0x10, 0x13), QColor(0x14, 0x17, 0x1b), QColor(0x1f, 0x23, 0x2a),
            QColor(0x17, 0x1a, 0x1f), QColor(0x2c, 0x31, 0x3a), QColor(255, 255, 255, 10),
            QColor(0x6b, 0x74, 0x84), QColor(0, 0, 0, 150), QColor(0x3d, 0x8b, 0xfd),
            QColor(0xf0, 0xb4, 0x29)};
}

} // namespace

QVideoWindow::QVideoWindow(QWidget* parent, int iWndNum, bool bLockWindows, bool bDBClkAutoSwitch)
    : QWidget(parent)
    , m_bLockWindows(bLockWindows)
    , m_bDBClkAutoSwitch(bDBClkAutoSwitch)
    , m_vecMsg(tagSplitInfo::kMaxWindows)
    , m_vecMsgColor(tagSplitInfo::kMaxWindows, QColor(Qt::white))
{
    qRegisterMetaType<SplitInfo_t>("SplitInfo_t");
    setAcceptDrops(!bLockWindows);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (!SetWndSplitInfo(SplitLayouts::Make(iWndNum)))
        SetWndSplitInfo(SplitLayouts::Make(1));
    // A window is selected from the start, so that binding has a target at once.
    m_iSelWnd = 0;
}

QVideoWindow::~QVideoWindow() = default;

bool QVideoWindow::SetWndSplitInfo(const SplitInfo_t& split)
{
    int side = 0;
    const QVector<QRect> cells = SplitLayouts::Arrange(split, &side);
    if (cells.isEmpty())
        return false;
    EndWndDrag();
    m_split = split;
    m_iSide = side;
    m_vecCells = cells;
    m_iMaxWnd = -1;
    if (m_iSelWnd >= m_vecCells.size())
        SelectWnd(m_vecCells.size() - 1);
    update();
    return true;
}

SplitInfo_t QVideoWindow::GetWndSplitInfo() const
{
    return m_split;
}

int QVideoWindow::GetShowWindowNum() const
{
    return m_vecCells.size();
}

int QVideoWindow::GetSelWndIndex() const
{
    return m_iSelWnd;
}

void QVideoWindow::SetSelectRangeEnable(int iWnd, bool bEnable)
{
    if (iWnd < 0 || iWnd >= m_vecCells.size())
        return;
    if (bEnable)
        SelectWnd(iWnd);
    else if (iWnd == m_iSelWnd)
        SelectWnd(-1);
}

void QVideoWindow::SetMsgOfVideoWnd(int iWnd, const QString& strMsg, const QColor& color)
{
    if (iWnd < 0 || iWnd >= m_vecMsg.size())
        return;
    m_vecMsg[iWnd] = strMsg;
    m_vecMsgColor[iWnd] = color;
    update();
}

QString QVideoWindow::GetMsgOfVideoWnd(int iWnd) const
{
    return m_vecMsg.value(iWnd);
}

void QVideoWindow::SetDBClkAutoSwitch(bool bEnable)
{
    m_bDBClkAutoSwitch = bEnable;
    if (!bEnable && m_iMaxWnd >= 0) {
        m_iMaxWnd = -1;
        update();
    }
}

bool QVideoWindow::GetDBClkAutoSwitch() const
{
    return m_bDBClkAutoSwitch;
}

int QVideoWindow::GetMaximizedWnd() const
{
    return m_iMaxWnd;
}

QRect QVideoWindow::GetWndRect(int iWnd) const
{
    if (iWnd < 0 || iWnd >= m_vecCells.size())
        return QRect();
    if (m_iMaxWnd >= 0)
        return iWnd == m_iMaxWnd ? rect() : QRect();
    return CellsToRect(m_vecCells.at(iWnd));
}

int QVideoWindow::WndIndexAt(const QPoint& pos) const
{
    for (int i = 0; i < m_vecCells.size(); ++i) {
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

QRect QVideoWindow::CellsToRect(const QRect& cells) const
{
    if (m_iSide < 1)
        return QRect();
    // Edges from integer division, so that neighbouring windows share edges without gaps.
    const int left = width() * cells.left() / m_iSide;
    const int right = width() * (cells.right() + 1) / m_iSide;
    const int top = height() * cells.top() / m_iSide;
    const int bottom = height() * (cells.bottom() + 1) / m_iSide;
    return QRect(left, top, right - left, bottom - top);
}

void QVideoWindow::SelectWnd(int iWnd)
{
    if (iWnd == m_iSelWnd)
        return;
    const int previous = m_iSelWnd;
    m_iSelWnd = iWnd;
    update();
    emit sgnScreenFoucsChanged(previous, iWnd);
}

void QVideoWindow::SetTargetWnd(int iWnd)
{
    if (iWnd == m_iTargetWnd)
        return;
    m_iTargetWnd = iWnd;
    update();
}

void QVideoWindow::EndWndDrag()
{
    if (m_bDraggingWnd)
        unsetCursor();
    m_iPressWnd = -1;
    m_bDraggingWnd = false;
    SetTargetWnd(-1);
}

void QVideoWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const VideoColours colours = SkinColours();
    painter.fillRect(rect(), colours.background);

    if (m_iMaxWnd < 0 && m_iSide > 0) {
        // Cells that no window covers stay visible as faint empty places of the grid.
        QVector<bool> taken(m_iSide * m_iSide, false);
        for (const QRect& cells : qAsConst(m_vecCells)) {
            for (int r = cells.top(); r <= cells.bottom(); ++r) {
                for (int c = cells.left(); c <= cells.right(); ++c)
                    taken[r * m_iSide + c] = true;
            }
        }
        for (int r = 0; r < m_iSide; ++r) {
            for (int c = 0; c < m_iSide; ++c) {
                if (!taken.at(r * m_iSide + c))
                    painter.fillRect(CellsToRect(QRect(c, r, 1, 1)).adjusted(1, 1, -1, -1), colours.emptyCell);
            }
        }
    }

    for (int i = 0; i < m_vecCells.size(); ++i) {
        const QRect wndRect = GetWndRect(i);
        if (!wndRect.isEmpty())
            PaintWnd(painter, i, wndRect);
    }
}

void QVideoWindow::PaintWnd(QPainter& painter, int iWnd, const QRect& wndRect) const
{
    const VideoColours colours = SkinColours();
    // One pixel of background around each tile draws the grid between the windows.
    const QRect tile = wndRect.adjusted(1, 1, -1, -1);
    if (tile.width() < 2 || tile.height() < 2)
        return;

    QLinearGradient gradient(tile.topLeft(), tile.bottomLeft());
    gradient.setColorAt(0, colours.tileTop);
    gradient.setColorAt(1, colours.tileBottom);
    painter.fillRect(tile, gradient);

    painter.save();
    painter.setPen(colours.gridLine);
    for (int k = 1; k < 3; ++k) {
        const int x = tile.left() + tile.width() * k / 3;
        const int y = tile.top() + tile.height() * k / 3;
        painter.drawLine(x, tile.top() + 1, x, tile.bottom() - 1);
        painter.drawLine(tile.left() + 1, y, tile.right() - 1, y);
    }
    painter.setPen(colours.tileBorder);
    painter.drawRect(tile.adjusted(0, 0, -1, -1));

    QFont numberFont = font();
    numberFont.setPixelSize(12);
    numberFont.setBold(true);
    painter.setFont(numberFont);
    painter.setPen(colours.number);
    painter.drawText(tile.adjusted(8, 5, -8, -5), Qt::AlignLeft | Qt::AlignTop, QString::number(iWnd + 1));

    const QString caption = m_vecMsg.value(iWnd);
    if (!caption.isEmpty()) {
        QFont captionFont = font();
        captionFont.setPixelSize(12);
        painter.setFont(captionFont);
        const QFontMetrics metrics(captionFont);
        const int bandHeight = qMin(metrics.height() + 8, tile.height());
        const QRect band(tile.left(), tile.bottom() + 1 - bandHeight, tile.width(), bandHeight);
        painter.fillRect(band, colours.captionBand);
        const QRect textRect = band.adjusted(8, 0, -8, 0);
        painter.setPen(m_vecMsgColor.value(iWnd));
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(caption, Qt::ElideRight, textRect.width()));
    }

    if (iWnd == m_iSelWnd) {
        // Filled edges rather than a stroked rectangle: exact pixels at any size.
        const QColor& c = colours.selected;
        painter.fillRect(QRect(tile.left(), tile.top(), tile.width(), kFrameWidth), c);
        painter.fillRect(QRect(tile.left(), tile.bottom() + 1 - kFrameWidth, tile.width(), kFrameWidth), c);
        painter.fillRect(QRect(tile.left(), tile.top(), kFrameWidth, tile.height()), c);
        painter.fillRect(QRect(tile.right() + 1 - kFrameWidth, tile.top(), kFrameWidth, tile.height()), c);
    }
    if (iWnd == m_iTargetWnd) {
        QPen pen(colours.target, kFrameWidth, Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(tile.adjusted(kFrameWidth + 1, kFrameWidth + 1, -kFrameWidth - 2, -kFrameWidth - 2));
    }
    painter.restore();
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
        SelectWnd(wnd);
        m_iPressWnd = wnd;
        m_pressPos = event->pos();
        m_bDraggingWnd = false;
    } else if (event->button() == Qt::RightButton) {
        // The menu acts on the selected window, so the clicked one becomes it first.
        SelectWnd(wnd);
        emit sgnRClick(wnd, event->globalPos().x(), event->globalPos().y());
    }
}

void QVideoWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_iPressWnd < 0 || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    event->accept();
    if (!m_bDraggingWnd) {
        if (m_bLockWindows || m_iMaxWnd >= 0
            || (event->pos() - m_pressPos).manhattanLength() < QApplication::startDragDistance()) {
            return;
        }
        m_bDraggingWnd = true;
        setCursor(Qt::ClosedHandCursor);
    }
    const int wnd = WndIndexAt(event->pos());
    SetTargetWnd(wnd != m_iPressWnd ? wnd : -1);
}

void QVideoWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_iPressWnd < 0) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    const int from = m_iPressWnd;
    const bool dragged = m_bDraggingWnd;
    EndWndDrag();
    const int to = WndIndexAt(event->pos());
    if (dragged && to >= 0 && to != from)
        emit sgnChangeWndOrder(from, to);
}

void QVideoWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int wnd = WndIndexAt(event->pos());
    if (event->button() != Qt::LeftButton || wnd < 0) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    SelectWnd(wnd);
    if (!m_bDBClkAutoSwitch)
        return;
    m_iMaxWnd = m_iMaxWnd >= 0 ? -1 : wnd;
    update();
}

void QVideoWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_bDraggingWnd) {
        // The release that follows must not exchange anything.
        EndWndDrag();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void QVideoWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (m_bLockWindows || !event->mimeData()->hasFormat(QLatin1String(kTreeNodeMimeType))) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    SetTargetWnd(WndIndexAt(event->pos()));
}

void QVideoWindow::dragMoveEvent(QDragMoveEvent* event)
{
    const int wnd = WndIndexAt(event->pos());
    SetTargetWnd(wnd);
    if (wnd < 0 || m_bLockWindows || !event->mimeData()->hasFormat(QLatin1String(kTreeNodeMimeType)))
        event->ignore();
    else
        event->acceptProposedAction();
}

void QVideoWindow::dragLeaveEvent(QDragLeaveEvent* event)
{
    SetTargetWnd(-1);
    event->accept();
}

void QVideoWindow::dropEvent(QDropEvent* event)
{
    SetTargetWnd(-1);
    const int wnd = WndIndexAt(event->pos());
    const QString format = QLatin1String(kTreeNodeMimeType);
    if (wnd < 0 || m_bLockWindows || !event->mimeData()->hasFormat(format)) {
        event->ignore();
        return;
    }
    QByteArray data = event->mimeData()->data(format);
    event->acceptProposedAction();
    // The receiver binds to the selected window, so the target window becomes it first.
    SelectWnd(wnd);
    emit sgnAcceptDropEvent(&data, reinterpret_cast<void*>(quintptr(DropTreeNode)));
}

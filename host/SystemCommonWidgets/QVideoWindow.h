#pragma once

#include "SystemCommon/SplitInfo.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>

class QVideoWindowPrivate;

// The host's video split window: a grid of video windows laid out by a split layout, one of them
// selected (framed), each with its number and a caption. The operator selects a window by
// clicking it, drags one window onto another to ask for their contents to be exchanged, drops a
// device-tree node on a window and right-clicks a window for its menu; double-clicking
// maximises a window when that is switched on. Window indexes are 0-based.
//
// Colours come from the skin's style sheet (qproperty-backgroundColor and the others below);
// where no sheet sets a colour it follows the widget's palette.
class QVideoWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ BackgroundColor WRITE SetBackgroundColor NOTIFY sgnColorsChanged)
    Q_PROPERTY(QColor emptyCellColor READ EmptyCellColor WRITE SetEmptyCellColor NOTIFY sgnColorsChanged)
    Q_PROPERTY(QColor tileTopColor READ TileTopColor WRITE SetTileTopColor NOTIFY sgnColorsChanged)
    Q_PROPERTY(QColor tileBottomColor READ TileBottomColor WRITE SetTileBottomColor NOTIFY sgnColorsChanged)
    Q_PROPERTY(QColor tileBorderColor READ TileBorderColor WRITE SetTileBorderColor NOTIFY sgnColorsChanged)
    Q_PROPERTY(QColor tileGridColor READ TileGridColor WRITE SetTileGridColor NOTIFY sgnColorsChanged)
    Q_PROPERTY(QColor numberColor READ NumberColor WRITE SetNumberColor NOTIFY sgnColorsChanged)
    Q_PROPERTY(QColor captionBandColor READ CaptionBandColor WRITE SetCaptionBandColor NOTIFY sgnColorsChanged)
    Q_PROPERTY(QColor selectedColor READ SelectedColor WRITE SetSelectedColor NOTIFY sgnColorsChanged)
    Q_PROPERTY(QColor targetColor READ TargetColor WRITE SetTargetColor NOTIFY sgnColorsChanged)

public:
    // The mime type of a dragged device-tree node, as the host's tree models write it.
    static constexpr const char* kTreeNodeMimeType = "application/x-vesk-tree-node";

    // What a drop carried; the value travels as the flag pointer of sgnAcceptDropEvent.
    enum DropKind_e
    {
        DropTreeNode = 1,
    };

    // iWndNum: the windows of the first layout (SplitLayouts' count; fewer than 1 shows one).
    // bLockWindows: no window dragging and no drops. bDBClkAutoSwitch: see SetDBClkAutoSwitch.
    explicit QVideoWindow(QWidget* parent = nullptr, int iWndNum = 4, bool bLockWindows = false,
                          bool bDBClkAutoSwitch = false);
    ~QVideoWindow() override;

    // Shows a new layout and ends any maximised window; a selection beyond the new windows moves
    // to the last one. A layout of fewer than one window is refused (false) and changes nothing.
    bool SetWndSplitInfo(const SplitInfo_t& split);
    SplitInfo_t GetWndSplitInfo() const;
    // Number of windows of the layout, maximised or not.
    int GetShowWindowNum() const;

    // The selected window, -1 when none.
    int GetSelWndIndex() const;
    // bEnable true selects window iWnd; false clears the selection when iWnd is the selected
    // one. Indexes outside the layout are ignored. A change emits sgnScreenFoucsChanged.
    void SetSelectRangeEnable(int iWnd, bool bEnable);

    // The caption of window iWnd (0 to 63), drawn in `color`; an empty text removes it.
    // Captions belong to window indexes and outlive layout changes.
    void SetMsgOfVideoWnd(int iWnd, const QString& strMsg, const QColor& color = Qt::white);
    QString GetMsgOfVideoWnd(int iWnd) const;

    // When on, a double click maximises the window and a second one restores the layout.
    void SetDBClkAutoSwitch(bool bEnable);
    bool GetDBClkAutoSwitch() const;
    // The maximised window, -1 when the layout is shown.
    int GetMaximizedWnd() const;

    // Where window iWnd lies now, in widget coordinates; empty when it is not shown.
    QRect GetWndRect(int iWnd) const;
    // The window at `pos`, -1 when none is there.
    int WndIndexAt(const QPoint& pos) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The looks: the ground between the windows and of cells no window covers; each window's
    // tile (a vertical gradient), its border, its faint thirds grid, its number and the band
    // under its caption; the selection frame and the frame of a drop or drag target. An invalid
    // colour returns to the palette's.
    QColor BackgroundColor() const;
    void SetBackgroundColor(const QColor& color);
    QColor EmptyCellColor() const;
    void SetEmptyCellColor(const QColor& color);
    QColor TileTopColor() const;
    void SetTileTopColor(const QColor& color);
    QColor TileBottomColor() const;
    void SetTileBottomColor(const QColor& color);
    QColor TileBorderColor() const;
    void SetTileBorderColor(const QColor& color);
    QColor TileGridColor() const;
    void SetTileGridColor(const QColor& color);
    QColor NumberColor() const;
    void SetNumberColor(const QColor& color);
    QColor CaptionBandColor() const;
    void SetCaptionBandColor(const QColor& color);
    QColor SelectedColor() const;
    void SetSelectedColor(const QColor& color);
    QColor TargetColor() const;
    void SetTargetColor(const QColor& color);

signals:
    // The operator dragged window iFromWnd onto window iToWnd. The widget moves nothing itself:
    // the owner exchanges what the two windows show (and their captions).
    void sgnChangeWndOrder(int iFromWnd, int iToWnd);
    // A device-tree node was dropped on a window, which is selected first. pData points to the
    // dropped bytes (a QByteArray of kTreeNodeMimeType), valid during the emission only; pFlag
    // carries the DropKind_e as its value: reinterpret_cast<quintptr>(pFlag) == DropTreeNode.
    void sgnAcceptDropEvent(void* pData, void* pFlag);
    // The operator right-clicked window iWnd, which is selected first, at this global position.
    void sgnRClick(int iWnd, int iGlobalX, int iGlobalY);
    // The selection moved from iPrevWnd to iCurWnd (either -1 for none), by the operator or by
    // a call.
    void sgnScreenFoucsChanged(int iPrevWnd, int iCurWnd);
    // A colour of the looks changed.
    void sgnColorsChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::unique_ptr<QVideoWindowPrivate> d;
};

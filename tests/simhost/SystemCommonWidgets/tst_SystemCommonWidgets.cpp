// The host's system-common widgets, driven as the operator drives them: the video split window,
// the split layout tool bar, the spin box with tip, the no-focus delegate and the image button.

#include "simhost/KvGUI/SkinSettings.h"
#include "SystemCommonWidgets/PixmapButtonEx.h"
#include "SystemCommonWidgets/QNoFocusItemDelegate.h"
#include "SystemCommonWidgets/QSpinBoxWithTip.h"
#include "SystemCommonWidgets/QSplitControl.h"
#include "SystemCommonWidgets/QVideoWindow.h"
#include "simhost/SystemCommonWidgets/SplitLayouts.h"

#include <QDragEnterEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QProxyStyle>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>

using SimHost::SplitLayouts;

namespace {

// Divisible by every grid side of the offered layouts, so cell edges are exact.
constexpr int kVideoSide = 480;

// Fills a layout by hand instead of through SplitLayouts::Make, so a test can pass in odd values.
// A side of 0 prescribes no grid: the rows that use it expect the window to find the side itself.
// Only wnd[0] is given a span; the others keep the defaults of SplitInfo_t.
SplitInfo_t LayoutWithSpan(int windows, int side, int firstSpan)
{
    SplitInfo_t split;
    split.iWndNum = windows;
    split.iSplitMode = side;
    split.wnd[0].iColSpan = split.wnd[0].iRowSpan = firstSpan;
    return split;
}

// A video window of `windows` windows, shown at a size where grid edges are exact.
std::unique_ptr<QVideoWindow> ShownVideoWindow(int windows, bool lockWindows = false)
{
    // The null parent leaves the unique_ptr as the only owner of the window.
    auto window = std::make_unique<QVideoWindow>(nullptr, windows, lockWindows, false);
    window->resize(kVideoSide, kVideoSide);
    window->show();
    return window;
}

// Reads the rectangle from the layout in force at the time of the call, so a point taken before a
// layout change or a maximise must not be reused after it. A window that is not shown has an empty
// rectangle and no useful centre.
QPoint WndCentre(const QVideoWindow& window, int wnd)
{
    return window.GetWndRect(wnd).center();
}

// The colour just inside a window's left edge at half height, where the selection frame lies.
QColor EdgeColour(const QImage& image, const QRect& wndRect)
{
    // The sample is taken two pixels in, so the selection tests depend on the frame covering that
    // column.
    return image.pixelColor(wndRect.left() + 2, wndRect.center().y());
}

// Counts the clearly red pixels of an area. The area must lie inside the image.
int RedPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    // QRect::bottom() and right() name the last row and column inside the rectangle, hence <= in
    // both loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Thresholds instead of an exact match, because antialiased text blends into its
            // background: (200, 60, 60) counts, (140, 0, 0) does not.
            if (c.red() > 150 && c.green() < 80 && c.blue() < 80)
                ++count;
        }
    }
    return count;
}

// QTest's widget mouseMove carries no buttons; a window drag needs the left button held.
void MoveWithLeftButton(QWidget* widget, const QPoint& pos)
{
    // A move changes no button, so the button argument is NoButton, while the buttons argument
    // says that the left one is still down.
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

QPixmap Solid(const QColor& colour, const QSize& size = QSize(18, 18))
{
    QPixmap pixmap(size);
    // A new QPixmap has undefined content until it is filled.
    pixmap.fill(colour);
    return pixmap;
}

// Records how item views were painted: whether an item was drawn as focused and how many focus
// frames were drawn.
class FocusRecordingStyle : public QProxyStyle
{
public:
    // A fixed base style keeps the counts independent of the platform's default style.
    FocusRecordingStyle()
        : QProxyStyle(QStringLiteral("Fusion"))
    {
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // Counted before the call is passed on. The base style then draws the item's focus frame
        // through its proxy, which is this object, so that frame arrives in drawPrimitive below.
        if (element == CE_ItemViewItem && (option->state & State_HasFocus))
            ++focusedItems;
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect)
            ++focusFrames;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // Mutable because the style's drawing functions are const.
    mutable int focusedItems = 0;
    mutable int focusFrames = 0;
};

// The offscreen platform can neither raise a window nor grab the keyboard, and says so when a
// tool-tip window (raised) or a popup (raised, grabbing) is shown.
void ExpectOffscreenShowWarnings(bool popup)
{
    // Qt Test fails a test whose expected message never arrives, so nothing may be announced on a
    // platform that does not print these warnings.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return;
    // Each call covers one occurrence of a message, so this function has to run before the show
    // and once for each show.
    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
    if (popup)
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support grabbing the keyboard");
}

// Searches all descendants, so buttons on the panel are reported together with those on the bar.
QStringList CheckedSplitButtons(const QSplitControl& control)
{
    QStringList names;
    for (const QToolButton* button : control.findChildren<QToolButton*>()) {
        if (button->isChecked())
            names.append(button->objectName());
    }
    // Sorted so that the result does not depend on the order in which the children were created.
    // Expected lists must be in the same order: "btnSplit9" comes before "btnSplitPanel9" because
    // '9' sorts before 'P'.
    names.sort();
    return names;
}

} // namespace

// Qt Test runs the private slots by name, in the order they are declared. A slot ending in _data
// fills the table for the slot of the same name without the suffix, which then runs once per row.
// Each test builds its own widgets, so rows share no widget state.
class tst_SystemCommonWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void videoWindowLayouts_data();
    void videoWindowLayouts();
    void videoWindowRefusesLayoutWithoutWindows();
    void videoWindowClickSelectsAndFrames_data();
    void videoWindowClickSelectsAndFrames();
    void videoWindowSelectionByCall();
    void videoWindowDragWindow_data();
    void videoWindowDragWindow();
    void videoWindowTreeNodeDrop();
    void videoWindowRefusedDrops_data();
    void videoWindowRefusedDrops();
    void videoWindowRightClick();
    void videoWindowDoubleClick_data();
    void videoWindowDoubleClick();
    void videoWindowCaptions();

    void splitControlPicksLayout_data();
    void splitControlPicksLayout();
    void splitControlShowsCurrent_data();
    void splitControlShowsCurrent();

    void spinBoxLimitsTypedValue_data();
    void spinBoxLimitsTypedValue();

    void noFocusDelegatePaintsNoFocus_data();
    void noFocusDelegatePaintsNoFocus();

    void pixmapButtonStateImages_data();
    void pixmapButtonStateImages();
    void pixmapButtonLoadsStrip();
};

void tst_SystemCommonWidgets::initTestCase()
{
    // Sends QStandardPaths to separate test locations, so a run does not touch the user's own
    // files there.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_SystemCommonWidgets::init()
{
    // Runs before every test function and every data row, so each starts from the same skin.
    KvGUI::SetSkinVersion(QStringLiteral("White"));
}

void tst_SystemCommonWidgets::videoWindowLayouts_data()
{
    QTest::addColumn<SplitInfo_t>("split");
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("firstSpan");

    QTest::newRow("1 window") << SplitLayouts::Make(1) << 1 << 1 << 1;
    QTest::newRow("4 windows") << SplitLayouts::Make(4) << 4 << 2 << 1;
    // The big window takes 2 x 2 cells and the five small ones one each: 4 + 5 = 9 cells, a full 3
    // x 3 grid.
    QTest::newRow("6 windows: one big, five small") << SplitLayouts::Make(6) << 6 << 3 << 2;
    // Here the big window takes 3 x 3 cells: 9 + 7 = 16, a full 4 x 4 grid.
    QTest::newRow("8 windows: one big, seven small") << SplitLayouts::Make(8) << 8 << 4 << 3;
    QTest::newRow("9 windows") << SplitLayouts::Make(9) << 9 << 3 << 1;
    QTest::newRow("16 windows") << SplitLayouts::Make(16) << 16 << 4 << 1;
    QTest::newRow("25 windows") << SplitLayouts::Make(25) << 25 << 5 << 1;
    QTest::newRow("36 windows") << SplitLayouts::Make(36) << 36 << 6 << 1;
    QTest::newRow("13 windows leave cells empty") << SplitLayouts::Make(13) << 13 << 4 << 1;
    // Side 0 leaves the grid open; 64 windows then need 8 x 8.
    QTest::newRow("more than 64 windows show 64") << LayoutWithSpan(100, 0, 1) << 64 << 8 << 1;
    QTest::newRow("a given side larger than needed") << LayoutWithSpan(4, 4, 1) << 4 << 4 << 1;
    // A 2 x 2 grid has only four cells for nine windows, so the side has to rise to 3.
    QTest::newRow("a given side too small grows") << LayoutWithSpan(9, 2, 1) << 9 << 3 << 1;
    // A span that leaves no room for the other windows in any grid must not lose windows.
    QTest::newRow("a span that fits no grid counts as 1") << LayoutWithSpan(4, 0, 8) << 4 << 2 << 1;
}

// Checks the geometry of a layout through the public calls only: exact sizes, no window outside or
// overlapping another, hit testing that agrees with the rectangles, and placement in index order.
void tst_SystemCommonWidgets::videoWindowLayouts()
{
    QFETCH(SplitInfo_t, split);
    QFETCH(int, windows);
    QFETCH(int, side);
    QFETCH(int, firstSpan);

    // Starts with a single window so that the layout under test comes from SetWndSplitInfo and not
    // from the constructor.
    auto window = ShownVideoWindow(1);
    QVERIFY(window->SetWndSplitInfo(split));
    QCOMPARE(window->GetShowWindowNum(), windows);

    // With 8 windows the side is 4, so a cell is 480 / 4 = 120 pixels and window 0, spanning 3,
    // must measure 360 x 360.
    const int cell = kVideoSide / side;
    QVector<QRect> rects;
    for (int i = 0; i < windows; ++i) {
        const QRect r = window->GetWndRect(i);
        const int span = i == 0 ? firstSpan : 1;
        QCOMPARE(r.size(), QSize(cell * span, cell * span));
        QVERIFY2(window->rect().contains(r), qPrintable(QStringLiteral("window %1 outside").arg(i)));
        // WndIndexAt must be the inverse of GetWndRect.
        QCOMPARE(window->WndIndexAt(r.center()), i);
        for (int j = 0; j < rects.size(); ++j)
            QVERIFY2(!rects.at(j).intersects(r), qPrintable(QStringLiteral("windows %1 and %2 overlap").arg(j).arg(i)));
        rects.append(r);
    }
    // Windows take their places row by row in index order.
    for (int i = 1; i < rects.size(); ++i) {
        // Compares top-left corners, first by row and then by column. With 6 windows and cells of
        // 160, window 0 is at (0, 0), followed by (320, 0), (320, 160), (0, 320), (160, 320) and
        // (320, 320).
        const QPoint a = rects.at(i - 1).topLeft();
        const QPoint b = rects.at(i).topLeft();
        QVERIFY2(a.y() < b.y() || (a.y() == b.y() && a.x() < b.x()),
                 qPrintable(QStringLiteral("window %1 placed before window %2").arg(i).arg(i - 1)));
    }
    // Indexes start at 0, so this asks for the first index past the layout, which must give an
    // empty rectangle.
    QVERIFY(window->GetWndRect(windows).isEmpty());
}

void tst_SystemCommonWidgets::videoWindowRefusesLayoutWithoutWindows()
{
    auto window = ShownVideoWindow(9);
    // A refused layout must leave the old one in force, both in the number of windows shown and in
    // the stored split info.
    QVERIFY(!window->SetWndSplitInfo(SplitInfo_t()));
    QCOMPARE(window->GetShowWindowNum(), 9);
    QCOMPARE(window->GetWndSplitInfo().iWndNum, 9);
}

void tst_SystemCommonWidgets::videoWindowClickSelectsAndFrames_data()
{
    // The frame is the skin sheet's selection colour, or the palette's highlight without one.
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QColor>("frame");
    QTest::newRow("palette colours") << QString() << QApplication::palette().color(QPalette::Highlight);
    // The qproperty- syntax makes Qt write the value into the widget's selectedColor property when
    // the sheet is applied.
    QTest::newRow("style sheet colours") << QStringLiteral("QVideoWindow { qproperty-selectedColor: #E69500; }")
                                         << QColor(0xE6, 0x95, 0x00);
}

void tst_SystemCommonWidgets::videoWindowClickSelectsAndFrames()
{
    QFETCH(QString, sheet);
    QFETCH(QColor, frame);

    auto window = ShownVideoWindow(9);
    window->setStyleSheet(sheet);
    // A new window starts with window 0 selected, which is why the first signal below reports 0 as
    // the old index.
    QCOMPARE(window->GetSelWndIndex(), 0);
    QSignalSpy focus(window.get(), &QVideoWindow::sgnScreenFoucsChanged);

    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, WndCentre(*window, 4));
    QCOMPARE(window->GetSelWndIndex(), 4);
    QCOMPARE(focus.count(), 1);
    // The signal carries the old index first, then the new one.
    QCOMPARE(focus.at(0), QVariantList({0, 4}));

    // The frame follows the selection: window 4 differs from its unselected neighbours, and the
    // previously selected window 0 looks like them again.
    const QImage image = window->grab().toImage();
    // Window 5 is never selected here, so its edge serves as the reference for an unframed window.
    const QColor plain = EdgeColour(image, window->GetWndRect(5));
    // Checked apart from the exact colour: if the frame colour happened to equal the plain edge,
    // the next comparison alone would prove nothing.
    QVERIFY(EdgeColour(image, window->GetWndRect(4)) != plain);
    QCOMPARE(EdgeColour(image, window->GetWndRect(4)), frame);
    QCOMPARE(EdgeColour(image, window->GetWndRect(0)), plain);
    QCOMPARE(EdgeColour(image, window->GetWndRect(3)), plain);

    // A click on the window already selected is no change, so the signal count stays at 1.
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, WndCentre(*window, 4));
    QCOMPARE(focus.count(), 1);
}

// Walks one window through a series of selection calls and compares all the signals at the end, so
// the order of the calls matters.
void tst_SystemCommonWidgets::videoWindowSelectionByCall()
{
    auto window = ShownVideoWindow(9);
    QSignalSpy focus(window.get(), &QVideoWindow::sgnScreenFoucsChanged);

    window->SetSelectRangeEnable(7, true);
    QCOMPARE(window->GetSelWndIndex(), 7);
    // Deselecting a window that is not the selected one has no effect.
    window->SetSelectRangeEnable(3, false);
    QCOMPARE(window->GetSelWndIndex(), 7);
    // Nine windows have indexes 0 to 8, so 9 is out of range and must leave the selection alone.
    window->SetSelectRangeEnable(9, true);
    QCOMPARE(window->GetSelWndIndex(), 7);
    // Deselecting the selected window leaves none selected, reported as -1.
    window->SetSelectRangeEnable(7, false);
    QCOMPARE(window->GetSelWndIndex(), -1);

    // A smaller layout moves a selection beyond it to its last window.
    window->SetSelectRangeEnable(8, true);
    QVERIFY(window->SetWndSplitInfo(SplitLayouts::Make(4)));
    QCOMPARE(window->GetSelWndIndex(), 3);

    // Six calls but four signals: deselecting 3 and selecting 9 changed nothing and so must not be
    // reported. The move from 8 to 3 shows that a layout change reports its selection change too.
    const QList<QVariantList> expected{{0, 7}, {7, -1}, {-1, 8}, {8, 3}};
    QCOMPARE(QList<QVariantList>(focus), expected);
}

void tst_SystemCommonWidgets::videoWindowDragWindow_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("lockWindows");
    QTest::addColumn<bool>("escape");
    // True where the drop must be reported as a change of order.
    QTest::addColumn<bool>("changed");

    QTest::newRow("onto another window") << 1 << 3 << false << false << true;
    QTest::newRow("onto a window before it") << 8 << 0 << false << false << true;
    QTest::newRow("back onto itself") << 1 << 1 << false << false << false;
    QTest::newRow("locked windows") << 1 << 3 << true << false << false;
    QTest::newRow("cancelled with Escape") << 1 << 3 << false << true << false;
}

void tst_SystemCommonWidgets::videoWindowDragWindow()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, lockWindows);
    QFETCH(bool, escape);
    QFETCH(bool, changed);

    auto window = ShownVideoWindow(9, lockWindows);
    QSignalSpy order(window.get(), &QVideoWindow::sgnChangeWndOrder);

    const QPoint start = WndCentre(*window, from);
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, start);
    // The first move exceeds the start drag distance, so the press turns into a drag while still
    // near its start. The second one carries it to the target. In the "back onto itself" row this
    // means that a real drag takes place and ends where it began.
    MoveWithLeftButton(window.get(), start + QPoint(QApplication::startDragDistance() + 2, 0));
    MoveWithLeftButton(window.get(), WndCentre(*window, to));
    // Escape has to arrive while the button is still held; the release that follows must then not
    // count as a drop.
    if (escape)
        QTest::keyClick(window.get(), Qt::Key_Escape);
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, WndCentre(*window, to));

    QCOMPARE(order.count(), changed ? 1 : 0);
    if (changed)
        QCOMPARE(order.at(0), QVariantList({from, to}));
    // The press selects the source window, and the selection stays there whether or not the drop
    // is accepted.
    QCOMPARE(window->GetSelWndIndex(), from);
}

void tst_SystemCommonWidgets::videoWindowTreeNodeDrop()
{
    auto window = ShownVideoWindow(4);
    QByteArray received;
    void* flag = nullptr;
    int drops = 0;
    int selectedAtDrop = -1;
    // The slot runs directly inside the drop event, so it sees the selection as a real receiver
    // would. The bytes are copied here, so the checks below do not depend on how long the sender
    // keeps its data.
    connect(window.get(), &QVideoWindow::sgnAcceptDropEvent, this, [&](void* data, void* dropFlag) {
        ++drops;
        received = data ? *static_cast<const QByteArray*>(data) : QByteArray();
        flag = dropFlag;
        selectedAtDrop = window->GetSelWndIndex();
    });

    QMimeData mime;
    // The explicit length is needed because the data contains zero bytes: 4 leading bytes plus the
    // 7 of "node-42" make 11. Without it the array would end after the first byte.
    const QByteArray node("\x03\x00\x00\x00node-42", 11);
    mime.setData(QLatin1String(QVideoWindow::kTreeNodeMimeType), node);
    const QPoint target = WndCentre(*window, 2);

    // Enter, move and drop are sent in the order in which Qt delivers them, since Qt passes moves
    // and drops to a widget that has accepted the enter.
    QDragEnterEvent enter(target, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(target, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &move);
    QVERIFY(move.isAccepted());
    QDropEvent drop(target, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    QVERIFY(drop.isAccepted());

    QCOMPARE(drops, 1);
    QCOMPARE(received, node);
    // The second argument is a number carried in a pointer, so it is converted back and never
    // dereferenced.
    QCOMPARE(reinterpret_cast<quintptr>(flag), quintptr(QVideoWindow::DropTreeNode));
    // The receiver binds to the selected window: the target must be selected by then.
    QCOMPARE(selectedAtDrop, 2);
}

void tst_SystemCommonWidgets::videoWindowRefusedDrops_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("lockWindows");
    QTest::addColumn<bool>("onEmptyCell");
    QTest::addColumn<bool>("enterAccepted");

    const QString tree = QLatin1String(QVideoWindow::kTreeNodeMimeType);
    QTest::newRow("plain text") << QStringLiteral("text/plain") << false << false << false;
    QTest::newRow("locked windows") << tree << true << false << false;
    // The enter is accepted because format and lock allow it; the refusal comes with the move,
    // where the position counts.
    QTest::newRow("an empty cell of the grid") << tree << false << true << true;
}

void tst_SystemCommonWidgets::videoWindowRefusedDrops()
{
    QFETCH(QString, format);
    QFETCH(bool, lockWindows);
    QFETCH(bool, onEmptyCell);
    QFETCH(bool, enterAccepted);

    // 13 windows in a 4 x 4 grid leave the last three cells empty.
    auto window = ShownVideoWindow(13, lockWindows);
    QSignalSpy drops(window.get(), &QVideoWindow::sgnAcceptDropEvent);
    // With cells of 120 pixels the point (470, 470) lies in the last cell, number 15, while 13
    // windows fill cells 0 to 12.
    const QPoint target = onEmptyCell ? QPoint(kVideoSide - 10, kVideoSide - 10) : WndCentre(*window, 2);
    // Makes sure the point is what the row claims before the drop results are read.
    QCOMPARE(window->WndIndexAt(target), onEmptyCell ? -1 : 2);

    QMimeData mime;
    mime.setData(format, QByteArray("node"));
    QDragEnterEvent enter(target, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    QCOMPARE(enter.isAccepted(), enterAccepted);
    QDragMoveEvent move(target, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &move);
    QVERIFY(!move.isAccepted());
    QDropEvent drop(target, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Sent although the move was refused, so that a drop arriving anyway is shown to have no
    // effect.
    QApplication::sendEvent(window.get(), &drop);

    QCOMPARE(drops.count(), 0);
    // Window 0 is the initial selection: a refused drop must not select its target, window 2.
    QCOMPARE(window->GetSelWndIndex(), 0);
}

void tst_SystemCommonWidgets::videoWindowRightClick()
{
    auto window = ShownVideoWindow(13);
    QSignalSpy clicks(window.get(), &QVideoWindow::sgnRClick);

    const QPoint pos = WndCentre(*window, 3);
    QTest::mouseClick(window.get(), Qt::RightButton, Qt::NoModifier, pos);
    const QPoint global = window->mapToGlobal(pos);
    QCOMPARE(clicks.count(), 1);
    // The position is reported in global coordinates, in which a popup menu is placed.
    QCOMPARE(clicks.at(0), QVariantList({3, global.x(), global.y()}));
    // The menu that follows acts on the selected window.
    QCOMPARE(window->GetSelWndIndex(), 3);

    // The same empty corner cell as in the refused drops: a right click there belongs to no
    // window, so the count must stay at 1.
    QTest::mouseClick(window.get(), Qt::RightButton, Qt::NoModifier, QPoint(kVideoSide - 10, kVideoSide - 10));
    QCOMPARE(clicks.count(), 1);
}

void tst_SystemCommonWidgets::videoWindowDoubleClick_data()
{
    QTest::addColumn<bool>("autoSwitch");
    QTest::newRow("auto switch on") << true;
    QTest::newRow("auto switch off") << false;
}

void tst_SystemCommonWidgets::videoWindowDoubleClick()
{
    QFETCH(bool, autoSwitch);

    auto window = ShownVideoWindow(4);
    window->SetDBClkAutoSwitch(autoSwitch);
    // Kept from before the double click, as the rectangle to which the window must return.
    const QRect layoutRect = window->GetWndRect(2);

    QTest::mouseDClick(window.get(), Qt::LeftButton, Qt::NoModifier, layoutRect.center());
    QCOMPARE(window->GetSelWndIndex(), 2);
    // -1 means that no window is maximised.
    QCOMPARE(window->GetMaximizedWnd(), autoSwitch ? 2 : -1);
    QCOMPARE(window->GetWndRect(2), autoSwitch ? window->rect() : layoutRect);
    // While one window fills the widget, the others have empty rectangles, yet the layout still
    // counts four windows.
    QCOMPARE(window->GetWndRect(0).isEmpty(), autoSwitch);
    QCOMPARE(window->GetShowWindowNum(), 4);
    // The point (5, 5) belongs to window 0 in the normal layout, so getting 2 shows that hit
    // testing follows the maximised state.
    if (autoSwitch)
        QCOMPARE(window->WndIndexAt(QPoint(5, 5)), 2);

    // The centre is read again because the window may now fill the whole widget. With auto switch
    // on this click restores the layout; with it off there is nothing to restore.
    QTest::mouseDClick(window.get(), Qt::LeftButton, Qt::NoModifier, window->GetWndRect(2).center());
    QCOMPARE(window->GetMaximizedWnd(), -1);
    QCOMPARE(window->GetWndRect(2), layoutRect);
}

void tst_SystemCommonWidgets::videoWindowCaptions()
{
    auto window = ShownVideoWindow(4);
    // Pure red lets RedPixels find the text without knowing where in the window it is drawn.
    window->SetMsgOfVideoWnd(2, QStringLiteral("Gate camera"), QColor(255, 0, 0));

    QImage image = window->grab().toImage();
    QVERIFY(RedPixels(image, window->GetWndRect(2)) > 0);
    for (int wnd : {0, 1, 3})
        QCOMPARE(RedPixels(image, window->GetWndRect(wnd)), 0);

    // Captions belong to window indexes, whatever the layout.
    QVERIFY(window->SetWndSplitInfo(SplitLayouts::Make(9)));
    // Window 2 has moved from the lower left of the 2 x 2 grid to the upper right of the 3 x 3
    // grid, and its caption must have moved with it.
    image = window->grab().toImage();
    QVERIFY(RedPixels(image, window->GetWndRect(2)) > 0);
    QCOMPARE(RedPixels(image, window->GetWndRect(1)), 0);

    // A null text removes the caption, although the colour passed is still red.
    window->SetMsgOfVideoWnd(2, QString(), QColor(255, 0, 0));
    image = window->grab().toImage();
    QCOMPARE(RedPixels(image, window->rect()), 0);
}

void tst_SystemCommonWidgets::splitControlPicksLayout_data()
{
    QTest::addColumn<int>("windows");
    QTest::addColumn<bool>("fromPanel");

    // Taken from the list of offered layouts, so a layout added there is tested on the panel
    // without a change here.
    for (int windows : SplitLayouts::Counts())
        QTest::addRow("panel, %d windows", windows) << windows << true;
    for (int windows : {1, 4, 9, 16})
        QTest::addRow("bar, %d windows", windows) << windows << false;
}

void tst_SystemCommonWidgets::splitControlPicksLayout()
{
    QFETCH(int, windows);
    QFETCH(bool, fromPanel);

    QSplitControl control;
    control.setFixedSize(125, 30);
    control.show();
    QSignalSpy changes(&control, &QSplitControl::SignalChangeSplit);

    // The panel is looked up while still closed; findChild also finds hidden children.
    auto* panel = control.findChild<QFrame*>(QStringLiteral("wndSplitPanel"));
    QVERIFY(panel);
    QToolButton* button = nullptr;
    if (fromPanel) {
        auto* more = control.findChild<QToolButton*>(QStringLiteral("btnSplitMore"));
        QVERIFY(more);
        // Must come before the click, because the warnings are printed while the panel opens.
        ExpectOffscreenShowWarnings(true);
        QTest::mouseClick(more, Qt::LeftButton);
        // Polls while events are processed, so the panel need not be visible at the moment the
        // click returns.
        QTRY_VERIFY(panel->isVisible());
        button = panel->findChild<QToolButton*>(QStringLiteral("btnSplitPanel%1").arg(windows));
    } else {
        button = control.findChild<QToolButton*>(QStringLiteral("btnSplit%1").arg(windows));
    }
    QVERIFY(button);
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);

    QCOMPARE(changes.count(), 1);
    // First signal, first argument. value() would return a default-constructed layout if the
    // stored type did not match, which the window count below would reveal.
    const SplitInfo_t picked = changes.at(0).at(0).value<SplitInfo_t>();
    QCOMPARE(picked.iWndNum, windows);
    // Hands the picked layout to a real video window, to show that it is usable as sent and not
    // merely labelled with the right count.
    QVideoWindow window(nullptr, 1);
    QVERIFY(window.SetWndSplitInfo(picked));
    QCOMPARE(window.GetShowWindowNum(), windows);
    QCOMPARE(control.GetCurSplit().iWndNum, windows);
    QVERIFY(button->isChecked());
    QVERIFY(!panel->isVisible());
}

void tst_SystemCommonWidgets::splitControlShowsCurrent_data()
{
    QTest::addColumn<SplitInfo_t>("split");
    QTest::addColumn<QStringList>("checked");

    // A layout offered in both places is checked in both. One that only the panel offers checks
    // the "more" button in its place on the bar, as the next row expects.
    QTest::newRow("a layout on the bar") << SplitLayouts::Make(9)
                                         << QStringList({"btnSplit9", "btnSplitPanel9"});
    QTest::newRow("a layout on the panel only") << SplitLayouts::Make(6)
                                                << QStringList({"btnSplitMore", "btnSplitPanel6"});
    QTest::newRow("no layout") << SplitInfo_t() << QStringList();
}

void tst_SystemCommonWidgets::splitControlShowsCurrent()
{
    QFETCH(SplitInfo_t, split);
    QFETCH(QStringList, checked);

    QSplitControl control;
    // Watches from the start, because setting the layout by call must not look like a pick by the
    // operator: no signal may come from either call below.
    QSignalSpy changes(&control, &QSplitControl::SignalChangeSplit);
    // A layout shown before must not stay checked.
    control.SetCurSplit(SplitLayouts::Make(16));
    control.SetCurSplit(split);

    QCOMPARE(CheckedSplitButtons(control), checked);
    QCOMPARE(control.GetCurSplit().iWndNum, split.iWndNum);
    QCOMPARE(changes.count(), 0);
}

void tst_SystemCommonWidgets::spinBoxLimitsTypedValue_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("commit");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("tip");

    // The value passes the maximum only at the fifth digit, since 9999 is still below 43200, and
    // is cut back at that keystroke.
    QTest::newRow("above the maximum: limited at once") << QStringLiteral("99999") << false << 43200 << true;
    QTest::newRow("below the minimum: limited on Enter") << QStringLiteral("3") << true << 5 << true;
    // A 3 could still become 30, so without Enter it is neither corrected nor taken over: value()
    // stays at 20 and no tip appears.
    QTest::newRow("below the minimum: may still grow") << QStringLiteral("3") << false << 20 << false;
    QTest::newRow("inside the range") << QStringLiteral("120") << true << 120 << false;
}

void tst_SystemCommonWidgets::spinBoxLimitsTypedValue()
{
    QFETCH(QString, typed);
    QFETCH(bool, commit);
    QFETCH(int, value);
    QFETCH(bool, tip);

    const QString tipText = QStringLiteral("During time should be among 5 and 43200 seconds.");
    QSpinBoxWithTip spin;
    spin.SetTipString(tipText);
    spin.setRange(5, 43200);
    spin.setValue(20);
    spin.show();
    auto* label = spin.findChild<QLabel*>(QStringLiteral("lblTip"));
    QVERIFY(label);

    // With the old text selected, the first typed digit replaces "20" instead of being added to
    // it.
    spin.selectAll();
    if (tip)
        ExpectOffscreenShowWarnings(false);
    QTest::keyClicks(&spin, typed);
    if (commit)
        QTest::keyClick(&spin, Qt::Key_Enter);

    QCOMPARE(spin.value(), value);
    QCOMPARE(label->isVisible(), tip);
    if (tip) {
        QCOMPARE(label->text(), tipText);
        QCOMPARE(spin.text(), QString::number(value));
        // The tip is a window of its own, so its geometry is in screen coordinates and the spin
        // box corner has to be mapped to them.
        const QPoint below = spin.mapToGlobal(QPoint(0, spin.height()));
        QVERIFY((label->geometry().topLeft() - below).manhattanLength() < 20);
    }
}

void tst_SystemCommonWidgets::noFocusDelegatePaintsNoFocus_data()
{
    QTest::addColumn<bool>("noFocusDelegate");
    QTest::addColumn<bool>("focusDrawn");

    // The plain delegate shows that the recording style sees a focus frame when one is drawn.
    QTest::newRow("plain styled delegate") << false << true;
    QTest::newRow("no-focus delegate") << true << false;
}

void tst_SystemCommonWidgets::noFocusDelegatePaintsNoFocus()
{
    QFETCH(bool, noFocusDelegate);
    QFETCH(bool, focusDrawn);

    // Declared before the view so that it outlives it: setStyle does not take ownership.
    FocusRecordingStyle style;
    QTableView view;
    view.setStyle(&style);
    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("Front door")));
    view.setModel(&model);

    std::unique_ptr<QStyledItemDelegate> delegate;
    if (noFocusDelegate)
        delegate = std::make_unique<QNoFocusItemDelegate>();
    else
        delegate = std::make_unique<QStyledItemDelegate>();

    QStyleOptionViewItem option;
    // initFrom sets both the rectangle and the state, so the values below must be assigned after
    // it.
    option.initFrom(&view);
    option.rect = QRect(0, 0, 120, 30);
    option.state |= QStyle::State_HasFocus | QStyle::State_Selected | QStyle::State_Active;
    // The delegate takes its style from this widget. Without it the application's style would do
    // the painting and both counters would stay at 0.
    option.widget = &view;
    QImage canvas(120, 30, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    delegate->paint(&painter, option, model.index(0, 0));
    painter.end();

    QCOMPARE(style.focusedItems > 0, focusDrawn);
    QCOMPARE(style.focusFrames > 0, focusDrawn);
}

void tst_SystemCommonWidgets::pixmapButtonStateImages_data()
{
    QTest::addColumn<bool>("hover");
    QTest::addColumn<bool>("press");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("checkedImage");
    QTest::addColumn<QColor>("shown");

    // One colour per state, so a single pixel tells which image was drawn.
    const QColor normal(Qt::red), hover(Qt::green), pressed(Qt::blue), disabled(Qt::gray), checked(Qt::yellow);
    QTest::newRow("normal") << false << false << false << false << true << normal;
    QTest::newRow("hover") << true << false << false << false << true << hover;
    QTest::newRow("pressed") << true << true << false << false << true << pressed;
    QTest::newRow("disabled") << false << false << true << false << true << disabled;
    QTest::newRow("checked") << false << false << false << true << true << checked;
    // The last three rows fix the precedence: checked beats hover, disabled beats checked, and a
    // checked button without a checked image falls back to the normal one.
    QTest::newRow("checked and hovered") << true << false << false << true << true << checked;
    QTest::newRow("checked but disabled") << false << false << true << true << true << disabled;
    QTest::newRow("checked without its image") << false << false << false << true << false << normal;
}

void tst_SystemCommonWidgets::pixmapButtonStateImages()
{
    QFETCH(bool, hover);
    QFETCH(bool, press);
    QFETCH(bool, disabled);
    QFETCH(bool, checked);
    QFETCH(bool, checkedImage);
    QFETCH(QColor, shown);

    PixmapButtonEx button;
    // The order of the images is normal, hover, pressed, disabled, checked.
    button.load(Solid(Qt::red), Solid(Qt::green), Solid(Qt::blue), Solid(Qt::gray),
                checkedImage ? Solid(Qt::yellow) : QPixmap());
    button.setFixedSize(18, 18);
    // Must come before setChecked, which Qt ignores on a button that is not checkable.
    button.setCheckable(checked);
    button.setChecked(checked);
    button.setEnabled(!disabled);
    button.show();
    QSignalSpy clicks(&button, &PixmapButtonEx::clicked);

    if (hover) {
        // Sent by hand, so the hover state does not depend on where the real mouse pointer is.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&button, &enter);
    }
    if (press)
        QTest::mousePress(&button, Qt::LeftButton);

    // Grabbed while the button is still held down, or the pressed image would be gone. (9, 9) is
    // near the middle of the 18 x 18 button.
    QCOMPARE(button.grab().toImage().pixelColor(9, 9), shown);

    if (press) {
        // The click is reported on release, which also shows that drawing its own images leaves
        // the normal click behaviour intact.
        QTest::mouseRelease(&button, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
    }
}

void tst_SystemCommonWidgets::pixmapButtonLoadsStrip()
{
    // Four 18 x 18 states side by side, as a skin's delete image holds them.
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::gray};
    QPixmap strip(72, 18);
    {
        // The inner scope ends the painting before the strip is used.
        QPainter painter(&strip);
        for (int i = 0; i < 4; ++i)
            painter.fillRect(QRect(i * 18, 0, 18, 18), colours[i]);
    }

    PixmapButtonEx button;
    QVERIFY(!button.load(QPixmap(), 4));
    // 72 pixels would divide evenly into six pieces of 12, so the refusal cannot depend on a
    // remainder.
    QVERIFY(!button.load(strip, 6));
    // Failed loads must not leave any image behind.
    QVERIFY(button.GetStatePixmap(PixmapButtonEx::StateNormal).isNull());

    QVERIFY(button.load(strip, 4));
    for (int i = 0; i < 4; ++i) {
        // The cast relies on the first four state values being 0 to 3, in the order of the pieces
        // in the strip.
        const QImage piece = button.GetStatePixmap(PixmapButtonEx::State_e(i)).toImage();
        QCOMPARE(piece.size(), QSize(18, 18));
        // Opposite corners are compared because a cut shifted by even one pixel would bring in a
        // neighbour's colour at one of them.
        QCOMPARE(piece.pixelColor(0, 0), colours[i]);
        QCOMPARE(piece.pixelColor(17, 17), colours[i]);
    }
    // Four pieces cover normal to disabled, so the checked state gets no image.
    QVERIFY(button.GetStatePixmap(PixmapButtonEx::StateChecked).isNull());
    // The hint is the size of one piece, not of the 72 pixel strip.
    QCOMPARE(button.sizeHint(), QSize(18, 18));
}

// Supplies main() with a QApplication, which widgets need. The include below brings in the moc
// output, required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_SystemCommonWidgets)
#include "tst_SystemCommonWidgets.moc"

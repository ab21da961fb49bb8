#include "SystemCommonWidgets/QStyleTableView.h"

#include "KvGUI/KvSkin.h"
#include "SystemCommonWidgets/QNoFocusItemDelegate.h"

#include <QHeaderView>

namespace {
constexpr int kRowHeight = 36;
constexpr int kHeaderHeight = 32;
} // namespace

QStyleTableView::QStyleTableView(QWidget* parent)
    : QTableView(parent)
{
    setItemDelegate(new QNoFocusItemDelegate(this));
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setFixedHeight(kHeaderHeight);

    // Colours through the palette, so that a page's style sheet can still override them.
    const bool light = KvGUI::GetSkinVersion() == QLatin1String("White");
    QPalette colours = palette();
    colours.setColor(QPalette::Base, light ? QColor(0xff, 0xff, 0xff) : QColor(0x1b, 0x1e, 0x23));
    colours.setColor(QPalette::AlternateBase, light ? QColor(0xf5, 0xf7, 0xfa) : QColor(0x21, 0x25, 0x2b));
    colours.setColor(QPalette::Text, light ? QColor(0x33, 0x33, 0x33) : QColor(0xd8, 0xdc, 0xe2));
    colours.setColor(QPalette::Highlight, light ? QColor(0xd6, 0xe4, 0xfb) : QColor(0x1d, 0x33, 0x55));
    colours.setColor(QPalette::HighlightedText, light ? QColor(0x1f, 0x2d, 0x3d) : QColor(0xff, 0xff, 0xff));
    colours.setColor(QPalette::Button, light ? QColor(0xee, 0xf1, 0xf5) : QColor(0x26, 0x2a, 0x31));
    colours.setColor(QPalette::ButtonText, light ? QColor(0x55, 0x5d, 0x68) : QColor(0xa9, 0xb1, 0xbd));
    setPalette(colours);
}

QStyleTableView::~QStyleTableView() = default;

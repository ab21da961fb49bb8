#include "SystemCommonWidgets/QStyleTableView.h"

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

    // Colours are the skin style sheet's (its table and header rules), else the palette's.
}

QStyleTableView::~QStyleTableView() = default;

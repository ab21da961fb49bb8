/*
 * Paints items without the focus mark: it clears the focus bit in a copy of the option and leaves
 * the rest, such as selection, to the standard painting.
 */
#include "SystemCommonWidgets/QNoFocusItemDelegate.h"

QNoFocusItemDelegate::QNoFocusItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QNoFocusItemDelegate::~QNoFocusItemDelegate() = default;

void QNoFocusItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    QStyleOptionViewItem plain(option);
    plain.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, plain, index);
}

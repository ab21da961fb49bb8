#pragma once

#include <QStyledItemDelegate>

// The host's item delegate for views whose current cell needs no mark: paints like
// QStyledItemDelegate but never the focus frame.
class QNoFocusItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit QNoFocusItemDelegate(QObject* parent = nullptr);
    ~QNoFocusItemDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

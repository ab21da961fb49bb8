#include "simhost/VeskComponent/GroupTreeView.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace VeskComponent {

GroupTreeView::GroupTreeView(QWidget* parent)
    : QTreeView(parent)
{
}

GroupTreeView::~GroupTreeView() = default;

void GroupTreeView::mousePressEvent(QMouseEvent* event)
{
    m_pressedIndex = indexAt(event->pos());
    m_pressedButton = event->button();
    QTreeView::mousePressEvent(event);
}

void GroupTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeView::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->pos());
    const bool click = index.isValid() && index == m_pressedIndex && event->button() == m_pressedButton;
    m_pressedIndex = QPersistentModelIndex();
    m_pressedButton = Qt::NoButton;
    if (click)
        emit SignalMouseClicked(index, int(event->button()));
}

void GroupTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The release that ends a double click is not another click.
    m_pressedIndex = QPersistentModelIndex();
    m_pressedButton = Qt::NoButton;
    QTreeView::mouseDoubleClickEvent(event);
}

void GroupTreeView::keyPressEvent(QKeyEvent* event)
{
    const QPersistentModelIndex before = currentIndex();
    QTreeView::keyPressEvent(event);
    const QModelIndex current = currentIndex();
    if (!current.isValid() || current == before)
        return;
    // Moves with Ctrl held change the current row only; the node reached is selected all the
    // same, so that what the tree highlights is what it reports.
    if (!selectionModel()->isSelected(current))
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    emit SignalKeyboardSelected(current);
}

bool GroupTreeView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QTreeView::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Down || key->modifiers() & ~Qt::KeypadModifier)
        return QTreeView::eventFilter(watched, event);
    setFocus(Qt::TabFocusReason);
    if (!currentIndex().isValid())
        keyPressEvent(key);
    return true;
}

} // namespace VeskComponent

#pragma once

#include <QPersistentModelIndex>
#include <QTreeView>

namespace VeskComponent {

// The device tree control's view: a tree view that reports clicks of every mouse button,
// after the view has handled them (so a click on a check box comes after the tick).
class GroupTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit GroupTreeView(QWidget* parent = nullptr);
    ~GroupTreeView() override;

signals:
    // A button released on the row it was pressed on; `button` is the Qt::MouseButton.
    void SignalMouseClicked(const QModelIndex& index, int button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPersistentModelIndex m_pressedIndex;
    Qt::MouseButton m_pressedButton = Qt::NoButton;
};

} // namespace VeskComponent

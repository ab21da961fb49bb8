#pragma once

#include <QPersistentModelIndex>
#include <QTreeView>

namespace VeskComponent {

// The device tree control's view: a tree view that reports clicks of every mouse button,
// after the view has handled them (so a click on a check box comes after the tick), and
// the keys that move the current row, which select it as a left click would. Installed as an
// event filter on a search field, it takes Down there: the focus comes into the view, and with
// no current row yet the first shown row is selected as Down in the view does.
class GroupTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit GroupTreeView(QWidget* parent = nullptr);
    ~GroupTreeView() override;

signals:
    // A button released on the row it was pressed on; `button` is the Qt::MouseButton.
    void SignalMouseClicked(const QModelIndex& index, int button);
    // A key moved the current row to `index`, now selected.
    void SignalKeyboardSelected(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPersistentModelIndex m_pressedIndex;
    Qt::MouseButton m_pressedButton = Qt::NoButton;
};

} // namespace VeskComponent

#pragma once

#include <QWidget>

#include <memory>

class QAbstractButton;
class QFocusEvent;
class QKeyEvent;
class QButtonGroup;
class QLabel;

namespace AlarmConfigUI {

class QAlarmListItem;

// A list of event types: plain rows and, below them, an optional collapsible group section.
// A row is known by its event type; its name is only shown. Exactly one row of the whole list
// is current while the list shows a row, and the current row is always a shown one; clicking
// a row makes it current and reports it. Rows are never deleted: removing one hides it, and
// adding its type again shows it. With the focus, Up and Down move the current row among the
// rows the list shows, reporting it as a click does; while the focus came from the keyboard the
// current row carries the property "keyboardFocus" (true), which the skin draws as a ring.
class QAlarmListItemView : public QWidget
{
    Q_OBJECT

public:
    explicit QAlarmListItemView(QWidget* parent = nullptr);
    ~QAlarmListItemView() override;

    // Shows the row of this type under this name, or appends a new plain row. A list that had
    // no current row makes the row current, reporting nothing.
    void AddItem(const QString& name, int type);
    // As AddItem; a new row goes to the group section.
    void AddGroupItem(const QString& name, int type);
    // Hides the row of this type. When it was current, the first shown row becomes current
    // and is reported; when the list shows no row then, no row is current.
    void RemoveItem(int type);
    // The type of the current row; -1 when no row is current.
    int GetCurrentType() const;
    // Makes the row of this type current as a click on it does, opening the group section when
    // the row is in it. False when the list shows no such row.
    bool SelectType(int type);
    // Shows or hides the mark of the first row of this type.
    void SetItemStatus(int type, bool show);
    void SetGroupTitle(const QString& text);
    // A line the list shows while it shows no row; empty for none.
    void SetPlaceholderText(const QString& text);
    // Whether the group section is shown.
    void SetGroupMode(bool on);

signals:
    void SignalCurrentItemChanged(QString name, int type);

public slots:
    void OnSubControllClicked();
    void OnGroupBtnClicked(QAbstractButton* button);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Form;

    // A new row of the type in the container's layout and in the group.
    QAlarmListItem* CreateRow(const QString& name, int type, QWidget* container);
    static void ShowName(QAlarmListItem* row, const QString& name);
    // Shows the row; it becomes current when no row is.
    void ShowRow(QAlarmListItem* row);
    QAlarmListItem* FindByType(int type) const;
    // The first row the list shows, the plain rows before the group section's; null for none.
    QAlarmListItem* FirstShownRow() const;
    // The rows the operator sees, top to bottom: the plain rows, then the open group section's.
    QList<QAlarmListItem*> VisibleRows() const;
    // Gives the current row, and only it, the keyboard focus property while the list has it.
    void ShowKeyboardFocus();
    void UpdatePlaceholder();

    std::unique_ptr<Form> m_pUi;
    std::unique_ptr<QButtonGroup> m_btnGroup;
    bool m_bKeyboardFocus = false;  // the focus came, or the current row moved, by a key
    QLabel* m_pPlaceholder = nullptr;
};

} // namespace AlarmConfigUI

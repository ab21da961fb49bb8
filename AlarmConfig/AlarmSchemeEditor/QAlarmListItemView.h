#pragma once

#include <QWidget>

#include <memory>

class QAbstractButton;
class QButtonGroup;

namespace AlarmConfigUI {

class QAlarmListItem;

// A list of event types: plain rows and, below them, an optional collapsible group section.
// Exactly one row of the whole list is current once it has rows; clicking a row makes it
// current and reports it. Rows are never deleted: removing one hides it, and adding its name
// again shows it.
class QAlarmListItemView : public QWidget
{
    Q_OBJECT

public:
    explicit QAlarmListItemView(QWidget* parent = nullptr);
    ~QAlarmListItemView() override;

    // Shows the row that has this name, or appends a new plain row.
    void AddItem(const QString& name, int type);
    // Appends a row to the group section.
    void AddGroupItem(const QString& name, int type);
    // Hides the first row of this type; when it was current, the first row becomes current.
    void RemoveItem(int type);
    // The type of the current row; -1 when no row is current.
    int GetCurrentType() const;
    // Makes the row of this type current as a click on it does, opening the group section when
    // the row is in it. False when the list shows no such row.
    bool SelectType(int type);
    // Shows or hides the mark of the first row of this type.
    void SetItemStatus(int type, bool show);
    void SetGroupTitle(const QString& text);
    // Whether the group section is shown.
    void SetGroupMode(bool on);

signals:
    void SignalCurrentItemChanged(QString name, int type);

public slots:
    void OnSubControllClicked();
    void OnGroupBtnClicked(QAbstractButton* button);

private:
    struct Form;

    QAlarmListItem* CreateRow(const QString& name, int type);
    QAlarmListItem* FindByType(int type) const;

    std::unique_ptr<Form> m_pUi;
    std::unique_ptr<QButtonGroup> m_btnGroup;
};

} // namespace AlarmConfigUI

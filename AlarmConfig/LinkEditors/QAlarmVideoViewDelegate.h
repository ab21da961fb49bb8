#pragma once

#include "SystemCommonWidgets/QNoFocusItemDelegate.h"

namespace AlarmConfigUI {

// The video linkage table's editors: combo boxes of the preset and stream options the model
// lists (the current one selected, with an entry of its own when it is not among them), and a
// spin box for the duration in seconds. A choice in a combo box reaches the model at once, and
// a combo box left without a new choice changes nothing; the spin box's value, limited to its
// range, when it is left or confirmed.
class QAlarmVideoViewDelegate : public QNoFocusItemDelegate
{
    Q_OBJECT

public:
    explicit QAlarmVideoViewDelegate(QObject* parent = nullptr);
    ~QAlarmVideoViewDelegate() override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    // Hands the combo box that sent the choice to the view to write into the model.
    void CommitChoice();

protected:
    // A cell covered by a row widget (the switches) shows no text beneath it.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace AlarmConfigUI

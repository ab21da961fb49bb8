#pragma once

#include "SystemCommonWidgets/QNoFocusItemDelegate.h"

namespace AlarmConfigUI {

// The video linkage table's editors: combo boxes of the preset and stream options the model
// lists (the current one selected), and a spin box for the duration in seconds.
class QAlarmVideoViewDelegate : public QNoFocusItemDelegate
{
    Q_OBJECT

public:
    explicit QAlarmVideoViewDelegate(QObject* parent = nullptr);
    ~QAlarmVideoViewDelegate() override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

protected:
    // A cell covered by a row widget (the switches) shows no text beneath it.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace AlarmConfigUI

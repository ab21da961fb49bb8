#pragma once

#include <QWidget>

struct AlarmInfo;

namespace AlarmConfigUI {

// One linkage tab of the scheme editor (notify, video, door, alarm output, week plan): it shows
// its own part of an alarm scheme record and writes that part back, and says when the operator
// has changed something on it, so that the editor can keep its table and its unsaved mark in
// step with the tab. The tabs' own load and save operations stay theirs; these two call them.
class QAlarmSchemeTab : public QWidget
{
    Q_OBJECT

public:
    explicit QAlarmSchemeTab(QWidget* parent = nullptr);
    ~QAlarmSchemeTab() override;

    // Shows the tab's part of the record. Emits nothing.
    virtual void LoadRecord(const AlarmInfo& record) = 0;
    // Writes the tab's part of the record, and nothing else of it. Emits nothing.
    virtual void WriteRecord(AlarmInfo& record) = 0;

signals:
    // The operator changed something on the tab. Never emitted while the tab is loaded or
    // written, nor for changes its owner makes through its operations.
    void SignalEdited();
};

} // namespace AlarmConfigUI

#pragma once

#include "AlarmConfig/Common/QAlarmSchemeTab.h"
#include "AlarmScheme/AlarmDefenceTime.h"

#include <QList>

#include <memory>

namespace AlarmConfigUI {

class QAlarmDayEditor;
class QAlarmDayItem;

// The week plan page of an alarm scheme: seven day timelines, Sunday first, under a common
// hour ruler, each with a lock button. A drag on a locked day draws or erases the same range
// on every locked day, or on none of them when one would exceed its period limit. The day
// timelines hold the schedule; this page keeps no copy of it. Tab walks the page day by day:
// lock button, bar, detail button; each carries a tool tip and a name for screen readers.
class QAlarmDefenceTimeEditor : public QAlarmSchemeTab
{
    Q_OBJECT

public:
    explicit QAlarmDefenceTimeEditor(QWidget* parent = nullptr);
    ~QAlarmDefenceTimeEditor() override;

    // week: seven days, index 0 = Sunday. A null pointer does nothing.
    void SetDefenceTime(const AlarmDefenceTime_t* week);
    // Fills all seven days of week; returns 0, or -1 for a null pointer.
    int GetDefenceTime(AlarmDefenceTime_t* week) const;

    // The record's defenceTime. Locking days is no edit of the record.
    void LoadRecord(const AlarmInfo& record) override;
    void WriteRecord(AlarmInfo& record) override;

    // Places the ruler so that its scale spans exactly the first day's drawing area.
    void PositionRuler();

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void OnCopySettingToOthers(int iDays, AlarmDefenceTime_t periods);
    void OnEditStart(AlarmConfigUI::QAlarmDayEditor* editor);
    void OnEditing(AlarmConfigUI::QAlarmDayEditor* editor);
    void OnEditReady(AlarmConfigUI::QAlarmDayEditor* editor);
    void OnBtnClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Form;

    bool IsLocked(QAlarmDayEditor* editor) const;
    QList<QAlarmDayEditor*> LockedDays() const;

    std::unique_ptr<Form> m_pUi;
    QAlarmDayItem* m_pRuler = nullptr;
};

} // namespace AlarmConfigUI

#pragma once

#include "AlarmScheme/AlarmDefenceTime.h"

#include "KvGUI/KvCustomDialog.h"

#include <QList>

#include <memory>

namespace KvGUI {
class KvCheckBox;
}

namespace AlarmConfigUI {

// The modal dialog behind a day timeline's detail button: up to six periods typed to the
// second, and seven day boxes naming the days that receive them. It holds the rows only; the
// caller reads the periods and the ticked days after an accepted run.
class QAlarmDayDetailEditor : public KvGUI::KvCustomDialog
{
    Q_OBJECT

public:
    explicit QAlarmDayDetailEditor(QWidget* parent = nullptr);
    ~QAlarmDayDetailEditor() override;

    // Period k goes into row k + 1; a list of seven or more periods writes nothing.
    void SetPeriods(const AlarmDefenceTime_t& periods);
    // The union of the rows whose begin is earlier than their end, sorted. Returns 0.
    int GetPeriods(AlarmDefenceTime_t& periods) const;

    // Day mask: bit i for day i, 0 = Sunday.
    void SetCheckedDays(int iDays);
    int GetCheckedDays() const;

    // False, with a notification naming the row, when a row ends before it begins; the row is
    // marked (its time edits carry the property "invalid") until one of its times changes.
    bool CheckInput();

public slots:
    void OnBtnOkClicked();
    void OnBtnCancelClicked();
    void OnChkAll();
    void OnUpdateChkAll();

private:
    struct Form;

    // Marks row 0..5 with the fault's text, or takes the mark away for an empty text.
    void MarkRow(int row, const QString& fault);

    std::unique_ptr<Form> m_pUi;
    QList<KvGUI::KvCheckBox*> m_listDayChk;
};

} // namespace AlarmConfigUI

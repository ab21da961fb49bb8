/*
 * Runs a dialog in which the periods of a day are typed as up to six rows of begin and end times,
 * and the weekdays are ticked. SetPeriods and SetCheckedDays fill the widgets, and GetPeriods and
 * GetCheckedDays compute the result from them, so the widgets themselves are the state. OK goes
 * through CheckInput, which marks the first row that ends before it begins and keeps the dialog
 * open. Check All and the day boxes follow each other through clicked signals, which changes made
 * by code do not emit, so the two handlers cannot set each other off.
 */
#include "AlarmConfig/DefenceTime/QAlarmDayDetailEditor.h"

#include "AlarmConfig/DefenceTime/AlarmDefenceTimeUtil.h"
#include "AlarmConfig/DefenceTime/QAlarmDayDetailEditorTr.h"

#include "KvGUI/KvCheckBox.h"
#include "KvGUI/KvMessageNotify.h"
#include "KvGUI/KvSingleton.h"
#include "KvGUI/KvTimeEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QStyle>
#include <QTime>
#include <QVBoxLayout>

namespace AlarmConfigUI {

namespace {

// Must not exceed AlarmDefenceTimeUtil::PeriodLimit. Seven separate rows would give 14 boundaries,
// which AcceptBoundaries refuses, and GetPeriods would then return an empty day.
constexpr int RowCount = 6;

} // namespace

// Defined in this source so that the layout and edit types stay out of the header.
struct QAlarmDayDetailEditor::Form
{
    QVBoxLayout* verticalLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QList<QLabel*> rowLabels;
    // Row n - 1 of each list is row n of the form.
    QList<KvGUI::KvTimeEdit*> beginEdits;
    QList<KvGUI::KvTimeEdit*> endEdits;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    KvGUI::KvCheckBox* chkAll = nullptr;
    QWidget* widget = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QList<KvGUI::KvCheckBox*> dayBoxes;

    void Setup(QWidget* central)
    {
        if (central->objectName().isEmpty())
            central->setObjectName(QStringLiteral("QAlarmDayDetailEditor"));
        central->resize(344, 318);

        verticalLayout_2 = new QVBoxLayout(central);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(10);
        verticalLayout_2->setContentsMargins(18, 18, 18, 18);

        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(10);
        for (int n = 1; n <= RowCount; ++n) {
            auto* caption = new QLabel(central);
            caption->setObjectName(QStringLiteral("label_%1").arg(n));
            gridLayout->addWidget(caption, n - 1, 0);
            rowLabels << caption;

            beginEdits << MakeTimeEdit(central, QStringLiteral("timeEditBegin%1").arg(n),
                                       QAlarmDayDetailEditorTr::tr("Begin of period %1").arg(n));
            gridLayout->addWidget(beginEdits.last(), n - 1, 1);

            auto* dash = new QLabel(central);
            // Continues the numbering of the captions, label_1 to label_6: the dash of row 1 is
            // label_7, that of row 6 label_12.
            dash->setObjectName(QStringLiteral("label_%1").arg(n + RowCount));
            dash->setText(QStringLiteral("-"));
            gridLayout->addWidget(dash, n - 1, 2);

            endEdits << MakeTimeEdit(central, QStringLiteral("timeEditEnd%1").arg(n),
                                     QAlarmDayDetailEditorTr::tr("End of period %1").arg(n));
            gridLayout->addWidget(endEdits.last(), n - 1, 3);
        }
        verticalLayout_2->addLayout(gridLayout);

        verticalLayout = new QVBoxLayout();
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(4);

        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        int left = 0, top = 0, right = 0, bottom = 0;
        // Reads the current margins first so that only left and right change; top and bottom are
        // passed back as they were.
        horizontalLayout_2->getContentsMargins(&left, &top, &right, &bottom);
        horizontalLayout_2->setContentsMargins(5, top, 5, bottom);
        chkAll = MakeCheckBox(central, QStringLiteral("chkAll"), QAlarmDayDetailEditorTr::tr("Check All"));
        horizontalLayout_2->addWidget(chkAll);
        horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout->addLayout(horizontalLayout_2);

        // A separator line; the skin's style sheet draws it.
        widget = new QWidget(central);
        widget->setObjectName(QStringLiteral("widget"));
        widget->setMinimumSize(0, 2);
        widget->setMaximumSize(QWIDGETSIZE_MAX, 2);
        verticalLayout->addWidget(widget);

        gridLayout_2 = new QGridLayout();
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        gridLayout_2->getContentsMargins(&left, &top, &right, &bottom);
        gridLayout_2->setContentsMargins(5, top, 5, bottom);
        // The order is the day index, Sunday first. Box i stands for bit i of the day mask, so
        // reordering the entries would silently assign ticks to other days. The loop below reads
        // DayCount entries.
        const struct
        {
            const char* name;
            QString text;
        } days[] = {
            {"chkSunday", QAlarmDayDetailEditorTr::tr("SUN")},
            {"chkMonday", QAlarmDayDetailEditorTr::tr("MON")},
            {"chkTuesday", QAlarmDayDetailEditorTr::tr("TUE")},
            {"chkWednesday", QAlarmDayDetailEditorTr::tr("WED")},
            {"chkThursday", QAlarmDayDetailEditorTr::tr("THU")},
            {"chkFriday", QAlarmDayDetailEditorTr::tr("FRI")},
            {"chkSaturday", QAlarmDayDetailEditorTr::tr("SAT")},
        };
        for (int i = 0; i < AlarmDefenceTimeUtil::DayCount; ++i) {
            auto* box = MakeCheckBox(central, QString::fromLatin1(days[i].name), days[i].text);
            // Four boxes to a row: Wednesday (3) lands in row 0, column 3, and Thursday (4) starts
            // row 1.
            gridLayout_2->addWidget(box, i / 4, i % 4);
            dayBoxes << box;
        }
        verticalLayout->addLayout(gridLayout_2);
        verticalLayout_2->addLayout(verticalLayout);

        verticalLayout_2->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));
    }

    // The title becomes the tooltip and the accessible name. MarkRow builds the same text again to
    // restore the tooltip, so the wording has to be changed in both places.
    static KvGUI::KvTimeEdit* MakeTimeEdit(QWidget* parent, const QString& name, const QString& title)
    {
        auto* edit = new KvGUI::KvTimeEdit(parent);
        edit->setObjectName(name);
        edit->setAccessibleName(title);
        edit->setToolTip(title);
        edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        edit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        // An unused row thus reads 00:00:00 to 00:00:00, which CheckInput lets pass and GetPeriods
        // leaves out.
        edit->setTime(QTime(0, 0));
        return edit;
    }

    static KvGUI::KvCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& text)
    {
        auto* box = new KvGUI::KvCheckBox(parent);
        box->setObjectName(name);
        // Tab reaches the boxes and Space ticks them; a click leaves the focus in the row
        // being typed.
        box->setFocusPolicy(Qt::TabFocus);
        box->setText(text);
        return box;
    }
};

QAlarmDayDetailEditor::QAlarmDayDetailEditor(QWidget* parent)
    : KvGUI::KvCustomDialog(KvGUI::KvCustomDialog::ButtonOk | KvGUI::KvCustomDialog::ButtonCancel, parent, 1)
    , m_pUi(new Form)
{
    auto* central = new QWidget(GetCentralWidget());
    m_pUi->Setup(central);
    AddCentralWidget(central);

    connect(this, &KvGUI::KvCustomDialog::SignalOkButtonClicked, this, &QAlarmDayDetailEditor::OnBtnOkClicked);
    connect(this, &KvGUI::KvCustomDialog::SignalCancelButtonClicked, this,
            &QAlarmDayDetailEditor::OnBtnCancelClicked);
    // The clicked signal fires for the user's action only. With a state signal instead,
    // OnUpdateChkAll would start OnChkAll, and a partial state would tick every day.
    connect(m_pUi->chkAll, &QCheckBox::clicked, this, &QAlarmDayDetailEditor::OnChkAll);

    // Correcting a marked row takes its mark away.
    for (int row = 0; row < RowCount; ++row) {
        // The lambda copies row, since the loop variable is gone when the signal fires. An empty
        // fault text means clear the mark. SetPeriods also gets here when it changes a time.
        for (KvGUI::KvTimeEdit* edit : {m_pUi->beginEdits.at(row), m_pUi->endEdits.at(row)})
            connect(edit, &QTimeEdit::timeChanged, this, [this, row] { MarkRow(row, QString()); });
    }

    m_listDayChk = m_pUi->dayBoxes;
    for (KvGUI::KvCheckBox* box : qAsConst(m_listDayChk))
        connect(box, &QCheckBox::clicked, this, &QAlarmDayDetailEditor::OnUpdateChkAll);

    // One text with the number in it: each language places the number itself (Chinese writes
    // it straight after the word, with no blank).
    for (int n = 1; n <= RowCount; ++n)
        m_pUi->rowLabels.at(n - 1)->setText(QAlarmDayDetailEditorTr::tr("Period %1").arg(n));

    // Opens at the smallest size the layouts allow.
    resize(1, 1);
}

// Has to stay in this source: Form is a complete type only here, and deleting it through an owning
// pointer needs that.
QAlarmDayDetailEditor::~QAlarmDayDetailEditor() = default;

// A list of more than six periods is refused as a whole and leaves the rows as they are.
void QAlarmDayDetailEditor::SetPeriods(const AlarmDefenceTime_t& periods)
{
    if (periods.size() > RowCount)
        return;
    // Rows without a period keep their times.
    for (int row = 0; row < periods.size(); ++row) {
        // Seconds of the day become a clock time: 34200 gives 09:30:00. QTime wraps at midnight,
        // so 86400 would show as 00:00:00; the largest usable value is 86399.
        m_pUi->beginEdits.at(row)->setTime(QTime(0, 0).addSecs(periods.at(row).first));
        m_pUi->endEdits.at(row)->setTime(QTime(0, 0).addSecs(periods.at(row).second));
    }
}

// The result is the sorted union of the rows and need not match them one by one. Rows 08:00 to
// 12:00 and 10:00 to 14:00 give the boundaries 28800 and 50400, so a single period. With no usable
// row the list comes back empty. The return value is 0 in every case.
int QAlarmDayDetailEditor::GetPeriods(AlarmDefenceTime_t& periods) const
{
    periods.clear();
    AlarmDefenceTime_t rows;
    for (int row = 0; row < RowCount; ++row) {
        const QTime begin = m_pUi->beginEdits.at(row)->time();
        const QTime end = m_pUi->endEdits.at(row)->time();
        // Leaves out unused rows, whose times are equal, and also reversed ones, which would upset
        // the counting in MergePeriods.
        if (begin < end)
            rows << qMakePair(QTime(0, 0).secsTo(begin), QTime(0, 0).secsTo(end));
    }
    // Six rows give at most twelve boundaries, always an even count.
    AlarmDefenceTimeUtil::AcceptBoundaries(AlarmDefenceTimeUtil::MergePeriods(rows), periods);
    return 0;
}

void QAlarmDayDetailEditor::SetCheckedDays(int iDays)
{
    for (int i = 0; i < m_listDayChk.size(); ++i)
        m_listDayChk.at(i)->setChecked(AlarmDefenceTimeUtil::IsDayInMask(iDays, i));
    // setChecked emits no clicked signal, so Check All has to be brought up to date by hand.
    OnUpdateChkAll();
}

// Builds the mask from Saturday down to Sunday, doubling at each step, so that Sunday ends up as
// bit 0. With Monday and Wednesday ticked the value runs 0, 0, 0, 1, 2, 5, 10, which is 2 + 8.
int QAlarmDayDetailEditor::GetCheckedDays() const
{
    int iDays = 0;
    for (int i = m_listDayChk.size() - 1; i >= 0; --i)
        iDays = iDays * 2 + (m_listDayChk.at(i)->isChecked() ? 1 : 0);
    return iDays;
}

// Stops at the first reversed row, so a second one is reported only at the next OK. Equal times
// are accepted because they mean an unused row.
bool QAlarmDayDetailEditor::CheckInput()
{
    for (int n = 1; n <= RowCount; ++n) {
        if (m_pUi->beginEdits.at(n - 1)->time() > m_pUi->endEdits.at(n - 1)->time()) {
            const QString text =
                QAlarmDayDetailEditorTr::tr("At %1 row, the end time is earlier than the start time.").arg(n);
            KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance().AddTextNotification(text);
            // The notification passes; the mark stays on the row until it is corrected.
            MarkRow(n - 1, text);
            // Puts the cursor in the row to correct, so typing can go on at once.
            m_pUi->beginEdits.at(n - 1)->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

// Takes a row index from 0, while the texts count from 1. A fault text sets the mark, and an empty
// one restores the normal tooltip.
void QAlarmDayDetailEditor::MarkRow(int row, const QString& fault)
{
    const QString titles[] = {QAlarmDayDetailEditorTr::tr("Begin of period %1").arg(row + 1),
                              QAlarmDayDetailEditorTr::tr("End of period %1").arg(row + 1)};
    KvGUI::KvTimeEdit* edits[] = {m_pUi->beginEdits.at(row), m_pUi->endEdits.at(row)};
    for (int i = 0; i < 2; ++i) {
        KvGUI::KvTimeEdit* edit = edits[i];
        // A property that was never set reads as false, so an unmarked row is skipped and ordinary
        // typing costs no restyling. A marked row has nothing to renew either, as its fault text
        // depends only on the row number.
        if (edit->property("invalid").toBool() == !fault.isEmpty())
            continue;
        edit->setProperty("invalid", !fault.isEmpty());
        edit->setToolTip(fault.isEmpty() ? titles[i] : fault);
        edit->setAccessibleDescription(fault);
        // The skin's sheet draws the mark by the property.
        edit->style()->unpolish(edit);
        // Qt does not re-evaluate property selectors when a dynamic property changes; the unpolish
        // and polish pair forces it to.
        edit->style()->polish(edit);
        edit->update();
    }
}

void QAlarmDayDetailEditor::OnBtnOkClicked()
{
    // A row ending before it begins keeps the dialog open, so that nothing the operator typed
    // is lost; the notification names the row to correct.
    if (CheckInput())
        accept();
}

void QAlarmDayDetailEditor::OnBtnCancelClicked()
{
    close();
}

// Once a partial state has been shown, Qt makes the box tristate, and a click on an empty box then
// lands on partial. That is raised to checked here, so one click ticks every day and the next
// clears them all.
void QAlarmDayDetailEditor::OnChkAll()
{
    KvGUI::KvCheckBox* all = m_pUi->chkAll;
    if (all->checkState() == Qt::PartiallyChecked)
        all->setCheckState(Qt::Checked);
    const bool checked = all->checkState() == Qt::Checked;
    for (KvGUI::KvCheckBox* box : qAsConst(m_listDayChk))
        box->setChecked(checked);
}

// Derives the state from the number of ticked boxes: none gives unchecked, all seven checked, and
// three of seven partial.
void QAlarmDayDetailEditor::OnUpdateChkAll()
{
    int ticked = 0;
    for (const KvGUI::KvCheckBox* box : qAsConst(m_listDayChk))
        ticked += box->isChecked() ? 1 : 0;
    Qt::CheckState state = Qt::PartiallyChecked;
    if (ticked == 0)
        state = Qt::Unchecked;
    else if (ticked == m_listDayChk.size())
        state = Qt::Checked;
    m_pUi->chkAll->setCheckState(state);
}

} // namespace AlarmConfigUI

/*
 * Builds the weekly defence schedule tab, with one row of lock button, label and timeline per
 * weekday under an hour ruler, and moves the week's periods between an alarm record and the
 * timelines. The periods live in the day editors; this class keeps no copy of them. A drag reaches
 * it as start, progress and ready signals: the start links the other locked days to the dragged
 * one, progress repaints them, and ready checks the locked days before applying the edit and
 * ending the link. Operator edits and copies between days are passed on as SignalEdited, while
 * loading a record emits nothing.
 */
#include "AlarmConfig/DefenceTime/QAlarmDefenceTimeEditor.h"

#include "AlarmConfig/DefenceTime/AlarmDefenceTimeUtil.h"
#include "AlarmConfig/DefenceTime/QAlarmDayEditor.h"
#include "AlarmConfig/DefenceTime/QAlarmDayItem.h"
#include "AlarmConfig/DefenceTime/QAlarmDefenceTimeEditorTr.h"
#include "AlarmScheme/AlarmInfo.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVariant>
#include <QVBoxLayout>

#include <algorithm>

namespace AlarmConfigUI {

using Util = AlarmDefenceTimeUtil;

// The child widgets and their layout. Widgets are owned by the page through Qt's parent relation,
// so the raw pointers here only refer to them.
struct QAlarmDefenceTimeEditor::Form
{
    QVBoxLayout* verticalLayout = nullptr;
    QGridLayout* gridLayout = nullptr;
    QPushButton* btnAll = nullptr;
    // The days' lock buttons, the day as id; not exclusive: any set of days can be linked.
    QButtonGroup* lockButtons = nullptr;
    // Indexed by weekday, 0 = Sunday, the same number as the button id in lockButtons and the
    // index into the week array. IsLocked and LockedDays rely on this match.
    QList<QAlarmDayEditor*> dayEditors;

    void Setup(QWidget* page)
    {
        if (page->objectName().isEmpty())
            page->setObjectName(QStringLiteral("QAlarmDefenceTimeEditor"));
        page->resize(866, 437);
        page->setWindowTitle(QStringLiteral("Form"));

        verticalLayout = new QVBoxLayout(page);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(10);
        verticalLayout->setContentsMargins(35, 33, 18, 18);

        // Row 0 holds the all-days lock and the heading, and weekday d sits in row d + 1. Column 2
        // of row 0 gets no widget; the ruler is placed above the first timeline by PositionRuler,
        // outside the layout.
        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(10);

        btnAll = MakeLockButton(page, QStringLiteral("btnAll"), QAlarmDefenceTimeEditorTr::tr("Edit all days together"));
        gridLayout->addWidget(btnAll, 0, 0);
        gridLayout->addWidget(MakeLabel(page, QStringLiteral("label"),
                                        QAlarmDefenceTimeEditorTr::tr("Week Plan")),
                              0, 1);

        // The order is the weekday numbering: the loop below uses the index as button id, editor
        // day and list position, so reordering entries would put names on the wrong days.
        const struct
        {
            const char* label;
            QString text;
        } days[] = {
            {"label_2", QAlarmDefenceTimeEditorTr::tr("Sunday")},
            {"label_3", QAlarmDefenceTimeEditorTr::tr("Monday")},
            {"label_4", QAlarmDefenceTimeEditorTr::tr("Tuesday")},
            {"label_5", QAlarmDefenceTimeEditorTr::tr("Wednesday")},
            {"label_16", QAlarmDefenceTimeEditorTr::tr("Thursday")},
            {"label_6", QAlarmDefenceTimeEditorTr::tr("Friday")},
            {"label_7", QAlarmDefenceTimeEditorTr::tr("Saturday")},
        };
        lockButtons = new QButtonGroup(page);
        lockButtons->setExclusive(false);
        for (int day = 0; day < Util::DayCount; ++day) {
            const int row = day + 1;
            auto* button = MakeLockButton(page, QStringLiteral("btn%1").arg(day),
                                          QAlarmDefenceTimeEditorTr::tr("Edit these days together"));
            // The tool tip tells what the lock does; the name tells a screen reader whose lock.
            button->setAccessibleName(QAlarmDefenceTimeEditorTr::tr("Edit %1 together with the other locked days")
                                          .arg(days[day].text));
            gridLayout->addWidget(button, row, 0);
            // The explicit id lets button(day) find the lock by weekday; without it the group
            // would assign negative ids of its own.
            lockButtons->addButton(button, day);

            gridLayout->addWidget(
                MakeLabel(page, QString::fromLatin1(days[day].label),
                          days[day].text),
                row, 1);

            auto* editor = new QAlarmDayEditor(page, day);
            editor->setObjectName(QStringLiteral("editor%1").arg(day));
            editor->SetDayName(days[day].text);
            editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            // Equal minimum and maximum heights fix the bar at 24 pixels, so extra room only
            // widens it.
            editor->setMinimumSize(0, 24);
            editor->setMaximumSize(QWIDGETSIZE_MAX, 24);
            gridLayout->addWidget(editor, row, 2);
            dayEditors << editor;
        }
        verticalLayout->addLayout(gridLayout);
        // Takes up the spare height, so the rows stay together at the top.
        verticalLayout->addItem(new QSpacerItem(20, 158, QSizePolicy::Minimum, QSizePolicy::Expanding));
    }

    static QPushButton* MakeLockButton(QWidget* parent, const QString& name, const QString& tip)
    {
        // No text or icon: the skin's style sheet draws the lock by the property.
        auto* button = new QPushButton(parent);
        button->setObjectName(name);
        button->setFixedSize(18, 18);
        // Tab reaches it and Space toggles it; a click leaves the focus where it was.
        button->setFocusPolicy(Qt::TabFocus);
        button->setToolTip(tip);
        button->setAccessibleName(tip);
        button->setCheckable(true);
        button->setProperty("ImgLock", true);
        return button;
    }

    static QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text)
    {
        auto* label = new QLabel(parent);
        label->setObjectName(name);
        label->setText(text);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    }
};

// Setup must come first: the ruler's position and the connections below need the day editors to
// exist.
QAlarmDefenceTimeEditor::QAlarmDefenceTimeEditor(QWidget* parent)
    : QAlarmSchemeTab(parent)
    , m_pUi(new Form)
{
    m_pUi->Setup(this);
    m_pRuler = new QAlarmDayItem(this);
    m_pRuler->setObjectName(QStringLiteral("QAlarmDayItem"));
    // The layout can resize the first timeline after this widget's own resizeEvent has run, so the
    // ruler also follows that timeline's resize events.
    m_pUi->dayEditors.first()->installEventFilter(this);
    PositionRuler();

    for (QAlarmDayEditor* editor : qAsConst(m_pUi->dayEditors)) {
        connect(editor, &QAlarmDayEditor::SignalCopySettingToOthers, this,
                &QAlarmDefenceTimeEditor::OnCopySettingToOthers);
        connect(editor, &QAlarmDayEditor::SignalEditStart, this, &QAlarmDefenceTimeEditor::OnEditStart);
        // Signal to signal: an edit in a linked drag may be reported once for each day that
        // changes.
        connect(editor, &QAlarmDayEditor::SignalPeriodsEdited, this, &QAlarmSchemeTab::SignalEdited);
        connect(editor, &QAlarmDayEditor::SignalEditing, this, &QAlarmDefenceTimeEditor::OnEditing);
        connect(editor, &QAlarmDayEditor::SignalEditReady, this, &QAlarmDefenceTimeEditor::OnEditReady);
    }
    const QList<QAbstractButton*> locks = m_pUi->lockButtons->buttons();
    for (QAbstractButton* button : locks)
        connect(button, &QAbstractButton::clicked, this, &QAlarmDefenceTimeEditor::OnBtnClicked);
    connect(m_pUi->btnAll, &QPushButton::clicked, this, &QAlarmDefenceTimeEditor::OnBtnClicked);
}

QAlarmDefenceTimeEditor::~QAlarmDefenceTimeEditor() = default;

// Expects an array of Util::DayCount entries, Sunday first. A null pointer leaves the shown week
// as it is.
void QAlarmDefenceTimeEditor::SetDefenceTime(const AlarmDefenceTime_t* week)
{
    if (!week)
        return;
    for (int day = 0; day < Util::DayCount; ++day)
        m_pUi->dayEditors.at(day)->SetPeriods(week[day]);
}

// Fills Util::DayCount entries, replacing their contents, and returns 0; for a null pointer it
// writes nothing and returns -1. Days the operator has not changed come back as they were loaded.
int QAlarmDefenceTimeEditor::GetDefenceTime(AlarmDefenceTime_t* week) const
{
    if (!week)
        return -1;
    for (int day = 0; day < Util::DayCount; ++day) {
        week[day].clear();
        m_pUi->dayEditors.at(day)->GetPeriods(week[day]);
    }
    return 0;
}

void QAlarmDefenceTimeEditor::LoadRecord(const AlarmInfo& record)
{
    SetDefenceTime(record.defenceTime);
}

void QAlarmDefenceTimeEditor::WriteRecord(AlarmInfo& record)
{
    GetDefenceTime(record.defenceTime);
}

// Replaces the periods of the days in the mask. SetPeriods emits nothing, so the edit is reported
// here, once for the whole copy and only if a day in the mask was found.
void QAlarmDefenceTimeEditor::OnCopySettingToOthers(int iDays, AlarmDefenceTime_t periods)
{
    if (iDays <= 0)
        return;
    bool copied = false;
    for (int day = 0; day < Util::DayCount; ++day) {
        if (Util::IsDayInMask(iDays, day)) {
            m_pUi->dayEditors.at(day)->SetPeriods(periods);
            copied = true;
        }
    }
    // The day editors copy only what the operator chose in a detail dialog.
    if (copied)
        emit SignalEdited();
}

bool QAlarmDefenceTimeEditor::IsLocked(QAlarmDayEditor* editor) const
{
    // An editor that is not in the list gives index -1, an id no lock has, so the result is a null
    // button and false.
    const QAbstractButton* button = m_pUi->lockButtons->button(m_pUi->dayEditors.indexOf(editor));
    return button && button->isChecked();
}

QList<QAlarmDayEditor*> QAlarmDefenceTimeEditor::LockedDays() const
{
    QList<QAlarmDayEditor*> locked;
    for (int day = 0; day < m_pUi->dayEditors.size(); ++day) {
        if (m_pUi->lockButtons->button(day)->isChecked())
            locked << m_pUi->dayEditors.at(day);
    }
    return locked;
}

// Links the other locked days to the one being dragged. With Monday and Wednesday locked, a drag
// on Monday makes Monday the source of Wednesday; a drag on an unlocked Tuesday links nothing and
// stays its own.
void QAlarmDefenceTimeEditor::OnEditStart(QAlarmDayEditor* editor)
{
    if (!IsLocked(editor))
        return;
    const QList<QAlarmDayEditor*> locked = LockedDays();
    for (QAlarmDayEditor* day : locked) {
        if (day != editor)
            day->SetEditSource(editor);
    }
}

void QAlarmDefenceTimeEditor::OnEditing(QAlarmDayEditor* editor)
{
    if (!IsLocked(editor))
        return;
    const QList<QAlarmDayEditor*> locked = LockedDays();
    for (QAlarmDayEditor* day : locked) {
        // A linked day draws its preview from the source's drag, so a repaint is enough to keep it
        // in step.
        if (day != editor)
            day->update();
    }
}

// Answers a finished drag. The checks run to the end before the first FinishEdit, so a refusal by
// a later day leaves the earlier ones unchanged too.
void QAlarmDefenceTimeEditor::OnEditReady(QAlarmDayEditor* editor)
{
    if (!IsLocked(editor)) {
        editor->FinishEdit();
        return;
    }
    // All locked days or none: the first day that would refuse the edit stops it.
    const QList<QAlarmDayEditor*> locked = LockedDays();
    bool accepted = true;
    for (QAlarmDayEditor* day : locked) {
        if (!day->CheckEdit()) {
            accepted = false;
            break;
        }
    }
    for (QAlarmDayEditor* day : locked) {
        if (accepted)
            day->FinishEdit();
        // The link is cut after FinishEdit, which still reads the drag from the source, and also
        // after a refusal, so that the day goes back to its own drags.
        day->SetEditSource(nullptr);
    }
}

// Keeps the all-days lock and the single locks in step. It finds the button through sender(), so
// it works only as a slot; a direct call returns at once.
void QAlarmDefenceTimeEditor::OnBtnClicked()
{
    auto* clicked = qobject_cast<QAbstractButton*>(sender());
    if (!clicked)
        return;
    const QList<QAbstractButton*> locks = m_pUi->lockButtons->buttons();
    // setChecked emits no clicked(), so this slot does not call itself.
    if (clicked == m_pUi->btnAll) {
        for (QAbstractButton* button : locks)
            button->setChecked(m_pUi->btnAll->isChecked());
        return;
    }
    // The clicked button has already changed state here. Locking the seventh day therefore checks
    // the all-days lock, and releasing one of seven clears it.
    const bool allDown = std::all_of(locks.cbegin(), locks.cend(),
                                     [](const QAbstractButton* button) { return button->isChecked(); });
    m_pUi->btnAll->setChecked(allDown);
}

bool QAlarmDefenceTimeEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == m_pUi->dayEditors.first())
        PositionRuler();
    // The resize is only observed, not consumed, so the timeline still handles it.
    return QAlarmSchemeTab::eventFilter(watched, event);
}

void QAlarmDefenceTimeEditor::resizeEvent(QResizeEvent* event)
{
    QAlarmSchemeTab::resizeEvent(event);
    PositionRuler();
}

// Aligns the ruler's scale with the first timeline's drawing area, in this widget's coordinates.
// It does nothing while there is no ruler.
void QAlarmDefenceTimeEditor::PositionRuler()
{
    if (!m_pRuler)
        return;
    const QAlarmDayEditor* first = m_pUi->dayEditors.first();
    const QRect display = first->DisplayGeometry();
    const QPoint p1 = first->mapTo(this, display.topLeft());
    // Uses left plus width because QRect::right() lies one pixel short of that, which would make
    // the scale too narrow.
    const QPoint p2 = first->mapTo(this, QPoint(display.left() + display.width(), display.top()));
    const int margin = m_pRuler->Margin();
    // The margin is split between both sides. With a margin of 20 and a drawing area from x = 100
    // to 580, the ruler becomes 500 wide and starts at 90, so its scale spans 100 to 580.
    m_pRuler->resize(p2.x() - p1.x() + margin, m_pRuler->height());
    m_pRuler->move(p1.x() - margin / 2, p1.y() - m_pRuler->height() - 1);
    m_pRuler->update();
}

} // namespace AlarmConfigUI

#include "AlarmConfig/DefenceTime/QAlarmDayEditor.h"

#include "AlarmConfig/DefenceTime/AlarmDefenceTimeUtil.h"
#include "AlarmConfig/DefenceTime/QAlarmDayDetailEditor.h"
#include "AlarmConfig/DefenceTime/QAlarmDayEditorTr.h"

#include "UICommonMdl/CommonFun.h"

#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QMetaType>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QStringList>
#include <QTime>
#include <QToolTip>

#include <algorithm>

namespace AlarmConfigUI {

using Util = AlarmDefenceTimeUtil;

// Builds the child widgets. The pointers own nothing: the editor is the parent of the widgets and
// the layout, and Qt deletes them with it.
struct QAlarmDayEditor::Form
{
    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* wndDisplay = nullptr;
    QPushButton* btnDetail = nullptr;

    void Setup(QWidget* editor)
    {
        // A name the host gave the editor beforehand is kept.
        if (editor->objectName().isEmpty())
            editor->setObjectName(QStringLiteral("QAlarmDayEditor"));
        editor->resize(556, 20);
        editor->setWindowTitle(QStringLiteral("Form"));

        horizontalLayout = new QHBoxLayout(editor);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(10);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);

        wndDisplay = new QWidget(editor);
        wndDisplay->setObjectName(QStringLiteral("wndDisplay"));
        wndDisplay->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        wndDisplay->setMinimumSize(200, 0);
        // PaintTimeline places the hour lines by width / 24, so at the full 504 pixels they stand
        // 21 pixels apart. Width beyond that goes to the spacer at the end of the layout.
        wndDisplay->setMaximumSize(504, QWIDGETSIZE_MAX);
        // Without tracking, moves arrive only while a button is held, and the hover that picks
        // drawing or erasing before a press would not be seen.
        wndDisplay->setMouseTracking(true);
        // Tab reaches the bar for its keyboard cursor; a click does not take the focus, so
        // drawing with the mouse never shows the cursor cell.
        wndDisplay->setFocusPolicy(Qt::TabFocus);
        horizontalLayout->addWidget(wndDisplay, 1000);

        btnDetail = new QPushButton(editor);
        btnDetail->setObjectName(QStringLiteral("btnDetail"));
        btnDetail->setFixedSize(18, 18);
        // Reached by Tab; a click leaves the focus where it was.
        btnDetail->setFocusPolicy(Qt::TabFocus);
        horizontalLayout->addWidget(btnDetail, 1);

        horizontalLayout->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        horizontalLayout->setStretch(2, 1);
    }
};

QAlarmDayEditor::QAlarmDayEditor(QWidget* parent, int iDay)
    : QWidget(parent)
    , m_pUi(new Form)
    , m_iDay(iDay)
{
    m_pUi->Setup(this);
    // Must be set before the filter is installed and before UpdateTexts runs, since eventFilter
    // compares against it and UpdateTexts writes to it.
    m_pDisplay = m_pUi->wndDisplay;
    m_pDisplay->installEventFilter(this);

    // A queued connection can carry a custom argument type only once that type is registered with
    // Qt.
    Util::RegisterMetaType();
    qRegisterMetaType<QAlarmDayEditor*>("QAlarmDayEditor*");

    connect(m_pUi->btnDetail, &QPushButton::clicked, this, &QAlarmDayEditor::OnDetail);
    // Queued, so the tip is shown from the event loop after the current event has been handled.
    connect(this, &QAlarmDayEditor::SignalInternalShowTip, this, &QAlarmDayEditor::OnShowTip,
            Qt::QueuedConnection);
    UpdateTexts();
}

// Defined here, where Form is complete, because the unique_ptr has to delete it.
QAlarmDayEditor::~QAlarmDayEditor() = default;

// While no valid colour is set the palette is read at each call, so a changed palette takes effect
// at the next paint. The grid and cursor colours work the same way.
QColor QAlarmDayEditor::FillColor() const
{
    return m_clrFill.isValid() ? m_clrFill : palette().color(QPalette::Highlight);
}

void QAlarmDayEditor::SetFillColor(const QColor& color)
{
    SetColor(m_clrFill, color);
}

QColor QAlarmDayEditor::GridColor() const
{
    return m_clrGrid.isValid() ? m_clrGrid : palette().color(QPalette::Mid);
}

void QAlarmDayEditor::SetGridColor(const QColor& color)
{
    SetColor(m_clrGrid, color);
}

QColor QAlarmDayEditor::CursorColor() const
{
    return m_clrCursor.isValid() ? m_clrCursor : palette().color(QPalette::WindowText);
}

void QAlarmDayEditor::SetCursorColor(const QColor& color)
{
    SetColor(m_clrCursor, color);
}

// Shared by the three colour setters. Setting the colour already held does nothing, so a style
// sheet applied again with the same values causes neither a repaint nor a signal.
void QAlarmDayEditor::SetColor(QColor& member, const QColor& color)
{
    if (color == member)
        return;
    member = color;
    update();
    emit SignalColorsChanged();
}

void QAlarmDayEditor::SetDayName(const QString& name)
{
    m_strDayName = name;
    UpdateTexts();
}

void QAlarmDayEditor::SetPeriods(const AlarmDefenceTime_t& periods)
{
    // The store's list is the host's: it may hold empty or overlapping periods. They are
    // shown and edited in normal form, and the list goes back untouched unless edited.
    m_stored = periods;
    m_periods = Util::NormalForm(periods);
    UpdateTexts();
    m_pDisplay->update();
}

// Returns the stored list, not the one on screen: overlapping periods that were loaded come back
// as they were until the day is changed.
void QAlarmDayEditor::GetPeriods(AlarmDefenceTime_t& periods) const
{
    periods = m_stored;
}

// Counts the normal form, not the stored list. A day stored as eight periods of which some overlap
// can still be edited if six or fewer remain after merging.
bool QAlarmDayEditor::IsOverFull() const
{
    return m_periods.size() > Util::PeriodLimit;
}

QString QAlarmDayEditor::OverFullText() const
{
    return QAlarmDayEditorTr::tr("This day holds %1 periods; at most %2 can be edited. "
                                 "Copy the periods of another day onto it to change it.")
        .arg(m_periods.size())
        .arg(Util::PeriodLimit);
}

// The tip stands at the top of this editor's own bar, at the column for secs, even when the
// refused drag was made on another day.
void QAlarmDayEditor::ShowTipAt(int secs, const QString& text)
{
    const QPoint local(Util::SecondsToPos(secs, m_pDisplay->width()), 0);
    emit SignalInternalShowTip(m_pDisplay->mapToGlobal(local), text);
}

namespace {

// 08:00, 08:07:30; the day end reads 24:00.
QString TimeText(int secs)
{
    // QTime wraps at midnight, so adding a full day's seconds would give 00:00.
    if (secs >= AlarmDefenceTimeUtil::DayEnd)
        return QStringLiteral("24:00");
    const QTime time = QTime(0, 0).addSecs(secs);
    // Seconds appear only when there are some: 28800 gives 08:00, while 29250 leaves 30 after
    // division by 60 and gives 08:07:30.
    return time.toString(secs % 60 ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
}

} // namespace

QString QAlarmDayEditor::PeriodsText() const
{
    if (m_periods.isEmpty())
        return QAlarmDayEditorTr::tr("no periods");
    QStringList parts;
    for (const auto& period : qAsConst(m_periods))
        parts << QAlarmDayEditorTr::tr("%1 to %2").arg(TimeText(period.first), TimeText(period.second));
    return parts.join(QAlarmDayEditorTr::tr(", "));
}

// Has to run after each change of the day name or of m_periods, as the texts are stored in the
// widgets. For a named day the description reads like "Monday: 08:00 to 12:00, 13:00 to 18:00"; an
// overfull day gets its refusal on a second line.
void QAlarmDayEditor::UpdateTexts()
{
    const QString periods = PeriodsText();
    QString description = m_strDayName.isEmpty() ? periods
                                                 : QAlarmDayEditorTr::tr("%1: %2").arg(m_strDayName, periods);
    m_pDisplay->setAccessibleName(m_strDayName.isEmpty() ? QAlarmDayEditorTr::tr("Defence periods")
                                                         : m_strDayName);
    m_pDisplay->setAccessibleDescription(IsOverFull() ? description + QLatin1Char('\n') + OverFullText()
                                                      : description);
    m_pDisplay->setToolTip(m_pDisplay->accessibleDescription());

    const QString detail = m_strDayName.isEmpty() ? QAlarmDayEditorTr::tr("Edit periods")
                                                  : QAlarmDayEditorTr::tr("Edit periods of %1").arg(m_strDayName);
    m_pUi->btnDetail->setToolTip(detail);
    m_pUi->btnDetail->setAccessibleName(detail);
}

const QAlarmDayEditor* QAlarmDayEditor::DragOwner() const
{
    return m_pSource ? m_pSource : this;
}

bool QAlarmDayEditor::ApplyEdit(bool testOnly)
{
    const QAlarmDayEditor* source = DragOwner();
    if (IsOverFull()) {
        ShowTipAt(source->m_iDragCur, OverFullText());
        return false;
    }
    const QPair<int, int> range = Util::EditRange(source->m_iDragStart, source->m_iDragCur);

    QList<int> boundaries;
    if (source->m_bCleanMode) {
        boundaries = Util::CutPeriods(m_periods, range.first, range.second);
    } else {
        AlarmDefenceTime_t united = m_periods;
        united.append(range);
        boundaries = Util::MergePeriods(united);
    }

    if (Util::HasTooManyPeriods(boundaries)) {
        ShowTipAt(source->m_iDragCur, QAlarmDayEditorTr::tr("6 regions at most."));
        return false;
    }
    if (testOnly)
        return true;
    // A day in normal form and a range with from < to always give an even boundary list.
    Util::AcceptBoundaries(boundaries, m_periods);
    m_stored = m_periods;
    UpdateTexts();
    emit SignalPeriodsEdited();
    return true;
}

// Leaves this day unchanged, so an owner can ask all linked days before it finishes the edit on
// any of them. A refusal still shows its tip.
bool QAlarmDayEditor::CheckEdit()
{
    return ApplyEdit(true);
}

// Call it while SignalEditReady is being handled: the drag owner clears its erase mode right after
// that signal, and a later call would draw the range instead of erasing it. A refused edit leaves
// the periods as they were, and the repaint removes the preview.
void QAlarmDayEditor::FinishEdit()
{
    ApplyEdit(false);
    update();
}

// The source is neither owned nor watched. It must stay alive until the link is ended with null.
void QAlarmDayEditor::SetEditSource(QAlarmDayEditor* source)
{
    m_pSource = source;
    update();
}

void QAlarmDayEditor::OnShowTip(QPoint globalPos, QString text)
{
    QToolTip::showText(globalPos, text);
}

QRect QAlarmDayEditor::DisplayGeometry() const
{
    return m_pDisplay->geometry();
}

void QAlarmDayEditor::OnDetail()
{
    // The dialog has six rows: it would show such a day cut short and save it so.
    if (IsOverFull()) {
        emit SignalInternalShowTip(m_pUi->btnDetail->mapToGlobal(QPoint(0, 0)), OverFullText());
        return;
    }
    QPointer<QAlarmDayDetailEditor> dialog = new QAlarmDayDetailEditor(this);
    dialog->SetPeriods(m_periods);
    const int ownDay = Util::DayMask(m_iDay);
    dialog->SetTitle(m_strDayName.isEmpty() ? QAlarmDayEditorTr::tr("Defence Time")
                                            : QAlarmDayEditorTr::tr("Defence Time - %1").arg(m_strDayName));
    dialog->SetCheckedDays(ownDay);

    const int result = dialog->exec();
    if (!dialog)
        return;
    if (result == QDialog::Accepted) {
        const int ticked = dialog->GetCheckedDays();
        if (ticked & ownDay) {
            AlarmDefenceTime_t periods;
            dialog->GetPeriods(periods);
            SetPeriods(periods);
            emit SignalPeriodsEdited();
            const int others = ticked & ~ownDay;
            if (others != 0)
                emit SignalCopySettingToOthers(others, m_periods);
        } else if (ticked != 0) {
            AlarmDefenceTime_t periods;
            dialog->GetPeriods(periods);
            emit SignalCopySettingToOthers(ticked, periods);
        }
    }
    delete dialog;
}

// Takes the top left 18 by 18 pixels of the image, with the hot spot in its left column. The
// callers here pass hotY 17, which puts it in the bottom left corner.
void QAlarmDayEditor::SetSkinCursor(const QString& fileName, Qt::CursorShape fallback, int hotY)
{
    const QPixmap pixmap(UICommonMdl::CommonFun::GetSkinPath(QStringLiteral("AlarmConfigUI"), QString())
                         + fileName);
    // Without the skin's image a built-in cursor still tells drawing from erasing.
    if (pixmap.isNull())
        m_pDisplay->setCursor(fallback);
    else
        m_pDisplay->setCursor(QCursor(pixmap.copy(0, 0, 18, 18), 0, hotY));
}

void QAlarmDayEditor::SetDrawCursor(int hotY)
{
    SetSkinCursor(QStringLiteral("DrawTime.png"), Qt::CrossCursor, hotY);
}

void QAlarmDayEditor::SetCleanCursor(int hotY)
{
    SetSkinCursor(QStringLiteral("CleanTime.png"), Qt::PointingHandCursor, hotY);
}

// Tests the widened period, so what looks filled also erases. On a 15-minute grid 08:07:30 to
// 09:10 covers 08:00 up to, but not including, 09:15.
bool QAlarmDayEditor::IsCovered(int secs) const
{
    // Periods are drawn widened to the grid; the column of a period's end line belongs to
    // the cell after it.
    return std::any_of(m_periods.cbegin(), m_periods.cend(), [secs](const QPair<int, int>& period) {
        return Util::SnapToGrid(period.first, false) <= secs && secs < Util::SnapToGrid(period.second, true);
    });
}

// Both ends start at the same time, and EditRange still yields a range that is not empty, so a
// click without a drag edits too. On an overfull day m_bEditing stays false, and the later moves
// and the release then do nothing.
void QAlarmDayEditor::BeginEdit(int secs)
{
    if (IsOverFull()) {
        ShowTipAt(secs, OverFullText());
        return;
    }
    m_bEditing = true;
    m_iDragStart = m_iDragCur = secs;
    m_pDisplay->update();
    emit SignalEditStart(this);
}

// The order matters. The drag position is set before the signal because the receivers apply the
// range up to it, and the erase mode is cleared after the signal because ApplyEdit still reads it.
void QAlarmDayEditor::EndEdit(int secs)
{
    m_bEditing = false;
    m_bKeyEditing = false;
    m_iDragCur = secs;
    emit SignalEditReady(this);
    m_pDisplay->update();
    m_bCleanMode = false;
}

namespace {

// The time a keyboard edit stands at: inside the cursor's cell, so that the range reaches from
// the cell it began in to the cell the cursor is in, both included, as a drag of the mouse
// from within one cell to within the other does.
int CursorTime(int cell)
{
    return cell + Util::GridStep / 2;
}

} // namespace

void QAlarmDayEditor::MoveCursor(int secs)
{
    const int lastCell = Util::SnapToGrid(Util::DayEnd, false);
    m_iCursor = qBound(0, Util::SnapToGrid(secs, false), lastCell);
    m_pDisplay->update();
    if (m_bKeyEditing) {
        m_iDragCur = CursorTime(m_iCursor);
        emit SignalEditing(this);
    }
}

namespace {

bool IsToggleKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

bool QAlarmDayEditor::OnKeyPress(QKeyEvent* key)
{
    const int step = (key->modifiers() & Qt::ShiftModifier) ? 4 * Util::GridStep : Util::GridStep;
    switch (key->key()) {
    case Qt::Key_Left:
        MoveCursor(m_iCursor - step);
        return true;
    case Qt::Key_Right:
        MoveCursor(m_iCursor + step);
        return true;
    case Qt::Key_Home:
        MoveCursor(0);
        return true;
    case Qt::Key_End:
        MoveCursor(Util::DayEnd);
        return true;
    default:
        break;
    }
    if (!IsToggleKey(key->key()))
        return false;
    // Held down, the key repeats; only its first press starts the edit.
    if (!key->isAutoRepeat() && !m_bEditing && m_pDisplay->isEnabled()) {
        m_bCleanMode = IsCovered(m_iCursor);
        BeginEdit(CursorTime(m_iCursor));
        m_bKeyEditing = m_bEditing;
    }
    return true;
}

bool QAlarmDayEditor::OnKeyRelease(QKeyEvent* key)
{
    if (!IsToggleKey(key->key()))
        return false;
    if (!key->isAutoRepeat() && m_bKeyEditing)
        EndEdit(CursorTime(m_iCursor));
    return true;
}

bool QAlarmDayEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pDisplay)
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    // Polishing still reaches the drawing area, so that the skin's style sheet can give it
    // its background; the editor paints nothing beneath its periods. Its tool tip reads the
    // day's periods.
    case QEvent::Polish:
    case QEvent::PolishRequest:
    case QEvent::StyleChange:
    case QEvent::ToolTip:
        return QWidget::eventFilter(watched, event);
    case QEvent::FocusIn:
        m_pDisplay->update();
        return QWidget::eventFilter(watched, event);
    case QEvent::FocusOut:
        // Focus leaving while Space is held ends the edit where the cursor stands.
        if (m_bKeyEditing)
            EndEdit(CursorTime(m_iCursor));
        m_pDisplay->update();
        return QWidget::eventFilter(watched, event);
    case QEvent::ShortcutOverride: {
        auto* key = static_cast<QKeyEvent*>(event);
        const int code = key->key();
        if (IsToggleKey(code) || code == Qt::Key_Left || code == Qt::Key_Right || code == Qt::Key_Home
            || code == Qt::Key_End)
            key->accept();
        break;
    }
    case QEvent::KeyPress:
        if (!OnKeyPress(static_cast<QKeyEvent*>(event)))
            return QWidget::eventFilter(watched, event);   // Tab moves on
        break;
    case QEvent::KeyRelease:
        if (!OnKeyRelease(static_cast<QKeyEvent*>(event)))
            return QWidget::eventFilter(watched, event);
        break;
    case QEvent::Paint:
        PaintTimeline();
        break;
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_pDisplay->isEnabled() || mouse->button() != Qt::LeftButton || m_bKeyEditing)
            break;
        BeginEdit(Util::PosToSeconds(mouse->pos().x(), m_pDisplay->width()));
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a release that ends a drag: the second release of a double click must not
        // apply the first click's range again, now in draw mode.
        if (!m_pDisplay->isEnabled() || mouse->button() != Qt::LeftButton || !m_bEditing || m_bKeyEditing)
            break;
        EndEdit(Util::PosToSeconds(mouse->pos().x(), m_pDisplay->width()));
        SetDrawCursor(17);
        break;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_pDisplay->isEnabled() || m_bKeyEditing)
            break;
        const int t = Util::PosToSeconds(mouse->pos().x(), m_pDisplay->width());
        if (!m_bEditing) {
            m_bCleanMode = IsCovered(t);
            if (m_bCleanMode)
                SetCleanCursor(17);
            else
                SetDrawCursor(17);
        } else if (mouse->buttons() & Qt::LeftButton) {
            m_iDragCur = t;
            m_pDisplay->update();
            emit SignalEditing(this);
        }
        break;
    }
    default:
        break;
    }
    // Otherwise the drawing area has no behaviour of its own: every event ends here.
    return true;
}

// Paints in layers: periods, preview of the running edit, hour lines, cursor cell. The result goes
// to the widget in one step, and untouched pixels stay transparent so that the background shows
// through.
void QAlarmDayEditor::PaintTimeline()
{
    const int w = m_pDisplay->width();
    const int h = m_pDisplay->height();
    QImage image(m_pDisplay->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    const QColor fill = FillColor();
    // Periods are drawn widened outwards to the grid, as the mouse hits them.
    for (const auto& period : qAsConst(m_periods)) {
        const int x1 = Util::SecondsToPos(Util::SnapToGrid(period.first, false), w);
        const int x2 = Util::SecondsToPos(Util::SnapToGrid(period.second, true), w);
        painter.fillRect(x1, 0, x2 - x1, h, fill);
    }

    const QAlarmDayEditor* source = DragOwner();
    if (source->m_bEditing) {
        // The range the edit will apply, as the owner will apply it.
        const QPair<int, int> range = Util::EditRange(source->m_iDragStart, source->m_iDragCur);
        const int x1 = Util::SecondsToPos(range.first, w);
        const int x2 = Util::SecondsToPos(range.second, w);
        if (source->m_bCleanMode) {
            // Blending a transparent colour over the periods would change nothing. Source mode
            // replaces the pixels and so opens a hole in them, which is possible because the
            // drawing goes to a separate image.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(x1, 0, x2 - x1, h, Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        } else {
            painter.fillRect(x1, 0, x2 - x1, h, fill);
        }
    }

    // Drawn after the preview, so that erasing does not wipe out the hour lines.
    painter.setPen(QPen(GridColor(), 1));
    for (int i = 0; i <= 24; ++i) {
        int x = (w * i) / 24;
        if (x == w)
            x = w - 1;
        painter.drawLine(x, 0, x, h - 1);
    }

    if (m_pDisplay->hasFocus()) {
        const int x1 = Util::SecondsToPos(m_iCursor, w);
        const int x2 = Util::SecondsToPos(m_iCursor + Util::GridStep, w);
        // Two pixels wide, centred on the cell's edges, so that it shows over a grid line and
        // on a cell only a few pixels wide.
        painter.setPen(QPen(CursorColor(), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(x1, 1, x2 - x1, h - 2));
    }
    // Ends the drawing on the image before the image itself is drawn.
    painter.end();

    QPainter(m_pDisplay).drawImage(0, 0, image);
}

} // namespace AlarmConfigUI

#pragma once

#include "AlarmScheme/AlarmDefenceTime.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>

class QKeyEvent;
class QPushButton;

namespace AlarmConfigUI {

// One day of the weekly defence schedule as a bar from 00:00 to 24:00. The operator draws
// periods on it with the left mouse button, or erases them by starting a drag over a period,
// on the 15-minute grid; the small button beside the bar opens the period detail dialog.
// A finished drag is applied only when the owner calls FinishEdit in answer to
// SignalEditReady, so that the owner can apply it to several linked days at once.
//
// A stored day is shown and edited in normal form (no empty period, no overlaps), but handed
// back exactly as it was stored until the operator changes it. A day that holds more periods
// than can be edited is shown whole and refuses editing with a message.
//
// From the keyboard (Tab reaches the bar and the detail button): the focused bar shows a
// cursor cell that the arrow keys move by 15 minutes (with Shift by an hour), Home and End
// to the day's ends; Space or Enter toggles the cell under it by the same rule as the mouse,
// and held down while the cursor moves it draws or erases the whole range, as a drag does.
//
// Colours come from the skin's style sheet ("qproperty-fillColor", "qproperty-gridColor",
// "qproperty-cursorColor"); where no sheet sets them they follow the widget's palette
// (highlight, mid, window text).
class QAlarmDayEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor fillColor READ FillColor WRITE SetFillColor NOTIFY SignalColorsChanged)
    Q_PROPERTY(QColor gridColor READ GridColor WRITE SetGridColor NOTIFY SignalColorsChanged)
    Q_PROPERTY(QColor cursorColor READ CursorColor WRITE SetCursorColor NOTIFY SignalColorsChanged)

public:
    // iDay: the weekday this timeline edits, 0 = Sunday ... 6 = Saturday. Its detail dialog
    // opens with that day ticked and never copies to it; a day outside 0..6 ticks none.
    explicit QAlarmDayEditor(QWidget* parent = nullptr, int iDay = 0);
    ~QAlarmDayEditor() override;

    // Where the drawing area lies, in this editor's coordinates.
    QRect DisplayGeometry() const;

    // The day's name as the operator reads it ("Monday"): it names the bar, the detail button
    // and the detail dialog for the operator and for screen readers.
    void SetDayName(const QString& name);

    // Shows the day in normal form; GetPeriods gives the list back unchanged until an edit.
    void SetPeriods(const AlarmDefenceTime_t& periods);
    void GetPeriods(AlarmDefenceTime_t& periods) const;
    // More periods than can be edited: the day is shown but refuses every edit.
    bool IsOverFull() const;

    // Applies the finished drag (of the edit source when one is set) to this day's periods;
    // with testOnly only reports whether that would succeed. An edit that would leave more
    // than six periods is refused with a tool tip, in test-only mode too.
    bool ApplyEdit(bool testOnly);
    bool CheckEdit();
    void FinishEdit();

    // The day whose drag this one previews and applies (linked editing); null ends it.
    void SetEditSource(QAlarmDayEditor* source);

    // Colours of the periods (and the drawing preview) and of the hour grid. An invalid colour
    // returns to the palette's.
    QColor FillColor() const;
    void SetFillColor(const QColor& color);
    QColor GridColor() const;
    void SetGridColor(const QColor& color);
    // The frame of the keyboard's cursor cell on the focused bar.
    QColor CursorColor() const;
    void SetCursorColor(const QColor& color);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // iDays: day mask of the days to receive the periods, never this editor's own day.
    void SignalCopySettingToOthers(int iDays, AlarmDefenceTime_t periods);
    void SignalEditStart(AlarmConfigUI::QAlarmDayEditor* editor);
    void SignalEditing(AlarmConfigUI::QAlarmDayEditor* editor);
    void SignalEditReady(AlarmConfigUI::QAlarmDayEditor* editor);
    // Carried through a queued connection, so the tip shows after the refusing mouse event.
    void SignalInternalShowTip(QPoint globalPos, QString text);
    void SignalColorsChanged();
    // The operator changed this day's periods: an applied drag or key edit, or the detail
    // dialog accepted with this day ticked. SetPeriods emits nothing.
    void SignalPeriodsEdited();

public slots:
    void OnDetail();
    void OnShowTip(QPoint globalPos, QString text);

private:
    struct Form;

    void PaintTimeline();
    bool OnKeyPress(QKeyEvent* key);
    bool OnKeyRelease(QKeyEvent* key);
    void MoveCursor(int secs);
    // The start and the end of an edit, by mouse or keyboard, at a time of day.
    void BeginEdit(int secs);
    void EndEdit(int secs);
    // Whether the grid cell at secs is covered by a period as it is drawn: such a cell erases.
    bool IsCovered(int secs) const;
    void ShowTipAt(int secs, const QString& text);
    QString OverFullText() const;
    // The day's periods as words, "08:00 to 12:00, 13:00 to 18:00", for the bar's description.
    QString PeriodsText() const;
    // Names, descriptions and tool tips that follow the day's name and periods.
    void UpdateTexts();
    void SetColor(QColor& member, const QColor& color);
    void SetDrawCursor(int hotY);
    void SetCleanCursor(int hotY);
    void SetSkinCursor(const QString& fileName, Qt::CursorShape fallback, int hotY);
    // The editor whose drag this one shows and applies: the edit source, else itself.
    const QAlarmDayEditor* DragOwner() const;

    std::unique_ptr<Form> m_pUi;
    QWidget* m_pDisplay = nullptr;
    AlarmDefenceTime_t m_periods;   // shown and edited, normal form
    AlarmDefenceTime_t m_stored;    // handed back: as loaded, until the operator edits the day
    int m_iDragStart = 0;
    int m_iDragCur = 0;
    bool m_bEditing = false;
    bool m_bCleanMode = false;
    QColor m_clrFill;
    QColor m_clrGrid;
    QColor m_clrCursor;
    QAlarmDayEditor* m_pSource = nullptr;
    int m_iDay = 0;
    QString m_strDayName;
    int m_iCursor = 0;            // keyboard cursor: the begin of its grid cell
    bool m_bKeyEditing = false;   // the edit in progress is driven by Space or Enter
};

} // namespace AlarmConfigUI

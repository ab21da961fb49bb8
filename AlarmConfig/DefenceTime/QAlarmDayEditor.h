#pragma once

#include "AlarmScheme/AlarmDefenceTime.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>

class QPushButton;

namespace AlarmConfigUI {

// One day of the weekly defence schedule as a bar from 00:00 to 24:00. The operator draws
// periods on it with the left mouse button, or erases them by starting a drag over a period,
// on the 15-minute grid; the small button beside the bar opens the period detail dialog.
// A finished drag is applied only when the owner calls FinishEdit in answer to
// SignalEditReady, so that the owner can apply it to several linked days at once.
//
// Colours come from the skin's style sheet ("qproperty-fillColor", "qproperty-gridColor");
// where no sheet sets them they follow the widget's palette (highlight, mid).
class QAlarmDayEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor fillColor READ FillColor WRITE SetFillColor NOTIFY SignalColorsChanged)
    Q_PROPERTY(QColor gridColor READ GridColor WRITE SetGridColor NOTIFY SignalColorsChanged)

public:
    // iDay: the weekday this timeline edits, 0 = Sunday ... 6 = Saturday. Its detail dialog
    // opens with that day ticked and never copies to it; a day outside 0..6 ticks none.
    explicit QAlarmDayEditor(QWidget* parent = nullptr, int iDay = 0);
    ~QAlarmDayEditor() override;

    // Where the drawing area lies, in this editor's coordinates.
    QRect DisplayGeometry() const;

    void SetPeriods(const AlarmDefenceTime_t& periods);
    void GetPeriods(AlarmDefenceTime_t& periods) const;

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

public slots:
    void OnDetail();
    void OnShowTip(QPoint globalPos, QString text);

private:
    struct Form;

    void PaintTimeline();
    void SetColor(QColor& member, const QColor& color);
    void SetDrawCursor(int hotY);
    void SetCleanCursor(int hotY);
    void SetSkinCursor(const QString& fileName, Qt::CursorShape fallback, int hotY);
    // The editor whose drag this one shows and applies: the edit source, else itself.
    const QAlarmDayEditor* DragOwner() const;

    std::unique_ptr<Form> m_pUi;
    QWidget* m_pDisplay = nullptr;
    AlarmDefenceTime_t m_periods;
    int m_iDragStart = 0;
    int m_iDragCur = 0;
    bool m_bEditing = false;
    bool m_bCleanMode = false;
    QColor m_clrFill;
    QColor m_clrGrid;
    QAlarmDayEditor* m_pSource = nullptr;
    int m_iDay = 0;
};

} // namespace AlarmConfigUI

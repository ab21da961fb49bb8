#include "AlarmConfig/DefenceTime/QAlarmDayEditor.h"

#include "AlarmConfig/DefenceTime/AlarmDefenceTimeUtil.h"
#include "AlarmConfig/DefenceTime/QAlarmDayDetailEditor.h"
#include "AlarmConfig/DefenceTime/QAlarmDayEditorTr.h"

#include "UICommonMdl/CommonFun.h"

#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QMetaType>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolTip>

#include <algorithm>

namespace AlarmConfigUI {

using Util = AlarmDefenceTimeUtil;

struct QAlarmDayEditor::Form
{
    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* wndDisplay = nullptr;
    QPushButton* btnDetail = nullptr;

    void Setup(QWidget* editor)
    {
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
        wndDisplay->setMaximumSize(504, QWIDGETSIZE_MAX);
        wndDisplay->setMouseTracking(true);
        horizontalLayout->addWidget(wndDisplay, 1000);

        btnDetail = new QPushButton(editor);
        btnDetail->setObjectName(QStringLiteral("btnDetail"));
        btnDetail->setFixedSize(18, 18);
        btnDetail->setFocusPolicy(Qt::NoFocus);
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
    m_pDisplay = m_pUi->wndDisplay;
    m_pDisplay->installEventFilter(this);

    Util::RegisterMetaType();
    qRegisterMetaType<QAlarmDayEditor*>("QAlarmDayEditor*");

    connect(m_pUi->btnDetail, &QPushButton::clicked, this, &QAlarmDayEditor::OnDetail);
    connect(this, &QAlarmDayEditor::SignalInternalShowTip, this, &QAlarmDayEditor::OnShowTip,
            Qt::QueuedConnection);
}

QAlarmDayEditor::~QAlarmDayEditor() = default;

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

void QAlarmDayEditor::SetColor(QColor& member, const QColor& color)
{
    if (color == member)
        return;
    member = color;
    update();
    emit SignalColorsChanged();
}

void QAlarmDayEditor::SetPeriods(const AlarmDefenceTime_t& periods)
{
    m_periods = periods;
    m_pDisplay->update();
}

void QAlarmDayEditor::GetPeriods(AlarmDefenceTime_t& periods) const
{
    periods = m_periods;
}

const QAlarmDayEditor* QAlarmDayEditor::DragOwner() const
{
    return m_pSource ? m_pSource : this;
}

bool QAlarmDayEditor::ApplyEdit(bool testOnly)
{
    const QAlarmDayEditor* source = DragOwner();
    const int from = Util::SnapToGrid(std::min(source->m_iDragStart, source->m_iDragCur), false);
    const int to = Util::SnapToGrid(std::max(source->m_iDragStart, source->m_iDragCur), true);
    if (from == to)
        return true;

    QList<int> boundaries;
    if (source->m_bCleanMode) {
        boundaries = Util::CutPeriods(m_periods, from, to);
    } else {
        AlarmDefenceTime_t united = m_periods;
        united.append(qMakePair(from, to));
        boundaries = Util::MergePeriods(united);
    }

    if (Util::HasTooManyPeriods(boundaries)) {
        const QPoint local(Util::SecondsToPos(source->m_iDragCur, m_pDisplay->width()), 0);
        emit SignalInternalShowTip(m_pDisplay->mapToGlobal(local),
                                   QAlarmDayEditorTr::tr("6 regions at most."));
        return false;
    }
    if (boundaries.size() % 2 != 0)
        return false;
    if (testOnly)
        return true;
    return Util::AcceptBoundaries(boundaries, m_periods);
}

bool QAlarmDayEditor::CheckEdit()
{
    return ApplyEdit(true);
}

void QAlarmDayEditor::FinishEdit()
{
    ApplyEdit(false);
    update();
}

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
    QPointer<QAlarmDayDetailEditor> dialog = new QAlarmDayDetailEditor(this);
    dialog->SetPeriods(m_periods);
    const int ownDay = Util::DayMask(m_iDay);
    dialog->SetTitle(QAlarmDayEditorTr::tr("Defence Time"));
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

bool QAlarmDayEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pDisplay)
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    // Polishing still reaches the drawing area, so that the skin's style sheet can give it
    // its background; the editor paints nothing beneath its periods.
    case QEvent::Polish:
    case QEvent::PolishRequest:
    case QEvent::StyleChange:
        return QWidget::eventFilter(watched, event);
    case QEvent::Paint:
        PaintTimeline();
        break;
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_pDisplay->isEnabled() || mouse->button() != Qt::LeftButton)
            break;
        m_bEditing = true;
        m_iDragStart = m_iDragCur = Util::PosToSeconds(mouse->pos().x(), m_pDisplay->width());
        m_pDisplay->update();
        emit SignalEditStart(this);
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a release that ends a drag: the second release of a double click must not
        // apply the first click's range again, now in draw mode.
        if (!m_pDisplay->isEnabled() || mouse->button() != Qt::LeftButton || !m_bEditing)
            break;
        m_bEditing = false;
        m_iDragCur = Util::PosToSeconds(mouse->pos().x(), m_pDisplay->width());
        emit SignalEditReady(this);
        m_pDisplay->update();
        m_bCleanMode = false;
        SetDrawCursor(17);
        break;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_pDisplay->isEnabled())
            break;
        const int t = Util::PosToSeconds(mouse->pos().x(), m_pDisplay->width());
        if (!m_bEditing) {
            m_bCleanMode = std::any_of(m_periods.cbegin(), m_periods.cend(), [t](const QPair<int, int>& period) {
                return Util::SnapToGrid(period.first, false) <= t && t <= Util::SnapToGrid(period.second, true);
            });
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
        const int a = std::min(source->m_iDragStart, source->m_iDragCur);
        const int z = std::max(source->m_iDragStart, source->m_iDragCur);
        int x1 = Util::SecondsToPos(Util::SnapToGrid(a, false), w);
        int x2 = Util::SecondsToPos(Util::SnapToGrid(z, true), w);
        if (x1 > x2)
            std::swap(x1, x2);
        if (source->m_bCleanMode) {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(x1, 0, x2 - x1, h, Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        } else {
            painter.fillRect(x1, 0, x2 - x1, h, fill);
        }
    }

    painter.setPen(QPen(GridColor(), 1));
    for (int i = 0; i <= 24; ++i) {
        int x = (w * i) / 24;
        if (x == w)
            x = w - 1;
        painter.drawLine(x, 0, x, h - 1);
    }
    painter.end();

    QPainter(m_pDisplay).drawImage(0, 0, image);
}

} // namespace AlarmConfigUI

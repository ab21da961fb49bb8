/*
 * Draws an on/off switch over QAbstractButton's checked state, which is the one record of whether
 * it is on. A click goes through nextCheckState, which flips the state, starts the knob's slide
 * and emits toggledEnd; the setters change the state with neither slide nor toggledEnd. Each step
 * of the slide asks for a repaint, and paintEvent gets the track and the knob's place from the
 * private object.
 */
#include "KvGUI/KvSwitchButton.h"

#include "simhost/KvGUI/KitStyle.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QVariantAnimation>

namespace KvGUI {

namespace {

constexpr int TrackWidth = 36;
constexpr int TrackHeight = 20;
constexpr int SlideTime = 120; // ms

// Blends all four channels, alpha included: t = 0 gives a, t = 1 gives b. Keep t within 0 to 1, or
// a channel can leave the range fromRgbF accepts.
QColor Mix(const QColor& a, const QColor& b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

} // namespace

class KvSwitchButtonPrivate
{
public:
    explicit KvSwitchButtonPrivate(KvSwitchButton* button) : q(button) {}

    QRectF TrackRect() const;
    // The knob's place from 0 (off) to 1 (on), moving while a click's slide runs.
    qreal KnobPosition() const;

    KvSwitchButton* const q;
    QVariantAnimation* m_slide = nullptr;
    // Set at each focus-in and not cleared at focus-out, so paintEvent tests hasFocus() as well.
    bool m_keyboardFocus = false;
};

KvSwitchButton::KvSwitchButton(QWidget* parent)
    : QAbstractButton(parent)
    , d(new KvSwitchButtonPrivate(this))
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    // Repaints when the pointer enters or leaves; the hover colours in paintEvent depend on it.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    d->m_slide = new QVariantAnimation(this);
    d->m_slide->setDuration(SlideTime);
    d->m_slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(d->m_slide, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

KvSwitchButton::~KvSwitchButton() = default;

bool KvSwitchButton::isToggled() const
{
    return isChecked();
}

void KvSwitchButton::setToggle(bool on)
{
    // QAbstractButton::setChecked emits toggled(bool) only for a change.
    setChecked(on);
    update();
}

void KvSwitchButton::setToggleNoSignal(bool on)
{
    // Blocks every signal of the button, not just toggled, until the function returns.
    const QSignalBlocker blocker(this);
    setChecked(on);
    update();
}

QSize KvSwitchButton::sizeHint() const
{
    return QSize(TrackWidth, TrackHeight);
}

QSize KvSwitchButton::minimumSizeHint() const
{
    return QSize(TrackWidth, TrackHeight);
}

void KvSwitchButton::nextCheckState()
{
    const bool wasOn = isChecked();
    // A slot on toggled may delete the button; after that neither d nor toggledEnd may be touched.
    QPointer<KvSwitchButton> guard(this);
    QAbstractButton::nextCheckState(); // emits toggled(bool) with the new state
    if (!guard)
        return;
    if (isVisible()) {
        d->m_slide->stop();
        // Runs from one full end to the other: a click while the knob is at 0.6 on its way to 1
        // restarts it from 1.0 towards 0.
        d->m_slide->setStartValue(wasOn ? 1.0 : 0.0);
        d->m_slide->setEndValue(wasOn ? 0.0 : 1.0);
        d->m_slide->start();
    }
    // Sent as the slide starts, not when it ends. The state is read again because a toggled slot
    // may have changed it.
    emit toggledEnd(isChecked());
}

void KvSwitchButton::focusInEvent(QFocusEvent* event)
{
    // The focus frame marks keyboard focus only; a click does not need it.
    d->m_keyboardFocus = event->reason() != Qt::MouseFocusReason;
    QAbstractButton::focusInEvent(event);
}

QRectF KvSwitchButtonPrivate::TrackRect() const
{
    const QSize size(qMin(q->width(), TrackWidth), qMin(q->height(), TrackHeight));
    // AlignLeft is mirrored for right-to-left layouts: in a widget 50 wide the 36 wide track
    // starts at 0, or at 14 when mirrored.
    return QStyle::alignedRect(q->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, size, q->rect());
}

qreal KvSwitchButtonPrivate::KnobPosition() const
{
    const qreal target = q->isChecked() ? 1.0 : 0.0;
    // A slide counts only while it heads for the present state. If a setter switches off during a
    // slide to 1.0, the target is 0.0 and the knob jumps there.
    if (m_slide->state() == QAbstractAnimation::Running && m_slide->endValue().toReal() == target)
        return m_slide->currentValue().toReal();
    return target;
}

void KvSwitchButton::paintEvent(QPaintEvent*)
{
    const KitColors colors = KitStyle::Colors();
    const bool hovered = isEnabled() && underMouse();
    const qreal position = d->KnobPosition();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.45);

    const QRectF track = d->TrackRect();
    const qreal radius = track.height() / 2.0;
    const QColor off = hovered ? Mix(colors.switchOff, colors.text, 0.12) : colors.switchOff;
    const QColor on = hovered ? colors.accentHover : colors.accent;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Mix(off, on, position));
    painter.drawRoundedRect(track, radius, radius);

    if (hasFocus() && d->m_keyboardFocus) {
        QColor ring = colors.text;
        ring.setAlpha(170);
        painter.setPen(QPen(ring, 1.5));
        painter.setBrush(Qt::NoBrush);
        // Inset by half the pen width, so the 1.5 wide stroke stays inside the track.
        const QRectF ringRect = track.adjusted(0.75, 0.75, -0.75, -0.75);
        painter.drawRoundedRect(ringRect, ringRect.height() / 2.0, ringRect.height() / 2.0);
    }

    const qreal inset = 2.5;
    const qreal diameter = track.height() - 2 * inset;
    // In the full 36 by 20 track the knob is 15 wide and travels 16: its left edge moves from 2.5
    // to 18.5, leaving 2.5 free at either end.
    const qreal travel = track.width() - 2 * inset - diameter;
    const QRectF knob(track.left() + inset + travel * position, track.top() + inset, diameter, diameter);
    painter.setPen(QPen(QColor(0, 0, 0, 45), 1.0));
    painter.setBrush(colors.switchKnob);
    painter.drawEllipse(knob);
}

} // namespace KvGUI

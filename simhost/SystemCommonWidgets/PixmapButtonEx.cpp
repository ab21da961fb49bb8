/*
 * Draws a button from up to five pixmaps, one per state. Both load overloads fill one array
 * indexed by State_e; paintEvent takes the slot that CurrentState names and falls back to the
 * normal pixmap when it is empty. Hover is tracked by the enter and leave handlers, while the
 * other states come from QAbstractButton.
 */
#include "SystemCommonWidgets/PixmapButtonEx.h"

#include <QPainter>

#include <array>

class PixmapButtonExPrivate
{
public:
    std::array<QPixmap, PixmapButtonEx::StateCount> m_pixmaps;
    bool m_bHover = false;
};

PixmapButtonEx::PixmapButtonEx(QWidget* parent)
    : QAbstractButton(parent)
    , d(new PixmapButtonExPrivate)
{
    setCursor(Qt::PointingHandCursor);
}

PixmapButtonEx::~PixmapButtonEx() = default;

void PixmapButtonEx::load(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                          const QPixmap& disabled, const QPixmap& checked)
{
    // The order must match the values of State_e, which index this array.
    d->m_pixmaps = {normal, hover, pressed, disabled, checked};
    updateGeometry();
    update();
}

bool PixmapButtonEx::load(const QPixmap& strip, int iStates)
{
    // A strip with fewer pixel columns than states would give pieces of zero width. On refusal the
    // current pixmaps stay.
    if (strip.isNull() || iStates < 1 || iStates > StateCount || strip.width() < iStates)
        return false;
    // Rounds down: a strip 92 wide with 5 states gives pieces of 18, and the last 2 columns are
    // not used.
    const int pieceWidth = strip.width() / iStates;
    // Slots from iStates on stay null, so those states are painted with the normal pixmap.
    std::array<QPixmap, StateCount> pieces;
    for (int i = 0; i < iStates; ++i)
        pieces[i] = strip.copy(i * pieceWidth, 0, pieceWidth, strip.height());
    load(pieces[0], pieces[1], pieces[2], pieces[3], pieces[4]);
    return true;
}

QPixmap PixmapButtonEx::GetStatePixmap(State_e state) const
{
    if (state < StateNormal || state >= StateCount)
        return QPixmap();
    return d->m_pixmaps[state];
}

PixmapButtonEx::State_e PixmapButtonEx::CurrentState() const
{
    // The order of the tests is the priority: a checked button, for example, shows no hover
    // picture.
    if (!isEnabled())
        return StateDisabled;
    if (isDown())
        return StatePressed;
    if (isChecked())
        return StateChecked;
    if (d->m_bHover)
        return StateHover;
    return StateNormal;
}

QSize PixmapButtonEx::sizeHint() const
{
    const QPixmap& normal = d->m_pixmaps[StateNormal];
    if (normal.isNull())
        return QSize(18, 18);
    // Converts to logical size: 36 pixels at ratio 2 give a hint of 18.
    return normal.size() / normal.devicePixelRatio();
}

void PixmapButtonEx::paintEvent(QPaintEvent*)
{
    QPixmap pixmap = d->m_pixmaps[CurrentState()];
    if (pixmap.isNull())
        pixmap = d->m_pixmaps[StateNormal];
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Scales up as well as down: an 18x18 picture in a 40x30 button becomes 30x30 and is then
    // centred.
    const QSize size = (pixmap.size() / pixmap.devicePixelRatio()).scaled(this->size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), size);
    target.moveCenter(rect().center());
    painter.drawPixmap(target, pixmap);
}

void PixmapButtonEx::enterEvent(QEvent* event)
{
    d->m_bHover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PixmapButtonEx::leaveEvent(QEvent* event)
{
    d->m_bHover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

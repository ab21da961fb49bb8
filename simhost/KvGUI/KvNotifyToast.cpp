#include "simhost/KvGUI/KvNotifyToast.h"

#include "simhost/KvGUI/KitStyle.h"
#include "KvGUI/KvMessageNotify.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QTimer>
#include <QVBoxLayout>

namespace KvGUI {

namespace {

constexpr int ToastWidth = 320;
constexpr int IconSize = 24;
// Used for painting and for the layout margins alike, so the text follows when the icon is moved
// or resized.
const QRect IconRect(16, 12, IconSize, IconSize);

QString KindCaption(int kind)
{
    switch (kind) {
    case KvMessageNotify::Picture:
        return KvNotifyToast::tr("Picture");
    case KvMessageNotify::Record:
        return KvNotifyToast::tr("Record");
    case KvMessageNotify::File:
        return KvNotifyToast::tr("File");
    default:
        return KvNotifyToast::tr("Notice");
    }
}

// The white glyph of a kind inside its coloured disc.
void PaintKindGlyph(QPainter& painter, int kind, const QRectF& r)
{
    // The shapes are offsets from the centre, here (28, 24), and stay within the disc's radius of
    // 12. The picture frame, for example, runs from (21.5, 19) to (34.5, 29).
    const QPointF c = r.center();
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    switch (kind) {
    case KvMessageNotify::Picture: {
        const QRectF frame(c.x() - 6.5, c.y() - 5, 13, 10);
        painter.drawRoundedRect(frame, 1.5, 1.5);
        QPainterPath hills;
        hills.moveTo(frame.left() + 1.5, frame.bottom() - 1.5);
        hills.lineTo(c.x() - 1.5, c.y() - 0.5);
        hills.lineTo(c.x() + 1.5, c.y() + 2);
        hills.lineTo(c.x() + 3.5, c.y() + 0.5);
        hills.lineTo(frame.right() - 1.5, frame.bottom() - 1.5);
        painter.drawPath(hills);
        // The brush is set only after the outlines are drawn; earlier, it would fill the frame and
        // the hills.
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(c.x() + 3, c.y() - 2.5), 0.8, 0.8);
        break;
    }
    case KvMessageNotify::Record:
        painter.drawEllipse(c, 6.0, 6.0);
        painter.setBrush(Qt::white);
        painter.drawEllipse(c, 2.8, 2.8);
        break;
    case KvMessageNotify::File: {
        QPainterPath page;
        page.moveTo(c.x() - 4.5, c.y() - 6.5);
        page.lineTo(c.x() + 1.5, c.y() - 6.5);
        page.lineTo(c.x() + 4.5, c.y() - 3.5);
        page.lineTo(c.x() + 4.5, c.y() + 6.5);
        page.lineTo(c.x() - 4.5, c.y() + 6.5);
        page.closeSubpath();
        painter.drawPath(page);
        painter.drawLine(QPointF(c.x() + 1.5, c.y() - 6.5), QPointF(c.x() + 1.5, c.y() - 3.5));
        painter.drawLine(QPointF(c.x() + 1.5, c.y() - 3.5), QPointF(c.x() + 4.5, c.y() - 3.5));
        painter.drawLine(QPointF(c.x() - 2, c.y() + 0.5), QPointF(c.x() + 2, c.y() + 0.5));
        painter.drawLine(QPointF(c.x() - 2, c.y() + 3.5), QPointF(c.x() + 2, c.y() + 3.5));
        break;
    }
    default:
        painter.setBrush(Qt::white);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(c.x(), c.y() - 4.5), 1.3, 1.3);
        painter.drawRoundedRect(QRectF(c.x() - 1.1, c.y() - 1.5, 2.2, 7.5), 1.0, 1.0);
        break;
    }
}

} // namespace

KvNotifyToast::KvNotifyToast(int kind, const QString& title, const QString& text, int displayTime)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
                       | Qt::WindowTransparentForInput)
    , m_kind(kind)
    , m_displayTime(displayTime)
{
    setObjectName(QStringLiteral("KvNotifyToast"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(title.isEmpty() ? KindCaption(kind) : KindCaption(kind) + QLatin1String(": ") + title);
    setAccessibleDescription(text);

    const KitColors colors = KitStyle::Colors();
    setPalette(KitStyle::Palette(palette(), colors));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(IconRect.right() + 13, 11, 14, 12);
    layout->setSpacing(3);

    auto* titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("lblTitle"));
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setWordWrap(true);
    QFont titleFont = titleLabel->font();
    titleFont.setBold(true);
    titleLabel->setFont(titleFont);
    titleLabel->setVisible(!title.isEmpty());
    layout->addWidget(titleLabel);

    auto* textLabel = new QLabel(text, this);
    textLabel->setObjectName(QStringLiteral("lblText"));
    textLabel->setTextFormat(Qt::PlainText);
    textLabel->setWordWrap(true);
    textLabel->setMinimumHeight(IconSize - 4);
    textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (!title.isEmpty()) {
        QPalette muted = textLabel->palette();
        muted.setColor(QPalette::WindowText, colors.textMuted);
        textLabel->setPalette(muted);
    }
    layout->addWidget(textLabel);

    setFixedWidth(ToastWidth);
    setFixedHeight(qMax(IconRect.bottom() + 13, layout->totalHeightForWidth(ToastWidth)));

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &KvNotifyToast::Dismiss);

    m_fade = new QPropertyAnimation(this, "opacity", this);
    m_fade->setDuration(KvMessageNotify::FadeTime);
    m_fade->setStartValue(1.0);
    m_fade->setEndValue(0.0);
    m_fade->setEasingCurve(QEasingCurve::InQuad);
    connect(m_fade, &QPropertyAnimation::finished, this, &KvNotifyToast::Finish);
}

qreal KvNotifyToast::Opacity() const
{
    return m_opacity;
}

void KvNotifyToast::SetOpacity(qreal opacity)
{
    // An unchanged value neither touches the window nor emits OpacityChanged.
    if (qFuzzyCompare(m_opacity, opacity))
        return;
    m_opacity = opacity;
    // Platforms without window opacity (offscreen, minimal) would warn at every step.
    static const bool supported = !QGuiApplication::platformName().startsWith(QLatin1String("offscreen"))
        && QGuiApplication::platformName() != QLatin1String("minimal");
    if (supported)
        setWindowOpacity(opacity);
    emit OpacityChanged(opacity);
}

void KvNotifyToast::Start()
{
    SetOpacity(1.0);
    show();
    m_timer->start(m_displayTime);
}

// Further calls do no harm: a running fade is not started again, and a finished toast ignores
// them.
void KvNotifyToast::Dismiss()
{
    if (m_finished)
        return;
    m_timer->stop();
    if (m_fade->state() != QAbstractAnimation::Running)
        m_fade->start();
}

// Ends the toast at once. Stopping timer and fade first leaves nothing that would fire between
// here and the deletion.
void KvNotifyToast::Remove()
{
    m_timer->stop();
    m_fade->stop();
    Finish();
}

void KvNotifyToast::Finish()
{
    if (m_finished)
        return;
    // Set before the signal, so that a receiver calling Remove() or Dismiss() on this toast causes
    // no second Finished.
    m_finished = true;
    hide();
    emit Finished(this);
    // Not deleted directly, because the toast's own methods and the signal's receivers may still
    // be on the call stack.
    deleteLater();
}

void KvNotifyToast::paintEvent(QPaintEvent*)
{
    // Colours are read again at each painting, while the palette of the labels dates from the
    // constructor.
    const KitColors colors = KitStyle::Colors();
    const QColor kindColor = KitStyle::KindColor(m_kind);
    QPainter painter(this);
    painter.fillRect(rect(), colors.window);
    painter.fillRect(QRect(0, 0, 4, height()), kindColor);
    painter.setPen(colors.border);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    // Switched on only after the bar and the frame, whose straight edges should stay sharp; the
    // disc and glyph need it.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kindColor);
    painter.drawEllipse(IconRect);
    PaintKindGlyph(painter, m_kind, IconRect);
}

} // namespace KvGUI

// Draws every image of the client's skins ("White" and "Dark") and the skin-independent tree
// icons, so that no binary art lives in the sources, and fills the page's style sheet template
// with the same colours. Usage: skinmaker <output Skin folder> <style sheet template>.

#include "SkinPalette.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

using SkinPalette::SheetColours;
using SkinPalette::SkinColours;
using SkinPalette::WithAlpha;

// Every image is drawn on a transparent canvas with antialiasing.
QImage Canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void Prepare(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QPen RoundPen(const QColor& c, qreal width)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

class Writer
{
public:
    bool Save(const QImage& img, const QString& dir, const QString& file)
    {
        if (!QDir().mkpath(dir)) {
            Fail(QStringLiteral("cannot create folder ") + dir);
            return false;
        }
        const QString path = dir + QLatin1Char('/') + file;
        if (!img.save(path, "PNG")) {
            Fail(QStringLiteral("cannot write ") + path);
            return false;
        }
        ++m_written;
        return true;
    }
    bool SaveText(const QByteArray& text, const QString& dir, const QString& file)
    {
        const QString path = dir + QLatin1Char('/') + file;
        QFile out(path);
        if (!QDir().mkpath(dir) || !out.open(QIODevice::WriteOnly) || out.write(text) != text.size()) {
            Fail(QStringLiteral("cannot write ") + path);
            return false;
        }
        ++m_written;
        return true;
    }
    void Fail(const QString& what)
    {
        std::fprintf(stderr, "skinmaker: %s\n", qPrintable(what));
        m_ok = false;
    }
    bool Ok() const { return m_ok; }
    int Written() const { return m_written; }

private:
    bool m_ok = true;
    int m_written = 0;
};

// ---------------------------------------------------------------------------------------------
// Shapes shared by several images

// A bell centred horizontally in `r`: dome, flared rim and clapper.
QPainterPath BellPath(const QRectF& r)
{
    const qreal cx = r.center().x();
    const qreal w = r.width();
    const qreal h = r.height();
    const qreal top = r.top();
    const qreal rimY = top + h * 0.78;
    QPainterPath bell;
    bell.moveTo(cx, top + h * 0.06);
    bell.cubicTo(cx + w * 0.30, top + h * 0.06, cx + w * 0.34, top + h * 0.30, cx + w * 0.34, top + h * 0.48);
    bell.cubicTo(cx + w * 0.34, top + h * 0.62, cx + w * 0.40, top + h * 0.70, cx + w * 0.48, rimY - h * 0.02);
    bell.quadTo(cx + w * 0.50, rimY, cx + w * 0.46, rimY);
    bell.lineTo(cx - w * 0.46, rimY);
    bell.quadTo(cx - w * 0.50, rimY, cx - w * 0.48, rimY - h * 0.02);
    bell.cubicTo(cx - w * 0.40, top + h * 0.70, cx - w * 0.34, top + h * 0.62, cx - w * 0.34, top + h * 0.48);
    bell.cubicTo(cx - w * 0.34, top + h * 0.30, cx - w * 0.30, top + h * 0.06, cx, top + h * 0.06);
    bell.closeSubpath();
    // Clapper under the rim.
    bell.addEllipse(QPointF(cx, rimY + h * 0.08), w * 0.11, h * 0.09);
    // Knob on top.
    bell.addEllipse(QPointF(cx, top + h * 0.05), w * 0.07, h * 0.05);
    return bell;
}

// A shield in `r`, flat top with rounded shoulders, pointed bottom.
QPainterPath ShieldPath(const QRectF& r)
{
    const qreal l = r.left(), t = r.top(), w = r.width(), h = r.height();
    QPainterPath s;
    s.moveTo(l + w * 0.5, t);
    s.cubicTo(l + w * 0.68, t + h * 0.10, l + w * 0.86, t + h * 0.12, l + w, t + h * 0.12);
    s.lineTo(l + w, t + h * 0.45);
    s.cubicTo(l + w, t + h * 0.72, l + w * 0.78, t + h * 0.90, l + w * 0.5, t + h);
    s.cubicTo(l + w * 0.22, t + h * 0.90, l, t + h * 0.72, l, t + h * 0.45);
    s.lineTo(l, t + h * 0.12);
    s.cubicTo(l + w * 0.14, t + h * 0.12, l + w * 0.32, t + h * 0.10, l + w * 0.5, t);
    s.closeSubpath();
    return s;
}

// A chevron pointing right (angle 0) or down (angle 90), centred at `c`, `size` across.
void DrawChevron(QPainter& p, const QPointF& c, qreal size, qreal angle, const QColor& colour, qreal width)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.setPen(RoundPen(colour, width));
    p.setBrush(Qt::NoBrush);
    const qreal s = size / 2.0;
    QPainterPath path;
    path.moveTo(-s * 0.45, -s);
    path.lineTo(s * 0.55, 0);
    path.lineTo(-s * 0.45, s);
    p.drawPath(path);
    p.restore();
}

// ---------------------------------------------------------------------------------------------
// Page image and menu icons

QImage PageImage(const SkinColours& c)
{
    const int n = 64;
    QImage img = Canvas(n, n);
    QPainter p(&img);
    Prepare(p);
    QLinearGradient g(0, 0, 0, n);
    g.setColorAt(0, c.accentHover);
    g.setColorAt(1, c.accentPressed);
    const QRectF tile(2, 2, n - 4, n - 4);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(tile, 14, 14);
    // A faint inner light at the top edge, so the tile does not look flat.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(WithAlpha(Qt::white, 60), 1.5));
    p.drawRoundedRect(tile.adjusted(1, 1, -1, -1), 13, 13);

    const QRectF bellRect(18, 13, 28, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(BellPath(bellRect));

    // Ringing waves on both sides.
    p.setBrush(Qt::NoBrush);
    p.setPen(RoundPen(WithAlpha(Qt::white, 230), 2.6));
    p.drawArc(QRectF(8, 16, 18, 22), 120 * 16, 70 * 16);
    p.drawArc(QRectF(38, 16, 18, 22), -10 * 16, 70 * 16);
    p.setPen(RoundPen(WithAlpha(Qt::white, 150), 2.4));
    p.drawArc(QRectF(3, 11, 26, 32), 125 * 16, 65 * 16);
    p.drawArc(QRectF(35, 11, 26, 32), -10 * 16, 65 * 16);

    // A green "armed" badge: the page configures when alarms are armed.
    const QRectF badge(38, 37, 19, 21);
    p.setPen(QPen(c.accentPressed, 2));
    p.setBrush(c.armed);
    p.drawPath(ShieldPath(badge));
    p.setPen(RoundPen(Qt::white, 2.2));
    QPainterPath tick;
    tick.moveTo(42.5, 47.5);
    tick.lineTo(46.5, 51.5);
    tick.lineTo(52.5, 43.5);
    p.drawPath(tick);
    return img;
}

QImage MenuIcon(const QColor& colour, bool filled)
{
    const int n = 24;
    QImage img = Canvas(n, n);
    QPainter p(&img);
    Prepare(p);
    const QPainterPath bell = BellPath(QRectF(4, 2.5, 16, 19));
    if (filled) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(bell);
    } else {
        p.setPen(RoundPen(colour, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(bell);
    }
    // Short waves: the bell rings.
    p.setBrush(Qt::NoBrush);
    p.setPen(RoundPen(colour, 1.5));
    p.drawArc(QRectF(0.5, 5, 7, 10), 120 * 16, 75 * 16);
    p.drawArc(QRectF(16.5, 5, 7, 10), -15 * 16, 75 * 16);
    return img;
}

// ---------------------------------------------------------------------------------------------
// Timeline cursors. Only the top-left 18 x 18 pixels become the cursor and the hot spot is the
// bottom-left pixel of that square, so the tool's working point is drawn there.

void OutlinedShape(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& outline)
{
    // A light halo first: the cursor stays visible over dark and light bars alike.
    p.setBrush(Qt::NoBrush);
    p.setPen(RoundPen(WithAlpha(Qt::white, 170), 3.0));
    p.drawPath(path);
    p.setPen(RoundPen(outline, 1.0));
    p.setBrush(fill);
    p.drawPath(path);
}

QImage DrawCursor(const SkinColours& c)
{
    QImage img = Canvas(32, 32);
    QPainter p(&img);
    Prepare(p);
    p.setClipRect(0, 0, 18, 18);
    const QColor ink("#1D2228");
    // Local frame: origin at the nib, x along the pen towards the top right.
    p.translate(0.6, 17.4);
    p.rotate(-45);
    const qreal hw = 3.2;
    QPainterPath nib;
    nib.moveTo(0, 0);
    nib.lineTo(6, -hw);
    nib.lineTo(6, hw);
    nib.closeSubpath();
    QPainterPath body;
    body.addRect(QRectF(6, -hw, 11, 2 * hw));
    QPainterPath cap;
    cap.addRoundedRect(QRectF(16.5, -hw, 4.0, 2 * hw), 1.5, 1.5);
    OutlinedShape(p, body.united(nib).united(cap), Qt::NoBrush, ink);
    p.setPen(RoundPen(ink, 1.0));
    p.setBrush(QColor("#F1D6A8"));
    p.drawPath(nib);
    p.setBrush(c.accent);
    p.drawPath(body);
    p.setBrush(c.accentPressed);
    p.drawPath(cap);
    // Graphite point: the exact hot spot.
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    QPainterPath lead;
    lead.moveTo(-0.4, 0);
    lead.lineTo(2.6, -1.4);
    lead.lineTo(2.6, 1.4);
    lead.closeSubpath();
    p.drawPath(lead);
    // Highlight along the barrel.
    p.setPen(QPen(WithAlpha(Qt::white, 110), 1.0));
    p.drawLine(QPointF(7, -hw + 1.2), QPointF(16, -hw + 1.2));
    return img;
}

QImage CleanCursor(const SkinColours& c)
{
    QImage img = Canvas(32, 32);
    QPainter p(&img);
    Prepare(p);
    p.setClipRect(0, 0, 18, 18);
    const QColor ink("#1D2228");
    // A tilted eraser resting on its flat bottom face; the face's left end is the hot spot.
    const QPointF a(0.6, 17.4), b(9.6, 17.4);
    const QPointF up(7.4, -12.4);
    QPainterPath whole;
    whole.moveTo(a);
    whole.lineTo(b);
    whole.lineTo(b + up);
    whole.lineTo(a + up);
    whole.closeSubpath();
    OutlinedShape(p, whole, Qt::NoBrush, ink);
    const qreal split = 0.38;
    QPainterPath rubber;
    rubber.moveTo(a);
    rubber.lineTo(b);
    rubber.lineTo(b + up * split);
    rubber.lineTo(a + up * split);
    rubber.closeSubpath();
    QPainterPath sleeve;
    sleeve.moveTo(a + up * split);
    sleeve.lineTo(b + up * split);
    sleeve.lineTo(b + up);
    sleeve.lineTo(a + up);
    sleeve.closeSubpath();
    p.setPen(RoundPen(ink, 1.0));
    p.setBrush(QColor("#F27F92"));
    p.drawPath(rubber);
    p.setBrush(c.accent);
    p.drawPath(sleeve);
    // Shade along the right edge gives the block some depth.
    p.setPen(QPen(WithAlpha(ink, 90), 1.6));
    p.drawLine(b + QPointF(-1.0, -0.6), b + up + QPointF(-1.0, 0.4));
    p.setPen(QPen(WithAlpha(Qt::white, 130), 1.0));
    p.drawLine(a + up * (split + 0.08) + QPointF(1.6, 0), a + up * 0.92 + QPointF(1.6, 0));
    return img;
}

// ---------------------------------------------------------------------------------------------
// Buttons drawn as glyphs

// Four 18 x 18 states side by side: normal, hover, pressed, disabled.
QImage DeleteStrip(const SkinColours& c)
{
    QImage img = Canvas(72, 18);
    QPainter p(&img);
    Prepare(p);
    const QColor colours[4] = {c.textMuted, c.danger, c.dangerPressed, c.textDisabled};
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(18 * i, 0);
        if (i == 2)
            p.translate(0, 0.5);   // pressed: the glyph sinks half a pixel
        const QColor col = colours[i];
        p.setPen(RoundPen(col, 1.4));
        p.setBrush(Qt::NoBrush);
        // Lid and handle.
        p.drawLine(QPointF(3.8, 5.0), QPointF(14.2, 5.0));
        QPainterPath handle;
        handle.moveTo(7.0, 4.8);
        handle.lineTo(7.0, 3.0);
        handle.lineTo(11.0, 3.0);
        handle.lineTo(11.0, 4.8);
        p.drawPath(handle);
        // Can.
        QPainterPath can;
        can.moveTo(5.2, 6.8);
        can.lineTo(6.0, 15.0);
        can.lineTo(12.0, 15.0);
        can.lineTo(12.8, 6.8);
        p.drawPath(can);
        p.setPen(RoundPen(col, 1.1));
        p.drawLine(QPointF(7.9, 8.4), QPointF(8.1, 13.2));
        p.drawLine(QPointF(10.1, 8.4), QPointF(9.9, 13.2));
        p.restore();
    }
    return img;
}

// Padlock, 18 x 18. The open one stands left of centre with its shackle swung out to the right,
// so both fit the same square.
QImage LockGlyph(bool locked, const QColor& body, const QColor& shackle, const QColor& hole)
{
    QImage img = Canvas(18, 18);
    QPainter p(&img);
    Prepare(p);
    const qreal bodyLeft = locked ? 3.5 : 1.5;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shackle, 1.7, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    QPainterPath arc;
    if (locked) {
        arc.moveTo(5.6, 8.6);
        arc.lineTo(5.6, 6.2);
        arc.arcTo(QRectF(5.6, 2.4, 6.8, 7.6), 180, -180);
        arc.lineTo(12.4, 8.6);
    } else {
        arc.moveTo(9.8, 8.6);
        arc.lineTo(9.8, 5.4);
        arc.arcTo(QRectF(9.8, 1.6, 6.4, 7.6), 180, -180);
        arc.lineTo(16.2, 6.6);
    }
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRoundedRect(QRectF(bodyLeft, 8.2, 11, 8.3), 1.8, 1.8);
    // Keyhole.
    const qreal cx = bodyLeft + 5.5;
    p.setBrush(hole);
    p.drawEllipse(QPointF(cx, 11.6), 1.35, 1.35);
    p.drawRect(QRectF(cx - 0.55, 11.8, 1.1, 2.6));
    return img;
}

// Clock face: the button opens the typed-in times of a day.
QImage DetailGlyph(const QColor& ring, const QColor& face, const QColor& hands)
{
    QImage img = Canvas(18, 18);
    QPainter p(&img);
    Prepare(p);
    p.setPen(QPen(ring, 1.5));
    p.setBrush(face);
    p.drawEllipse(QPointF(9, 9), 6.6, 6.6);
    p.setPen(RoundPen(hands, 1.5));
    p.drawLine(QPointF(9, 9), QPointF(9, 5.0));
    p.drawLine(QPointF(9, 9), QPointF(11.8, 10.6));
    return img;
}

// Small shield with a tick: the scheme of this row is armed.
QImage ArmedMark(const SkinColours& c)
{
    QImage img = Canvas(16, 16);
    QPainter p(&img);
    Prepare(p);
    p.setPen(Qt::NoPen);
    p.setBrush(c.armed);
    p.drawPath(ShieldPath(QRectF(2.0, 1.0, 12.0, 14.0)));
    p.setPen(RoundPen(Qt::white, 1.7));
    QPainterPath tick;
    tick.moveTo(5.2, 8.2);
    tick.lineTo(7.4, 10.4);
    tick.lineTo(11.0, 5.9);
    p.drawPath(tick);
    return img;
}

QImage Chevron(int size, qreal glyph, qreal angle, const QColor& colour, qreal width, qreal cx = -1)
{
    QImage img = Canvas(size, size);
    QPainter p(&img);
    Prepare(p);
    const qreal x = cx < 0 ? size / 2.0 : cx;
    DrawChevron(p, QPointF(x, size / 2.0), glyph, angle, colour, width);
    return img;
}

// Solid triangle for spin boxes, pointing up (angle 0) or down (angle 180).
QImage SpinArrow(qreal angle, const QColor& colour)
{
    QImage img = Canvas(9, 9);
    QPainter p(&img);
    Prepare(p);
    p.translate(4.5, 4.5);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    QPainterPath t;
    t.moveTo(-3.6, 1.8);
    t.lineTo(0, -2.0);
    t.lineTo(3.6, 1.8);
    t.closeSubpath();
    p.drawPath(t);
    return img;
}

enum class CheckState { Unchecked, Checked, Partial };

QImage CheckBoxImage(CheckState state, const QColor& border, const QColor& fill, const QColor& mark)
{
    QImage img = Canvas(16, 16);
    QPainter p(&img);
    Prepare(p);
    const QRectF box(1.5, 1.5, 13, 13);
    p.setPen(QPen(border, 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(box, 2.2, 2.2);
    if (state == CheckState::Checked) {
        p.setPen(RoundPen(mark, 1.8));
        QPainterPath tick;
        tick.moveTo(4.6, 8.2);
        tick.lineTo(7.0, 10.6);
        tick.lineTo(11.6, 5.4);
        p.drawPath(tick);
    } else if (state == CheckState::Partial) {
        p.setPen(Qt::NoPen);
        p.setBrush(mark);
        p.drawRoundedRect(QRectF(4.5, 7.1, 7, 1.8), 0.8, 0.8);
    }
    return img;
}

// One tab of the settings pane, 120 x 30. Neighbouring tabs overlap by 14 pixels, so each side
// is a soft slope 14 pixels wide: overlapped tabs meet in a V-shaped notch at the top.
QImage TabImage(const SkinColours& c, int kind /* 0 normal, 1 hover, 2 checked */)
{
    const int w = 120, h = 30;
    const qreal slope = 14.0;
    QImage img = Canvas(w, h);
    QPainter p(&img);
    Prepare(p);
    const qreal top = 1.5;
    const qreal bottom = h;
    QPainterPath shape;
    shape.moveTo(0, bottom);
    shape.cubicTo(slope * 0.45, bottom, slope * 0.40, top, slope * 0.95, top);
    shape.lineTo(w - slope * 0.95, top);
    shape.cubicTo(w - slope * 0.40, top, w - slope * 0.45, bottom, w, bottom);
    shape.closeSubpath();

    const QColor fill = kind == 2 ? c.panel : (kind == 1 ? c.tabHover : c.tabFill);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(shape);

    // Outline along the slopes and the top only; the bottom is open.
    QPainterPath outline;
    outline.moveTo(0, bottom);
    outline.cubicTo(slope * 0.45, bottom, slope * 0.40, top, slope * 0.95, top);
    outline.lineTo(w - slope * 0.95, top);
    outline.cubicTo(w - slope * 0.40, top, w - slope * 0.45, bottom, w, bottom);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c.tabBorder, 1.0));
    p.drawPath(outline);

    if (kind == 2) {
        // Accent along the flat top of the current tab.
        p.setPen(QPen(c.accent, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(slope * 0.95 + 1, 1.5), QPointF(w - slope * 0.95 - 1, 1.5));
    } else {
        // Other tabs stand on the base line of the tab row.
        p.setPen(QPen(c.tabBorder, 1.0));
        p.drawLine(QPointF(0, h - 0.5), QPointF(w, h - 0.5));
    }
    return img;
}

// ---------------------------------------------------------------------------------------------
// Skin-independent tree icons (16 x 16), readable on light and dark trees.

QImage AlarmInputIcon()
{
    QImage img = Canvas(16, 16);
    QPainter p(&img);
    Prepare(p);
    // Rays.
    p.setPen(RoundPen(QColor("#F2A33A"), 1.3));
    p.drawLine(QPointF(8, 0.9), QPointF(8, 2.4));
    p.drawLine(QPointF(2.0, 3.2), QPointF(3.1, 4.3));
    p.drawLine(QPointF(14.0, 3.2), QPointF(12.9, 4.3));
    p.drawLine(QPointF(0.8, 8.6), QPointF(2.3, 8.6));
    p.drawLine(QPointF(15.2, 8.6), QPointF(13.7, 8.6));
    // Dome of the beacon.
    QRadialGradient g(QPointF(6.6, 6.8), 6.5);
    g.setColorAt(0, QColor("#FF8A8E"));
    g.setColorAt(1, QColor("#D63A40"));
    p.setPen(QPen(QColor("#9E2328"), 0.9));
    p.setBrush(g);
    QPainterPath dome;
    dome.moveTo(3.6, 12.2);
    dome.lineTo(3.6, 9.0);
    dome.arcTo(QRectF(3.6, 4.4, 8.8, 9.2), 180, -180);
    dome.lineTo(12.4, 12.2);
    dome.closeSubpath();
    p.drawPath(dome);
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(Qt::white, 190));
    p.drawEllipse(QRectF(5.4, 6.4, 2.0, 2.8));
    // Base.
    p.setPen(QPen(QColor("#3E4650"), 0.9));
    p.setBrush(QColor("#7D8893"));
    p.drawRoundedRect(QRectF(2.2, 12.0, 11.6, 3.0), 1.0, 1.0);
    return img;
}

QImage DeviceIcon()
{
    QImage img = Canvas(16, 16);
    QPainter p(&img);
    Prepare(p);
    // A recorder box seen from the front.
    QLinearGradient g(0, 4, 0, 13);
    g.setColorAt(0, QColor("#8C9AAB"));
    g.setColorAt(1, QColor("#5E6C7D"));
    p.setPen(QPen(QColor("#39424D"), 0.9));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1.5, 4.5, 13, 8), 1.6, 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#2E353E"));
    p.drawRoundedRect(QRectF(3.0, 7.0, 6.5, 3.0), 0.6, 0.6);
    p.setBrush(QColor("#46D07E"));
    p.drawEllipse(QPointF(11.2, 8.5), 0.95, 0.95);
    p.setBrush(QColor("#5AA8FF"));
    p.drawEllipse(QPointF(13.1, 8.5), 0.95, 0.95);
    // Feet.
    p.setBrush(QColor("#39424D"));
    p.drawRect(QRectF(3.0, 12.5, 2.0, 1.2));
    p.drawRect(QRectF(11.0, 12.5, 2.0, 1.2));
    return img;
}

// ---------------------------------------------------------------------------------------------

// The style sheet template with its @role@ tokens filled for one skin; an unknown token is an
// error, so that a misspelt role cannot slip into a skin.
bool FillStyleSheet(const QString& templ, const SkinColours& c, QString& sheet, QString& error)
{
    const QHash<QString, QColor> colours = SheetColours(c);
    static const QRegularExpression token(QStringLiteral("@([A-Za-z]+)@"));
    sheet.clear();
    int last = 0;
    for (auto it = token.globalMatch(templ); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        sheet += templ.midRef(last, match.capturedStart() - last);
        const QString name = match.captured(1);
        if (name == QLatin1String("SKIN")) {
            sheet += c.name;
        } else if (colours.contains(name)) {
            // Translucent colours as #AARRGGBB, the others as #RRGGBB.
            const QColor colour = colours.value(name);
            sheet += colour.name(colour.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toUpper();
        } else {
            error = QStringLiteral("unknown style sheet token @%1@").arg(name);
            return false;
        }
        last = match.capturedEnd();
    }
    sheet += templ.midRef(last);
    return true;
}

void MakeSkin(Writer& out, const QString& root, const SkinColours& c, const QString& sheetTemplate)
{
    const QString dir = root + QLatin1Char('/') + c.name + QStringLiteral("/AlarmConfigUI");
    QString sheet;
    QString error;
    if (FillStyleSheet(sheetTemplate, c, sheet, error))
        out.SaveText(sheet.toUtf8(), dir, QStringLiteral("QAlarmSchemeEditor.css"));
    else
        out.Fail(error);
    out.Save(PageImage(c), dir, QStringLiteral("log.png"));
    out.Save(MenuIcon(c.textMuted, false), dir, QStringLiteral("MenuAlarmConfig_n.png"));
    out.Save(MenuIcon(c.accent, true), dir, QStringLiteral("MenuAlarmConfig_h.png"));
    out.Save(MenuIcon(c.dark ? c.accentHover : c.accentPressed, true), dir, QStringLiteral("MenuAlarmConfig_d.png"));
    out.Save(DrawCursor(c), dir, QStringLiteral("DrawTime.png"));
    out.Save(CleanCursor(c), dir, QStringLiteral("CleanTime.png"));
    out.Save(DeleteStrip(c), dir, QStringLiteral("delete.png"));

    // Chevrons: category buttons, the group header of a list, tree branches and combo boxes.
    out.Save(Chevron(16, 8, 0, c.textMuted, 1.5), dir, QStringLiteral("ArrowRight_n.png"));
    out.Save(Chevron(16, 8, 0, c.text, 1.5), dir, QStringLiteral("ArrowRight_h.png"));
    out.Save(Chevron(16, 8, 90, c.textMuted, 1.5), dir, QStringLiteral("ArrowDown_n.png"));
    out.Save(Chevron(16, 8, 90, c.accent, 1.6), dir, QStringLiteral("ArrowDown_c.png"));
    out.Save(Chevron(16, 8, 90, c.textDisabled, 1.5), dir, QStringLiteral("ArrowDown_d.png"));
    out.Save(SpinArrow(0, c.textMuted), dir, QStringLiteral("SpinUp_n.png"));
    out.Save(SpinArrow(180, c.textMuted), dir, QStringLiteral("SpinDown_n.png"));
    out.Save(SpinArrow(0, c.textDisabled), dir, QStringLiteral("SpinUp_d.png"));
    out.Save(SpinArrow(180, c.textDisabled), dir, QStringLiteral("SpinDown_d.png"));

    out.Save(TabImage(c, 0), dir, QStringLiteral("Tab_n.png"));
    out.Save(TabImage(c, 1), dir, QStringLiteral("Tab_h.png"));
    out.Save(TabImage(c, 2), dir, QStringLiteral("Tab_c.png"));

    // Lock buttons of the week plan: up = the day is edited alone, down = linked.
    const QColor hole = c.panel;
    out.Save(LockGlyph(false, c.textMuted, c.textMuted, hole), dir, QStringLiteral("Unlock_n.png"));
    out.Save(LockGlyph(false, c.accent, c.accent, hole), dir, QStringLiteral("Unlock_h.png"));
    out.Save(LockGlyph(false, c.textDisabled, c.textDisabled, hole), dir, QStringLiteral("Unlock_d.png"));
    out.Save(LockGlyph(true, c.accent, c.accent, Qt::white), dir, QStringLiteral("Lock_n.png"));
    out.Save(LockGlyph(true, c.accentHover, c.accentHover, Qt::white), dir, QStringLiteral("Lock_h.png"));
    out.Save(LockGlyph(true, c.textDisabled, c.textDisabled, hole), dir, QStringLiteral("Lock_d.png"));

    out.Save(DetailGlyph(c.textMuted, Qt::transparent, c.textMuted), dir, QStringLiteral("Detail_n.png"));
    out.Save(DetailGlyph(c.accent, WithAlpha(c.accent, 40), c.accent), dir, QStringLiteral("Detail_h.png"));
    out.Save(DetailGlyph(c.accentPressed, c.accentPressed, Qt::white), dir, QStringLiteral("Detail_p.png"));
    out.Save(DetailGlyph(c.textDisabled, Qt::transparent, c.textDisabled), dir, QStringLiteral("Detail_d.png"));

    out.Save(ArmedMark(c), dir, QStringLiteral("Armed.png"));

    const QColor boxFill = c.dark ? c.pageBack : c.panel;
    out.Save(CheckBoxImage(CheckState::Unchecked, c.borderStrong, boxFill, c.text), dir, QStringLiteral("CheckBox_n.png"));
    out.Save(CheckBoxImage(CheckState::Unchecked, c.accent, boxFill, c.text), dir, QStringLiteral("CheckBox_h.png"));
    out.Save(CheckBoxImage(CheckState::Checked, c.accent, c.accent, Qt::white), dir, QStringLiteral("CheckBox_c.png"));
    out.Save(CheckBoxImage(CheckState::Checked, c.accentHover, c.accentHover, Qt::white), dir, QStringLiteral("CheckBox_ch.png"));
    out.Save(CheckBoxImage(CheckState::Partial, c.accent, c.accent, Qt::white), dir, QStringLiteral("CheckBox_p.png"));
    out.Save(CheckBoxImage(CheckState::Unchecked, c.border, c.panelAlt, c.text), dir, QStringLiteral("CheckBox_d.png"));
    out.Save(CheckBoxImage(CheckState::Checked, c.border, c.border, c.textDisabled), dir, QStringLiteral("CheckBox_cd.png"));
    out.Save(CheckBoxImage(CheckState::Partial, c.border, c.border, c.textDisabled), dir, QStringLiteral("CheckBox_pd.png"));
}

} // namespace

// The offscreen platform complains about a missing runtime folder on build machines; the tool
// writes only into the folder it is given, so that notice is noise in the build log.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int main(int argc, char* argv[])
{
    qInstallMessageHandler(QuietMessages);
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: skinmaker <output Skin folder> <page style sheet template>\n");
        return 2;
    }
    const QString root = args.at(1);
    QFile templateFile(args.at(2));
    if (!templateFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "skinmaker: cannot read %s\n", qPrintable(args.at(2)));
        return 1;
    }
    const QString sheetTemplate = QString::fromUtf8(templateFile.readAll());

    Writer out;
    MakeSkin(out, root, SkinPalette::WhiteSkin(), sheetTemplate);
    MakeSkin(out, root, SkinPalette::DarkSkin(), sheetTemplate);
    const QString shared = root + QStringLiteral("/theme1/AlarmCtrl");
    out.Save(AlarmInputIcon(), shared, QStringLiteral("alarm.png"));
    out.Save(DeviceIcon(), shared, QStringLiteral("device.png"));
    return out.Ok() ? 0 : 1;
}

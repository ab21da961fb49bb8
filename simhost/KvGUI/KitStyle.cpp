/*
 * Turns the skin name into a set of colours and derives from it the palette, the two style sheets,
 * the close glyph and the notification colours. Colors() asks for the skin at each call and keeps
 * nothing, so a change of skin shows in whatever is built or painted afterwards. A caller takes
 * one KitColors and hands the same value to the builders, which keeps the parts of one window in
 * step. The sheets find their widgets by object name, so names and selectors have to change
 * together.
 */
#include "simhost/KvGUI/KitStyle.h"

#include "KvGUI/KvMessageNotify.h"
#include "KvGUI/KvSkin.h"

#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace KvGUI {
namespace KitStyle {

// The comparison is exact and case-sensitive: "white" already selects the dark skin.
bool IsWhiteSkin()
{
    return GetSkinVersion() == QLatin1String("White");
}

// Both branches have to fill the same fields. A QColor left unset is invalid, and its name() is
// "#000000", so a forgotten field would turn up as black in the style sheets. The six-digit values
// are opaque, because QColor built from a QRgb ignores the alpha bits.
KitColors Colors()
{
    KitColors c;
    if (IsWhiteSkin()) {
        c.window = QColor(0xFFFFFF);
        c.titleBar = QColor(0xF3F5F8);
        c.border = QColor(0xD3D8DF);
        c.text = QColor(0x333333);
        c.textMuted = QColor(0x7A8088);
        c.textDisabled = QColor(0xB4B9C0);
        c.base = QColor(0xFFFFFF);
        c.alternateBase = QColor(0xF6F8FA);
        c.header = QColor(0xEEF1F5);
        c.highlight = QColor(0xDCEBFD);
        c.highlightedText = QColor(0x1F2D3D);
        c.accent = QColor(0x2F7CF6);
        c.accentHover = QColor(0x5594F8);
        c.accentPressed = QColor(0x1F62D0);
        c.buttonFace = QColor(0xFFFFFF);
        c.buttonHover = QColor(0xF0F4FA);
        c.buttonPressed = QColor(0xE2E8F0);
        c.buttonBorder = QColor(0xC5CBD3);
        c.closeHover = QColor(0xE3E7EC);
        c.switchOff = QColor(0xC5CAD2);
        c.switchKnob = QColor(0xFFFFFF);
    } else {
        c.window = QColor(0x2B2F35);
        c.titleBar = QColor(0x1F2227);
        c.border = QColor(0x454B54);
        c.text = QColor(0xDDDDDD);
        c.textMuted = QColor(0x9AA0A8);
        c.textDisabled = QColor(0x6B7079);
        c.base = QColor(0x24272C);
        c.alternateBase = QColor(0x2C3036);
        c.header = QColor(0x30343A);
        c.highlight = QColor(0x2E5A88);
        c.highlightedText = QColor(0xFFFFFF);
        c.accent = QColor(0x2F8CEB);
        c.accentHover = QColor(0x4C9FF0);
        c.accentPressed = QColor(0x1F70C4);
        c.buttonFace = QColor(0x363B42);
        c.buttonHover = QColor(0x40464E);
        c.buttonPressed = QColor(0x2E3238);
        c.buttonBorder = QColor(0x4E555E);
        c.closeHover = QColor(0x3A3F46);
        c.switchOff = QColor(0x4A5059);
        c.switchKnob = QColor(0xF0F0F0);
    }
    return c;
}

// Works on a copy, so roles that are not set here keep what the caller's palette had. Active and
// Inactive get the same colours, so a window does not change its looks when it loses the focus.
QPalette Palette(const QPalette& palette, const KitColors& c)
{
    QPalette p = palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, c.window);
        p.setColor(group, QPalette::WindowText, c.text);
        p.setColor(group, QPalette::Base, c.base);
        p.setColor(group, QPalette::AlternateBase, c.alternateBase);
        p.setColor(group, QPalette::Text, c.text);
        p.setColor(group, QPalette::Button, c.buttonFace);
        p.setColor(group, QPalette::ButtonText, c.text);
        p.setColor(group, QPalette::Highlight, c.highlight);
        p.setColor(group, QPalette::HighlightedText, c.highlightedText);
        p.setColor(group, QPalette::PlaceholderText, c.textMuted);
        p.setColor(group, QPalette::ToolTipBase, c.window);
        p.setColor(group, QPalette::ToolTipText, c.text);
        p.setColor(group, QPalette::Link, c.accent);
    }
    // A disabled edit or view takes the window colour as its base and so sinks into the dialog: in
    // the dark skin 0x2B2F35 instead of 0x24272C. In the white skin both are 0xFFFFFF, and only
    // the text colour shows the difference.
    p.setColor(QPalette::Disabled, QPalette::Window, c.window);
    p.setColor(QPalette::Disabled, QPalette::Base, c.window);
    p.setColor(QPalette::Disabled, QPalette::AlternateBase, c.alternateBase);
    p.setColor(QPalette::Disabled, QPalette::Button, c.buttonFace);
    p.setColor(QPalette::Disabled, QPalette::WindowText, c.textDisabled);
    p.setColor(QPalette::Disabled, QPalette::Text, c.textDisabled);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, c.textDisabled);
    p.setColor(QPalette::Disabled, QPalette::Highlight, c.highlight);
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, c.textDisabled);
    return p;
}

namespace {
// Gives the "#rrggbb" form that style sheets read, without alpha: QColor(0x2F7CF6) becomes
// "#2f7cf6".
QString Hex(const QColor& color)
{
    return color.name(QColor::HexRgb);
}
} // namespace

// The rule for pressed has to follow the one for hover: a button pressed with the mouse is hovered
// as well, and of two equally specific rules the later one wins.
QString TitleBarStyleSheet(const KitColors& c)
{
    return QStringLiteral(
               "QWidget#wndTitleBar { background-color: %1; border: none; border-bottom: 1px solid %2; }\n"
               "QLabel#lblTitle { color: %3; font-weight: bold; background: transparent; }\n"
               "QPushButton#btnClose { border: none; border-radius: 3px; background: transparent; padding: 0px; }\n"
               "QPushButton#btnClose:hover { background-color: %4; }\n"
               "QPushButton#btnClose:pressed { background-color: %5; }\n")
        .arg(Hex(c.titleBar), Hex(c.border), Hex(c.text), Hex(c.closeHover), Hex(c.buttonPressed));
}

QString ButtonRowStyleSheet(const KitColors& c)
{
    // One arg() call takes nine strings at most, so the first fills %1 to %9 and the second the
    // two places left, %10 and %11. A new colour needs the next free number and a place at the end
    // of the second call. The rules with #btnOk are more specific than the plain QPushButton ones
    // and override them for that button alone; its focus border is the pressed accent, since its
    // normal border already has the accent colour.
    return QStringLiteral(
               "QWidget#wndButtons { background-color: %1; border: none; border-top: 1px solid %2; }\n"
               // Narrow enough that OK and Cancel fit side by side in a dialog of 222 pixels.
               "QPushButton { min-width: 64px; min-height: 26px; padding: 0px 10px; border-radius: 3px;"
               " border: 1px solid %3; background-color: %4; color: %5; }\n"
               "QPushButton:hover { background-color: %6; }\n"
               "QPushButton:pressed { background-color: %7; }\n"
               "QPushButton:focus { border: 1px solid %8; }\n"
               "QPushButton:disabled { color: %9; }\n"
               "QPushButton#btnOk { border: 1px solid %8; background-color: %8; color: #FFFFFF; }\n"
               "QPushButton#btnOk:hover { background-color: %10; border-color: %10; }\n"
               "QPushButton#btnOk:pressed { background-color: %11; border-color: %11; }\n"
               "QPushButton#btnOk:focus { border: 1px solid %11; }\n"
               "QPushButton#btnOk:disabled { background-color: %3; border-color: %3; color: %9; }\n")
        .arg(Hex(c.window), Hex(c.border), Hex(c.buttonBorder), Hex(c.buttonFace), Hex(c.text),
             Hex(c.buttonHover), Hex(c.buttonPressed), Hex(c.accent), Hex(c.textDisabled))
        .arg(Hex(c.accentHover), Hex(c.accentPressed));
}

// Draws the cross twice, as pixmaps of 12 and 24 pixels, so that the icon has a sharp image for
// normal and for doubled screens.
QIcon CloseIcon(const QColor& color)
{
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        QPixmap pixmap(QSize(12, 12) * ratio);
        // With the ratio set, the painter works in 12 by 12 logical units on both pixmaps, so the
        // same line coordinates serve for each.
        pixmap.setDevicePixelRatio(ratio);
        // A new pixmap has undefined content; it must be cleared before a painter is opened on it.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(color, 1.4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(2, 2), QPointF(10, 10));
        painter.drawLine(QPointF(10, 2), QPointF(2, 10));
        // Painting ends before the icon takes the pixmap.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Picture, record and file look the same in both skins. Text and unknown kinds get the skin's
// accent, written out here a second time: a change of `accent` in Colors() has to be repeated here
// to keep them equal.
QColor KindColor(int kind)
{
    switch (kind) {
    case KvMessageNotify::Picture:
        return QColor(0x18A058);
    case KvMessageNotify::Record:
        return QColor(0xE5484D);
    case KvMessageNotify::File:
        return QColor(0xE9A023);
    default:
        return IsWhiteSkin() ? QColor(0x2F7CF6) : QColor(0x2F8CEB);
    }
}

} // namespace KitStyle
} // namespace KvGUI

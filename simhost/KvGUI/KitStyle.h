#pragma once

#include <QColor>
#include <QString>

class QIcon;
class QPalette;

namespace KvGUI {

// The stand-in kit's looks, chosen by GetSkinVersion(): "White" is the light skin, any other
// name the dark one. Everything is drawn from code; no image files are needed.
struct KitColors
{
    QColor window;          // dialogs, toasts
    QColor titleBar;
    QColor border;
    QColor text;
    QColor textMuted;
    QColor textDisabled;
    QColor base;            // views and edits
    QColor alternateBase;
    QColor header;
    QColor highlight;       // selected rows
    QColor highlightedText;
    QColor accent;          // primary buttons, switch on, focus frames
    QColor accentHover;
    QColor accentPressed;
    QColor buttonFace;
    QColor buttonHover;
    QColor buttonPressed;
    QColor buttonBorder;
    QColor closeHover;
    QColor switchOff;
    QColor switchKnob;
};

namespace KitStyle {

bool IsWhiteSkin();
KitColors Colors();
// `palette` with the skin's colours for windows, views, buttons and texts.
QPalette Palette(const QPalette& palette, const KitColors& colors);
// The style sheets of the kit dialog's own parts, each set on that part only ("wndTitleBar" with
// "lblTitle" and "btnClose"; "wndButtons" with "btnOk" and "btnCancel"), never on an ancestor of
// the content.
QString TitleBarStyleSheet(const KitColors& colors);
QString ButtonRowStyleSheet(const KitColors& colors);
// The title bar's close glyph, drawn in `color`.
QIcon CloseIcon(const QColor& color);
// The colour of a notification kind (KvMessageNotify::Kind).
QColor KindColor(int kind);

} // namespace KitStyle
} // namespace KvGUI

#pragma once

// The one palette of the client's skins ("White" and "Dark"): the colours skinmaker draws the
// images with and fills the page's style sheet with. The contrast test reads it too.

#include <QColor>
#include <QHash>
#include <QString>

namespace SkinPalette {

struct SkinColours
{
    QString name;
    bool dark;
    QColor accent;        // the one highlight colour of both skins, as a fill under white text
    QColor accentHover;
    QColor accentPressed;
    QColor accentText;    // text in the highlight colour on the skin's panels
    QColor armed;         // "this scheme is switched on"
    QColor danger;
    QColor dangerPressed;
    QColor panel;         // the background the images usually sit on
    QColor panelAlt;
    QColor pageBack;
    QColor text;
    QColor textMuted;
    QColor textDisabled;
    QColor border;
    QColor borderStrong;
    QColor tabFill;
    QColor tabHover;
    QColor tabBorder;
};

SkinColours WhiteSkin();
SkinColours DarkSkin();

QColor WithAlpha(QColor c, int alpha);

// The colours of the page's style sheet by the names its template uses: those the images are
// drawn with, and the few that only the style sheet paints.
QHash<QString, QColor> SheetColours(const SkinColours& c);

} // namespace SkinPalette

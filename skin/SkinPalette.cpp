#include "SkinPalette.h"

namespace SkinPalette {

SkinColours WhiteSkin()
{
    return {QStringLiteral("White"), false,
            QColor("#1F6FDB"), QColor("#1A62C4"), QColor("#1553AA"), QColor("#1A5CC0"),
            QColor("#21A35E"), QColor("#E0484E"), QColor("#B8343A"),
            QColor("#FFFFFF"), QColor("#F5F7FA"), QColor("#E9EDF2"),
            QColor("#2B3138"), QColor("#5C6570"), QColor("#AEB5BE"),
            QColor("#DCE1E7"), QColor("#B9C1CB"),
            QColor("#E8ECF1"), QColor("#F1F4F8"), QColor("#CFD6DF")};
}

SkinColours DarkSkin()
{
    return {QStringLiteral("Dark"), true,
            QColor("#2A6FD8"), QColor("#2466CC"), QColor("#1C56AE"), QColor("#7DB1FA"),
            QColor("#2EB872"), QColor("#EA5A5F"), QColor("#C2393F"),
            QColor("#202328"), QColor("#262A30"), QColor("#15171A"),
            QColor("#D7DBE0"), QColor("#959DA7"), QColor("#5A616A"),
            QColor("#343A42"), QColor("#4B525C"),
            QColor("#2A2E34"), QColor("#32373E"), QColor("#3C434B")};
}

QColor WithAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

QHash<QString, QColor> SheetColours(const SkinColours& c)
{
    const bool dark = c.dark;
    return {
        {QStringLiteral("accent"), c.accent},
        {QStringLiteral("accentHover"), c.accentHover},
        {QStringLiteral("accentPressed"), c.accentPressed},
        {QStringLiteral("accentText"), c.accentText},
        {QStringLiteral("onAccent"), QColor(Qt::white)},
        {QStringLiteral("text"), c.text},
        {QStringLiteral("textMuted"), c.textMuted},
        {QStringLiteral("textDisabled"), c.textDisabled},
        {QStringLiteral("panel"), c.panel},
        {QStringLiteral("panelAlt"), c.panelAlt},
        {QStringLiteral("pageBack"), c.pageBack},
        {QStringLiteral("border"), c.border},
        {QStringLiteral("borderStrong"), c.borderStrong},
        {QStringLiteral("tabBorder"), c.tabBorder},
        {QStringLiteral("tabFill"), c.tabFill},
        {QStringLiteral("tabHover"), c.tabHover},
        // The ring around the widget that has the keyboard focus: apart from every border.
        {QStringLiteral("focusRing"), dark ? c.accentText : c.accent},
        // Save's ring: apart from Save's fill inside it and from the panel around it.
        {QStringLiteral("focusRingOnAccent"), dark ? c.text : QColor("#14181C")},
        {QStringLiteral("selection"), QColor(dark ? "#1E3354" : "#E3EDFC")},
        {QStringLiteral("rowPressed"), QColor(dark ? "#24406A" : "#D6E5FB")},
        {QStringLiteral("hoverFill"), QColor(dark ? "#2A2F36" : "#EEF3FA")},
        {QStringLiteral("categoryHover"), QColor(dark ? "#2C3137" : "#EDF1F6")},
        {QStringLiteral("gridLine"), QColor(dark ? "#2E333A" : "#E6EAEF")},
        {QStringLiteral("tableAlternate"), QColor(dark ? "#24282D" : "#F7F9FB")},
        {QStringLiteral("editBack"), QColor(dark ? "#1A1D21" : "#FFFFFF")},
        {QStringLiteral("editHoverBorder"), QColor(dark ? "#6A737E" : "#8E99A6")},
        {QStringLiteral("scrollHandle"), QColor(dark ? "#454C55" : "#CDD3DB")},
        {QStringLiteral("scrollHandleHover"), QColor(dark ? "#5C646E" : "#A9B2BD")},
        {QStringLiteral("toolTipBack"), QColor(dark ? "#3A4048" : "#2B3138")},
        {QStringLiteral("separatorShadow"), QColor(dark ? "#0F1114" : "#DCE1E7")},
        {QStringLiteral("separatorLight"), QColor(dark ? "#2E333A" : "#FFFFFF")},
        {QStringLiteral("tabBarBack"), QColor(dark ? "#1B1E22" : "#F5F7FA")},
        // A field that holds a value the operator must correct.
        {QStringLiteral("invalid"), QColor(dark ? "#E5534B" : "#D93025")},
        {QStringLiteral("invalidBack"), QColor(dark ? "#3A2224" : "#FDECEA")},
        // The count of edits not stored yet, beside Save: apart from the accent in both skins.
        {QStringLiteral("unsaved"), QColor(dark ? "#F0B429" : "#E69500")},
        {QStringLiteral("onUnsaved"), QColor("#1D2228")},
        {QStringLiteral("timelineBack"), QColor(dark ? "#33383F" : "#F4F6F9")},
        {QStringLiteral("timelineBorder"), QColor(dark ? "#3C434B" : "#D5DBE3")},
        {QStringLiteral("timelineDisabledBack"), QColor(dark ? "#25292E" : "#F8F9FB")},
        // The day timelines' periods and hour grid, and the hour ruler above them.
        {QStringLiteral("dayFill"), QColor(dark ? "#3AAA24" : "#5DE6A3")},
        {QStringLiteral("dayGrid"), QColor(dark ? "#DDDDDD" : "#E5E5E5")},
        // The keyboard's cursor cell on the focused day: apart from the periods' green and
        // the grid's grey in both skins.
        {QStringLiteral("dayCursor"), QColor(dark ? "#F0B429" : "#1F6FEB")},
        {QStringLiteral("rulerTickDark"), dark ? c.textMuted : QColor("#4B5057")},
        {QStringLiteral("rulerTickLight"), dark ? c.borderStrong : QColor("#4B5057")},
        {QStringLiteral("rulerText"), QColor(dark ? "#DDDDDD" : "#4A4A4A")},
        {QStringLiteral("rulerTextDisabled"), QColor(dark ? "#787878" : "#4A4A4A")},
        // The video split window: its tiles stay dark in both skins, so that video and white
        // captions read well; the light skin lightens what lies around them.
        {QStringLiteral("videoBack"), QColor(dark ? "#0E1013" : "#C9CED6")},
        {QStringLiteral("videoEmptyCell"), QColor(dark ? "#14171B" : "#B9BFC8")},
        {QStringLiteral("videoTileTop"), QColor(dark ? "#1F232A" : "#343942")},
        {QStringLiteral("videoTileBottom"), QColor(dark ? "#171A1F" : "#2A2E36")},
        {QStringLiteral("videoTileBorder"), QColor(dark ? "#2C313A" : "#464C57")},
        {QStringLiteral("videoTileGrid"), WithAlpha(Qt::white, dark ? 10 : 14)},
        {QStringLiteral("videoNumber"), QColor(dark ? "#6B7484" : "#9AA3B0")},
        {QStringLiteral("videoCaptionBand"), WithAlpha(Qt::black, 150)},
        {QStringLiteral("videoSelected"), QColor(dark ? "#3D8BFD" : "#1F6FEB")},
        {QStringLiteral("videoTarget"), QColor(dark ? "#F0B429" : "#E69500")},
        // The split layout tool bar's painted grids and its drop-down panel.
        {QStringLiteral("splitLine"), QColor(dark ? "#8A93A3" : "#5B6470")},
        {QStringLiteral("splitFill"), QColor(dark ? "#2A2F38" : "#E8EBEF")},
        {QStringLiteral("splitAccent"), QColor(dark ? "#3D8BFD" : "#1F6FEB")},
        {QStringLiteral("splitAccentFill"), QColor(dark ? "#1D3355" : "#D6E4FB")},
        {QStringLiteral("splitPanel"), QColor(dark ? "#20242B" : "#FFFFFF")},
    };
}

} // namespace SkinPalette

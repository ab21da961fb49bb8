// Every text and background pair the page paints, in both skins, reads at a contrast of at
// least 4.5:1 by the WCAG formula; the focus ring stands apart from what it surrounds at 3:1.
// A palette colour changed for looks alone fails here rather than in an operator's eyes.

#include "skin/SkinPalette.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

double Linear(double channel)
{
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c)
{
    return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Pair
{
    const char* what;
    const char* foreground;
    const char* background;
    double minimum;
};

constexpr double kText = 4.5;
// A ring is no text: WCAG asks 3:1 of the parts of a control that show its state.
constexpr double kRing = 3.0;

const Pair kPairs[] = {
    {"instruction with no source chosen", "textMuted", "panel", kText},
    {"category", "text", "panelAlt", kText},
    {"hovered category", "text", "categoryHover", kText},
    {"checked category", "accentText", "panel", kText},
    {"event type", "text", "panel", kText},
    {"hovered event type", "text", "hoverFill", kText},
    {"checked event type", "accentText", "selection", kText},
    {"pressed event type", "accentText", "rowPressed", kText},
    {"group header of a list", "textMuted", "panel", kText},
    {"inactive tab", "textMuted", "tabFill", kText},
    {"hovered tab", "text", "tabHover", kText},
    {"checked tab", "accentText", "panel", kText},
    {"scheme header", "text", "panel", kText},
    {"button", "text", "panel", kText},
    {"hovered button", "accentText", "panel", kText},
    {"pressed button", "accentText", "selection", kText},
    {"Save", "onAccent", "accent", kText},
    {"hovered Save", "onAccent", "accentHover", kText},
    {"pressed Save", "onAccent", "accentPressed", kText},
    {"unsaved count", "onUnsaved", "unsaved", kText},
    {"table header", "textMuted", "panelAlt", kText},
    {"table's alternate row", "text", "tableAlternate", kText},
    {"selected tree row", "text", "selection", kText},
    {"field", "text", "editBack", kText},
    {"selected text in a field", "onAccent", "accent", kText},
    {"chosen menu item", "accentText", "selection", kText},
    {"tool tip", "onAccent", "toolTipBack", kText},
    {"focus ring on a panel", "focusRing", "panel", kRing},
    {"focus ring on a field", "focusRing", "editBack", kRing},
    {"focus ring of Save on its fill", "focusRingOnAccent", "accent", kRing},
    {"focus ring of Save on the panel", "focusRingOnAccent", "panel", kRing},
};

} // namespace

class tst_SkinContrast : public QObject
{
    Q_OBJECT

private slots:
    void readsWell_data();
    void readsWell();
    void computesTheKnownRatios();
};

void tst_SkinContrast::readsWell_data()
{
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("minimum");
    for (const SkinPalette::SkinColours& skin : {SkinPalette::WhiteSkin(), SkinPalette::DarkSkin()}) {
        const QHash<QString, QColor> colours = SkinPalette::SheetColours(skin);
        for (const Pair& pair : kPairs) {
            const QString foreground = QLatin1String(pair.foreground);
            const QString background = QLatin1String(pair.background);
            QVERIFY2(colours.contains(foreground), pair.foreground);
            QVERIFY2(colours.contains(background), pair.background);
            QTest::addRow("%s: %s (%s on %s)", qPrintable(skin.name), pair.what, pair.foreground, pair.background)
                << colours.value(foreground) << colours.value(background) << pair.minimum;
        }
    }
}

void tst_SkinContrast::readsWell()
{
    QFETCH(QColor, foreground);
    QFETCH(QColor, background);
    QFETCH(double, minimum);
    // The page paints these opaque: a translucent one would blend with what lies beneath.
    QCOMPARE(foreground.alpha(), 255);
    QCOMPARE(background.alpha(), 255);
    const double ratio = ContrastRatio(foreground, background);
    QVERIFY2(ratio >= minimum, qPrintable(QStringLiteral("%1 on %2: %3:1, below %4:1")
                                              .arg(foreground.name(), background.name())
                                              .arg(ratio, 0, 'f', 2)
                                              .arg(minimum)));
}

// The formula itself, on the figures the WCAG gives: black on white 21:1, a colour on itself 1:1,
// and the grey #767676 that just reaches 4.5:1 on white.
void tst_SkinContrast::computesTheKnownRatios()
{
    QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(ContrastRatio(QColor("#2F7BEA"), QColor("#2F7BEA")), 1.0);
    const double grey = ContrastRatio(QColor("#767676"), Qt::white);
    QVERIFY2(grey >= 4.5 && grey < 4.6, qPrintable(QString::number(grey)));
    QVERIFY(ContrastRatio(QColor("#777777"), Qt::white) < 4.5);
}

QTEST_APPLESS_MAIN(tst_SkinContrast)
#include "tst_SkinContrast.moc"

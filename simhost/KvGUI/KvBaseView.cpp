/*
 * A tree view that takes the skin's colours once, at construction; an existing view keeps them
 * when the skin changes.
 */
#include "KvGUI/KvBaseView.h"

#include "simhost/KvGUI/KitStyle.h"

#include <QHeaderView>

namespace KvGUI {

KvBaseView::KvBaseView(QWidget* parent)
    : QTreeView(parent)
{
    const KitColors colors = KitStyle::Colors();
    setPalette(KitStyle::Palette(palette(), colors));
    setAlternatingRowColors(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    setAnimated(false);

    // The header needs a palette of its own, because its background is the header colour and not
    // the face colour of buttons.
    QPalette headerPalette = header()->palette();
    headerPalette.setColor(QPalette::Button, colors.header);
    headerPalette.setColor(QPalette::ButtonText, colors.text);
    headerPalette.setColor(QPalette::Window, colors.header);
    headerPalette.setColor(QPalette::WindowText, colors.text);
    header()->setPalette(headerPalette);
    header()->setHighlightSections(false);
}

} // namespace KvGUI

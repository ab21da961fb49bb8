/*
 * Builds a bar of buttons for the common window layouts and a further button that opens a popup
 * panel with one button per count from SplitLayouts. The bar and panel buttons come from one
 * helper and are kept in two maps by window count. A click on either kind goes to PickSplit in the
 * private object, while SetCurSplit takes a split from the caller and refreshes the check marks.
 * The colour accessors all go through Color and SetColor of the private object, told apart by
 * role.
 */
#include "SystemCommonWidgets/QSplitControl.h"

#include "simhost/SystemCommonWidgets/QSplitControlPrivate.h"
#include "simhost/SystemCommonWidgets/SplitLayouts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>

using SimHost::SplitLayouts;

namespace {

// Window counts that get a button on the bar itself; a change here also changes the width that
// sizeHint has to give.
const int kBarLayouts[] = {1, 4, 9, 16};
constexpr int kPanelColumns = 4;

QString LayoutText(int windows)
{
    // One window has its own text, as the general one would read "1 Windows".
    return windows == 1 ? QSplitControl::tr("1 Window") : QSplitControl::tr("%1 Windows").arg(windows);
}

QToolButton* MakeSplitButton(QSplitControlPrivate* d, QWidget* parent, const QString& name, int iWindows,
                             const QSize& size, int iIconSide)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setFixedSize(size);
    button->setAutoRaise(true);
    button->setCheckable(true);
    // A click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(iIconSide, iIconSide));
    button->setToolTip(LayoutText(iWindows));
    // The window count is captured by value, so each button keeps its own. Using d->q as context
    // ends the connection when the control is destroyed.
    QObject::connect(button, &QToolButton::clicked, d->q, [d, iWindows] { d->PickSplit(iWindows); });
    return button;
}

} // namespace

QSplitControl::QSplitControl(QWidget* parent)
    : QWidget(parent)
    , d(new QSplitControlPrivate(this))
{
    // Lets a SplitInfo_t be carried by queued signal connections.
    qRegisterMetaType<SplitInfo_t>("SplitInfo_t");

    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("layoutSplitBar"));
    layout->setContentsMargins(2, 3, 2, 3);
    layout->setSpacing(2);
    for (int windows : kBarLayouts) {
        QToolButton* button = MakeSplitButton(d.get(), this, QStringLiteral("btnSplit%1").arg(windows), windows,
                                              QSize(23, 24), QSplitControlPrivate::kBarIconSide);
        layout->addWidget(button);
        d->mapBarButtons.insert(windows, button);
    }
    d->pBtnMore = new QToolButton(this);
    d->pBtnMore->setObjectName(QStringLiteral("btnSplitMore"));
    d->pBtnMore->setFixedSize(21, 24);
    d->pBtnMore->setAutoRaise(true);
    d->pBtnMore->setCheckable(true);
    d->pBtnMore->setFocusPolicy(Qt::NoFocus);
    d->pBtnMore->setIconSize(QSize(QSplitControlPrivate::kMoreIconSide, QSplitControlPrivate::kMoreIconSide));
    d->pBtnMore->setToolTip(tr("More Layouts"));
    layout->addWidget(d->pBtnMore);
    connect(d->pBtnMore, &QToolButton::clicked, this, [this] { d->ShowPanel(); });

    // Its background is the palette's window colour, or what the skin's style sheet gives it.
    d->pPanel = new QFrame(this, Qt::Popup);
    // Qt::Popup makes the panel a window of its own that closes on a click outside it; the control
    // still owns it.
    d->pPanel->setObjectName(QStringLiteral("wndSplitPanel"));
    d->pPanel->setFrameShape(QFrame::StyledPanel);
    d->pPanel->setAutoFillBackground(true);
    auto* grid = new QGridLayout(d->pPanel);
    grid->setObjectName(QStringLiteral("layoutSplitPanel"));
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(4);
    const QVector<int> counts = SplitLayouts::Counts();
    for (int i = 0; i < counts.size(); ++i) {
        const int windows = counts.at(i);
        QToolButton* button = MakeSplitButton(d.get(), d->pPanel, QStringLiteral("btnSplitPanel%1").arg(windows),
                                              windows, QSize(40, 40), QSplitControlPrivate::kPanelIconSide);
        // Fills the grid row by row in the order of Counts(): with four columns, i = 5 lands in
        // row 1, column 1.
        grid->addWidget(button, i / kPanelColumns, i % kPanelColumns);
        d->mapPanelButtons.insert(windows, button);
    }

    // The 24 pixel buttons plus margins of 3 above and below.
    setFixedHeight(30);
    // Comes after both button maps are filled; up to here no button has an icon or a check mark.
    d->PaintIcons();
    d->UpdateChecks();
}

// Defined here, where the private class is complete, because the smart pointer `d` has to delete
// it.
QSplitControl::~QSplitControl() = default;

void QSplitControl::SetCurSplit(const SplitInfo_t& split)
{
    // Stored without a check against the counts in SplitLayouts.
    d->curSplit = split;
    d->UpdateChecks();
}

SplitInfo_t QSplitControl::GetCurSplit() const
{
    return d->curSplit;
}

QSize QSplitControl::sizeHint() const
{
    // The width adds up from the constructor: four buttons of 23, one of 21, four gaps of 2 and
    // two margins of 2 make 125. Keep the two in step.
    return QSize(125, 30);
}

QColor QSplitControl::LineColor() const
{
    return d->Color(QSplitControlPrivate::Line);
}

void QSplitControl::SetLineColor(const QColor& color)
{
    // The setters hand over the role and the colour only; what follows from a change is up to
    // SetColor, in one place for all roles.
    d->SetColor(QSplitControlPrivate::Line, color);
}

QColor QSplitControl::FillColor() const
{
    return d->Color(QSplitControlPrivate::Fill);
}

void QSplitControl::SetFillColor(const QColor& color)
{
    d->SetColor(QSplitControlPrivate::Fill, color);
}

QColor QSplitControl::AccentColor() const
{
    return d->Color(QSplitControlPrivate::Accent);
}

void QSplitControl::SetAccentColor(const QColor& color)
{
    d->SetColor(QSplitControlPrivate::Accent, color);
}

QColor QSplitControl::AccentFillColor() const
{
    return d->Color(QSplitControlPrivate::AccentFill);
}

void QSplitControl::SetAccentFillColor(const QColor& color)
{
    d->SetColor(QSplitControlPrivate::AccentFill, color);
}

#include "SystemCommonWidgets/QSplitControl.h"

#include "KvGUI/KvSkin.h"
#include "simhost/SystemCommonWidgets/SplitLayouts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

using SimHost::SplitLayouts;

namespace {

const int kBarLayouts[] = {1, 4, 9, 16};
constexpr int kPanelColumns = 4;

struct SplitColours
{
    QColor line;
    QColor fill;
    QColor accent;
    QColor accentFill;
    QColor panel;
};

SplitColours SkinColours()
{
    if (KvGUI::GetSkinVersion() == QLatin1String("White"))
        return {QColor(0x5b, 0x64, 0x70), QColor(0xe8, 0xeb, 0xef), QColor(0x1f, 0x6f, 0xeb),
                QColor(0xd6, 0xe4, 0xfb), QColor(0xff, 0xff, 0xff)};
    return {QColor(0x8a, 0x93, 0xa3), QColor(0x2a, 0x2f, 0x38), QColor(0x3d, 0x8b, 0xfd),
            QColor(0x1d, 0x33, 0x55), QColor(0x20, 0x24, 0x2b)};
}

// The layout's windows as outlined cells, from the same arithmetic as the split window.
QPixmap GridPixmap(int windows, int side, bool current)
{
    const SplitColours colours = SkinColours();
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    int gridSide = 0;
    const QVector<QRect> cells = SplitLayouts::Arrange(SplitLayouts::Make(windows), &gridSide);
    if (gridSide < 1)
        return pixmap;
    QPainter painter(&pixmap);
    painter.setPen(current ? colours.accent : colours.line);
    painter.setBrush(current ? colours.accentFill : colours.fill);
    const int span = side - 1;
    for (const QRect& c : cells) {
        const int left = span * c.left() / gridSide;
        const int top = span * c.top() / gridSide;
        const int right = span * (c.right() + 1) / gridSide;
        const int bottom = span * (c.bottom() + 1) / gridSide;
        painter.drawRect(QRect(left, top, right - left, bottom - top));
    }
    return pixmap;
}

QIcon GridIcon(int windows, int side)
{
    QIcon icon;
    icon.addPixmap(GridPixmap(windows, side, false), QIcon::Normal, QIcon::Off);
    icon.addPixmap(GridPixmap(windows, side, true), QIcon::Normal, QIcon::On);
    return icon;
}

QIcon ChevronIcon(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(SkinColours().line, 1.6);
    painter.setPen(pen);
    const qreal m = side / 2.0;
    painter.drawPolyline(QPolygonF({QPointF(m - 3.5, m - 1.5), QPointF(m, m + 2), QPointF(m + 3.5, m - 1.5)}));
    return QIcon(pixmap);
}

QString LayoutText(int windows)
{
    return windows == 1 ? QSplitControl::tr("1 Window") : QSplitControl::tr("%1 Windows").arg(windows);
}

} // namespace

QSplitControl::QSplitControl(QWidget* parent)
    : QWidget(parent)
{
    qRegisterMetaType<SplitInfo_t>("SplitInfo_t");

    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("layoutSplitBar"));
    layout->setContentsMargins(2, 3, 2, 3);
    layout->setSpacing(2);
    for (int windows : kBarLayouts) {
        QToolButton* button = MakeSplitButton(this, QStringLiteral("btnSplit%1").arg(windows), windows,
                                              QSize(23, 24), 16);
        layout->addWidget(button);
        m_mapBarButtons.insert(windows, button);
    }
    m_pBtnMore = new QToolButton(this);
    m_pBtnMore->setObjectName(QStringLiteral("btnSplitMore"));
    m_pBtnMore->setFixedSize(21, 24);
    m_pBtnMore->setAutoRaise(true);
    m_pBtnMore->setCheckable(true);
    m_pBtnMore->setFocusPolicy(Qt::NoFocus);
    m_pBtnMore->setIcon(ChevronIcon(12));
    m_pBtnMore->setIconSize(QSize(12, 12));
    m_pBtnMore->setToolTip(tr("More Layouts"));
    layout->addWidget(m_pBtnMore);
    connect(m_pBtnMore, &QToolButton::clicked, this, &QSplitControl::ShowPanel);

    m_pPanel = new QFrame(this, Qt::Popup);
    m_pPanel->setObjectName(QStringLiteral("wndSplitPanel"));
    m_pPanel->setFrameShape(QFrame::StyledPanel);
    m_pPanel->setAutoFillBackground(true);
    QPalette palette = m_pPanel->palette();
    palette.setColor(QPalette::Window, SkinColours().panel);
    m_pPanel->setPalette(palette);
    auto* grid = new QGridLayout(m_pPanel);
    grid->setObjectName(QStringLiteral("layoutSplitPanel"));
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(4);
    const QVector<int> counts = SplitLayouts::Counts();
    for (int i = 0; i < counts.size(); ++i) {
        const int windows = counts.at(i);
        QToolButton* button = MakeSplitButton(m_pPanel, QStringLiteral("btnSplitPanel%1").arg(windows), windows,
                                              QSize(40, 40), 28);
        grid->addWidget(button, i / kPanelColumns, i % kPanelColumns);
        m_mapPanelButtons.insert(windows, button);
    }

    setFixedHeight(30);
    UpdateChecks();
}

QSplitControl::~QSplitControl() = default;

QToolButton* QSplitControl::MakeSplitButton(QWidget* parent, const QString& name, int iWindows,
                                            const QSize& size, int iIconSide)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setFixedSize(size);
    button->setAutoRaise(true);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(GridIcon(iWindows, iIconSide));
    button->setIconSize(QSize(iIconSide, iIconSide));
    button->setToolTip(LayoutText(iWindows));
    connect(button, &QToolButton::clicked, this, [this, iWindows] { PickSplit(iWindows); });
    return button;
}

void QSplitControl::SetCurSplit(const SplitInfo_t& split)
{
    m_curSplit = split;
    UpdateChecks();
}

SplitInfo_t QSplitControl::GetCurSplit() const
{
    return m_curSplit;
}

QSize QSplitControl::sizeHint() const
{
    return QSize(125, 30);
}

void QSplitControl::PickSplit(int iWindows)
{
    m_curSplit = SplitLayouts::Make(iWindows);
    UpdateChecks();
    m_pPanel->hide();
    emit SignalChangeSplit(m_curSplit);
}

void QSplitControl::ShowPanel()
{
    // The click toggled the button; its check mark says whether the current layout is a
    // panel-only one, not whether the panel is open.
    UpdateChecks();
    m_pPanel->adjustSize();
    const QPoint below = m_pBtnMore->mapToGlobal(QPoint(m_pBtnMore->width(), m_pBtnMore->height()));
    m_pPanel->move(below.x() - m_pPanel->width(), below.y());
    m_pPanel->show();
}

void QSplitControl::UpdateChecks()
{
    const int current = m_curSplit.iWndNum;
    for (auto it = m_mapBarButtons.cbegin(); it != m_mapBarButtons.cend(); ++it)
        it.value()->setChecked(it.key() == current);
    for (auto it = m_mapPanelButtons.cbegin(); it != m_mapPanelButtons.cend(); ++it)
        it.value()->setChecked(it.key() == current);
    m_pBtnMore->setChecked(current > 0 && !m_mapBarButtons.contains(current));
}

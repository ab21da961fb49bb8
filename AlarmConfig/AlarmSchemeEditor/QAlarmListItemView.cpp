/*
 * Keeps a scrolling list of event-type rows in two sections: plain rows, and below them a group
 * section that folds under its own header button. The rows of both sections share one exclusive
 * button group, which is also the record that lookups, the current type and the arrow keys work
 * from. A removed row is hidden, not deleted, and comes back when its type is added again. Clicks,
 * arrow keys, SelectType and the removal of the current row lead to OnGroupBtnClicked, which emits
 * SignalCurrentItemChanged. The list holds the keyboard focus itself and marks the current row
 * through a dynamic property.
 */
#include "AlarmConfig/AlarmSchemeEditor/QAlarmListItemView.h"

#include "AlarmConfig/AlarmSchemeEditor/QAlarmListItem.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QScrollArea>
#include <QVBoxLayout>

namespace AlarmConfigUI {

namespace {

// Makes a widget that grows to take spare height, so that what lies above it stays at the top.
QWidget* MakeFiller(QWidget* parent, const char* name)
{
    auto* filler = new QWidget(parent);
    filler->setObjectName(QString::fromLatin1(name));
    filler->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    return filler;
}

} // namespace

struct QAlarmListItemView::Form
{
    QScrollArea* scrollArea = nullptr;
    QWidget* wndMain = nullptr;
    QWidget* wndSpace = nullptr;
    QWidget* wndSubContainer = nullptr;
    QAlarmListItem* btnSubControll = nullptr;
    QWidget* wndSub = nullptr;
    QWidget* wndSubSpace = nullptr;
    QWidget* wndSubSpace2 = nullptr;

    void Setup(QWidget* view)
    {
        view->setObjectName(QStringLiteral("QAlarmListItemView"));
        view->resize(612, 706);
        view->setFocusPolicy(Qt::StrongFocus);
        view->setWindowTitle(QStringLiteral("Form"));

        auto* verticalLayout_2 = new QVBoxLayout(view);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);

        scrollArea = new QScrollArea(view);
        scrollArea->setObjectName(QStringLiteral("scrollArea"));
        scrollArea->setFrameShape(QFrame::NoFrame);
        scrollArea->setWidgetResizable(true);
        // The list takes the focus itself: one stop of the Tab order, keys handled by the list.
        scrollArea->setFocusPolicy(Qt::NoFocus);
        auto* contents = new QWidget();
        contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        contents->setGeometry(0, 0, 612, 706);
        auto* verticalLayout = new QVBoxLayout(contents);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        wndMain = new QWidget(contents);
        wndMain->setObjectName(QStringLiteral("wndMain"));
        verticalLayout->addWidget(wndMain);
        wndSpace = MakeFiller(contents, "wndSpace");
        verticalLayout->addWidget(wndSpace);

        wndSubContainer = MakeFiller(contents, "wndSubContainer");
        auto* verticalLayout_3 = new QVBoxLayout(wndSubContainer);
        verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
        verticalLayout_3->setSpacing(0);
        verticalLayout_3->setContentsMargins(0, 0, 0, 0);
        // The header is a row widget that never gets a type and is not in the button group, so a
        // double click does not rename it and it cannot become the current row.
        btnSubControll = new QAlarmListItem(wndSubContainer);
        btnSubControll->setObjectName(QStringLiteral("btnSubControll"));
        btnSubControll->setFocusPolicy(Qt::NoFocus);
        btnSubControll->setCheckable(true);
        verticalLayout_3->addWidget(btnSubControll);
        wndSub = new QWidget(wndSubContainer);
        wndSub->setObjectName(QStringLiteral("wndSub"));
        verticalLayout_3->addWidget(wndSub);
        wndSubSpace = MakeFiller(wndSubContainer, "wndSubSpace");
        verticalLayout_3->addWidget(wndSubSpace);
        wndSubSpace2 = MakeFiller(wndSubContainer, "wndSubSpace2");
        verticalLayout_3->addWidget(wndSubSpace2);
        verticalLayout->addWidget(wndSubContainer);

        scrollArea->setWidget(contents);
        verticalLayout_2->addWidget(scrollArea);
    }
};

QAlarmListItemView::QAlarmListItemView(QWidget* parent)
    : QWidget(parent)
    , m_pUi(std::make_unique<Form>())
    , m_btnGroup(std::make_unique<QButtonGroup>())
{
    m_pUi->Setup(this);
    m_btnGroup->setExclusive(true);

    auto* mainLayout = new QVBoxLayout(m_pUi->wndMain);
    mainLayout->setContentsMargins(0, 10, 0, 0);
    mainLayout->setSpacing(0);
    auto* subLayout = new QVBoxLayout(m_pUi->wndSub);
    subLayout->setContentsMargins(0, 0, 0, 10);
    subLayout->setSpacing(0);

    m_pUi->wndSubContainer->hide();
    m_pUi->btnSubControll->setChecked(true);
    connect(m_pUi->btnSubControll, &QAbstractButton::clicked, this, &QAlarmListItemView::OnSubControllClicked);
    connect(m_btnGroup.get(), QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &QAlarmListItemView::OnGroupBtnClicked);
    // Toggles also come from setChecked, so the keyboard mark follows a change of row that no
    // click caused.
    connect(m_btnGroup.get(), QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
            &QAlarmListItemView::ShowKeyboardFocus);
    // setChecked above does not emit clicked, so the section is brought in line with its button by
    // hand.
    OnSubControllClicked();
}

// Defined here because deleting m_pUi needs the complete Form.
QAlarmListItemView::~QAlarmListItemView() = default;

// Makes a row and enters it in the button group, through which the lookups find it. The container
// must have a layout; the constructor gives one to wndMain and wndSub.
QAlarmListItem* QAlarmListItemView::CreateRow(const QString& name, int type, QWidget* container)
{
    auto* row = new QAlarmListItem(this);
    row->SetType(type);
    ShowName(row, name);
    container->layout()->addWidget(row);
    m_btnGroup->addButton(row);
    return row;
}

// The button's text and the name the row keeps for its edit must agree, because closing the edit
// writes the kept name back to the button.
void QAlarmListItemView::ShowName(QAlarmListItem* row, const QString& name)
{
    row->setText(name);
    row->setToolTip(name);
    row->SetName(name);
}

void QAlarmListItemView::ShowRow(QAlarmListItem* row)
{
    // A row added to a shown list would otherwise appear only at the next turn of the event loop.
    row->show();
    // setChecked does not emit buttonClicked, so the first row becomes current without
    // SignalCurrentItemChanged; GetCurrentType reports it.
    if (!m_btnGroup->checkedButton())
        row->setChecked(true);
    // Must follow show(), because FirstShownRow passes over hidden rows.
    UpdatePlaceholder();
}

void QAlarmListItemView::SetPlaceholderText(const QString& text)
{
    if (!m_pPlaceholder) {
        m_pPlaceholder = new QLabel(m_pUi->wndMain);
        m_pPlaceholder->setObjectName(QStringLiteral("lblPlaceholder"));
        m_pPlaceholder->setWordWrap(true);
        m_pPlaceholder->setContentsMargins(10, 0, 10, 0);
        static_cast<QVBoxLayout*>(m_pUi->wndMain->layout())->insertWidget(0, m_pPlaceholder);
    }
    m_pPlaceholder->setText(text);
    UpdatePlaceholder();
}

void QAlarmListItemView::UpdatePlaceholder()
{
    if (m_pPlaceholder)
        m_pPlaceholder->setVisible(!m_pPlaceholder->text().isEmpty() && !FirstShownRow());
}

// A type has one row across both sections. One already in the group section is renamed and shown
// there, not moved to the plain rows.
void QAlarmListItemView::AddItem(const QString& name, int type)
{
    QAlarmListItem* row = FindByType(type);
    if (row)
        ShowName(row, name);  // the host may have renamed the type since
    else
        row = CreateRow(name, type, m_pUi->wndMain);
    ShowRow(row);
}

void QAlarmListItemView::AddGroupItem(const QString& name, int type)
{
    QAlarmListItem* row = FindByType(type);
    if (row) {
        ShowName(row, name);
    } else {
        row = CreateRow(name, type, m_pUi->wndSub);
        row->SetPaddingLeft(30);
    }
    ShowRow(row);
}

// Finds hidden rows too, which lets an added type reuse its removed row. The cast holds because
// CreateRow alone fills the group.
QAlarmListItem* QAlarmListItemView::FindByType(int type) const
{
    const QList<QAbstractButton*> rows = m_btnGroup->buttons();
    for (QAbstractButton* row : rows) {
        auto* item = static_cast<QAlarmListItem*>(row);
        if (item->GetType() == type)
            return item;
    }
    return nullptr;
}

// The first plain row wins; a group row is the answer when no plain row is shown. With group row A
// added before plain row B, the result is B. isHidden() reads the row's own flag, so a row in a
// folded section still counts.
QAlarmListItem* QAlarmListItemView::FirstShownRow() const
{
    // The group section lies below the plain rows, whatever the order the rows were added in.
    QAlarmListItem* firstGroupRow = nullptr;
    const QList<QAbstractButton*> rows = m_btnGroup->buttons();
    for (QAbstractButton* row : rows) {
        if (row->isHidden())
            continue;
        if (!m_pUi->wndSub->isAncestorOf(row))
            return static_cast<QAlarmListItem*>(row);
        if (!firstGroupRow)
            firstGroupRow = static_cast<QAlarmListItem*>(row);
    }
    return firstGroupRow;
}

void QAlarmListItemView::RemoveItem(int type)
{
    QAlarmListItem* row = FindByType(type);
    if (!row)
        return;
    // Hidden before the search below, so that FirstShownRow cannot return the row being removed.
    row->hide();
    UpdatePlaceholder();
    if (!row->isChecked())
        return;
    // The current row is always one the list shows, so that the type edited is one it offers.
    if (QAlarmListItem* first = FirstShownRow()) {
        // setChecked emits no buttonClicked, so the new current row is announced by a direct call.
        first->setChecked(true);
        OnGroupBtnClicked(first);
        return;
    }
    // An exclusive group keeps its checked button: no row is current while none is shown.
    m_btnGroup->setExclusive(false);
    row->setChecked(false);
    m_btnGroup->setExclusive(true);
}

int QAlarmListItemView::GetCurrentType() const
{
    auto* row = static_cast<QAlarmListItem*>(m_btnGroup->checkedButton());
    return row ? row->GetType() : -1;
}

// Works as a click on the row, so SignalCurrentItemChanged goes out even if the row was already
// current. False means the type has no row or its row was removed.
bool QAlarmListItemView::SelectType(int type)
{
    QAlarmListItem* row = FindByType(type);
    if (!row || row->isHidden())
        return false;
    if (m_pUi->wndSub->isAncestorOf(row) && !m_pUi->btnSubControll->isChecked()) {
        // Opens a folded section first; setChecked alone would change the button and leave the
        // rows folded away.
        m_pUi->btnSubControll->setChecked(true);
        OnSubControllClicked();
    }
    row->click();
    return true;
}

void QAlarmListItemView::SetItemStatus(int type, bool show)
{
    if (QAlarmListItem* row = FindByType(type))
        row->SetMarkVisible(show);
}

void QAlarmListItemView::SetGroupTitle(const QString& text)
{
    m_pUi->btnSubControll->setText(text);
}

// Either the group section or wndSpace takes the height below the plain rows.
void QAlarmListItemView::SetGroupMode(bool on)
{
    m_pUi->wndSubContainer->setVisible(on);
    m_pUi->wndSpace->setVisible(!on);
}

// One filler is shown whether the section is open or folded, so the header stays at the top.
void QAlarmListItemView::OnSubControllClicked()
{
    const bool open = m_pUi->btnSubControll->isChecked();
    m_pUi->wndSub->setVisible(open);
    m_pUi->wndSubSpace->setVisible(open);
    m_pUi->wndSubSpace2->setVisible(!open);
}

void QAlarmListItemView::OnGroupBtnClicked(QAbstractButton* button)
{
    if (auto* row = qobject_cast<QAlarmListItem*>(button))
        emit SignalCurrentItemChanged(row->text(), row->GetType());
}

// Gives the arrow keys their rows in screen order. isVisibleTo leaves out rows of a folded or
// switched-off section, which FirstShownRow still counts.
QList<QAlarmListItem*> QAlarmListItemView::VisibleRows() const
{
    QList<QAlarmListItem*> plain;
    QList<QAlarmListItem*> group;
    const QList<QAbstractButton*> rows = m_btnGroup->buttons();
    for (QAbstractButton* row : rows) {
        if (!row->isVisibleTo(this))
            continue;
        auto* item = static_cast<QAlarmListItem*>(row);
        (m_pUi->wndSub->isAncestorOf(row) ? group : plain) << item;
    }
    return plain + group;
}

void QAlarmListItemView::keyPressEvent(QKeyEvent* event)
{
    const int step = event->key() == Qt::Key_Down ? 1 : event->key() == Qt::Key_Up ? -1 : 0;
    // Arrows of the numeric pad carry KeypadModifier and count too; with Shift, Ctrl or Alt the
    // key goes to the base class.
    if (step == 0 || event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QList<QAlarmListItem*> rows = VisibleRows();
    if (rows.isEmpty())
        return;
    // indexOf gives -1 when no row is checked or the current one is folded away. With five rows,
    // Down at index 4 is bound to 4 and clicks nothing; from -1, Up goes to 4 and Down to 0.
    const int current = rows.indexOf(static_cast<QAlarmListItem*>(m_btnGroup->checkedButton()));
    // Without a current row the first key reaches the end it points away from.
    const int next = current < 0 ? (step > 0 ? 0 : rows.size() - 1) : qBound(0, current + step, rows.size() - 1);
    // Set before the click, whose toggle already calls ShowKeyboardFocus. The call at the end
    // covers a key that moves nothing.
    m_bKeyboardFocus = true;
    if (next != current) {
        rows.at(next)->click();
        m_pUi->scrollArea->ensureWidgetVisible(rows.at(next), 0, 0);
    }
    ShowKeyboardFocus();
}

void QAlarmListItemView::focusInEvent(QFocusEvent* event)
{
    // A mouse click gives the focus without the mark; the next arrow key turns it on.
    m_bKeyboardFocus = event->reason() != Qt::MouseFocusReason;
    QWidget::focusInEvent(event);
    ShowKeyboardFocus();
}

void QAlarmListItemView::focusOutEvent(QFocusEvent* event)
{
    m_bKeyboardFocus = false;
    QWidget::focusOutEvent(event);
    ShowKeyboardFocus();
}

// Marks the checked row while the list has the focus by other means than the mouse. Rows whose
// mark does not change are skipped to spare the restyling; a row without the property reads as
// false.
void QAlarmListItemView::ShowKeyboardFocus()
{
    const bool shown = m_bKeyboardFocus && hasFocus();
    const QList<QAbstractButton*> rows = m_btnGroup->buttons();
    for (QAbstractButton* row : rows) {
        const bool marked = shown && row->isChecked();
        if (row->property("keyboardFocus").toBool() == marked)
            continue;
        row->setProperty("keyboardFocus", marked);
        // A style sheet reads dynamic properties only when it polishes the widget.
        row->style()->unpolish(row);
        row->style()->polish(row);
    }
}

} // namespace AlarmConfigUI

#include "AlarmConfig/AlarmSchemeEditor/AlarmSchemeEditorKeys.h"

#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeEditorForm.h"
#include "UICommonMdl/KvImpPushButton.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QShortcut>

#include <functional>

namespace AlarmConfigUI {

namespace {

void AddShortcut(QWidget* editor, const QKeySequence& keys, QObject* receiver, const std::function<void()>& action)
{
    auto* shortcut = new QShortcut(keys, editor);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, receiver, action);
}

// A button the operator can click: shown where the editor is, and enabled.
bool IsClickable(const QAbstractButton* button, const QWidget* editor)
{
    return button->isVisibleTo(editor) && button->isEnabled();
}

} // namespace

AlarmSchemeEditorKeys::AlarmSchemeEditorKeys(QWidget* editor, const QAlarmSchemeEditorForm& form)
    : QObject(editor)
    , m_form(form)
{
    AddShortcut(editor, QKeySequence(Qt::CTRL | Qt::Key_Tab), this, [this] { StepTab(1); });
    // A keyboard sends Shift+Tab as Backtab; a sequence of Tab with Shift also matches it.
    AddShortcut(editor, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this, [this] { StepTab(-1); });
    AddShortcut(editor, QKeySequence::Save, this, [this] { Save(); });
    OrderTabStops(editor);
}

void AlarmSchemeEditorKeys::OrderTabStops(QWidget* editor)
{
    // The focus chain follows the order the widgets were made in: the tree and the linkage
    // editors come after the form. Each area keeps its own order inside.
    const QWidget* const areas[] = {m_form.wndDevTree,      m_form.wndOption,     m_form.wndSetingsHeader,
                                    m_form.wndTabContainer, m_form.wndSubSetting, m_form.widget};
    QList<QWidget*> stops;
    for (const QWidget* area : areas) {
        for (QWidget* w = editor->nextInFocusChain(); w != editor; w = w->nextInFocusChain()) {
            if (area->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus))
                stops << w;
        }
    }
    for (int i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops.at(i - 1), stops.at(i));
}

void AlarmSchemeEditorKeys::StepTab(int step)
{
    auto* editor = static_cast<QWidget*>(parent());
    const QList<QAbstractButton*> tabs = m_form.buttonGroupTab->buttons();
    const int checked = tabs.indexOf(m_form.buttonGroupTab->checkedButton());
    if (checked < 0)
        return;
    for (int i = 1; i < tabs.size(); ++i) {
        QAbstractButton* tab = tabs.at((checked + step * i + tabs.size() * i) % tabs.size());
        if (!IsClickable(tab, editor))
            continue;
        const bool hadFocus = tabs.at(checked)->hasFocus();
        tab->click();
        if (hadFocus)
            tab->setFocus(Qt::TabFocusReason);
        return;
    }
}

void AlarmSchemeEditorKeys::Save()
{
    auto* editor = static_cast<QWidget*>(parent());
    if (IsClickable(m_form.btnSave, editor))
        m_form.btnSave->click();
}

} // namespace AlarmConfigUI

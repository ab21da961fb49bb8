#pragma once

#include <QObject>

class QWidget;

namespace AlarmConfigUI {

struct QAlarmSchemeEditorForm;

// The scheme editor's keys that act on the page as a whole, wherever the focus is inside it:
// Ctrl+Tab and Ctrl+Shift+Tab move to the next or previous tab the editor offers, and Ctrl+S
// presses Save. Each does only what a click on the same button would, so a disabled or hidden
// button does nothing. It also sets the Tab order to the page's columns, left to right and top
// to bottom: device tree, event lists, the scheme's switch, the tabs, the shown linkage editor,
// the buttons below.
class AlarmSchemeEditorKeys : public QObject
{
    Q_OBJECT

public:
    // Lives as long as the editor; the form must outlive it.
    AlarmSchemeEditorKeys(QWidget* editor, const QAlarmSchemeEditorForm& form);

private:
    void OrderTabStops(QWidget* editor);
    // Clicks the offered tab `step` places from the checked one, wrapping round.
    void StepTab(int step);
    void Save();

    const QAlarmSchemeEditorForm& m_form;
};

} // namespace AlarmConfigUI

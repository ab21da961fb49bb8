#pragma once

#include <QCoreApplication>

class QWidget;

// What the host asks when the operator quits while its page holds unsaved edits. The host knows
// the page only by what the page declares: its Save button "btnSave", whose "unsaved" property
// marks edits not stored yet and whose tool tip says how many. Save presses that button, as the
// operator would; the page keeps its mark when the store refuses the edits.
class DemoQuitQuestion
{
    Q_DECLARE_TR_FUNCTIONS(DemoQuitQuestion)

public:
    // Whether the host may quit: at once without unsaved edits; otherwise after the operator chose
    // Discard, or Save and the page stored the edits. Cancel, Escape and a refused Save keep the
    // window, and the edits on the page. The question names the page by `title`.
    static bool MayQuit(QWidget* page, const QString& title, QWidget* window);
};

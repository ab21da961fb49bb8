/*
 * Lets a quit go ahead unless the page's Save button marks unsaved edits, and otherwise leaves the
 * decision to a message box.
 */
#include "DemoQuitQuestion.h"

#include <QMessageBox>
#include <QPushButton>
#include <QVariant>

bool DemoQuitQuestion::MayQuit(QWidget* page, const QString& title, QWidget* window)
{
    QPushButton* save = page ? page->findChild<QPushButton*>(QStringLiteral("btnSave")) : nullptr;
    // No page, no such button or a property never set all count as nothing to save.
    if (!save || !save->property("unsaved").toBool())
        return true;
    QMessageBox box(QMessageBox::Question, tr("Quit"),
                    tr("The changes on \"%1\" are not saved yet. Save them before quitting?")
                        .arg(title),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window);
    box.setObjectName(QStringLiteral("dlgQuitUnsaved"));
    box.setInformativeText(save->toolTip());
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        save->click();
        // Read again after the click, so a page must clear its mark before click() returns.
        return !save->property("unsaved").toBool();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

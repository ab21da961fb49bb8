/*
 * Handles the case where the alarm scheme store was changed by another client after the page
 * loaded it. BringIn drives the flow: it reads the store into a local table, asks the document
 * whether it is behind, collects the conflicts, shows the dialog when a question is needed, and
 * merges into the document. The dialog gathers the operator's choices and touches neither document
 * nor store. BringIn calls nothing on the store but LoadSchemes, so after Merged the result still
 * has to be saved by the caller.
 */
#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeMergeDialog.h"

#include "AlarmConfig/AlarmSchemeEditor/AlarmSchemeDocument.h"
#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeConflictDialog.h"
#include "AlarmConfig/Common/HostWidgetAccess.h"

#include "AlarmScheme/IAlarmSchemeStore.h"
#include "KvGUI/KvMessageBox.h"
#include "KvGUI/KvMessageNotify.h"
#include "KvGUI/KvSingleton.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace AlarmConfigUI {

// Builds a plain question when there are no conflicts, and adds a table of choices when there are.
// The reason changes the wording alone: after a refused save the text and the OK button also speak
// of saving, which is left to whoever called BringIn.
QAlarmSchemeMergeDialog::QAlarmSchemeMergeDialog(const HostServiceRegistry& services, Reason reason,
                                                 const QList<Conflict>& conflicts, QWidget* parent)
    : KvGUI::KvCustomDialog(KvGUI::KvCustomDialog::ButtonOk | KvGUI::KvCustomDialog::ButtonCancel, parent, 1)
{
    setObjectName(QStringLiteral("QAlarmSchemeMergeDialog"));
    SetTitle(tr("Schemes Saved Elsewhere"));

    auto* page = new QWidget(GetCentralWidget());
    page->setObjectName(QStringLiteral("wndMerge"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(10);

    QString text = reason == SaveRefused
        ? tr("Another client saved alarm schemes after this page loaded them, so your changes were not saved. "
             "Bring their changes in, keep your own edits, and save?")
        : tr("Another client saved alarm schemes after this page loaded them. Bring their changes in and keep "
             "your own edits?");
    if (!conflicts.isEmpty())
        text += QLatin1Char('\n')
            + tr("%n scheme(s) were changed both here and by the other client. Choose the version each keeps:",
                 nullptr, conflicts.size());
    m_pLblText = new QLabel(text, page);
    m_pLblText->setObjectName(QStringLiteral("lblText"));
    m_pLblText->setWordWrap(true);
    layout->addWidget(m_pLblText);

    if (!conflicts.isEmpty()) {
        m_pTree = new QTreeWidget(page);
        m_pTree->setObjectName(QStringLiteral("treeMergeConflicts"));
        m_pTree->setRootIsDecorated(false);
        m_pTree->setColumnCount(2);
        m_pTree->setHeaderLabels({tr("Scheme"), tr("Keep")});
        // A stretched last section would override the resize mode set for column 1, so it is
        // switched off to let the scheme name take the spare width.
        m_pTree->header()->setStretchLastSection(false);
        m_pTree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        m_pTree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        for (const Conflict& conflict : conflicts) {
            auto* item = new QTreeWidgetItem(m_pTree);
            item->setText(0, QAlarmSchemeConflictDialog::SchemeName(services.deviceManager, conflict.key));
            item->setToolTip(0, item->text(0));
            auto* choice = new QComboBox(m_pTree);
            choice->setObjectName(QStringLiteral("cmbKeep"));
            // The item data is what KeptMine reads, true for the page's version, so the translated
            // texts can change freely. A combo box selects the first item added to it, so a row
            // the operator leaves alone keeps Mine.
            choice->addItem(conflict.bMineRemoved ? tr("Mine (no scheme)") : tr("Mine"), true);
            choice->addItem(conflict.bTheirsRemoved ? tr("Theirs (no scheme)") : tr("Theirs"), false);
            m_pTree->setItemWidget(item, 1, choice);
            // Both lists grow together: index i in one belongs to index i in the other. The tree
            // owns the combo boxes, so the pointers last as long as the dialog's tree.
            m_keys.append(conflict.key);
            m_choices.append(choice);
        }
        layout->addWidget(m_pTree, 1);
        resize(640, 420);
    } else {
        resize(480, 200);
    }
    AddCentralWidget(page);

    if (QPushButton* ok = HostWidgetAccess::DialogButton(*this, KvGUI::KvCustomDialog::ButtonOk))
        ok->setText(reason == SaveRefused ? tr("Bring In and Save") : tr("Bring In"));
    if (QPushButton* cancel = HostWidgetAccess::DialogButton(*this, KvGUI::KvCustomDialog::ButtonCancel))
        cancel->setText(tr("Not Now"));
    connect(this, &KvGUI::KvCustomDialog::SignalOkButtonClicked, this, &QDialog::accept);
    connect(this, &KvGUI::KvCustomDialog::SignalCancelButtonClicked, this, &QDialog::reject);
}

QAlarmSchemeMergeDialog::~QAlarmSchemeMergeDialog() = default;

// Pairs keys and combo boxes by index. With schemes A and B listed, A left on Mine and B set to
// Theirs, the result is {A}. Without conflicts both lists are empty, and so is the set.
std::set<AlarmSchemeKey> QAlarmSchemeMergeDialog::KeptMine() const
{
    std::set<AlarmSchemeKey> kept;
    for (int i = 0; i < m_keys.size(); ++i) {
        if (m_choices.at(i)->currentData().toBool())
            kept.insert(m_keys.at(i));
    }
    return kept;
}

QAlarmSchemeMergeDialog::Outcome QAlarmSchemeMergeDialog::BringIn(const HostServiceRegistry& services,
                                                                  AlarmSchemeDocument& document,
                                                                  IAlarmSchemeStore& store, Reason reason,
                                                                  QWidget* parent)
{
    // Loading into a local table keeps the document untouched if the read fails.
    AlarmSchemeTable theirs;
    const int result = store.LoadSchemes(theirs);
    if (result != 0) {
        // After a refused store the page says that the schemes were not saved.
        if (reason == Reload)
            KvGUI::KvMessageBox::ShowInformation(
                parent, tr("Prompt"),
                tr("The alarm schemes could not be loaded again (error %1). Your changes are kept.").arg(result),
                KvGUI::KvMessageBox::Ok);
        return Unread;
    }
    if (!document.IsBehind(theirs)) {
        if (reason == Reload)
            KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance().AddTextNotification(
                tr("No other client saved alarm schemes since this page loaded them."));
        return NotBehind;
    }
    QList<Conflict> conflicts;
    const QList<AlarmSchemeKey> keys = document.MergeConflicts(theirs);
    // A side without the scheme is flagged as removed. A scheme deleted here but edited by the
    // other client becomes {key, true, false}, shown as "Mine (no scheme)" against "Theirs".
    for (const AlarmSchemeKey& key : keys)
        conflicts.append(Conflict{key, document.Find(key) == nullptr, !theirs.contains(key)});
    std::set<AlarmSchemeKey> keptMine;
    // The operator asked for the reload: only a choice to make needs a question.
    if (reason == SaveRefused || !conflicts.isEmpty()) {
        QAlarmSchemeMergeDialog dialog(services, reason, conflicts, parent);
        dialog.setWindowModality(Qt::ApplicationModal);
        // Any result but Accepted leaves the document as it was.
        if (dialog.exec() != QDialog::Accepted)
            return Declined;
        keptMine = dialog.KeptMine();
    }
    // Merges the same table that the conflicts were computed from, so the operator's choices fit
    // it. The set is empty when no question was asked, which happens just when there was no
    // conflict to decide.
    document.Merge(theirs, keptMine);
    return Merged;
}

} // namespace AlarmConfigUI

#pragma once

#include "AlarmConfig/Common/HostServiceRegistry.h"

#include "AlarmScheme/AlarmSchemeTable.h"
#include "KvGUI/KvCustomDialog.h"

#include <QList>

#include <set>

class IAlarmSchemeStore;
class QComboBox;
class QLabel;
class QTreeWidget;

namespace AlarmConfigUI {

class AlarmSchemeDocument;

// Offers to bring another client's saved schemes into the page's table while keeping the
// operator's edits. The schemes changed on both sides are listed, in the operator's words, each
// with the operator's choice of which version it keeps ("Mine" or "Theirs"). Nothing is merged
// or written here until the operator accepts.
class QAlarmSchemeMergeDialog : public KvGUI::KvCustomDialog
{
    Q_OBJECT

public:
    // Why the page looks at the store again: a store of its table was refused, or the operator
    // asked to load the schemes again.
    enum Reason { SaveRefused, Reload };
    // What came of it. NotBehind: the store holds nothing this page has not seen (a refused
    // store had another reason); Unread: the store could not be read again.
    enum Outcome { NotBehind, Unread, Declined, Merged };

    // One scheme changed on both sides; "removed" when that side holds no scheme under it.
    struct Conflict
    {
        AlarmSchemeKey key;
        bool bMineRemoved = false;
        bool bTheirsRemoved = false;
    };

    QAlarmSchemeMergeDialog(const HostServiceRegistry& services, Reason reason, const QList<Conflict>& conflicts,
                            QWidget* parent = nullptr);
    ~QAlarmSchemeMergeDialog() override;

    // The listed schemes that keep the page's version.
    std::set<AlarmSchemeKey> KeptMine() const;

    // Reads the store again (only through LoadSchemes) and compares it with what the page last
    // loaded or stored: when another client changed it, asks the operator, modally, and merges
    // on acceptance. With nothing to choose, a reload the operator asked for merges at once.
    static Outcome BringIn(const HostServiceRegistry& services, AlarmSchemeDocument& document,
                           IAlarmSchemeStore& store, Reason reason, QWidget* parent);

private:
    QLabel* m_pLblText = nullptr;
    QTreeWidget* m_pTree = nullptr;
    QList<AlarmSchemeKey> m_keys;
    QList<QComboBox*> m_choices;
};

} // namespace AlarmConfigUI

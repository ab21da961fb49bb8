#pragma once

#include <QList>
#include <QString>

namespace SimHost {

// The host's event types by code: their built-in names and the operator's renames. Renames live
// in the installed scheme store; the catalogue reads them on first use, again whenever another
// store object has been installed since, and after Reload. Names are compared exactly (case
// matters), as the event lists compare their row texts. Used from the GUI thread, like the store.
class EventCatalogue
{
public:
    // Results of Rename, which are those of QCommon::ModifyAlarmName.
    enum RenameResult {
        Renamed = 0,
        NameTaken = -1,   // another event type has this name now
        Unchanged = -2,   // the event type has this name already; nothing was written
        RenameFailed = 1, // unknown event type, empty name, or the store did not take it
    };

    static bool IsKnown(int type);
    // Every code with a built-in name, ascending.
    static QList<int> KnownTypes();
    // The built-in name, translated in the context "AlarmSchemeCommon"; empty for an unknown code.
    static QString BuiltInName(int type);
    // The name shown now: the rename if there is one, else the built-in name, else "Event <code>".
    static QString CurrentName(int type);
    // Gives the event type a name that no other event type has now, and stores it.
    static RenameResult Rename(int type, const QString& name);
    // Forgets the renames read so far, so that the next call reads the installed store again.
    static void Reload();
};

} // namespace SimHost

#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace AlarmConfigUI {

// What one "Copy to" did, in counts, and the one notice that tells the operator so.
class AlarmCopyToSummary
{
    Q_DECLARE_TR_FUNCTIONS(AlarmCopyToSummary)

public:
    int iCopiedSchemes = 0;         // schemes written under the targets' keys
    int iTargets = 0;               // targets that took part
    int iTargetsWithDeletions = 0;  // targets whose schemes were deleted: the source held only defaults
    int iSkippedNotSource = 0;      // chosen targets that are no source identifier
    QStringList listSkippedUnavailable;  // names of the chosen targets whose device is not available
    int iSkippedSource = 0;         // the source itself among the chosen targets
    int iSkippedNoSharedType = 0;   // chosen targets whose lists show none of the source's event types
    int iTypesNotShown = 0;         // the source's event types left out on targets whose lists do not show them, summed

    QString Text() const;
};

} // namespace AlarmConfigUI

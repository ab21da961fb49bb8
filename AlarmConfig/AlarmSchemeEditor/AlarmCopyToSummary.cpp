/*
 * Turns the counts of a finished copy into the text of one notice, a line per fact. The copy
 * itself comes first; deletions, left-out event types and skipped targets follow only when their
 * count is above zero.
 */
#include "AlarmConfig/AlarmSchemeEditor/AlarmCopyToSummary.h"

#include <QStringList>

namespace AlarmConfigUI {

QString AlarmCopyToSummary::Text() const
{
    QStringList lines;
    // The two counts are translated on their own and then put in, since one translated string can
    // follow only one %n.
    lines << tr("Copied %1 to %2.").arg(tr("%n scheme(s)", nullptr, iCopiedSchemes), tr("%n target(s)", nullptr, iTargets));
    if (iTargetsWithDeletions > 0)
        lines << tr("%n target(s) had schemes deleted, as the source holds only default settings there.", nullptr,
                    iTargetsWithDeletions);
    if (iTypesNotShown > 0)
        lines << tr("%n event type(s) left out where a target does not show them.", nullptr, iTypesNotShown);
    QStringList skipped;
    if (iSkippedNotSource > 0)
        skipped << tr("%n not an event source", nullptr, iSkippedNotSource);
    if (!listSkippedUnavailable.isEmpty()) {
        // A few names say which; the rest would make the notice a list.
        constexpr int kNamed = 3;
        QStringList names = listSkippedUnavailable.mid(0, kNamed);
        // With five names the notice shows three and the mark, while the count before them still
        // says 5.
        if (listSkippedUnavailable.size() > kNamed)
            names << QStringLiteral("\u2026");
        skipped << tr("%n device(s) unavailable (%1)", nullptr, listSkippedUnavailable.size()).arg(names.join(tr(", ")));
    }
    if (iSkippedNoSharedType > 0)
        skipped << tr("%n sharing no event type with the source", nullptr, iSkippedNoSharedType);
    if (iSkippedSource > 0)
        skipped << tr("the source itself");
    if (!skipped.isEmpty())
        lines << tr("Skipped: %1.").arg(skipped.join(tr(", ")));
    return lines.join(QLatin1Char('\n'));
}

} // namespace AlarmConfigUI

/*
 * Remembers expanded tree nodes as a set of node type and id pairs: being in the set means
 * expanded, and collapsing a node takes its pair out.
 */
#include "VeskModel/ACSTreeModelExpand.h"

#include <QSet>

namespace VeskModel {

class ACSTreeModelExpandPrivate
{
public:
    // The type is part of the key, so a group and a device with equal ids keep separate states.
    QSet<QPair<int, qint64>> m_setExpanded;
};

ACSTreeModelExpand::ACSTreeModelExpand()
    : d(new ACSTreeModelExpandPrivate)
{
}

ACSTreeModelExpand::~ACSTreeModelExpand() = default;

bool ACSTreeModelExpand::IsExpanded(int nodeType, qint64 id) const
{
    return d->m_setExpanded.contains(qMakePair(nodeType, id));
}

void ACSTreeModelExpand::SetExpanded(int nodeType, qint64 id, bool expanded)
{
    if (expanded)
        d->m_setExpanded.insert(qMakePair(nodeType, id));
    else
        d->m_setExpanded.remove(qMakePair(nodeType, id));
}

QList<QPair<int, qint64>> ACSTreeModelExpand::GetExpandedNodes() const
{
    return d->m_setExpanded.values();
}

void ACSTreeModelExpand::Clear()
{
    d->m_setExpanded.clear();
}

} // namespace VeskModel

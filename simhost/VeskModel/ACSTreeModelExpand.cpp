#include "VeskModel/ACSTreeModelExpand.h"

namespace VeskModel {

ACSTreeModelExpand::ACSTreeModelExpand() = default;

ACSTreeModelExpand::~ACSTreeModelExpand() = default;

bool ACSTreeModelExpand::IsExpanded(int nodeType, qint64 id) const
{
    return m_setExpanded.contains(qMakePair(nodeType, id));
}

void ACSTreeModelExpand::SetExpanded(int nodeType, qint64 id, bool expanded)
{
    if (expanded)
        m_setExpanded.insert(qMakePair(nodeType, id));
    else
        m_setExpanded.remove(qMakePair(nodeType, id));
}

QList<QPair<int, qint64>> ACSTreeModelExpand::GetExpandedNodes() const
{
    return m_setExpanded.values();
}

void ACSTreeModelExpand::Clear()
{
    m_setExpanded.clear();
}

} // namespace VeskModel

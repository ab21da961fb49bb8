#pragma once

#include <QList>
#include <QPair>
#include <QtGlobal>

#include <memory>

namespace VeskModel {

class ACSTreeModelExpandPrivate;

// The host's memory of which device tree nodes are expanded, by node type and id, so that a
// tree made later (a dialog, an editor's tree, a tree on a reloaded model) opens as the
// operator left the trees before. A device tree control reads it when it gets a model that
// has one (GroupTreeModel::SetExpandInterface) and writes the operator's expands and
// collapses into it. GUI thread only.
class ACSTreeModelExpand
{
public:
    ACSTreeModelExpand();
    ~ACSTreeModelExpand();
    ACSTreeModelExpand(const ACSTreeModelExpand&) = delete;
    ACSTreeModelExpand& operator=(const ACSTreeModelExpand&) = delete;

    bool IsExpanded(int nodeType, qint64 id) const;
    void SetExpanded(int nodeType, qint64 id, bool expanded);
    // Every expanded node as (node type, id), in no particular order.
    QList<QPair<int, qint64>> GetExpandedNodes() const;
    void Clear();

private:
    std::unique_ptr<ACSTreeModelExpandPrivate> d;
};

} // namespace VeskModel

#pragma once

#include <QObject>

#include <functional>

class QAbstractItemModel;

namespace AlarmConfigUI {

// Calls back once, at the next turn of the event loop, after a run of rows inserted into a
// linkage tree's model or after its reset. A device the host has updated comes back with new
// nodes, without ticks: the editor that owns the tree ticks its links on them again.
class TreeReloadFollower : public QObject
{
    Q_OBJECT

public:
    TreeReloadFollower(QAbstractItemModel* model, std::function<void()> onReloaded, QObject* parent);

private:
    void Post();

    std::function<void()> m_onReloaded;
    bool m_bPosted = false;
};

} // namespace AlarmConfigUI

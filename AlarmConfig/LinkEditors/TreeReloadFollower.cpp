#include "AlarmConfig/LinkEditors/TreeReloadFollower.h"

#include <QAbstractItemModel>

namespace AlarmConfigUI {

TreeReloadFollower::TreeReloadFollower(QAbstractItemModel* model, std::function<void()> onReloaded,
                                       QObject* parent)
    : QObject(parent)
    , m_onReloaded(std::move(onReloaded))
{
    connect(model, &QAbstractItemModel::rowsInserted, this, &TreeReloadFollower::Post);
    connect(model, &QAbstractItemModel::modelReset, this, &TreeReloadFollower::Post);
}

void TreeReloadFollower::Post()
{
    // Once for a run of inserted rows: each would make the tree work out what it shows anew.
    if (m_bPosted)
        return;
    m_bPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_bPosted = false;
            m_onReloaded();
        },
        Qt::QueuedConnection);
}

} // namespace AlarmConfigUI

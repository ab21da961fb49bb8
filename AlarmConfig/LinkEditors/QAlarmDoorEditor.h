#pragma once

#include "AlarmConfig/Common/HostServiceRegistry.h"
#include "AlarmConfig/Common/QAlarmSchemeTab.h"
#include "AlarmScheme/DoorLinkInfo.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QPersistentModelIndex>
#include <QString>

#include <list>
#include <memory>

class QAbstractButton;
class QStandardItem;
class QStandardItemModel;
class QStyleTableView;

namespace VeskComponent {
class GroupTreeCtrl;
} // namespace VeskComponent

namespace VeskModel {
class GroupTreeModel;
} // namespace VeskModel

namespace AlarmConfigUI {

// The "Link Door" page of an alarm scheme: a tree of access controllers with their doors on the
// left, where the operator ticks the doors the alarm acts on, and a table of the ticked doors on
// the right, where each door is set to "Always Open" or "Always Close" and can be removed.
//
// Rows reach the table through the queued SignalLoadLinkDoorInfo, one announcement per door, so
// that a rebuild of the table happens at the next turn of the event loop. The editor keeps the
// control chosen for every door it has shown since the last load or save, so that a door ticked
// again gets its last control back. The table is what is saved: only its doors that the host
// still knows as doors.
class QAlarmDoorEditor : public QAlarmSchemeTab
{
    Q_OBJECT

public:
    // Builds its own door tree over the services' device manager when it is first shown.
    explicit QAlarmDoorEditor(const HostServiceRegistry& services, QWidget* parent = nullptr);
    ~QAlarmDoorEditor() override;

    // Shows a scheme's doors: ticks them in the tree and announces their rows in id text order.
    // A door listed twice shows once, with the later entry's control; ids are compared by
    // their numbers ("+23" is "23") and kept in the form the tree's nodes have.
    void LoadDoorLink(const std::list<DoorLinkInfo>& doorLink);
    // Replaces the list with the table's doors in id text order, once each, leaving out doors
    // the host no longer knows as doors. Rows still on their way count. Returns 0.
    int SaveDoorLink(std::list<DoorLinkInfo>& doorLink);

    // The record's doorLink. Writing keeps the controls of the doors the operator has
    // unticked, as only a load forgets them.
    void LoadRecord(const AlarmInfo& record) override;
    void WriteRecord(AlarmInfo& record) override;

signals:
    void SignalLoadLinkDoorInfo(const QString& strUniqueID, bool bAlwaysOpen);

public slots:
    void OnGroupTreeClick(const QModelIndex& index, int iMouseButton);
    void OnGroupItemChecked(const QModelIndex& iIndex, bool bCheck);
    void OnDoorTableClicked(const QModelIndex& index);
    void OnCmbDoorControlChanged(int iIndex);
    void OnBtnDelDoorClicked();
    // Adds the row of an announcement of the table now shown; announcements made for a table
    // that has since been emptied, or already added by a save, are dropped.
    void OnLoadLinkDoorInfo(const QString& strUniqueID, bool bAlwaysOpen);

protected:
    // The first show makes the tree; every show hides the doors whose readers are not allowed.
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Form;
    using Announcement = QPair<QString, bool>;

    void BuildDoorTree();
    // Ticks the tree's nodes of the table's doors, new nodes of an updated controller too.
    void CheckTableDoors();
    void BuildDoorTable();
    void Announce(const QString& strUniqueID, bool bAlwaysOpen);
    // What a left click on a tree node does to the table and to the node's mark.
    void ApplyNodeClick(const QModelIndex& index);
    void RebuildDoorTable();
    void ClearDoorTable();
    void DeliverAnnounced();
    void AppendDoorRow(const QString& strUniqueID, bool bAlwaysOpen);
    QAbstractButton* CreateDelButton();
    QString DoorName(const QString& strUniqueID) const;
    bool IsDoorInTable(qint64 llDoorId) const;
    QStandardItem* DoorNode(qint64 llDoorId) const;
    void SetNodeChecked(QStandardItem* node, bool bCheck);
    void CloseControlBox();

    const HostServiceRegistry m_services;
    std::unique_ptr<Form> m_pUi;
    VeskComponent::GroupTreeCtrl* m_pDoorTree = nullptr;
    VeskModel::GroupTreeModel* m_pDoorTreeModel = nullptr;
    // The "Control" cell whose combo box is open; invalid when none. Persistent, so that a row
    // removed above it cannot turn it into another door's cell.
    QPersistentModelIndex m_indexEdit;
    QStandardItemModel* m_pDoorModel = nullptr;
    QStyleTableView* m_pDoorTable = nullptr;
    QMap<QString, DoorLinkInfo> m_mapDoor;
    // A node the operator ticked or unticked that no click has yet followed.
    QPersistentModelIndex m_indexTicked;
    // Rows announced for the table now shown that have not arrived yet, in order.
    QList<Announcement> m_listAnnounced;
};

} // namespace AlarmConfigUI

#pragma once

#include <QMap>
#include <QStandardItem>

namespace VeskModel {

// One node of a GroupTreeModel. Its text, id, node type, channel kind and device types live in
// fields rather than in the item's list of role values, and its icon follows its type, so a
// node costs little to make and the tree controls read it without looking roles up. Through
// data() and setData() these roles behave as any other; an icon set on the item wins.
//
// The serial numbers the nodes of one model densely (a removed node's number is given to a
// later one), so that each tree control keeps its state of the nodes in plain arrays.
class GroupTreeItem : public QStandardItem
{
public:
    static constexpr int Type = QStandardItem::UserType + 1057;

    GroupTreeItem(int nodeType, qint64 id, const QString& text, int serial);
    ~GroupTreeItem() override;

    // The model's node, or null for any other item.
    static const GroupTreeItem* Of(const QStandardItem* item)
    {
        return item && item->type() == Type ? static_cast<const GroupTreeItem*>(item) : nullptr;
    }
    static GroupTreeItem* Of(QStandardItem* item)
    {
        return item && item->type() == Type ? static_cast<GroupTreeItem*>(item) : nullptr;
    }

    int type() const override;
    QVariant data(int role = Qt::UserRole + 1) const override;
    void setData(const QVariant& value, int role = Qt::UserRole + 1) override;

    // Adds the roles kept in fields, and the icon of the node's type, to the item's other
    // role values.
    void AddFieldRoles(QMap<int, QVariant>& roles) const;

    int Serial() const { return m_iSerial; }
    const QString& Text() const { return m_strText; }
    int NodeType() const { return Holds(kNodeType) ? m_iNodeType : 0; }
    qint64 Id() const { return Holds(kNodeId) ? m_llId : 0; }
    int ChannelKind() const { return Holds(kChannelKind) ? m_iChannelKind : 0; }
    int DeviceType() const { return Holds(kDeviceType) ? m_iDeviceType : 0; }

private:
    // Which of the fields hold a value: a role that was never set (or was set to nothing)
    // has none, as on any item.
    enum Field_e : quint8 {
        kNodeId = 1,
        kNodeType = 2,
        kChannelKind = 4,
        kDeviceType = 8,
        kDoorDeviceType = 16,
        kText = 32,
    };
    static Field_e FieldOf(int role);
    bool Holds(Field_e field) const { return (m_uHeld & field) != 0; }
    QVariant FieldValue(Field_e field) const;

    QString m_strText;
    qint64 m_llId = 0;
    int m_iSerial;
    int m_iNodeType = 0;
    int m_iChannelKind = 0;
    int m_iDeviceType = 0;
    int m_iDoorDeviceType = 0;
    quint8 m_uHeld = 0;
};

} // namespace VeskModel

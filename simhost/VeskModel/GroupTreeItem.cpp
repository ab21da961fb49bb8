/*
 * Serves the node's common roles from plain fields and leaves other roles to QStandardItem.
 * FieldOf maps a role to one bit, which both selects the field and, in m_uHeld, records whether it
 * has a value; data(), setData() and AddFieldRoles() share that mapping. When no icon is stored,
 * the decoration role is answered from TreeNodeIcons by node type.
 */
#include "simhost/VeskModel/GroupTreeItem.h"

#include "VeskModel/GroupTreeModel.h"
#include "simhost/VeskModel/TreeNodeIcons.h"

namespace VeskModel {

// Text, id and type count as held from the start: 32 + 1 + 2 = 35. The other fields stay absent
// until setData gives them a value.
GroupTreeItem::GroupTreeItem(int nodeType, qint64 id, const QString& text, int serial)
    : m_strText(text), m_llId(id), m_iSerial(serial), m_iNodeType(nodeType),
      m_uHeld(kText | kNodeId | kNodeType)
{
}

GroupTreeItem::~GroupTreeItem() = default;

int GroupTreeItem::type() const
{
    return Type;
}

GroupTreeItem::Field_e GroupTreeItem::FieldOf(int role)
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return kText;
    case GroupTreeModel::RoleNodeId:
        return kNodeId;
    case GroupTreeModel::RoleNodeType:
        return kNodeType;
    case GroupTreeModel::RoleChannelKind:
        return kChannelKind;
    case GroupTreeModel::RoleDeviceType:
        return kDeviceType;
    case GroupTreeModel::RoleDoorDeviceType:
        return kDoorDeviceType;
    default:
        // Zero is no field's bit, so callers can test the result as a condition.
        return Field_e(0);
    }
}

QVariant GroupTreeItem::FieldValue(Field_e field) const
{
    if (!Holds(field))
        return QVariant();
    switch (field) {
    case kText:
        return m_strText;
    case kNodeId:
        return m_llId;
    case kNodeType:
        return m_iNodeType;
    case kChannelKind:
        return m_iChannelKind;
    case kDeviceType:
        return m_iDeviceType;
    case kDoorDeviceType:
        return m_iDoorDeviceType;
    }
    return QVariant();
}

QVariant GroupTreeItem::data(int role) const
{
    if (const Field_e field = FieldOf(role))
        return FieldValue(field);
    QVariant value = QStandardItem::data(role);
    // Only a missing icon goes on to the switch; a stored icon is returned as it is.
    if (role != Qt::DecorationRole || value.isValid())
        return value;
    switch (NodeType()) {
    case GroupTreeModel::NodeGroup:
        return TreeNodeIcons::Group();
    case GroupTreeModel::NodeDevice:
        return TreeNodeIcons::Device(DeviceType());
    case GroupTreeModel::NodeChannel:
        return TreeNodeIcons::Channel(ChannelKind());
    case GroupTreeModel::NodeEmap:
        return TreeNodeIcons::Emap();
    default:
        return value;
    }
}

void GroupTreeItem::setData(const QVariant& value, int role)
{
    const Field_e field = FieldOf(role);
    if (!field) {
        QStandardItem::setData(value, role);
        return;
    }
    if (!value.isValid()) {
        // Clearing the bit is enough for the numbers, whose readers check Holds first: 35 without
        // kNodeType (2) leaves 33. Text() returns the string unchecked, so the string is emptied
        // too.
        m_uHeld &= quint8(~field);
        if (field == kText)
            m_strText.clear();
    } else {
        m_uHeld |= field;
        switch (field) {
        case kText:
            m_strText = value.toString();
            break;
        case kNodeId:
            m_llId = value.toLongLong();
            break;
        case kNodeType:
            m_iNodeType = value.toInt();
            break;
        case kChannelKind:
            m_iChannelKind = value.toInt();
            break;
        case kDeviceType:
            m_iDeviceType = value.toInt();
            break;
        case kDoorDeviceType:
            m_iDoorDeviceType = value.toInt();
            break;
        }
    }
    // This path bypasses QStandardItem::setData, so the views must be told here. The signal goes
    // out even when the new value equals the old one.
    emitDataChanged();
}

void GroupTreeItem::AddFieldRoles(QMap<int, QVariant>& roles) const
{
    static const int fieldRoles[] = {Qt::DisplayRole, GroupTreeModel::RoleNodeId,
                                     GroupTreeModel::RoleNodeType, GroupTreeModel::RoleDoorDeviceType,
                                     GroupTreeModel::RoleChannelKind, GroupTreeModel::RoleDeviceType};
    for (int role : fieldRoles) {
        const QVariant value = FieldValue(FieldOf(role));
        if (value.isValid())
            roles.insert(role, value);
    }
    // Keeps an icon that was set on the item; otherwise data() supplies the one for the node type.
    if (!roles.contains(Qt::DecorationRole)) {
        const QVariant icon = data(Qt::DecorationRole);
        if (icon.isValid())
            roles.insert(Qt::DecorationRole, icon);
    }
}

} // namespace VeskModel

/*
 * Holds the records in hashes by id, next to ordered id lists and per-parent indexes that answer
 * the tree and channel queries. Each add makes all its checks first and only then writes the
 * record and its index entries, so a refused call leaves the model untouched. This fixes the order
 * of building: a group comes before its child groups, devices and e-maps, and a device before its
 * channels. Channel queries go through one slot list per device, which addChannel keeps sorted by
 * kind and index and lowerBound searches.
 */
#include "simhost/Site/SiteModel.h"

#include <algorithm>

namespace SimHost {

bool SiteModel::Group::operator==(const Group& other) const
{
    return id == other.id && name == other.name && parentId == other.parentId;
}

bool SiteModel::Device::operator==(const Device& other) const
{
    // Every field takes part; a field added to Device must be added here too, or comparing two
    // models will miss it.
    return id == other.id && name == other.name && type == other.type
        && modelName == other.modelName && available == other.available
        && online == other.online && vtoKind == other.vtoKind
        && streamCount == other.streamCount && multiPlay == other.multiPlay
        && groupId == other.groupId;
}

bool SiteModel::Channel::operator==(const Channel& other) const
{
    return id == other.id && deviceId == other.deviceId && index == other.index
        && kind == other.kind && name == other.name && online == other.online
        && hasReader == other.hasReader && readerRight == other.readerRight;
}

bool SiteModel::Emap::operator==(const Emap& other) const
{
    return id == other.id && name == other.name && groupId == other.groupId;
}

bool SiteModel::Settings::operator==(const Settings& other) const
{
    // menuRights counts even while allRights is true, so two settings that grant the same rights
    // can still be unequal.
    return language == other.language && clientMode == other.clientMode
        && tvWallSolutions == other.tvWallSolutions && allRights == other.allRights
        && menuRights == other.menuRights && smtpEnabled == other.smtpEnabled
        && mailEntries == other.mailEntries;
}

bool SiteModel::addGroup(const Group& group)
{
    // Id 0 must stay free because top-level entries are listed under it.
    if (group.id <= 0 || m_groups.contains(group.id))
        return false;
    // The group is not inserted yet, so one that names itself as its parent is refused here as
    // well.
    if (group.parentId != 0 && !m_groups.contains(group.parentId))
        return false;
    m_groups.insert(group.id, group);
    m_groupOrder.append(group.id);
    m_childGroups[group.parentId].append(group.id);
    return true;
}

bool SiteModel::addDevice(const Device& device)
{
    if (device.id <= 0 || m_devices.contains(device.id))
        return false;
    if (device.groupId != 0 && !m_groups.contains(device.groupId))
        return false;
    m_devices.insert(device.id, device);
    m_deviceOrder.append(device.id);
    m_groupDevices[device.groupId].append(device.id);
    // The empty list marks the device as known: addChannel takes a missing entry to mean a missing
    // device.
    m_deviceChannels.insert(device.id, SlotList());
    return true;
}

SiteModel::SlotList::const_iterator SiteModel::lowerBound(const SlotList& slots, int kind,
                                                          int index)
{
    // Finds the first slot not before (kind, index); the id 0 in the probe is not compared. With
    // slots (1,0), (1,1), (4,0), a search for (3,0) gives the third slot and one for (6,0) gives
    // cend().
    return std::lower_bound(slots.cbegin(), slots.cend(), ChannelSlot{kind, index, 0},
                            [](const ChannelSlot& a, const ChannelSlot& b) {
                                return a.kind != b.kind ? a.kind < b.kind : a.index < b.index;
                            });
}

bool SiteModel::addChannel(const Channel& channel)
{
    if (channel.id <= 0 || channel.index < 0 || m_channels.contains(channel.id))
        return false;
    auto slotsIt = m_deviceChannels.find(channel.deviceId);
    if (slotsIt == m_deviceChannels.end())
        return false;
    // A reference, so the insert below changes the list held in the hash.
    SlotList& slots = *slotsIt;
    // Channels mostly arrive in kind and index order: then this is an append.
    const auto pos = lowerBound(slots, channel.kind, channel.index);
    // If the pair is taken, the lower bound is exactly that slot, so one comparison finds the
    // duplicate.
    if (pos != slots.cend() && pos->kind == channel.kind && pos->index == channel.index)
        return false;
    // Inserting at the lower bound keeps the list sorted: (1,1) goes to offset 1 between (1,0) and
    // (4,0).
    slots.insert(int(pos - slots.cbegin()), ChannelSlot{channel.kind, channel.index, channel.id});
    m_channels.insert(channel.id, channel);
    return true;
}

bool SiteModel::addEmap(const Emap& emap)
{
    if (emap.id <= 0 || m_emaps.contains(emap.id))
        return false;
    if (emap.groupId != 0 && !m_groups.contains(emap.groupId))
        return false;
    m_emaps.insert(emap.id, emap);
    m_emapOrder.append(emap.id);
    m_groupEmaps[emap.groupId].append(emap.id);
    return true;
}

bool SiteModel::removeDevice(qint64 deviceId)
{
    const auto deviceIt = m_devices.constFind(deviceId);
    if (deviceIt == m_devices.constEnd())
        return false;
    // Copied now because the iterator is of no use once the device is removed, and the group index
    // is updated after that.
    const qint64 groupId = deviceIt->groupId;
    // The slot list is the only way from a device to its channels, so they are removed before the
    // list is dropped.
    for (const ChannelSlot& slot : m_deviceChannels.value(deviceId))
        m_channels.remove(slot.id);
    m_deviceChannels.remove(deviceId);
    m_devices.remove(deviceId);
    m_deviceOrder.removeOne(deviceId);
    auto groupIt = m_groupDevices.find(groupId);
    if (groupIt != m_groupDevices.end()) {
        groupIt->removeOne(deviceId);
        if (groupIt->isEmpty())
            m_groupDevices.erase(groupIt);
    }
    return true;
}

// Puts the settings back to their defaults along with dropping the records, so isEmpty() is true
// afterwards.
void SiteModel::clear()
{
    *this = SiteModel();
}

const SiteModel::Group* SiteModel::group(qint64 id) const
{
    const auto it = m_groups.constFind(id);
    return it == m_groups.constEnd() ? nullptr : &*it;
}

const SiteModel::Device* SiteModel::device(qint64 id) const
{
    const auto it = m_devices.constFind(id);
    return it == m_devices.constEnd() ? nullptr : &*it;
}

const SiteModel::Channel* SiteModel::channel(qint64 id) const
{
    const auto it = m_channels.constFind(id);
    return it == m_channels.constEnd() ? nullptr : &*it;
}

const SiteModel::Emap* SiteModel::emap(qint64 id) const
{
    const auto it = m_emaps.constFind(id);
    return it == m_emaps.constEnd() ? nullptr : &*it;
}

const SiteModel::Channel* SiteModel::channelAt(qint64 deviceId, int kind, int index) const
{
    const auto slotsIt = m_deviceChannels.constFind(deviceId);
    if (slotsIt == m_deviceChannels.constEnd())
        return nullptr;
    const auto pos = lowerBound(*slotsIt, kind, index);
    // Without an exact match lowerBound gives the next slot, so kind and index are compared again.
    // Asking for (1,2) among (1,0), (1,1), (4,0) lands on (4,0) and yields null.
    if (pos == slotsIt->cend() || pos->kind != kind || pos->index != index)
        return nullptr;
    return channel(pos->id);
}

QVector<qint64> SiteModel::channelIds(qint64 deviceId) const
{
    // For an unknown device value() gives an empty list, and so the result is empty.
    const SlotList slots = m_deviceChannels.value(deviceId);
    QVector<qint64> ids;
    ids.reserve(slots.size());
    for (const ChannelSlot& slot : slots)
        ids.append(slot.id);
    return ids;
}

QVector<const SiteModel::Channel*> SiteModel::channels(qint64 deviceId) const
{
    const SlotList slots = m_deviceChannels.value(deviceId);
    QVector<const Channel*> result;
    result.reserve(slots.size());
    // No null gets in here: addChannel and removeDevice change the slots and the channel records
    // together.
    for (const ChannelSlot& slot : slots)
        result.append(channel(slot.id));
    return result;
}

QVector<qint64> SiteModel::channelIds(qint64 deviceId, int kind) const
{
    const SlotList slots = m_deviceChannels.value(deviceId);
    QVector<qint64> ids;
    // Indexes are never negative, so (kind, 0) finds the start of the kind's run. With (1,0),
    // (1,1), (4,0), kind 1 gives two ids and stops at (4,0).
    for (auto it = lowerBound(slots, kind, 0); it != slots.cend() && it->kind == kind; ++it)
        ids.append(it->id);
    return ids;
}

int SiteModel::channelCount(qint64 deviceId, int kind) const
{
    const SlotList slots = m_deviceChannels.value(deviceId);
    int count = 0;
    // Walks the same run as channelIds for one kind, without building a list.
    for (auto it = lowerBound(slots, kind, 0); it != slots.cend() && it->kind == kind; ++it)
        ++count;
    return count;
}

bool SiteModel::isEmpty() const
{
    // Channels need no test of their own, as none exists without a device.
    return m_groups.isEmpty() && m_devices.isEmpty() && m_emaps.isEmpty()
        && m_settings == Settings();
}

bool SiteModel::operator==(const SiteModel& other) const
{
    // The indexes follow from the records and their order.
    return m_settings == other.m_settings && m_groupOrder == other.m_groupOrder
        && m_deviceOrder == other.m_deviceOrder && m_emapOrder == other.m_emapOrder
        && m_groups == other.m_groups && m_devices == other.m_devices
        && m_channels == other.m_channels && m_emaps == other.m_emaps;
}

} // namespace SimHost

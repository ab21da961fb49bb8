#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

namespace SimHost {

// The site behind the stand-in host's device manager: groups, devices, their channels, e-maps
// and the site's settings. Plain copyable data with indexes: look-ups by id are hash look-ups,
// lists keep the order in which things were added (the site file's order).
//
// The model keeps itself consistent: every add refuses an id that is not positive or already
// taken and a reference to a group or device that does not exist, so groups can never form a
// cycle and no channel is without its device. A group id, device id, channel id and e-map id
// are separate spaces. Group id 0 stands for "no group" (the top level).
//
// Pointers returned by the look-ups stay valid until this model is next changed or destroyed.
class SiteModel
{
public:
    // The host's channel kind codes that the plug-in tells apart; the host knows kinds 0 to 8.
    enum ChannelKind : int {
        VideoChannel = 1,
        AlarmInput = 3,
        AlarmOutput = 4,
        DoorChannel = 6,
        SmartLockChannel = 7,
    };
    static bool isChannelKind(int kind) { return kind >= 0 && kind <= 8; }

    struct Group
    {
        qint64 id = 0;
        QString name;
        qint64 parentId = 0;  // 0: a top-level group

        bool operator==(const Group& other) const;
        bool operator!=(const Group& other) const { return !(*this == other); }
    };

    struct Device
    {
        qint64 id = 0;
        QString name;
        int type = 0;       // the host's device type code
        QString modelName;
        bool available = true;
        bool online = true;
        int vtoKind = 0;      // door stations: 1 is a villa station
        int streamCount = 1;  // cameras: number of video streams
        bool multiPlay = false;
        qint64 groupId = 0;   // 0: at the top level

        bool operator==(const Device& other) const;
        bool operator!=(const Device& other) const { return !(*this == other); }
    };

    struct Channel
    {
        qint64 id = 0;
        qint64 deviceId = 0;
        int index = 0;  // on its device, 0-based, unique per device and kind
        int kind = 0;   // ChannelKind
        QString name;
        bool online = true;
        // Door channels only: whether the door has readers, and whether the operator may use
        // them (a door without that right is not offered to the operator).
        bool hasReader = true;
        bool readerRight = true;

        bool operator==(const Channel& other) const;
        bool operator!=(const Channel& other) const { return !(*this == other); }
    };

    struct Emap
    {
        qint64 id = 0;
        QString name;
        qint64 groupId = 0;  // 0: at the top level

        bool operator==(const Emap& other) const;
        bool operator!=(const Emap& other) const { return !(*this == other); }
    };

    // Settings of the host's system object and of the operator. Nothing secret lives here.
    struct Settings
    {
        QString language = QStringLiteral("en");
        int clientMode = 0;
        QSet<int> tvWallSolutions;  // ids of the enabled TV-wall solutions
        bool allRights = true;      // when true, every menu right is granted
        QSet<int> menuRights;       // the granted rights when allRights is false
        bool smtpEnabled = false;
        QStringList mailEntries;

        bool hasMenuRight(int right) const { return allRights || menuRights.contains(right); }

        bool operator==(const Settings& other) const;
        bool operator!=(const Settings& other) const { return !(*this == other); }
    };

    // Building. Each returns false and changes nothing when the id is not positive or taken, or
    // when a referenced group or device does not exist; a channel also when its index is
    // negative or its device already has a channel of that kind at that index.
    bool addGroup(const Group& group);
    bool addDevice(const Device& device);
    bool addChannel(const Channel& channel);
    bool addEmap(const Emap& emap);
    void setSettings(const Settings& settings) { m_settings = settings; }

    // Removes a device with all its channels; false when there is no such device.
    bool removeDevice(qint64 deviceId);
    void clear();

    // Look-ups by id; null when there is none.
    const Group* group(qint64 id) const;
    const Device* device(qint64 id) const;
    const Channel* channel(qint64 id) const;
    const Emap* emap(qint64 id) const;
    // The channel of a device with this kind and index; null when there is none.
    const Channel* channelAt(qint64 deviceId, int kind, int index) const;

    const Settings& settings() const { return m_settings; }

    // Everything in the order it was added. Groups come after their parents. The lists are
    // copies (cheap: shared until changed), so a loop over them may remove devices.
    const QVector<qint64>& groupIds() const { return m_groupOrder; }
    const QVector<qint64>& deviceIds() const { return m_deviceOrder; }
    const QVector<qint64>& emapIds() const { return m_emapOrder; }

    // The tree: groups, devices and e-maps directly below a group (0: the top level).
    QVector<qint64> childGroupIds(qint64 groupId) const { return m_childGroups.value(groupId); }
    QVector<qint64> groupDeviceIds(qint64 groupId) const { return m_groupDevices.value(groupId); }
    QVector<qint64> groupEmapIds(qint64 groupId) const { return m_groupEmaps.value(groupId); }

    // A device's channels ordered by kind, then by index; empty for an unknown device.
    QVector<qint64> channelIds(qint64 deviceId) const;
    QVector<const Channel*> channels(qint64 deviceId) const;
    // A device's channels of one kind in index order, and how many there are.
    QVector<qint64> channelIds(qint64 deviceId, int kind) const;
    int channelCount(qint64 deviceId, int kind) const;

    int groupCount() const { return m_groups.size(); }
    int deviceCount() const { return m_devices.size(); }
    int channelCount() const { return m_channels.size(); }
    int emapCount() const { return m_emaps.size(); }
    // No groups, devices or e-maps, and the default settings.
    bool isEmpty() const;

    // Same content: settings, every record, and the order of groups, devices and e-maps.
    bool operator==(const SiteModel& other) const;
    bool operator!=(const SiteModel& other) const { return !(*this == other); }

private:
    // A device's channels, sorted by (kind, index) so that one kind is a contiguous run.
    struct ChannelSlot
    {
        int kind;
        int index;
        qint64 id;
    };
    using SlotList = QVector<ChannelSlot>;
    static SlotList::const_iterator lowerBound(const SlotList& slots, int kind, int index);

    Settings m_settings;
    QHash<qint64, Group> m_groups;
    QHash<qint64, Device> m_devices;
    QHash<qint64, Channel> m_channels;
    QHash<qint64, Emap> m_emaps;
    QVector<qint64> m_groupOrder;
    QVector<qint64> m_deviceOrder;
    QVector<qint64> m_emapOrder;
    QHash<qint64, QVector<qint64>> m_childGroups;   // by parent group id
    QHash<qint64, QVector<qint64>> m_groupDevices;  // by group id
    QHash<qint64, QVector<qint64>> m_groupEmaps;    // by group id
    QHash<qint64, SlotList> m_deviceChannels;       // by device id
};

} // namespace SimHost

/*
 * Makes up a site of any size from a seed, and writes a site as JSON. generate runs a Builder,
 * which first lays out regions, sites and floors with their maps and then spreads devices with
 * their channels over those groups. All choices come from one random sequence, so the order of the
 * draws is part of the result: adding, removing or moving one changes what is generated after it.
 * toJson does not depend on the builder and takes any SiteModel.
 */
#include "simhost/Site/SiteGenerator.h"

#include "simhost/Site/SiteLoader.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <random>

namespace SimHost {

namespace {

// std::mt19937's sequence is fixed by the C++ standard (its distributions are not), so the same
// seed gives the same site with every compiler.
class Random
{
public:
    explicit Random(quint32 seed) : m_engine(seed) {}

    // A whole number from low to high, both included.
    int between(int low, int high)
    {
        // Needs low <= high. For 2 to 5 the span is 4, so an engine value of 10 gives 10 % 4 = 2
        // and the result 4. A draw is used up even when low equals high.
        return low + int(m_engine() % quint32(high - low + 1));
    }
    // True in `percent` of the calls.
    bool chance(int percent) { return between(0, 99) < percent; }
    // The array's size is deduced, so a braced list can be passed directly as well as a named
    // array.
    template <typename T, size_t N>
    T pick(const T (&values)[N])
    {
        return values[between(0, int(N) - 1)];
    }

private:
    // Taken directly with a modulo in between; a standard distribution here would make the result
    // depend on the library.
    std::mt19937 m_engine;
};

// Holds the site under construction, the id counters and the groups that devices can go to. Good
// for one build: nothing is reset, so a second call would add to the same site. The site's
// settings are left at their defaults.
class Builder
{
public:
    explicit Builder(quint32 seed) : m_random(seed) {}

    SiteModel build(int deviceCount);

private:
    qint64 addGroup(const QString& name, qint64 parentId);
    void addEmap(const QString& name, qint64 groupId);
    void addDevice(qint64 groupId);
    void addChannels(qint64 deviceId, int kind, int count, const QString& namePattern,
                     int offlinePercent = 2);

    Random m_random;
    SiteModel m_site;
    // Floors, and sites without floors. Holds ids that are also in m_allGroups.
    QVector<qint64> m_leafGroups;
    QVector<qint64> m_allGroups;
    // Ids start at 1 because 0 stands for "no parent" or "no group". Each kind of object has its
    // own counter, so a group and a device may share a number.
    qint64 m_nextGroupId = 1;
    qint64 m_nextDeviceId = 1;
    qint64 m_nextChannelId = 1;
    qint64 m_nextEmapId = 1;
};

// Returns the new id for use as the parent of further groups. Parents are therefore added before
// their children, the order toJson relies on.
qint64 Builder::addGroup(const QString& name, qint64 parentId)
{
    SiteModel::Group group;
    group.id = m_nextGroupId++;
    group.name = name;
    group.parentId = parentId;
    m_site.addGroup(group);
    m_allGroups.append(group.id);
    return group.id;
}

void Builder::addEmap(const QString& name, qint64 groupId)
{
    SiteModel::Emap emap;
    emap.id = m_nextEmapId++;
    emap.name = name;
    emap.groupId = groupId;
    m_site.addEmap(emap);
}

// Adds count channels of one kind; a count of 0 or less adds none. The index restarts at 0 with
// each call, so a device's first camera and first alarm input both have index 0 and differ by
// kind, while channel ids run on through the whole site.
void Builder::addChannels(qint64 deviceId, int kind, int count, const QString& namePattern,
                          int offlinePercent)
{
    for (int index = 0; index < count; ++index) {
        SiteModel::Channel channel;
        channel.id = m_nextChannelId++;
        channel.deviceId = deviceId;
        channel.index = index;
        channel.kind = kind;
        // The pattern needs a %1. Names count from 1 and indexes from 0: index 0 of "Door %1" is
        // "Door 1".
        channel.name = namePattern.arg(index + 1);
        // Drawn without regard to the device, so an offline device can have online channels.
        channel.online = !m_random.chance(offlinePercent);
        // Only doors use these two draws. They are independent: about 81 in 100 doors have both
        // the reader and the right, and a door can have the right without a reader.
        if (kind == SiteModel::DoorChannel) {
            channel.hasReader = !m_random.chance(10);
            channel.readerRight = !m_random.chance(10);
        }
        m_site.addChannel(channel);
    }
}

// Draws the state and then the kind of one device. Each branch completes the device before adding
// it to the site, then adds the channels under its id.
void Builder::addDevice(qint64 groupId)
{
    SiteModel::Device device;
    device.id = m_nextDeviceId++;
    device.groupId = groupId;
    device.available = !m_random.chance(1);
    device.online = !m_random.chance(3);
    // Padded to five digits and never cut: 42 becomes "00042", 123456 stays as it is.
    const QString serial = QString::number(device.id).rightJustified(5, QLatin1Char('0'));

    // Shares of a typical installation, in percent.
    const int roll = m_random.between(0, 99);
    // The limits are cumulative, so a branch's share is its limit less the one before: 50 cameras,
    // 20 recorders, 5 alarm hosts, 10 access controllers, 5 smart locks, 4 door stations, 4 indoor
    // monitors and 2 others. Changing one limit also changes the share of the next branch.
    if (roll < 50) {
        device.type = 1;
        device.name = QStringLiteral("Camera %1").arg(serial);
        const bool multiSensor = m_random.chance(10);
        // A multi-sensor camera has a fixed model and skips the pick, so it makes no draw here;
        // its draw comes below, for 2 to 4 lenses.
        device.modelName = QString::fromLatin1(
            multiSensor ? "MS-440" : m_random.pick({"CB-210", "CB-220", "DM-310", "PT-500"}));
        device.streamCount = m_random.between(1, 3);
        m_site.addDevice(device);
        addChannels(device.id, SiteModel::VideoChannel, multiSensor ? m_random.between(2, 4) : 1,
                    QStringLiteral("Lens %1"));
        if (m_random.chance(30)) {
            addChannels(device.id, SiteModel::AlarmInput, m_random.between(1, 2),
                        QStringLiteral("Alarm In %1"));
            addChannels(device.id, SiteModel::AlarmOutput, 1, QStringLiteral("Alarm Out %1"));
        }
    } else if (roll < 70) {
        static const int recorderTypes[] = {2, 3, 4, 5, 14, 19, 21, 30};
        static const int videoCounts[] = {16, 24, 32, 48, 64};
        static const int inputCounts[] = {4, 8, 16};
        device.type = m_random.pick(recorderTypes);
        device.name = QStringLiteral("Recorder %1").arg(serial);
        const int videoCount = m_random.pick(videoCounts);
        // The model name carries the channel count, so it must use the same draw as the channels
        // added below.
        device.modelName = QStringLiteral("SR-%1").arg(videoCount);
        device.multiPlay = m_random.chance(50);
        m_site.addDevice(device);
        addChannels(device.id, SiteModel::VideoChannel, videoCount, QStringLiteral("Camera %1"));
        addChannels(device.id, SiteModel::AlarmInput, m_random.pick(inputCounts),
                    QStringLiteral("Alarm In %1"));
        // Gives 2 or 4 outputs, never 3.
        addChannels(device.id, SiteModel::AlarmOutput, m_random.between(1, 2) * 2,
                    QStringLiteral("Alarm Out %1"));
    } else if (roll < 75) {
        device.type = 16;
        device.name = QStringLiteral("Alarm Host %1").arg(serial);
        // Zones come in steps of 8, from 8 to 64: a draw of 3 gives 24 zones and the model
        // "AH-24".
        const int zoneCount = m_random.between(1, 8) * 8;
        device.modelName = QStringLiteral("AH-%1").arg(zoneCount);
        m_site.addDevice(device);
        if (m_random.chance(25))
            addChannels(device.id, SiteModel::VideoChannel, m_random.between(1, 4),
                        QStringLiteral("Camera %1"));
        addChannels(device.id, SiteModel::AlarmInput, zoneCount, QStringLiteral("Zone %1"));
        addChannels(device.id, SiteModel::AlarmOutput, m_random.between(2, 8),
                    QStringLiteral("Siren %1"));
    } else if (roll < 85) {
        static const int doorCounts[] = {1, 2, 4};
        device.type = m_random.chance(70) ? 13 : 29;
        device.name = QStringLiteral("Access Controller %1").arg(serial);
        const int doorCount = m_random.pick(doorCounts);
        device.modelName = QStringLiteral("AC-%1").arg(doorCount);
        m_site.addDevice(device);
        addChannels(device.id, SiteModel::DoorChannel, doorCount, QStringLiteral("Door %1"));
        // Inputs and outputs follow the doors: a controller with 4 doors gets 8 inputs and 4
        // outputs.
        addChannels(device.id, SiteModel::AlarmInput, doorCount * 2, QStringLiteral("Alarm In %1"));
        addChannels(device.id, SiteModel::AlarmOutput, doorCount, QStringLiteral("Alarm Out %1"));
    } else if (roll < 90) {
        device.type = 22;
        device.name = QStringLiteral("Smart Lock %1").arg(serial);
        device.modelName = QStringLiteral("SL-100");
        m_site.addDevice(device);
        addChannels(device.id, SiteModel::SmartLockChannel, 1, QStringLiteral("Lock %1"));
    } else if (roll < 94) {
        device.type = 10;
        // The name and the model are both chosen from this one draw, so they always agree with it.
        device.vtoKind = m_random.chance(30) ? 1 : 0;
        device.name = (device.vtoKind == 1 ? QStringLiteral("Villa Station %1")
                                           : QStringLiteral("Door Station %1"))
                          .arg(serial);
        device.modelName = device.vtoKind == 1 ? QStringLiteral("VS-20") : QStringLiteral("ES-10");
        m_site.addDevice(device);
        addChannels(device.id, SiteModel::VideoChannel, 1, QStringLiteral("Camera %1"));
        addChannels(device.id, SiteModel::AlarmInput, 2, QStringLiteral("Alarm In %1"));
    } else if (roll < 98) {
        device.type = 12;
        device.name = QStringLiteral("Indoor Monitor %1").arg(serial);
        device.modelName = QStringLiteral("IM-70");
        m_site.addDevice(device);
        addChannels(device.id, SiteModel::AlarmInput, m_random.between(4, 8),
                    QStringLiteral("Zone %1"));
    } else {
        // Devices the plug-in filters out, so that filters have something to do.
        static const int otherTypes[] = {11, 17, 20, 27, 31};
        device.type = m_random.pick(otherTypes);
        device.name = QStringLiteral("Device %1").arg(serial);
        device.modelName = QStringLiteral("GX-1");
        m_site.addDevice(device);
        // A draw of 0 leaves the device without channels.
        addChannels(device.id, SiteModel::AlarmInput, m_random.between(0, 2),
                    QStringLiteral("Alarm In %1"));
    }
}

// Builds all groups before any device, as a device needs an existing group to go to. There is one
// region for up to 499 devices and one more for each full 500: 500 gives 2, 1200 gives 3. A count
// of 0 or less still yields a region with its sites, but no devices.
SiteModel Builder::build(int deviceCount)
{
    // Regions hold sites; most sites hold floors. Devices go mostly to the innermost groups.
    const int regionCount = 1 + qMax(0, deviceCount) / 500;
    for (int r = 1; r <= regionCount; ++r) {
        const qint64 region = addGroup(QStringLiteral("Region %1").arg(r), 0);
        addEmap(QStringLiteral("Region %1 overview").arg(r), region);
        const int siteCount = m_random.between(2, 5);
        for (int s = 1; s <= siteCount; ++s) {
            const QString siteName = QStringLiteral("%1.%2").arg(r).arg(s);
            const qint64 site = addGroup(QStringLiteral("Site %1").arg(siteName), region);
            addEmap(QStringLiteral("Site %1 plan").arg(siteName), site);
            const int floorCount = m_random.between(0, 3);
            // Each site adds either itself or its floors, and there are at least two sites, so
            // m_leafGroups is never empty when the devices are placed.
            if (floorCount == 0)
                m_leafGroups.append(site);
            for (int f = 1; f <= floorCount; ++f)
                m_leafGroups.append(
                    addGroup(QStringLiteral("Floor %1.%2").arg(siteName).arg(f), site));
        }
    }
    for (int i = 0; i < deviceCount; ++i) {
        // The other tenth draws from all groups, the innermost ones included, so fewer than one
        // device in ten ends up directly in a region or in a site with floors.
        const QVector<qint64>& groups = m_random.chance(90) ? m_leafGroups : m_allGroups;
        addDevice(groups.at(m_random.between(0, groups.size() - 1)));
    }
    return m_site;
}

// A QSet has no fixed order; sorting makes equal sets give the same text.
QJsonArray sortedArray(const QSet<int>& numbers)
{
    QList<int> sorted = numbers.values();
    std::sort(sorted.begin(), sorted.end());
    QJsonArray array;
    for (int number : qAsConst(sorted))
        array.append(number);
    return array;
}

} // namespace

// Starts a new Builder from the seed, so repeated calls give the same site. Counts that lead to
// the same number of regions share their beginning: the first 100 devices of generate(200) are
// those of generate(100).
SiteModel SiteGenerator::generate(int deviceCount) const
{
    return Builder(m_seed).build(deviceCount);
}

// Ids are taken from the site itself, so each lookup below finds its object. The pointers refer
// into the site, which stays unchanged throughout.
QByteArray SiteGenerator::toJson(const SiteModel& site, QJsonDocument::JsonFormat format)
{
    const SiteModel::Settings& settings = site.settings();
    QJsonObject jsonSettings{
        {QStringLiteral("language"), settings.language},
        {QStringLiteral("clientMode"), settings.clientMode},
        {QStringLiteral("tvWallSolutions"), sortedArray(settings.tvWallSolutions)},
        {QStringLiteral("mail"),
         QJsonObject{
             {QStringLiteral("smtpEnabled"), settings.smtpEnabled},
             {QStringLiteral("entries"), QJsonArray::fromStringList(settings.mailEntries)},
         }},
    };
    // A missing key stands for all rights, while an empty array lists none. Rights stored beside
    // allRights are not written.
    if (!settings.allRights)
        jsonSettings.insert(QStringLiteral("menuRights"), sortedArray(settings.menuRights));

    // Groups are written flat, in the model's order, which has every parent before its children.
    QJsonArray groups;
    for (qint64 id : site.groupIds()) {
        const SiteModel::Group* group = site.group(id);
        QJsonObject object{{QStringLiteral("id"), group->id},
                           {QStringLiteral("name"), group->name}};
        // Top-level groups have no "parent" key rather than a 0; devices and maps without a group
        // leave out "group" in the same way.
        if (group->parentId != 0)
            object.insert(QStringLiteral("parent"), group->parentId);
        groups.append(object);
    }

    QJsonArray devices;
    QJsonArray channels;
    for (qint64 id : site.deviceIds()) {
        const SiteModel::Device* device = site.device(id);
        QJsonObject object{
            {QStringLiteral("id"), device->id},
            {QStringLiteral("name"), device->name},
            {QStringLiteral("type"), device->type},
            {QStringLiteral("model"), device->modelName},
            {QStringLiteral("available"), device->available},
            {QStringLiteral("online"), device->online},
            {QStringLiteral("vtoKind"), device->vtoKind},
            {QStringLiteral("streamCount"), device->streamCount},
            {QStringLiteral("multiPlay"), device->multiPlay},
        };
        if (device->groupId != 0)
            object.insert(QStringLiteral("group"), device->groupId);
        devices.append(object);

        // Channels go into one flat array, device by device, and their "device" value ties them
        // back. The const copy keeps the loop from detaching the vector.
        const QVector<const SiteModel::Channel*> deviceChannels = site.channels(id);
        for (const SiteModel::Channel* channel : deviceChannels) {
            QJsonObject jsonChannel{
                {QStringLiteral("id"), channel->id},
                {QStringLiteral("device"), channel->deviceId},
                {QStringLiteral("index"), channel->index},
                {QStringLiteral("kind"), channel->kind},
                {QStringLiteral("name"), channel->name},
                {QStringLiteral("online"), channel->online},
            };
            // The reader flags are written for doors only, whatever another kind of channel holds
            // in them.
            if (channel->kind == SiteModel::DoorChannel) {
                jsonChannel.insert(QStringLiteral("hasReader"), channel->hasReader);
                jsonChannel.insert(QStringLiteral("readerRight"), channel->readerRight);
            }
            channels.append(jsonChannel);
        }
    }

    QJsonArray emaps;
    for (qint64 id : site.emapIds()) {
        const SiteModel::Emap* emap = site.emap(id);
        QJsonObject object{{QStringLiteral("id"), emap->id}, {QStringLiteral("name"), emap->name}};
        if (emap->groupId != 0)
            object.insert(QStringLiteral("group"), emap->groupId);
        emaps.append(object);
    }

    // The version is the loader's own constant, so writer and reader change together. QJsonObject
    // sorts its keys, so the order of these entries does not affect the text.
    const QJsonObject root{
        {QStringLiteral("version"), SiteLoader::Version},
        {QStringLiteral("settings"), jsonSettings},
        {QStringLiteral("groups"), groups},
        {QStringLiteral("devices"), devices},
        {QStringLiteral("channels"), channels},
        {QStringLiteral("emaps"), emaps},
    };
    return QJsonDocument(root).toJson(format);
}

} // namespace SimHost

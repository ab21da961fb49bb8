#include "simhost/Site/SiteLoader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QVariant>

#include <climits>
#include <initializer_list>

namespace SimHost {

namespace {

// Larger ids would not survive every JSON reader (numbers are doubles there).
constexpr qint64 MaxId = (qint64(1) << 53) - 1;

QString at(const QString& path, const char* key)
{
    return path.isEmpty() ? QLatin1String(key) : path + QLatin1Char('.') + QLatin1String(key);
}

QString at(const QString& path, int index)
{
    return path + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
}

// A JSON number that is a whole number; Qt keeps those as 64-bit integers.
bool toInteger(const QJsonValue& value, qint64& out)
{
    if (!value.isDouble())
        return false;
    const QVariant number = value.toVariant();
    if (number.userType() != QMetaType::LongLong)
        return false;
    out = number.toLongLong();
    return true;
}

// Finds the first object key that holds a password, anywhere in the document.
class SecretScan
{
public:
    bool scan(const QJsonValue& value)
    {
        if (value.isObject()) {
            const QJsonObject object = value.toObject();
            for (auto it = object.begin(); it != object.end(); ++it) {
                m_path.append(Part{it.key(), -1});
                if (it.key().contains(QLatin1String("password"), Qt::CaseInsensitive))
                    return true;
                if (scan(it.value()))
                    return true;
                m_path.removeLast();
            }
        } else if (value.isArray()) {
            const QJsonArray array = value.toArray();
            for (int i = 0; i < array.size(); ++i) {
                m_path.append(Part{QString(), i});
                if (scan(array.at(i)))
                    return true;
                m_path.removeLast();
            }
        }
        return false;
    }

    QString path() const
    {
        QString text;
        for (const Part& part : m_path) {
            if (part.index >= 0)
                text = at(text, part.index);
            else
                text += (text.isEmpty() ? QString() : QStringLiteral(".")) + part.key;
        }
        return text;
    }

private:
    struct Part
    {
        QString key;
        int index;
    };
    QVector<Part> m_path;
};

class Reader
{
public:
    explicit Reader(const QString& sourceName) : m_source(sourceName) {}

    bool read(const QJsonObject& root, SiteModel& site);
    const QString& error() const { return m_error; }

private:
    struct PendingGroup
    {
        SiteModel::Group group;
        QString path;
    };

    bool fail(const QString& path, const QString& fault);

    bool checkFields(const QJsonObject& object, const QString& path,
                     std::initializer_list<const char*> known);
    bool readObject(const QJsonValue& value, const QString& path, QJsonObject& out);
    bool readArray(const QJsonObject& object, const QString& path, const char* key,
                   QJsonArray& out);
    bool readId(const QJsonObject& object, const QString& path, const char* key, bool required,
                qint64& out);
    bool readInt(const QJsonObject& object, const QString& path, const char* key, bool required,
                 int min, int& out);
    bool readIntValue(const QJsonValue& value, const QString& path, int min, int& out);
    bool readString(const QJsonObject& object, const QString& path, const char* key,
                    bool required, QString& out);
    bool readBool(const QJsonObject& object, const QString& path, const char* key, bool& out);
    bool readIntSet(const QJsonObject& object, const QString& path, const char* key,
                    QSet<int>& out, bool* present = nullptr);

    bool readVersion(const QJsonObject& root);
    bool readSettings(const QJsonObject& root, SiteModel::Settings& settings);
    bool readGroups(const QJsonArray& groups, const QString& path, qint64 parentId);
    bool addGroups(SiteModel& site);
    bool readDevices(const QJsonObject& root, SiteModel& site);
    bool readChannels(const QJsonObject& root, SiteModel& site);
    bool readEmaps(const QJsonObject& root, SiteModel& site);
    bool checkGroupReference(const QJsonObject& object, const QString& path, qint64& groupId);

    QString m_source;
    QString m_error;
    QVector<PendingGroup> m_groups;
    QHash<qint64, int> m_groupPos;  // group id -> index in m_groups
};

bool Reader::fail(const QString& path, const QString& fault)
{
    m_error = path.isEmpty() ? QStringLiteral("%1: %2").arg(m_source, fault)
                             : QStringLiteral("%1: %2: %3").arg(m_source, path, fault);
    return false;
}

bool Reader::checkFields(const QJsonObject& object, const QString& path,
                         std::initializer_list<const char*> known)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool isKnown = false;
        for (const char* name : known)
            isKnown = isKnown || it.key() == QLatin1String(name);
        if (isKnown)
            continue;
        QStringList names;
        for (const char* name : known)
            names.append(QLatin1String(name));
        return fail(path.isEmpty() ? it.key() : path + QLatin1Char('.') + it.key(),
                    QStringLiteral("unknown field (known here: %1)")
                        .arg(names.join(QLatin1String(", "))));
    }
    return true;
}

bool Reader::readObject(const QJsonValue& value, const QString& path, QJsonObject& out)
{
    if (!value.isObject())
        return fail(path, QStringLiteral("expected an object"));
    out = value.toObject();
    return true;
}

bool Reader::readArray(const QJsonObject& object, const QString& path, const char* key,
                       QJsonArray& out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        return true;
    if (!value.isArray())
        return fail(at(path, key), QStringLiteral("expected an array"));
    out = value.toArray();
    return true;
}

bool Reader::readId(const QJsonObject& object, const QString& path, const char* key,
                    bool required, qint64& out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        return !required || fail(at(path, key), QStringLiteral("required field is missing"));
    qint64 id = 0;
    if (!toInteger(value, id))
        return fail(at(path, key), QStringLiteral("expected an integer"));
    if (id <= 0)
        return fail(at(path, key), QStringLiteral("expected a positive id, got %1").arg(id));
    if (id > MaxId)
        return fail(at(path, key),
                    QStringLiteral("id %1 is too large (at most %2)").arg(id).arg(MaxId));
    out = id;
    return true;
}

bool Reader::readIntValue(const QJsonValue& value, const QString& path, int min, int& out)
{
    qint64 number = 0;
    if (!toInteger(value, number))
        return fail(path, QStringLiteral("expected an integer"));
    if (number < min || number > INT_MAX) {
        return fail(path, min == INT_MIN
                              ? QStringLiteral("%1 is out of the integer range").arg(number)
                              : QStringLiteral("expected an integer of at least %1, got %2")
                                    .arg(min).arg(number));
    }
    out = int(number);
    return true;
}

bool Reader::readInt(const QJsonObject& object, const QString& path, const char* key,
                     bool required, int min, int& out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        return !required || fail(at(path, key), QStringLiteral("required field is missing"));
    return readIntValue(value, at(path, key), min, out);
}

bool Reader::readString(const QJsonObject& object, const QString& path, const char* key,
                        bool required, QString& out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        return !required || fail(at(path, key), QStringLiteral("required field is missing"));
    if (!value.isString())
        return fail(at(path, key), QStringLiteral("expected a string"));
    out = value.toString();
    return true;
}

bool Reader::readBool(const QJsonObject& object, const QString& path, const char* key,
                      bool& out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        return true;
    if (!value.isBool())
        return fail(at(path, key), QStringLiteral("expected a boolean"));
    out = value.toBool();
    return true;
}

bool Reader::readIntSet(const QJsonObject& object, const QString& path, const char* key,
                        QSet<int>& out, bool* present)
{
    if (present)
        *present = object.contains(QLatin1String(key));
    QJsonArray array;
    if (!readArray(object, path, key, array))
        return false;
    QSet<int> numbers;
    for (int i = 0; i < array.size(); ++i) {
        int number = 0;
        if (!readIntValue(array.at(i), at(at(path, key), i), INT_MIN, number))
            return false;
        numbers.insert(number);
    }
    out = numbers;
    return true;
}

bool Reader::readVersion(const QJsonObject& root)
{
    const QJsonValue value = root.value(QLatin1String("version"));
    if (value.isUndefined()) {
        return fail(QStringLiteral("version"),
                    QStringLiteral("required field is missing (this host reads version %1)")
                        .arg(SiteLoader::Version));
    }
    qint64 version = 0;
    if (!toInteger(value, version))
        return fail(QStringLiteral("version"), QStringLiteral("expected an integer"));
    if (version != SiteLoader::Version) {
        return fail(QStringLiteral("version"),
                    QStringLiteral("unknown site file version %1 (this host reads version %2)")
                        .arg(version)
                        .arg(SiteLoader::Version));
    }
    return true;
}

bool Reader::readSettings(const QJsonObject& root, SiteModel::Settings& settings)
{
    const QString path = QStringLiteral("settings");
    const QJsonValue value = root.value(path);
    if (value.isUndefined())
        return true;
    QJsonObject object;
    if (!readObject(value, path, object)
        || !checkFields(object, path,
                        {"language", "clientMode", "tvWallSolutions", "menuRights", "mail"})
        || !readString(object, path, "language", false, settings.language)
        || !readInt(object, path, "clientMode", false, INT_MIN, settings.clientMode)
        || !readIntSet(object, path, "tvWallSolutions", settings.tvWallSolutions)) {
        return false;
    }
    if (settings.language.isEmpty())
        return fail(at(path, "language"), QStringLiteral("expected a language code"));
    // Listing the rights is what takes the others away.
    bool rightsListed = false;
    if (!readIntSet(object, path, "menuRights", settings.menuRights, &rightsListed))
        return false;
    settings.allRights = !rightsListed;

    const QString mailPath = at(path, "mail");
    const QJsonValue mailValue = object.value(QLatin1String("mail"));
    if (mailValue.isUndefined())
        return true;
    QJsonObject mail;
    QJsonArray entries;
    if (!readObject(mailValue, mailPath, mail)
        || !checkFields(mail, mailPath, {"smtpEnabled", "entries"})
        || !readBool(mail, mailPath, "smtpEnabled", settings.smtpEnabled)
        || !readArray(mail, mailPath, "entries", entries)) {
        return false;
    }
    for (int i = 0; i < entries.size(); ++i) {
        if (!entries.at(i).isString())
            return fail(at(at(mailPath, "entries"), i), QStringLiteral("expected a string"));
        settings.mailEntries.append(entries.at(i).toString());
    }
    return true;
}

bool Reader::readGroups(const QJsonArray& groups, const QString& path, qint64 parentId)
{
    for (int i = 0; i < groups.size(); ++i) {
        const QString groupPath = at(path, i);
        QJsonObject object;
        PendingGroup pending;
        pending.path = groupPath;
        SiteModel::Group& group = pending.group;
        if (!readObject(groups.at(i), groupPath, object)
            || !checkFields(object, groupPath, {"id", "name", "parent", "groups"})
            || !readId(object, groupPath, "id", true, group.id)) {
            return false;
        }
        const auto first = m_groupPos.constFind(group.id);
        if (first != m_groupPos.constEnd()) {
            return fail(at(groupPath, "id"), QStringLiteral("duplicate id %1 (first at %2)")
                                                 .arg(group.id)
                                                 .arg(m_groups.at(*first).path));
        }
        if (!readString(object, groupPath, "name", true, group.name))
            return false;
        if (parentId != 0 && object.contains(QLatin1String("parent"))) {
            return fail(at(groupPath, "parent"),
                        QStringLiteral("a nested group has the group it is nested in as its "
                                       "parent; remove this field"));
        }
        group.parentId = parentId;
        if (!readId(object, groupPath, "parent", false, group.parentId))
            return false;
        m_groupPos.insert(group.id, m_groups.size());
        m_groups.append(pending);

        QJsonArray children;
        if (!readArray(object, groupPath, "groups", children)
            || !readGroups(children, at(groupPath, "groups"), group.id)) {
            return false;
        }
    }
    return true;
}

// Checks the parent references of all groups and adds the groups, each after its parent.
bool Reader::addGroups(SiteModel& site)
{
    for (const PendingGroup& pending : qAsConst(m_groups)) {
        const qint64 parentId = pending.group.parentId;
        if (parentId != 0 && !m_groupPos.contains(parentId))
            return fail(at(pending.path, "parent"),
                        QStringLiteral("unknown group %1").arg(parentId));
    }

    enum State { Unvisited, OnPath, Done };
    QVector<State> state(m_groups.size(), Unvisited);
    for (int start = 0; start < m_groups.size(); ++start) {
        QVector<int> chain;  // start and its ancestors up to a known-good group
        int pos = start;
        while (pos >= 0 && state.at(pos) == Unvisited) {
            state[pos] = OnPath;
            chain.append(pos);
            const qint64 parentId = m_groups.at(pos).group.parentId;
            pos = parentId == 0 ? -1 : m_groupPos.value(parentId);
        }
        if (pos >= 0 && state.at(pos) == OnPath) {
            // The chain runs into itself at pos: report the cycle at its first group in the file.
            const int cycleStart = chain.indexOf(pos);
            int first = pos;
            QStringList ids;
            for (int i = cycleStart; i < chain.size(); ++i) {
                first = qMin(first, chain.at(i));
                ids.append(QString::number(m_groups.at(chain.at(i)).group.id));
            }
            ids.append(QString::number(m_groups.at(pos).group.id));
            return fail(at(m_groups.at(first).path, "parent"),
                        QStringLiteral("groups form a cycle: %1")
                            .arg(ids.join(QLatin1String(" -> "))));
        }
        // Parents first: the chain runs from the group up, so add it from the top down.
        for (int i = chain.size() - 1; i >= 0; --i) {
            state[chain.at(i)] = Done;
            const bool added = site.addGroup(m_groups.at(chain.at(i)).group);
            Q_ASSERT(added);
            Q_UNUSED(added);
        }
    }
    return true;
}

bool Reader::checkGroupReference(const QJsonObject& object, const QString& path,
                                 qint64& groupId)
{
    if (!readId(object, path, "group", false, groupId))
        return false;
    if (groupId != 0 && !m_groupPos.contains(groupId))
        return fail(at(path, "group"), QStringLiteral("unknown group %1").arg(groupId));
    return true;
}

bool Reader::readDevices(const QJsonObject& root, SiteModel& site)
{
    const QString path = QStringLiteral("devices");
    QJsonArray devices;
    if (!readArray(root, QString(), "devices", devices))
        return false;
    QHash<qint64, int> firstAt;
    firstAt.reserve(devices.size());
    for (int i = 0; i < devices.size(); ++i) {
        const QString devicePath = at(path, i);
        QJsonObject object;
        SiteModel::Device device;
        if (!readObject(devices.at(i), devicePath, object)
            || !checkFields(object, devicePath,
                            {"id", "name", "type", "model", "available", "online", "vtoKind",
                             "streamCount", "multiPlay", "group"})
            || !readId(object, devicePath, "id", true, device.id)) {
            return false;
        }
        const auto first = firstAt.constFind(device.id);
        if (first != firstAt.constEnd()) {
            return fail(at(devicePath, "id"), QStringLiteral("duplicate id %1 (first at %2)")
                                                  .arg(device.id)
                                                  .arg(at(path, *first)));
        }
        if (!readString(object, devicePath, "name", true, device.name)
            || !readInt(object, devicePath, "type", true, 0, device.type)
            || !readString(object, devicePath, "model", false, device.modelName)
            || !readBool(object, devicePath, "available", device.available)
            || !readBool(object, devicePath, "online", device.online)
            || !readInt(object, devicePath, "vtoKind", false, INT_MIN, device.vtoKind)
            || !readInt(object, devicePath, "streamCount", false, 1, device.streamCount)
            || !readBool(object, devicePath, "multiPlay", device.multiPlay)
            || !checkGroupReference(object, devicePath, device.groupId)) {
            return false;
        }
        firstAt.insert(device.id, i);
        const bool added = site.addDevice(device);
        Q_ASSERT(added);
        Q_UNUSED(added);
    }
    return true;
}

bool Reader::readChannels(const QJsonObject& root, SiteModel& site)
{
    const QString path = QStringLiteral("channels");
    QJsonArray channels;
    if (!readArray(root, QString(), "channels", channels))
        return false;
    QHash<qint64, int> firstAt;
    firstAt.reserve(channels.size());
    for (int i = 0; i < channels.size(); ++i) {
        const QString channelPath = at(path, i);
        QJsonObject object;
        SiteModel::Channel channel;
        if (!readObject(channels.at(i), channelPath, object)
            || !checkFields(object, channelPath,
                            {"id", "device", "index", "kind", "name", "online", "hasReader",
                             "readerRight"})
            || !readId(object, channelPath, "id", true, channel.id)) {
            return false;
        }
        const auto first = firstAt.constFind(channel.id);
        if (first != firstAt.constEnd()) {
            return fail(at(channelPath, "id"), QStringLiteral("duplicate id %1 (first at %2)")
                                                   .arg(channel.id)
                                                   .arg(at(path, *first)));
        }
        if (!readId(object, channelPath, "device", true, channel.deviceId))
            return false;
        if (!site.device(channel.deviceId))
            return fail(at(channelPath, "device"),
                        QStringLiteral("unknown device %1").arg(channel.deviceId));
        if (!readInt(object, channelPath, "kind", true, INT_MIN, channel.kind))
            return false;
        if (!SiteModel::isChannelKind(channel.kind)) {
            return fail(at(channelPath, "kind"),
                        QStringLiteral("unknown channel kind %1 (known kinds: 0 to 8)")
                            .arg(channel.kind));
        }
        if (!readInt(object, channelPath, "index", true, 0, channel.index))
            return false;
        if (const SiteModel::Channel* taken =
                site.channelAt(channel.deviceId, channel.kind, channel.index)) {
            return fail(at(channelPath, "index"),
                        QStringLiteral("device %1 already has a channel of kind %2 at "
                                       "index %3 (%4)")
                            .arg(channel.deviceId)
                            .arg(channel.kind)
                            .arg(channel.index)
                            .arg(at(path, firstAt.value(taken->id))));
        }
        if (!readString(object, channelPath, "name", true, channel.name)
            || !readBool(object, channelPath, "online", channel.online)) {
            return false;
        }
        if (channel.kind != SiteModel::DoorChannel) {
            for (const char* key : {"hasReader", "readerRight"}) {
                if (object.contains(QLatin1String(key))) {
                    return fail(at(channelPath, key),
                                QStringLiteral("only door channels (kind 6) have readers"));
                }
            }
        }
        if (!readBool(object, channelPath, "hasReader", channel.hasReader)
            || !readBool(object, channelPath, "readerRight", channel.readerRight)) {
            return false;
        }
        firstAt.insert(channel.id, i);
        const bool added = site.addChannel(channel);
        Q_ASSERT(added);
        Q_UNUSED(added);
    }
    return true;
}

bool Reader::readEmaps(const QJsonObject& root, SiteModel& site)
{
    const QString path = QStringLiteral("emaps");
    QJsonArray emaps;
    if (!readArray(root, QString(), "emaps", emaps))
        return false;
    QHash<qint64, int> firstAt;
    for (int i = 0; i < emaps.size(); ++i) {
        const QString emapPath = at(path, i);
        QJsonObject object;
        SiteModel::Emap emap;
        if (!readObject(emaps.at(i), emapPath, object)
            || !checkFields(object, emapPath, {"id", "name", "group"})
            || !readId(object, emapPath, "id", true, emap.id)) {
            return false;
        }
        const auto first = firstAt.constFind(emap.id);
        if (first != firstAt.constEnd()) {
            return fail(at(emapPath, "id"), QStringLiteral("duplicate id %1 (first at %2)")
                                                .arg(emap.id)
                                                .arg(at(path, *first)));
        }
        if (!readString(object, emapPath, "name", true, emap.name)
            || !checkGroupReference(object, emapPath, emap.groupId)) {
            return false;
        }
        firstAt.insert(emap.id, i);
        const bool added = site.addEmap(emap);
        Q_ASSERT(added);
        Q_UNUSED(added);
    }
    return true;
}

bool Reader::read(const QJsonObject& root, SiteModel& site)
{
    SecretScan secrets;
    if (secrets.scan(root)) {
        return fail(secrets.path(), QStringLiteral("secrets do not belong in a site file; "
                                                   "remove the password"));
    }
    SiteModel::Settings settings;
    QJsonArray groups;
    if (!readVersion(root)
        || !checkFields(root, QString(),
                        {"version", "settings", "groups", "devices", "channels", "emaps"})
        || !readSettings(root, settings)
        || !readArray(root, QString(), "groups", groups)
        || !readGroups(groups, QStringLiteral("groups"), 0)) {
        return false;
    }
    site.setSettings(settings);
    return addGroups(site) && readDevices(root, site) && readChannels(root, site)
        && readEmaps(root, site);
}

} // namespace

bool SiteLoader::load(const QString& path, SiteModel& site, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: cannot open the site file: %2")
                    .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return fromJson(file.readAll(), QDir::toNativeSeparators(path), site, error);
}

bool SiteLoader::fromJson(const QByteArray& json, const QString& sourceName, SiteModel& site,
                          QString& error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        const int offset = qBound(0, parseError.offset, json.size());
        const int lineStart = offset == 0 ? 0 : json.lastIndexOf('\n', offset - 1) + 1;
        const int line = json.left(offset).count('\n') + 1;
        const int column = QString::fromUtf8(json.mid(lineStart, offset - lineStart)).size() + 1;
        error = QStringLiteral("%1: line %2, column %3: JSON syntax error: %4")
                    .arg(sourceName)
                    .arg(line)
                    .arg(column)
                    .arg(parseError.errorString());
        return false;
    }
    if (!document.isObject()) {
        error = QStringLiteral("%1: expected a JSON object at the top level").arg(sourceName);
        return false;
    }
    Reader reader(sourceName);
    SiteModel loaded;
    if (!reader.read(document.object(), loaded)) {
        error = reader.error();
        return false;
    }
    site = std::move(loaded);
    return true;
}

} // namespace SimHost

/*
 * Site queries lock the data mutex, look the record up in the owned model and copy what is needed
 * into the caller's structure or a new object, so no pointer into the model outlives the lock.
 * Notifications take a separate path: CallObservers walks a copy of the observer list under the
 * observer mutex and does not touch the data mutex. Removing a device and announcing the removal
 * are two calls, and their order is up to the caller.
 */
#include "simhost/VeskLogic/SiteDeviceManager.h"

#include "VeskLogic/ChannelInfo.h"
#include "VeskLogic/DeviceInfo.h"
#include "VeskLogic/EmapInfo.h"
#include "VeskLogic/IVeskLogicObserver.h"
#include "VeskLogic/LogicNotifyRecord.h"
#include "simhost/VeskLogic/SiteDeviceIPC.h"
#include "simhost/VeskLogic/SiteDeviceVTO.h"

#include <QByteArray>
#include <QMutexLocker>

#include <cstring>

namespace SimHost {

namespace {

constexpr int kFailure = -1;
constexpr int kIpcType = 1;
constexpr int kVtoType = 10;

// The longest prefix of a UTF-8 text that fits `maxBytes` without splitting a character.
QByteArray FitUtf8(const QByteArray& utf8, int maxBytes)
{
    if (utf8.size() <= maxBytes)
        return utf8;
    // The text is longer than maxBytes here, so the byte at the cut exists; it is the first one
    // left out. With maxBytes 4 and the five bytes 61 62 63 C3 A9, byte 4 is the continuation A9,
    // so the cut steps back to 3, where C3 begins, and "abc" remains.
    int cut = maxBytes;
    // A continuation byte at the cut means its character began before the cut: drop it whole.
    while (cut > 0 && (uchar(utf8.at(cut)) & 0xC0) == 0x80)
        --cut;
    return utf8.left(cut);
}

void FillChannelInfo(const SiteModel::Channel& channel, ChannelInfo& info)
{
    info.llChannelId = channel.id;
    info.llDevId = channel.deviceId;
    const QByteArray name = FitUtf8(channel.name.toUtf8(), int(sizeof(info.szName)) - 1);
    // Zeroing the whole field ends the name, for which one byte was kept back above, and clears
    // the tail of a longer name when the caller reuses the record.
    std::memset(info.szName, 0, sizeof(info.szName));
    std::memcpy(info.szName, name.constData(), size_t(name.size()));
    info.iIndex = channel.index;
    info.iKind = channel.kind;
}

} // namespace

// The counter has shared ownership, so objects still out when the manager is destroyed can go on
// counting with it.
SiteDeviceManager::SiteDeviceManager(const SiteModel& site)
    : m_site(site), m_tally(std::make_shared<std::atomic<int>>(0))
{
}

SiteDeviceManager::~SiteDeviceManager() = default;

int SiteDeviceManager::AddObserver(VeskLogic::IVeskLogicObserver* observer)
{
    if (!observer)
        return kFailure;
    QMutexLocker lock(&m_observerMutex);
    // RemoveObserver takes out a single entry, so a duplicate would leave the observer registered,
    // and called, after its removal.
    if (!m_observers.contains(observer))
        m_observers.append(observer);
    return 0;
}

int SiteDeviceManager::RemoveObserver(VeskLogic::IVeskLogicObserver* observer)
{
    // Waits here while another thread is inside a callback.
    QMutexLocker lock(&m_observerMutex);
    return m_observers.removeOne(observer) ? 0 : kFailure;
}

int SiteDeviceManager::GetDeviceInfo(int64_t deviceId, DeviceInfo& info)
{
    QMutexLocker lock(&m_dataMutex);
    const SiteModel::Device* device = m_site.device(deviceId);
    if (!device)
        return kFailure;
    info.strName = device->name.toUtf8().toStdString();
    // Insert only adds, so ids from an earlier device would stay in a reused record without this.
    info.setChannelIds.clear();
    const QVector<qint64> channelIds = m_site.channelIds(deviceId);
    for (qint64 id : channelIds)
        info.setChannelIds.insert(id);
    return 0;
}

VeskLogic::IDevice* SiteDeviceManager::GetDevice(int64_t deviceId)
{
    QMutexLocker lock(&m_dataMutex);
    const SiteModel::Device* device = m_site.device(deviceId);
    if (!device)
        return nullptr;
    // These pointers lead into the model and hold only under the lock, since SetSite or
    // RemoveDevice may drop the records later. The channels are therefore copied before the object
    // is built.
    const QVector<const SiteModel::Channel*> siteChannels = m_site.channels(deviceId);
    QVector<SiteModel::Channel> channels;
    channels.reserve(siteChannels.size());
    for (const SiteModel::Channel* channel : siteChannels)
        channels.append(*channel);
    switch (device->type) {
    case kVtoType:
        return new SiteDeviceVTO(*device, channels, m_tally);
    case kIpcType:
        return new SiteDeviceIPC(*device, channels, m_tally);
    // A device of another type still yields an object, with the plain IDevice interface only.
    default:
        return new SiteDeviceObject<VeskLogic::IDevice>(*device, channels, m_tally);
    }
}

int SiteDeviceManager::GetDeviceType(int64_t deviceId)
{
    QMutexLocker lock(&m_dataMutex);
    const SiteModel::Device* device = m_site.device(deviceId);
    // The failure code doubles as the type of an unknown device, so no real type may be -1.
    return device ? device->type : kFailure;
}

bool SiteDeviceManager::IsDeviceAvailable(int64_t deviceId)
{
    QMutexLocker lock(&m_dataMutex);
    const SiteModel::Device* device = m_site.device(deviceId);
    return device && device->available && device->online;
}

int SiteDeviceManager::GetChannelCount(int64_t deviceId, int kind)
{
    QMutexLocker lock(&m_dataMutex);
    return m_site.channelCount(deviceId, kind);
}

int SiteDeviceManager::GetAllDeviceIds(std::vector<int64_t>& deviceIds)
{
    QMutexLocker lock(&m_dataMutex);
    const QVector<qint64> ids = m_site.deviceIds();
    deviceIds.assign(ids.cbegin(), ids.cend());
    return 0;
}

int SiteDeviceManager::GetChannelIds(int64_t deviceId, std::vector<int64_t>& channelIds)
{
    QMutexLocker lock(&m_dataMutex);
    // A device without channels gives 0 and an empty list, so an unknown id needs its own check to
    // be told apart.
    if (!m_site.device(deviceId))
        return kFailure;
    const QVector<qint64> ids = m_site.channelIds(deviceId);
    channelIds.assign(ids.cbegin(), ids.cend());
    return 0;
}

int SiteDeviceManager::GetAllChannels(std::vector<ChannelInfo>& channels)
{
    QMutexLocker lock(&m_dataMutex);
    channels.clear();
    channels.reserve(size_t(m_site.channelCount()));
    for (qint64 deviceId : m_site.deviceIds()) {
        const QVector<const SiteModel::Channel*> deviceChannels = m_site.channels(deviceId);
        for (const SiteModel::Channel* channel : deviceChannels) {
            channels.emplace_back();
            FillChannelInfo(*channel, channels.back());
        }
    }
    return 0;
}

int SiteDeviceManager::GetChannelInfo(int64_t channelId, ChannelInfo* info)
{
    if (!info)
        return kFailure;
    QMutexLocker lock(&m_dataMutex);
    const SiteModel::Channel* channel = m_site.channel(channelId);
    if (!channel)
        return kFailure;
    FillChannelInfo(*channel, *info);
    return 0;
}

int SiteDeviceManager::GetEmapInfo(int64_t emapId, EmapInfo& info)
{
    QMutexLocker lock(&m_dataMutex);
    const SiteModel::Emap* emap = m_site.emap(emapId);
    if (!emap)
        return kFailure;
    info.strName = emap->name.toStdString();
    return 0;
}

void SiteDeviceManager::SetSite(const SiteModel& site)
{
    QMutexLocker lock(&m_dataMutex);
    m_site = site;
}

SiteModel SiteDeviceManager::Site() const
{
    QMutexLocker lock(&m_dataMutex);
    return m_site;
}

std::optional<SiteModel::Channel> SiteDeviceManager::FindChannel(qint64 channelId) const
{
    QMutexLocker lock(&m_dataMutex);
    const SiteModel::Channel* channel = m_site.channel(channelId);
    if (!channel)
        return std::nullopt;
    // The copy is made before the lock is released; the pointer itself could dangle as soon as
    // another thread changes the site.
    return *channel;
}

bool SiteDeviceManager::RemoveDevice(qint64 deviceId)
{
    QMutexLocker lock(&m_dataMutex);
    return m_site.removeDevice(deviceId);
}

bool SiteDeviceManager::IsDeviceChannelOnLine(qint64 deviceId, int channelIndex) const
{
    QMutexLocker lock(&m_dataMutex);
    const SiteModel::Device* device = m_site.device(deviceId);
    if (!device || !device->online)
        return false;
    // An existing video channel ends the search even when it is off line. With video channel 0 off
    // line and a channel 0 of another kind on line the answer is false; without a video channel 0,
    // the scan below makes it true.
    if (const SiteModel::Channel* video =
            m_site.channelAt(deviceId, SiteModel::VideoChannel, channelIndex))
        return video->online;
    const QVector<const SiteModel::Channel*> deviceChannels = m_site.channels(deviceId);
    for (const SiteModel::Channel* channel : deviceChannels) {
        if (channel->index == channelIndex && channel->online)
            return true;
    }
    return false;
}

int SiteDeviceManager::OutstandingObjects() const
{
    // The counter is atomic, so neither mutex is needed, but another thread may change it before
    // the caller uses the result.
    return m_tally->load();
}

void SiteDeviceManager::NotifyDeviceRemoved(qint64 deviceId)
{
    CallObservers(Callback::Notify, kCodeDeviceRemoved, deviceId);
}

void SiteDeviceManager::NotifyUpdateFinished(qint64 deviceId)
{
    CallObservers(Callback::Update, kCodeUpdateFinished, deviceId);
}

void SiteDeviceManager::CallObservers(Callback callback, int code, qint64 deviceId)
{
    // One record on the stack serves the whole round, so an observer must not keep the pointer
    // after its callback returns.
    tagLogicNotifyRecord record;
    record.iCode = code;
    record.llDevId = deviceId;

    QMutexLocker lock(&m_observerMutex);
    // A copy, because a callback may add or remove observers; one removed meanwhile is skipped.
    const QVector<VeskLogic::IVeskLogicObserver*> observers = m_observers;
    for (VeskLogic::IVeskLogicObserver* observer : observers) {
        // This asks the live list, not the copy. If A's callback removes B, B is skipped here and
        // may already be destroyed. An observer added during the round is not in the copy and is
        // first called in the next round.
        if (!m_observers.contains(observer))
            continue;
        if (callback == Callback::Notify)
            observer->OnLogicNotify(&record);
        else
            observer->OnLogicUpdate(&record);
    }
}

} // namespace SimHost

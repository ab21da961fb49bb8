#pragma once

#include "simhost/Site/SiteModel.h"
#include "VeskLogic/IDeviceManager.h"
#include "simhost/VeskLogic/SiteObjectRef.h"

#include <QMutex>
#include <QRecursiveMutex>
#include <QVector>

#include <optional>

namespace SimHost {

// The stand-in host's device manager: answers the plug-in's queries from a site model it owns,
// and calls its observers for device removals and finished updates.
//
// Results: 0 is success and -1 a failure (an unknown id, a null record); a failed call leaves
// the caller's record or list as it was. GetDeviceType answers -1 and GetChannelCount 0 for an
// unknown device. Texts go out in UTF-8: in ChannelInfo, DeviceInfo and EmapInfo, and the
// model and channel names of the objects, so that names in any script arrive whole. Lists
// follow the site's order: devices as added, a device's channels by kind, then index.
//
// Threads: every operation may be called from any thread. The site is guarded by one data
// mutex, held only while the model is read or changed, never while observers are called, so an
// observer may query the manager from its callback. Observer calls are serialised by a second,
// recursive mutex that also guards the observer list: RemoveObserver therefore waits until a
// callback that is running (on any thread) has returned, and once it has returned the observer
// is never called again and may be destroyed. Recursive, so an observer may add or remove
// observers from its own callback. The price: a thread that calls RemoveObserver must not hold
// anything that a running callback waits for.
class SiteDeviceManager final : public VeskLogic::IDeviceManager
{
public:
    explicit SiteDeviceManager(const SiteModel& site = SiteModel());
    ~SiteDeviceManager();

    SiteDeviceManager(const SiteDeviceManager&) = delete;
    SiteDeviceManager& operator=(const SiteDeviceManager&) = delete;

    // Null: -1. An observer already registered stays registered once; 0.
    int AddObserver(VeskLogic::IVeskLogicObserver* observer) override;
    // An observer that is not registered: -1.
    int RemoveObserver(VeskLogic::IVeskLogicObserver* observer) override;
    // The name and every channel id of the device.
    int GetDeviceInfo(int64_t deviceId, DeviceInfo& info) override;
    // A new object, an IDeviceVTO for type 10 and an IDeviceIPC for type 1; null for an
    // unknown device. Hand it back with Release.
    VeskLogic::IDevice* GetDevice(int64_t deviceId) override;
    int GetDeviceType(int64_t deviceId) override;
    // The device is available and on line.
    bool IsDeviceAvailable(int64_t deviceId) override;
    int GetChannelCount(int64_t deviceId, int kind) override;
    int GetAllDeviceIds(std::vector<int64_t>& deviceIds) override;
    int GetChannelIds(int64_t deviceId, std::vector<int64_t>& channelIds) override;
    int GetAllChannels(std::vector<ChannelInfo>& channels) override;
    // Sets ids, name (cut on a character boundary to fit the field with its terminator),
    // index and kind; the caller's flag and the other bytes are left as they are.
    int GetChannelInfo(int64_t channelId, ChannelInfo* info) override;
    int GetEmapInfo(int64_t emapId, EmapInfo& info) override;

    // Host side.

    // Replaces the whole site. Observers stay registered and are not told; objects handed out
    // keep their snapshots.
    void SetSite(const SiteModel& site);
    // A copy of the site (cheap: the model's containers are shared until changed).
    SiteModel Site() const;
    // One channel's record; none for an unknown id.
    std::optional<SiteModel::Channel> FindChannel(qint64 channelId) const;
    // Drops the device and its channels; false when there is no such device. Observers are
    // told separately (NotifyDeviceRemoved).
    bool RemoveDevice(qint64 deviceId);
    // The device is on line and so is its channel with that index. Indexes count per kind:
    // when the device has a video channel with the index, that channel decides; otherwise any
    // on-line channel of another kind with the index does.
    bool IsDeviceChannelOnLine(qint64 deviceId, int channelIndex) const;
    // Device and channel objects handed out and not yet released.
    int OutstandingObjects() const;

    // Call every observer's OnLogicNotify with code 1020 / OnLogicUpdate with code 1043 and
    // the device id, in the calling thread.
    void NotifyDeviceRemoved(qint64 deviceId);
    void NotifyUpdateFinished(qint64 deviceId);

    static constexpr int kCodeDeviceRemoved = 1020;
    static constexpr int kCodeUpdateFinished = 1043;

private:
    enum class Callback { Notify, Update };
    void CallObservers(Callback callback, int code, qint64 deviceId);

    mutable QMutex m_dataMutex;
    SiteModel m_site;  // guarded by m_dataMutex
    QRecursiveMutex m_observerMutex;
    QVector<VeskLogic::IVeskLogicObserver*> m_observers;  // guarded by m_observerMutex
    const SiteObjectRef::Tally m_tally;
};

} // namespace SimHost

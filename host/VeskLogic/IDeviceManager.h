#pragma once

#include "HostReserved.h"

#include <cstdint>
#include <vector>

struct ChannelInfo;
struct DeviceInfo;
struct EmapInfo;

namespace VeskLogic {

class IDevice;
class IVeskLogicObserver;

// The host's device manager: devices, channels and e-maps by their 64-bit ids, and the
// observers of the host's logic. Operations with an `int` result report success as 0.
class IDeviceManager
{
public:
    HOST_RESERVED(0) HOST_RESERVED(1)
    // Observers are called back from the host's threads.
    virtual int AddObserver(IVeskLogicObserver* observer) = 0;                    // 2
    virtual int RemoveObserver(IVeskLogicObserver* observer) = 0;                 // 3
    HOST_RESERVED(4) HOST_RESERVED(5) HOST_RESERVED(6) HOST_RESERVED(7) HOST_RESERVED(8)
    HOST_RESERVED(9)
    HOST_RESERVED_TEN(1) HOST_RESERVED_TEN(2) HOST_RESERVED_TEN(3) HOST_RESERVED_TEN(4)
    virtual int GetDeviceInfo(int64_t deviceId, DeviceInfo& info) = 0;            // 50
    // The device object, or null; hand it back with IDevice::Release.
    virtual IDevice* GetDevice(int64_t deviceId) = 0;                             // 51
    virtual int GetDeviceType(int64_t deviceId) = 0;                              // 52
    virtual bool IsDeviceAvailable(int64_t deviceId) = 0;                         // 53
    HOST_RESERVED(54) HOST_RESERVED(55) HOST_RESERVED(56)
    // The number of the device's channels of one kind (1 = video).
    virtual int GetChannelCount(int64_t deviceId, int kind) = 0;                  // 57
    HOST_RESERVED(58) HOST_RESERVED(59)
    HOST_RESERVED_TEN(6) HOST_RESERVED_TEN(7)
    HOST_RESERVED(80) HOST_RESERVED(81)
    virtual int GetAllDeviceIds(std::vector<int64_t>& deviceIds) = 0;             // 82
    virtual int GetChannelIds(int64_t deviceId, std::vector<int64_t>& channelIds) = 0; // 83
    virtual int GetAllChannels(std::vector<ChannelInfo>& channels) = 0;           // 84
    HOST_RESERVED(85)
    // Fills the record at `info`, which the caller has prepared (see ChannelInfo).
    virtual int GetChannelInfo(int64_t channelId, ChannelInfo* info) = 0;         // 86
    HOST_RESERVED(87) HOST_RESERVED(88)
    virtual int GetEmapInfo(int64_t emapId, EmapInfo& info) = 0;                  // 89

protected:
    ~IDeviceManager() = default;
};

} // namespace VeskLogic

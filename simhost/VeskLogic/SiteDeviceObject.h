#pragma once

#include "simhost/Site/SiteModel.h"
#include "VeskLogic/IDevice.h"
#include "VeskLogic/IDeviceIPC.h"
#include "VeskLogic/IDeviceVTO.h"
#include "simhost/VeskLogic/SiteObjectRef.h"

#include <QVector>

#include <type_traits>

namespace SimHost {

// A device object as the device manager hands it out, implementing the operations of IDevice
// for any interface that continues IDevice's table (IDevice itself, IDeviceVTO, IDeviceIPC):
// the type's own operations sit after IDevice's, so one implementation serves them all.
//
// The object holds a snapshot of the device and its channels as they were when it was
// obtained, so it stays valid and answers the same when the device is removed meanwhile.
// Deleted by its last Release; the destructor is not public.
template <typename Interface>
class SiteDeviceObject : public Interface
{
    static_assert(std::is_base_of<VeskLogic::IDevice, Interface>::value,
                  "a device object implements IDevice or an interface continuing it");

public:
    SiteDeviceObject(const SiteModel::Device& device, const QVector<SiteModel::Channel>& channels,
                     SiteObjectRef::Tally tally);

    int GetType() override;
    // The device is available and on line.
    bool IsAvailable() override;
    int GetChannelCount(int kind) override;
    // A new channel object, or null when the device has no channel of that kind and index.
    VeskLogic::IChannel* GetChannel(int kind, int index) override;
    // In UTF-8, like every text the host hands over.
    std::string GetModelName() override;
    void Release() override;
    bool HasMultiPlay() override;

    // Host side: one more reference, handed back with one more Release.
    void AddRef() { m_ref.AddRef(); }

protected:
    virtual ~SiteDeviceObject();

    const SiteModel::Device& Device() const { return m_device; }

private:
    SiteModel::Device m_device;
    QVector<SiteModel::Channel> m_channels;
    SiteObjectRef m_ref;
};

// Defined, and made for these interfaces only, in SiteDeviceObject.cpp.
extern template class SiteDeviceObject<VeskLogic::IDevice>;
extern template class SiteDeviceObject<VeskLogic::IDeviceVTO>;
extern template class SiteDeviceObject<VeskLogic::IDeviceIPC>;

} // namespace SimHost

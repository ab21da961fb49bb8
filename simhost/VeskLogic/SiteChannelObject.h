#pragma once

#include "simhost/Site/SiteModel.h"
#include "VeskLogic/IChannel.h"
#include "simhost/VeskLogic/SiteObjectRef.h"

namespace SimHost {

// A channel object as IDevice::GetChannel hands it out: a snapshot of the channel and of its
// device's state when it was obtained, so it stays valid when the device is removed. Deleted by
// its last Release.
class SiteChannelObject final : public VeskLogic::IChannel
{
public:
    SiteChannelObject(const SiteModel::Channel& channel, bool deviceOnline,
                      SiteObjectRef::Tally tally);

    // The name in UTF-8, like every text the host hands over.
    std::string GetName() override;
    // The channel and its device are both on line.
    bool IsAvailable() override;
    void Release() override;

    // Host side: one more reference, handed back with one more Release.
    void AddRef() { m_ref.AddRef(); }

private:
    ~SiteChannelObject() = default;

    SiteModel::Channel m_channel;
    bool m_deviceOnline;
    SiteObjectRef m_ref;
};

} // namespace SimHost

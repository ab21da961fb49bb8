/*
 * Answers device queries from the device and channel values stored at construction, without going
 * back to the site. GetChannel makes a new channel object that shares this object's tally, and
 * Release deletes the object when m_ref reports its last reference gone. The member bodies are in
 * this source file, so the three instantiations at the end give other sources something to link
 * to.
 */
#include "simhost/VeskLogic/SiteDeviceObject.h"

#include "simhost/VeskLogic/SiteChannelObject.h"

#include <algorithm>
#include <utility>

namespace SimHost {

template <typename Interface>
SiteDeviceObject<Interface>::SiteDeviceObject(const SiteModel::Device& device,
                                              const QVector<SiteModel::Channel>& channels,
                                              SiteObjectRef::Tally tally)
    : m_device(device), m_channels(channels), m_ref(std::move(tally))
{
}

template <typename Interface>
SiteDeviceObject<Interface>::~SiteDeviceObject() = default;

template <typename Interface>
int SiteDeviceObject<Interface>::GetType()
{
    return m_device.type;
}

template <typename Interface>
bool SiteDeviceObject<Interface>::IsAvailable()
{
    return m_device.available && m_device.online;
}

template <typename Interface>
int SiteDeviceObject<Interface>::GetChannelCount(int kind)
{
    return int(std::count_if(m_channels.cbegin(), m_channels.cend(),
                             [kind](const SiteModel::Channel& c) { return c.kind == kind; }));
}

template <typename Interface>
VeskLogic::IChannel* SiteDeviceObject<Interface>::GetChannel(int kind, int index)
{
    for (const SiteModel::Channel& channel : qAsConst(m_channels)) {
        if (channel.kind == kind && channel.index == index)
            return new SiteChannelObject(channel, m_device.online, m_ref.SharedTally());
    }
    return nullptr;
}

template <typename Interface>
std::string SiteDeviceObject<Interface>::GetModelName()
{
    return m_device.modelName.toStdString();
}

template <typename Interface>
void SiteDeviceObject<Interface>::Release()
{
    // Drop is true for the one caller that takes the count from 1 to 0, so the object is deleted
    // once. After Release the caller's pointer may be dangling.
    if (m_ref.Drop())
        delete this;
}

template <typename Interface>
bool SiteDeviceObject<Interface>::HasMultiPlay()
{
    return m_device.multiPlay;
}

template class SiteDeviceObject<VeskLogic::IDevice>;
template class SiteDeviceObject<VeskLogic::IDeviceVTO>;
template class SiteDeviceObject<VeskLogic::IDeviceIPC>;

} // namespace SimHost

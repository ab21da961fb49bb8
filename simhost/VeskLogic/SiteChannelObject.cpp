/*
 * Answers come from the channel record and device flag copied at construction, not from the site
 * model; Release deletes the object when its reference count reports the last drop.
 */
#include "simhost/VeskLogic/SiteChannelObject.h"

#include <utility>

namespace SimHost {

SiteChannelObject::SiteChannelObject(const SiteModel::Channel& channel, bool deviceOnline,
                                     SiteObjectRef::Tally tally)
    : m_channel(channel), m_deviceOnline(deviceOnline), m_ref(std::move(tally))
{
}

std::string SiteChannelObject::GetName()
{
    return m_channel.name.toStdString();
}

bool SiteChannelObject::IsAvailable()
{
    return m_channel.online && m_deviceOnline;
}

void SiteChannelObject::Release()
{
    if (m_ref.Drop())
        delete this;
}

} // namespace SimHost

/*
 * Pairs an object's reference count with a shared live-object tally.
 */
#include "simhost/VeskLogic/SiteObjectRef.h"

#include <utility>

namespace SimHost {

SiteObjectRef::SiteObjectRef(Tally tally) : m_tally(std::move(tally))
{
    m_tally->fetch_add(1);
}

SiteObjectRef::~SiteObjectRef()
{
    m_tally->fetch_sub(1);
}

void SiteObjectRef::AddRef()
{
    m_refs.fetch_add(1);
}

bool SiteObjectRef::Drop()
{
    // fetch_sub returns the old count, so 1 means none remain.
    return m_refs.fetch_sub(1) == 1;
}

} // namespace SimHost

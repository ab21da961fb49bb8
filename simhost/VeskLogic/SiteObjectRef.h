#pragma once

#include <atomic>
#include <memory>

namespace SimHost {

// The reference count of one object that the device manager hands out (a device or channel
// object), and the manager's tally of all such objects still alive. The tally is shared, so an
// object held past its manager's life still counts itself out safely.
class SiteObjectRef
{
public:
    using Tally = std::shared_ptr<std::atomic<int>>;

    // Starts at one reference and counts the object into the tally.
    explicit SiteObjectRef(Tally tally);
    // Counts the object out of the tally.
    ~SiteObjectRef();

    SiteObjectRef(const SiteObjectRef&) = delete;
    SiteObjectRef& operator=(const SiteObjectRef&) = delete;

    void AddRef();
    // Drops one reference; true when that was the last one and the object is to be deleted.
    bool Drop();

    const Tally& SharedTally() const { return m_tally; }

private:
    std::atomic<int> m_refs{1};
    Tally m_tally;
};

} // namespace SimHost

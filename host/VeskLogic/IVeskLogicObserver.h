#pragma once

#include <QtPlugin>

struct tagLogicNotifyRecord;

namespace VeskLogic {

// Receives the host logic's notifications once registered with the device manager. The host
// calls both operations in its own threads; an observer returns 0.
class IVeskLogicObserver
{
public:
    virtual int OnLogicNotify(const tagLogicNotifyRecord* pRecord) = 0;  // 0
    virtual int OnLogicUpdate(const tagLogicNotifyRecord* pRecord) = 0;  // 1

protected:
    ~IVeskLogicObserver() = default;
};

} // namespace VeskLogic

// Lets a QObject that observes the host's logic answer qt_metacast for this base.
Q_DECLARE_INTERFACE(VeskLogic::IVeskLogicObserver, "VeskLogic::IVeskLogicObserver")

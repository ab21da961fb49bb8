/*
 * Turns two device manager notifications into Qt signals that carry the device id; null records
 * and other codes are passed over. With a null manager the relay is valid but stays silent.
 */
#include "simhost/VeskModel/DeviceUpdateRelay.h"

#include "VeskLogic/IDeviceManager.h"
#include "VeskLogic/LogicNotifyRecord.h"

namespace VeskModel {

DeviceUpdateRelay::DeviceUpdateRelay(VeskLogic::IDeviceManager* deviceManager, QObject* parent)
    : QObject(parent), m_pDeviceManager(deviceManager)
{
    if (m_pDeviceManager)
        m_pDeviceManager->AddObserver(this);
}

DeviceUpdateRelay::~DeviceUpdateRelay()
{
    if (m_pDeviceManager)
        m_pDeviceManager->RemoveObserver(this);
}

int DeviceUpdateRelay::OnLogicNotify(const tagLogicNotifyRecord* pRecord)
{
    // The removal code counts here and the update code in OnLogicUpdate; neither is recognised in
    // the other callback.
    if (pRecord && pRecord->iCode == kCodeDeviceRemoved)
        emit SignalDeviceRemoved(pRecord->llDevId);
    return 0;
}

int DeviceUpdateRelay::OnLogicUpdate(const tagLogicNotifyRecord* pRecord)
{
    if (pRecord && pRecord->iCode == kCodeUpdateFinished)
        emit SignalDeviceUpdated(pRecord->llDevId);
    return 0;
}

} // namespace VeskModel

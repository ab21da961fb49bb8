#pragma once

#include "VeskLogic/IVeskLogicObserver.h"

#include <QObject>

namespace VeskLogic {
class IDeviceManager;
} // namespace VeskLogic

namespace VeskModel {

// Hears the device manager's notifications for a tree model. The host calls it in its own
// threads; it only emits, and Qt queues the signals to the receivers' thread. Registers
// itself on construction and unregisters on destruction, which waits for a running callback.
class DeviceUpdateRelay final : public QObject, public VeskLogic::IVeskLogicObserver
{
    Q_OBJECT

public:
    DeviceUpdateRelay(VeskLogic::IDeviceManager* deviceManager, QObject* parent);
    ~DeviceUpdateRelay() override;

    int OnLogicNotify(const tagLogicNotifyRecord* pRecord) override;
    int OnLogicUpdate(const tagLogicNotifyRecord* pRecord) override;

    static constexpr int kCodeDeviceRemoved = 1020;
    static constexpr int kCodeUpdateFinished = 1043;

signals:
    void SignalDeviceRemoved(qint64 deviceId);
    void SignalDeviceUpdated(qint64 deviceId);

private:
    VeskLogic::IDeviceManager* m_pDeviceManager;
};

} // namespace VeskModel

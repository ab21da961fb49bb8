#pragma once

#include "VeskModel/GroupTreeModel.h"

namespace VeskModel {

// The access-control flavour of the device tree model, for trees of event sources: access
// controllers with their doors, smart locks with their lock channels, alarm inputs, cameras
// and recorders. Doors and smart-lock channels are always held, whatever the mode (which is
// kept for GetMode); alarm-output channels are left out, since they never raise an event.
// Everything else is as in GroupTreeModel.
class ACSGroupTreeModel : public GroupTreeModel
{
    Q_OBJECT

public:
    ACSGroupTreeModel(VeskLogic::IDeviceManager* deviceManager, int mode,
                      QObject* parent = nullptr, bool bAutoUpdate = false);
    ~ACSGroupTreeModel() override;
};

} // namespace VeskModel

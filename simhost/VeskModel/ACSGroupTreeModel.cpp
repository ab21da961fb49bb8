/*
 * A group tree that leaves out channels of kind 4; its explicit set replaces the exclusions the
 * base would derive from mode.
 */
#include "VeskModel/ACSGroupTreeModel.h"

namespace VeskModel {

namespace {
constexpr int kAlarmOutputKind = 4;
} // namespace

ACSGroupTreeModel::ACSGroupTreeModel(VeskLogic::IDeviceManager* deviceManager, int mode,
                                     QObject* parent, bool bAutoUpdate)
    : GroupTreeModel(deviceManager, mode, parent, bAutoUpdate, QSet<int>{kAlarmOutputKind})
{
}

ACSGroupTreeModel::~ACSGroupTreeModel() = default;

} // namespace VeskModel

#pragma once

#include <QIcon>

namespace VeskModel {

// The icons of the device tree's nodes. Each comes from the skin when the skin has it (the
// module "VeskModel" of UICommonMdl::CommonFun::GetSkinPath, files TreeGroup.png,
// TreeDevice.png, TreeCamera.png, TreeAlarmHost.png, TreeAccessCtrl.png, TreeDoor.png,
// TreeSmartLock.png, TreeAlarmIn.png, TreeAlarmOut.png, TreeEmap.png, TreeChannel.png), and
// is drawn in code otherwise. Made once per process, in the GUI thread.
class TreeNodeIcons
{
public:
    static QIcon Group();
    static QIcon Device(int deviceType);
    static QIcon Channel(int channelKind);
    static QIcon Emap();
};

} // namespace VeskModel

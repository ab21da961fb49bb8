#include "AlarmConfig/LinkEditors/DoorReaderRights.h"

#include "AlarmConfig/Common/AlarmHostCodes.h"

#include "SystemCommon/DoorReaderInfo.h"
#include "SystemCommon/RightManagerAnalyse.h"
#include "VeskLogic/ChannelInfo.h"
#include "VeskLogic/IDeviceManager.h"

#include <vector>

namespace AlarmConfigUI {

namespace {


} // namespace

QSet<qint64> DoorsWithHiddenReaders(VeskLogic::IDeviceManager& devices)
{
    std::vector<ChannelInfo> channels;
    devices.GetAllChannels(channels);
    QSet<qint64> hidden;
    for (const ChannelInfo& channel : channels) {
        if (channel.iKind != HostCodes::ChannelDoor)
            continue;
        SystemCommon::DoorReaderInfo reader;
        reader.bEnable = true;
        reader.bVisible = true;
        SystemCommon::RightManagerAnalyse::GetDoorReaderByDoorID(channel.llChannelId, reader);
        if (!reader.bVisible)
            hidden.insert(channel.llChannelId);
    }
    return hidden;
}

} // namespace AlarmConfigUI

#pragma once

#include "AlarmConfig/Common/AlarmHostCodes.h"
#include "AlarmConfig/Common/AlarmSourceId.h"

#include <QString>
#include <QtGlobal>

namespace VeskLogic {
class IDevice;
class IDeviceManager;
} // namespace VeskLogic

namespace AlarmConfigUI {

// Reads a node of the host's device tree as an event source: its identifier, its kind, how
// its schemes are copied, and the device and channel its schemes are filed under. It asks the
// host's device manager and holds nothing; no widget is involved.
class AlarmSourceClassifier
{
public:
    enum Outcome_e {
        SourceFound,
        // The node is no source now (no such channel or device, off-line, not available, a
        // kind without events): the editor clears its selection.
        NoSource,
        // The host cannot give the node's device now: the selection stays as it is.
        DeviceNotGiven,
    };

    struct Source
    {
        Outcome_e eOutcome = NoSource;
        AlarmSourceId id;
        HostCodes::SourceKind_e eKind = HostCodes::SourceNone;
        HostCodes::CopyMode_e eCopyMode = HostCodes::CopyNone;
        qint64 llDeviceId = -1;
        // The channel's index on its device; 0 for an IP camera as a whole, -1 for other
        // devices as a whole.
        int iChannel = -1;
    };

    // Without a device manager every node gives DeviceNotGiven and every copy mode is CopyNone.
    explicit AlarmSourceClassifier(VeskLogic::IDeviceManager* devices);

    // A node by the tree's id and node-type roles (VeskModel::GroupTreeModel).
    Source Classify(qint64 nodeId, int nodeType) const;

    // The kind of source an identifier names, by its device's type and its channel's kind,
    // whatever the device's state now: what lists a source shows does not depend on whether
    // it is on line. SourceNone for an identifier that names no source of the device tree
    // (an alarm input, an unknown device or channel, an identifier in another form);
    // `deviceType` gets the device's type.
    HostCodes::SourceKind_e KindOf(const QString& sourceId, int* deviceType) const;

    // The copy mode of a selected source, by its device's type now; CopyNone when the
    // identifier is unreadable or the host cannot give its device.
    HostCodes::CopyMode_e CopyMode(const QString& sourceId) const;
    // The copy mode of a selected alarm input: the inputs of access controllers copy among
    // themselves, all others to alarm inputs.
    HostCodes::CopyMode_e AlarmInputCopyMode(const QString& inputId) const;

private:
    Source ClassifyChannel(qint64 channelId) const;
    Source ClassifyDevice(qint64 deviceId) const;
    // The source a device is as a whole, by its type; no source for a type without events.
    Source DeviceAsSource(VeskLogic::IDevice* device, qint64 deviceId, int deviceType) const;
    // The source kind of a channel of this kind on a device of this type; SourceNone when such
    // a channel raises no events here.
    static HostCodes::SourceKind_e ChannelSourceKind(int channelKind, int deviceType);
    Source Found(const AlarmSourceId& id, HostCodes::SourceKind_e kind, qint64 deviceId, int channel) const;
    HostCodes::CopyMode_e CopyModeOf(const AlarmSourceId& id) const;

    VeskLogic::IDeviceManager* m_pDevices;
};

} // namespace AlarmConfigUI

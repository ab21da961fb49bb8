#pragma once

// Building blocks for the small fixture sites that the stand-in host's tests make in code.

#include "simhost/Site/SiteModel.h"

#include <QString>
#include <QtGlobal>

namespace TestSupport {

// A fixture that does not build is a broken test, not a failing product.
inline void Require(bool added)
{
    if (!added)
        qFatal("the fixture site does not build");
}

inline SimHost::SiteModel::Device Device(qint64 id, const QString& name, int type, qint64 groupId = 0)
{
    SimHost::SiteModel::Device device;
    device.id = id;
    device.name = name;
    device.type = type;
    device.groupId = groupId;
    return device;
}

inline SimHost::SiteModel::Channel Channel(qint64 id, qint64 deviceId, int kind, int index, const QString& name,
                                           bool online = true)
{
    SimHost::SiteModel::Channel channel;
    channel.id = id;
    channel.deviceId = deviceId;
    channel.kind = kind;
    channel.index = index;
    channel.name = name;
    channel.online = online;
    return channel;
}

} // namespace TestSupport

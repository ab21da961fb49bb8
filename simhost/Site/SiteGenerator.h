#pragma once

#include "simhost/Site/SiteModel.h"

#include <QByteArray>
#include <QJsonDocument>

namespace SimHost {

// Makes large sites for benchmarks, the same site for the same seed and size: devices spread
// over nested groups (regions, sites, floors), a mix like a real installation (cameras,
// recorders with 16 to 64 video channels, alarm hosts with their zones, access controllers
// with doors, smart locks, door stations, indoor monitors), and e-maps. About 13 channels per
// device on average. Also writes any site as a site file that SiteLoader reads back equal.
class SiteGenerator
{
public:
    explicit SiteGenerator(quint32 seed = 1) : m_seed(seed) {}

    SiteModel generate(int deviceCount) const;

    static QByteArray toJson(const SiteModel& site,
                             QJsonDocument::JsonFormat format = QJsonDocument::Indented);

private:
    quint32 m_seed;
};

} // namespace SimHost

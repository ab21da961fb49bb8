#pragma once

#include "simhost/Site/SiteModel.h"

#include <QByteArray>
#include <QString>

namespace SimHost {

// Reads a JSON site file (format: Site/README.md) into a SiteModel. A file with any fault is
// refused whole: the call returns false, leaves `site` as it was and sets `error` to one line
// naming the file, the place in the file and the fault, for example
// "site.json: channels[12].device: unknown device 77".
class SiteLoader
{
public:
    // The site file format version this host reads.
    static constexpr int Version = 1;
    // The largest site file read, in bytes: well beyond the largest site (100,000 devices
    // with their channels take about 300 MB).
    static constexpr qint64 MaxFileSize = qint64(1) << 30;

    static bool load(const QString& path, SiteModel& site, QString& error);
    // `sourceName` names the data in messages, as a file name would.
    static bool fromJson(const QByteArray& json, const QString& sourceName, SiteModel& site,
                         QString& error);
};

} // namespace SimHost

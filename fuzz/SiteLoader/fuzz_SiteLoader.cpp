// Site files as the operator might write them, or worse: the loader refuses or loads each one
// whole, and a refusal always names the source.

#include "simhost/Site/SiteLoader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray json(reinterpret_cast<const char*>(data), int(size));
    SimHost::SiteModel site;
    QString error;
    const bool loaded = SimHost::SiteLoader::fromJson(json, QStringLiteral("fuzz.json"), site, error);
    if (loaded != error.isEmpty() || (!loaded && !error.startsWith(QLatin1String("fuzz.json: "))))
        std::abort();
    if (!loaded && !site.isEmpty())
        std::abort();
    return 0;
}

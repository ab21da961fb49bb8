// Loading a generated site file of 1 %, 10 % and 100 % of the devices, against a bare parse
// of the same bytes: Qt's QJsonDocument::fromJson, and rapidjson's own document parse (the
// loader's parser, with nothing checked or built). Medians of five runs.
//   bench_SiteLoad [devices at 100 %, default 10000]

#include "BenchHarness.h"
#include "simhost/Site/SiteGenerator.h"
#include "simhost/Site/SiteLoader.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <rapidjson/document.h>

#include <cstdio>

namespace {

volatile int g_sink = 0;

struct Timings
{
    int devices = 0;
    double megabytes = 0;
    double load = 0;
    double qtParse = 0;
    double rapidjsonParse = 0;
};

Timings Measure(int devices)
{
    constexpr int kRepeats = 5;
    const QByteArray json = SimHost::SiteGenerator().toJson(SimHost::SiteGenerator().generate(devices));
    Timings t;
    t.devices = devices;
    t.megabytes = json.size() / 1e6;
    t.load = BenchHarness::Median(kRepeats, [&] {
        SimHost::SiteModel site;
        QString error;
        if (!SimHost::SiteLoader::fromJson(json, QStringLiteral("site.json"), site, error))
            std::fprintf(stderr, "load failed: %s\n", qPrintable(error));
    });
    t.qtParse = BenchHarness::Median(kRepeats, [&] {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json, &error);
        g_sink = document.isObject();
    });
    t.rapidjsonParse = BenchHarness::Median(kRepeats, [&] {
        rapidjson::Document document;
        document.Parse(json.constData(), std::size_t(json.size()));
        g_sink = document.HasParseError();
    });
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int large = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    std::printf("%8s %8s %10s %10s %8s %12s %8s\n", "devices", "MB", "load ms", "Qt parse", "x", "rapidjson", "x");
    for (const int devices : {qMax(1, large / 100), qMax(1, large / 10), large}) {
        const Timings t = Measure(devices);
        std::printf("%8d %8.1f %10.1f %10.1f %8.2f %12.1f %8.2f\n", t.devices, t.megabytes, t.load, t.qtParse,
                    t.load / t.qtParse, t.rapidjsonParse, t.load / t.rapidjsonParse);
    }
    return 0;
}

// Times the video linkage page loading a scheme on a large generated site: a record with all
// 36 windows of the largest layout bound (camera channels, whole cameras, recorder channels,
// multiplay streams and e-maps), against a record of the same layout with nothing bound, in
// one run. Loading shows the layout, names every binding (table rows and window captions) and
// makes every row's switches and delete button; a second measure adds one paint of the page.
//
//   bench_AlarmVideoEditor [devices]     (default: 10000)

#include "AlarmConfig/LinkEditors/QAlarmVideoEditor.h"
#include "AlarmConfig/Common/HostServiceRegistry.h"

#include "BenchHarness.h"

#include "simhost/Runtime/HostRuntime.h"
#include "simhost/Site/SiteGenerator.h"
#include "simhost/Site/SiteModel.h"
#include "simhost/SystemCommonWidgets/SplitLayouts.h"
#include "VeskModel/GroupTreeModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

using BenchHarness::Median;
using BenchHarness::Milliseconds;
using SimHost::SiteModel;

namespace {

constexpr int kRepeats = 9;
constexpr int kWindows = 36;

// Bindings spread over the whole site, of every kind the page shows, one per window.
VideoLinkInfo BoundRecord(const SiteModel& site)
{
    VideoLinkInfo record;
    record.splitInfo = SimHost::SplitLayouts::Make(kWindows);
    const QVector<qint64> devices = site.deviceIds();
    const QVector<qint64> emaps = site.emapIds();
    int wnd = 0;
    for (int i = 0; wnd < kWindows && i < devices.size(); i += devices.size() / 64 + 1) {
        const SiteModel::Device* device = site.device(devices.at(i));
        const QVector<qint64> video = site.channelIds(device->id, SiteModel::VideoChannel);
        if (video.isEmpty())
            continue;
        VideoBindInfo bind;
        const int index = site.channel(video.last())->index;
        if (device->multiPlay && wnd % 3 == 0) {
            bind.strId = QStringLiteral("%1$1$0$0").arg(device->id);
            bind.iStreamType = 0;
        } else {
            bind.strId = QStringLiteral("%1$1$0$%2").arg(device->id).arg(index);
        }
        bind.bRecord = wnd % 2 == 0;
        record.mapBind.insert(wnd++, bind);
    }
    for (int i = 0; wnd < kWindows && i < emaps.size(); ++i) {
        VideoBindInfo bind;
        bind.strId = QStringLiteral("%1$1$0$0").arg(emaps.at(i));
        bind.iStreamType = -2;
        record.mapBind.insert(wnd++, bind);
    }
    return record;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int deviceCount = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;

    const SiteModel site = SimHost::SiteGenerator(1).generate(deviceCount);
    SimHost::HostRuntime& runtime = SimHost::HostRuntime::Instance();
    runtime.InstallSite(site);
    VeskModel::GroupTreeModel treeModel(runtime.DeviceManager(), VeskModel::GroupTreeModel::ModeDevice);
    AlarmConfigUI::HostServiceRegistry services;
    services.deviceManager = runtime.DeviceManager();
    services.groupTreeModel = &treeModel;

    // Building the page reads every device's model name once; showing it asks for the rights
    // on every door.
    QElapsedTimer buildTimer;
    buildTimer.start();
    AlarmConfigUI::QAlarmVideoEditor editor(services);
    const double build = Milliseconds(buildTimer);
    editor.resize(1537, 710);
    buildTimer.restart();
    editor.show();
    const double show = Milliseconds(buildTimer);
    QApplication::processEvents();

    const VideoLinkInfo bound = BoundRecord(site);
    VideoLinkInfo empty;
    empty.splitInfo = bound.splitInfo;
    const auto* table = editor.findChild<QAbstractItemView*>(QStringLiteral("tableView"));

    // Every timed load follows an untimed load of the empty record.
    const auto load = [&](const VideoLinkInfo& record, bool paint) {
        return Median(
            kRepeats,
            [&] {
                editor.LoadVideoLink(&record);
                if (paint)
                    editor.grab();
            },
            [&] {
                editor.LoadVideoLink(&empty);
                QApplication::processEvents();
            });
    };
    const double emptyLoad = load(empty, false);
    const double boundLoad = load(bound, false);
    const double emptyPaint = load(empty, true);
    const double boundPaint = load(bound, true);

    std::printf("Video linkage page, %d devices, %lld channels, %d windows bound, median of %d runs, ms\n",
                site.deviceCount(), static_cast<long long>(site.channelCount()),
                table->model()->rowCount(), kRepeats);
    std::printf("%-36s %10s %10s %8s\n", "", "empty", "bound", "ratio");
    std::printf("%-36s %10.2f %10.2f %8.1f\n", "load and build row widgets", emptyLoad, boundLoad,
                emptyLoad > 0 ? boundLoad / emptyLoad : 0.0);
    std::printf("%-36s %10.2f %10.2f %8.1f\n", "load, row widgets and one paint", emptyPaint, boundPaint,
                emptyPaint > 0 ? boundPaint / emptyPaint : 0.0);
    std::printf("%-36s %10.2f (once)\n", "build the page", build);
    std::printf("%-36s %10.2f (once)\n", "show the page", show);
    return 0;
}

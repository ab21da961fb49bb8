// Opening the page "Event Config" and selecting event sources over a generated site, with a
// scheme store of 100,000 schemes, and the same selections on a small site, in one run:
//
//   bench_SchemeEditor [large devices] [small devices] [schemes] [larger devices]
//   (defaults: 10000 100 100000 50000)
//
// Opening, at the large size and at a larger one (default 50,000 devices): the editor's
// construction (device tree, lists, linkage editors, the store's load) and its first layout,
// against a bare build of the same tree model plus a bare load of the store; then the first
// show of each tab that has a tree of its own (video, door, alarm output), and a selection
// once all of them are made. Selecting: the editor's SelectSource (commit, alarm inputs, lists, loading every tab)
// between sources of several kinds, on the large site against the small one; and the first
// selection after the page opened, in time and in heap, against the heap a bare load of the
// table takes. Saving: Save after one edit (with the conflict check and the unsaved mark)
// against a bare store of the same table with the same change. Copying: one video
// channel's schemes copied to 1,000 video channels (the log line of each target included),
// with the store that follows.

#include "AlarmConfig/Common/AlarmSourceId.h"
#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeEditor.h"
#include "AlarmConfigUI/FillHostServices.h"
#include "AlarmScheme/AlarmInfo.h"
#include "AlarmScheme/AlarmSchemeCommon.h"
#include "simhost/AlarmScheme/SchemeDatabase.h"
#include "simhost/AlarmScheme/SchemeStoreInstance.h"
#include "simhost/Common/HostLogSettings.h"
#include "simhost/PluginAPI/ManagerHub.h"
#include "simhost/Runtime/HostRuntime.h"
#include "simhost/Site/SiteGenerator.h"
#include "simhost/Site/SiteModel.h"
#include "VeskModel/ACSGroupTreeModel.h"
#include "VeskModel/ACSTreeModelExpand.h"
#include "VeskModel/GroupTreeModel.h"
#include "BenchHarness.h"

#include "KvGUI/KvSwitchButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <vector>

using SimHost::SiteModel;

namespace {

// One source of the site as the device tree's click names it.
struct Source
{
    QString id;
    int kind;
    qint64 device;
    int channel;
};

// Video channels, recorders and access controllers from all over the site.
QVector<Source> PickSources(const SiteModel& site, int count)
{
    QVector<Source> sources;
    const QVector<qint64>& devices = site.deviceIds();
    const int step = std::max(1, devices.size() / count);
    for (int i = 0; i < devices.size() && sources.size() < count; i += step) {
        const SiteModel::Device* device = site.device(devices.at(i));
        const QVector<qint64> video = site.channelIds(device->id, SiteModel::VideoChannel);
        if (device->type == 13 || device->type == 29)
            sources.append({AlarmConfigUI::AlarmSourceId::AccessDevice(device->id).ToString(), 7, device->id, -1});
        else if (device->type == 2 || device->type == 3)
            sources.append({AlarmConfigUI::AlarmSourceId::Device(device->id).ToString(), 2, device->id, -1});
        else if (!video.isEmpty())
            sources.append({AlarmConfigUI::AlarmSourceId::Channel(device->id, video.first()).ToString(), 0, device->id, 0});
    }
    return sources;
}

// A stored scheme for every channel event type of the site's video channels, until `count`.
AlarmSchemeTable MakeTable(const SiteModel& site, int count)
{
    AlarmSchemeTable table;
    const QList<int> types = AlarmSchemeCommon::ChannelAlarm() + AlarmSchemeCommon::IVSAlarm();
    for (qint64 deviceId : site.deviceIds()) {
        for (qint64 channelId : site.channelIds(deviceId, SiteModel::VideoChannel)) {
            for (int type : types) {
                if (table.size() >= count)
                    return table;
                AlarmSchemeKey key;
                key.strId = AlarmConfigUI::AlarmSourceId::Channel(deviceId, channelId).ToString();
                key.iAlarmType = type;
                key.iDevId = int(deviceId);
                AlarmInfo info;
                info.bEnable = table.size() % 3 == 0;
                table.insert(key, info);
            }
        }
    }
    return table;
}

// The median time of one selection, over rounds through the sources.
double MeasureSelection(AlarmConfigUI::QAlarmSchemeEditor& editor, const QVector<Source>& sources)
{
    int next = 0;
    return BenchHarness::Median(3 * sources.size(), [&] {
        const Source& source = sources.at(next++ % sources.size());
        editor.SelectSource(source.id, source.kind, int(source.device), source.channel);
        QCoreApplication::processEvents();
    });
}

// Bytes the process holds on its heap now.
double HeapBytes()
{
    return double(mallinfo2().uordblks);
}

// The first selection after the page opened, in ms and in heap bytes it added, as medians over
// fresh pages.
void MeasureFirstSelection(const AlarmConfigUI::HostServiceRegistry& services, const Source& source, double* ms,
                           double* bytes)
{
    std::vector<double> times;
    std::vector<double> grown;
    for (int run = 0; run < 3; ++run) {
        AlarmConfigUI::QAlarmSchemeEditor editor(services);
        editor.resize(1100, 820);
        editor.show();
        QCoreApplication::processEvents();
        const double before = HeapBytes();
        QElapsedTimer timer;
        timer.start();
        editor.SelectSource(source.id, source.kind, int(source.device), source.channel);
        times.push_back(timer.nsecsElapsed() / 1e6);
        grown.push_back(HeapBytes() - before);
    }
    std::sort(times.begin(), times.end());
    std::sort(grown.begin(), grown.end());
    *ms = times.at(times.size() / 2);
    *bytes = grown.at(grown.size() / 2);
}

// The identifiers of the site's first `count` video channels.
QList<QString> VideoChannels(const SiteModel& site, int count)
{
    QList<QString> channels;
    for (qint64 deviceId : site.deviceIds()) {
        for (qint64 channelId : site.channelIds(deviceId, SiteModel::VideoChannel)) {
            if (channels.size() == count)
                return channels;
            channels.append(AlarmConfigUI::AlarmSourceId::Channel(deviceId, channelId).ToString());
        }
    }
    return channels;
}

// Opening the page over the installed site against the bare model and load, then the first
// show of each tab with a tree of its own, on fresh pages, and a selection with those trees
// made. The host's shared tree (the video tab's) exists before any page, as in the host.
void MeasureOpening(const AlarmConfigUI::HostServiceRegistry& hostServices, const SiteModel& site)
{
    VeskLogic::IDeviceManager* devices = SimHost::HostRuntime::Instance().DeviceManager();
    VeskModel::ACSTreeModelExpand expand;
    VeskModel::GroupTreeModel shared(devices, VeskModel::GroupTreeModel::ModeAccessControl, nullptr, true);
    shared.SetExpandInterface(&expand);
    AlarmConfigUI::HostServiceRegistry services = hostServices;
    services.groupTreeModel = &shared;
    services.treeExpand = &expand;

    const double bareMs = BenchHarness::Median(3, [devices] {
        VeskModel::ACSGroupTreeModel model(devices, 1);
        AlarmSchemeTable loaded;
        AlarmSchemeManager::Instance()->LoadSchemes(loaded);
    });
    const double openMs = BenchHarness::Median(3, [&services] {
        AlarmConfigUI::QAlarmSchemeEditor editor(services);
        editor.resize(1100, 820);
        editor.show();
        QCoreApplication::processEvents();
    });
    std::printf("open the page (%d devices): %8.1f ms   bare model + load: %8.1f ms   ratio %.2f (goal <= 1.3)\n",
                site.deviceCount(), openMs, bareMs, openMs / bareMs);

    // A tab comes up through its button, as the operator's click brings it once a source is
    // chosen; the door tab's button is offered only beside alarm inputs, which does not change
    // what its first show costs.
    const Source source = PickSources(site, 30).first();
    const char* const tabs[][2] = {{"btnVideo", "Link Video"}, {"btnLinkDoor", "Link Door"}, {"btnAlarmOut", "Alarm Output"}};
    for (const auto& tab : tabs) {
        std::unique_ptr<AlarmConfigUI::QAlarmSchemeEditor> editor;
        const double showMs = BenchHarness::Median(
            3,
            [&editor, &tab] {
                editor->findChild<QPushButton*>(QLatin1String(tab[0]))->click();
                QCoreApplication::processEvents();
            },
            [&editor, &services, &source] {
                editor.reset();
                editor = std::make_unique<AlarmConfigUI::QAlarmSchemeEditor>(services);
                editor->resize(1100, 820);
                editor->show();
                QCoreApplication::processEvents();
                editor->SelectSource(source.id, source.kind, int(source.device), source.channel);
                QCoreApplication::processEvents();
            });
        std::printf("  first show of %-12s %8.1f ms (goal <= 200 ms at 10,000 devices)\n", tab[1], showMs);
    }

    AlarmConfigUI::QAlarmSchemeEditor editor(services);
    editor.resize(1100, 820);
    editor.show();
    QCoreApplication::processEvents();
    editor.SelectSource(source.id, source.kind, int(source.device), source.channel);
    for (const char* button : {"btnVideo", "btnLinkDoor", "btnAlarmOut", "btnNotify"}) {
        editor.findChild<QPushButton*>(QLatin1String(button))->click();
        QCoreApplication::processEvents();
    }
    std::printf("  select a source with every tab's tree made: %8.2f ms\n",
                MeasureSelection(editor, PickSources(site, 30)));
}

void MeasureSaveAndCopy(const AlarmConfigUI::HostServiceRegistry& services, const SiteModel& site,
                        const Source& source)
{
    AlarmConfigUI::QAlarmSchemeEditor editor(services);
    editor.resize(1100, 820);
    editor.show();
    QCoreApplication::processEvents();
    editor.SelectSource(source.id, source.kind, int(source.device), source.channel);
    auto* armed = editor.findChild<KvGUI::KvSwitchButton*>(QStringLiteral("btnOpenStatus"));

    // Each run stores one changed scheme: the editor's Save, and in turns the store alone with
    // the editor's own table, so that both store the same change of the same table. The store
    // alone goes past the editor, so Save is called as its button would call it even where the
    // editor, not knowing of that store, has disabled the button.
    AlarmSchemeManager* store = AlarmSchemeManager::Instance().data();
    std::vector<double> saves;
    std::vector<double> stores;
    for (int run = 0; run < 9; ++run) {
        armed->setToggle(!armed->isToggled());
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(&editor, "OnSave");
        saves.push_back(timer.nsecsElapsed() / 1e6);
        armed->setToggle(!armed->isToggled());
        timer.start();
        store->StoreSchemes(editor.Document().Table(), 0);
        stores.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(saves.begin(), saves.end());
    std::sort(stores.begin(), stores.end());
    const double saveMs = saves.at(saves.size() / 2);
    const double storeMs = stores.at(stores.size() / 2);
    std::printf("save after one edit (with the conflict check and the mark): %8.2f ms   bare store of it: %8.2f ms   "
                "ratio %.3f (goal <= 1.1)\n",
                saveMs, storeMs, saveMs / storeMs);

    // Two sources with different schemes in turn, so that every copy rewrites the targets.
    const QList<QString> channels = VideoChannels(site, 1002);
    const QList<QString> sources = channels.mid(0, 2);
    const QList<QString> targets = channels.mid(2);
    const QList<int> pool = AlarmSchemeCommon::ChannelAlarmNVR() + AlarmSchemeCommon::IVSAlarm();
    int next = 0;
    const double copyMs = BenchHarness::Median(5, [&] {
        editor.CopyToData(sources.at(next++ % 2), targets, pool);
    });
    std::printf("copy to %d channels (%d event types): %8.1f ms (goal <= 300 ms)\n", int(targets.size()),
                int(pool.size()), copyMs);
}

} // namespace

int main(int argc, char* argv[])
{
    BenchHarness::DefaultToOffscreen();
    QApplication app(argc, argv);
    BenchHarness::QuietSizeHints();
    const QStringList args = QCoreApplication::arguments();
    const int largeDevices = args.size() > 1 ? args.at(1).toInt() : 10000;
    const int smallDevices = args.size() > 2 ? args.at(2).toInt() : 100;
    const int schemes = args.size() > 3 ? args.at(3).toInt() : 100000;
    const int largerDevices = args.size() > 4 ? args.at(4).toInt() : 50000;

    QTemporaryDir dir;
    SimHost::HostLogSettings::SetFilePath(dir.filePath(QStringLiteral("host.log")));
    SimHost::ManagerHub hub;
    const KvPluginAPI::ResourceList resources{&hub};

    const SiteModel large = SimHost::SiteGenerator(7).generate(largeDevices);
    const SiteModel small = SimHost::SiteGenerator(7).generate(smallDevices);
    SimHost::HostRuntime::Instance().InstallSite(large);
    AlarmConfigUI::HostServiceRegistry services;
    AlarmConfigUI::FillHostServices(services, &resources);
    auto store = QSharedPointer<SimHost::SchemeDatabase>::create(dir.filePath(QStringLiteral("schemes.sqlite")));
    const AlarmSchemeTable table = MakeTable(large, schemes);
    store->StoreSchemes(table, 0);
    SimHost::InstallSchemeStore(store);
    std::printf("site: %d devices, %d channels; store: %d schemes\n", large.deviceCount(), large.channelCount(),
                int(table.size()));

    // The heap a bare load of the table takes: what a second copy of it would cost.
    double tableBytes = 0;
    {
        const double before = HeapBytes();
        AlarmSchemeTable loaded;
        AlarmSchemeManager::Instance()->LoadSchemes(loaded);
        tableBytes = HeapBytes() - before;
    }

    MeasureOpening(services, large);

    double selectLarge = 0;
    {
        AlarmConfigUI::QAlarmSchemeEditor editor(services);
        editor.resize(1100, 820);
        editor.show();
        QCoreApplication::processEvents();
        selectLarge = MeasureSelection(editor, PickSources(large, 30));
    }
    double firstMs = 0;
    double firstBytes = 0;
    MeasureFirstSelection(services, PickSources(large, 30).first(), &firstMs, &firstBytes);
    std::printf("first selection after opening: %8.2f ms (goal <= 5 ms), heap %+.1f MB = %.3f of the table's %.1f MB "
                "(goal <= 0.05)\n",
                firstMs, firstBytes / 1e6, firstBytes / tableBytes, tableBytes / 1e6);
    MeasureSaveAndCopy(services, large, PickSources(large, 30).first());

    SimHost::HostRuntime::Instance().InstallSite(small);
    double selectSmall = 0;
    {
        AlarmConfigUI::QAlarmSchemeEditor editor(services);
        editor.resize(1100, 820);
        editor.show();
        QCoreApplication::processEvents();
        selectSmall = MeasureSelection(editor, PickSources(small, 30));
    }
    std::printf("select a source:     %8.2f ms (%d devices)   %8.2f ms (%d devices)   ratio %.2f (goal <= 3, "
                "and <= 50 ms)\n",
                selectLarge, largeDevices, selectSmall, smallDevices, selectLarge / selectSmall);

    const SiteModel larger = SimHost::SiteGenerator(7).generate(largerDevices);
    SimHost::HostRuntime::Instance().InstallSite(larger);
    MeasureOpening(services, larger);
    return 0;
}

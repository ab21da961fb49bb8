// Times the device tree at two site sizes in one run and prints each measure for both and
// their ratio (large / small). With ten times the devices, a ratio near 10 means the work
// grows in step with the tree; a ratio near 1 means it does not grow at all.
//
//   bench_GroupTree [small devices] [large devices]     (defaults: 1000 10000)

#include "BenchHarness.h"

#include "simhost/Site/SiteGenerator.h"
#include "simhost/Site/SiteModel.h"
#include "VeskComponent/GroupTreeCtrl.h"
#include "simhost/VeskLogic/SiteDeviceManager.h"
#include "VeskModel/GroupTreeModel.h"

#include <QApplication>
#include <QLineEdit>
#include <QStandardItem>
#include <QTreeView>

#include <cstdio>
#include <memory>

using BenchHarness::Median;
using SimHost::SiteDeviceManager;
using SimHost::SiteGenerator;
using SimHost::SiteModel;
using VeskComponent::GroupTreeCtrl;
using VeskModel::GroupTreeModel;

namespace {

constexpr int kRepeats = 5;

struct Measures
{
    int devices = 0;
    int nodes = 0;
    double build = 0;        // model from the device manager
    double show = 0;         // a tree on the model, filtered and laid out
    double lists = 0;        // a run of 17 device black-list calls, then the first query
    double searchFew = 0;    // a search with a few matches
    double searchMany = 0;   // a search that matches most channels
    double searchNone = 0;   // a search that matches nothing
    double searchClear = 0;  // back to the whole tree
    double tickAll = 0;      // ticking every top-level node of a tree with check boxes
    double checkedQuery = 0; // all ticked nodes
    double lookUp = 0;       // GetItem(type, id) for every channel
};

int CountNodes(const QStandardItem* item)
{
    int count = 0;
    for (int row = 0; row < item->rowCount(); ++row)
        count += 1 + CountNodes(item->child(row));
    return count;
}

Measures Measure(int deviceCount)
{
    Measures m;
    m.devices = deviceCount;
    const SiteModel site = SiteGenerator(7).generate(deviceCount);
    SiteDeviceManager manager(site);

    std::unique_ptr<GroupTreeModel> model;
    m.build = Median(
        kRepeats, [&] { model = std::make_unique<GroupTreeModel>(&manager, GroupTreeModel::ModeAccessControl); },
        [&] { model.reset(); });
    m.nodes = CountNodes(model->invisibleRootItem());

    std::unique_ptr<GroupTreeCtrl> tree;
    auto makeTree = [&] {
        tree = std::make_unique<GroupTreeCtrl>();
        tree->resize(300, 800);
        tree->SetDeviceManager(&manager);
    };
    m.show = Median(
        kRepeats,
        [&] {
            tree->SetModel(model.get());
            tree->show();
            tree->GetAllVisibleItem();
            QApplication::processEvents();
        },
        makeTree);

    m.lists = Median(
        kRepeats,
        [&] {
            for (int type : {17, 7, 15, 4, 5, 30, 6, 8, 9, 11, 14, 16, 20, 21, 22, 23, 34})
                tree->AddDeviceBlackList(type);
            tree->GetSelectedItem();
        },
        [&] {
            makeTree();
            tree->SetModel(model.get());
        });

    makeTree();
    tree->SetModel(model.get());
    tree->show();
    QApplication::processEvents();
    auto* search = tree->findChild<QLineEdit*>(QStringLiteral("edtSearch"));
    auto searchFor = [&](const QString& text) {
        return Median(kRepeats, [&] { search->setText(text); }, [&] { search->clear(); });
    };
    m.searchFew = searchFor(QStringLiteral("Access Controller 12"));
    m.searchMany = searchFor(QStringLiteral("Camera"));
    m.searchNone = searchFor(QStringLiteral("zzz"));
    m.searchClear =
        Median(kRepeats, [&] { search->clear(); }, [&] { search->setText(QStringLiteral("Door 3")); });

    tree->EnableCheckBox(true);
    QStandardItem* root = model->invisibleRootItem();
    m.tickAll = Median(
        kRepeats,
        [&] {
            for (int row = 0; row < root->rowCount(); ++row)
                tree->CheckItem(root->child(row), true);
        },
        [&] {
            for (int row = 0; row < root->rowCount(); ++row)
                tree->CheckItem(root->child(row), false);
        });
    m.checkedQuery = Median(kRepeats, [&] { tree->GetAllCheckedItem(); });

    const QVector<qint64> deviceIds = site.deviceIds();
    QVector<qint64> channelIds;
    for (qint64 deviceId : deviceIds)
        channelIds += site.channelIds(deviceId);
    m.lookUp = Median(kRepeats, [&] {
        int found = 0;
        for (qint64 id : channelIds)
            found += model->GetItem(GroupTreeModel::NodeChannel, id) ? 1 : 0;
        if (found == 0)
            std::printf("(no channel found)\n");
    });
    tree.reset();
    return m;
}

void Row(const char* name, double small, double large)
{
    std::printf("%-40s %10.2f %10.2f %8.1f\n", name, small, large, small > 0 ? large / small : 0.0);
}

} // namespace

int main(int argc, char** argv)
{
    BenchHarness::DefaultToOffscreen();
    QApplication app(argc, argv);
    BenchHarness::QuietSizeHints();
    const QStringList args = app.arguments();
    const int smallSize = args.value(1, QStringLiteral("1000")).toInt();
    const int largeSize = args.value(2, QStringLiteral("10000")).toInt();

    const Measures small = Measure(smallSize);
    const Measures large = Measure(largeSize);

    std::printf("Device tree, median of %d runs, ms\n", kRepeats);
    std::printf("%-40s %10s %10s %8s\n", "", "small", "large", "ratio");
    Row("devices", small.devices, large.devices);
    Row("nodes", small.nodes, large.nodes);
    Row("build model", small.build, large.build);
    Row("tree on the model, shown", small.show, large.show);
    Row("17 black-list calls, then a query", small.lists, large.lists);
    Row("search, few matches", small.searchFew, large.searchFew);
    Row("search, most channels match", small.searchMany, large.searchMany);
    Row("search, no match", small.searchNone, large.searchNone);
    Row("search cleared", small.searchClear, large.searchClear);
    Row("tick every top-level node", small.tickAll, large.tickAll);
    Row("all ticked nodes", small.checkedQuery, large.checkedQuery);
    Row("GetItem(3, id) for every channel", small.lookUp, large.lookUp);
    Row("build per node (us)", small.build * 1000 / small.nodes, large.build * 1000 / large.nodes);
    return 0;
}

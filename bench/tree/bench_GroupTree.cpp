// Times the device tree on generated sites at three scales (1 %, 10 % and 100 % of the devices)
// in one run. Each measure is printed for the three scales with its growth from 10 % to 100 %
// (a growth near 10 means the work grows in step with the tree, near 1 that it does not grow),
// and against its baseline where it has one: the model build against a bare QStandardItemModel
// of the same nodes; each search keystroke against the nodes it shows.
//
//   bench_GroupTree [devices at 100 %, default 10000] [measure: build, tree, search, check, all]

#include "BenchHarness.h"

#include "simhost/Site/SiteGenerator.h"
#include "simhost/Site/SiteModel.h"
#include "VeskComponent/GroupTreeCtrl.h"
#include "simhost/VeskLogic/SiteDeviceManager.h"
#include "VeskModel/GroupTreeModel.h"
#include "simhost/VeskModel/TreeNodeIcons.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using SimHost::SiteDeviceManager;
using SimHost::SiteGenerator;
using SimHost::SiteModel;
using VeskComponent::GroupTreeCtrl;
using VeskModel::GroupTreeModel;
using VeskModel::TreeNodeIcons;

namespace {

constexpr int kRepeats = 5;
constexpr int kScales = 3;
// Typed one character at a time and then erased again: the first keystroke shows most of the
// tree, each further one fewer nodes, and erasing widens the search step by step.
const char* const kSearchWord = "Alarm In 12";

struct Keystroke
{
    QString before;
    QString after;
    int shown = 0;  // nodes the tree shows after it
    double ms = 0;
};

struct Measures
{
    int devices = 0;
    int nodes = 0;
    double build = 0;        // model from the device manager
    double bareBuild = 0;    // a plain QStandardItemModel of the same nodes, from the site
    double show = 0;         // a tree on the model, filtered and laid out
    double lists = 0;        // a run of 17 device black-list calls, then the first query
    double searchClear = 0;  // back to the whole tree from a search for a few doors
    std::vector<Keystroke> keystrokes;
    double checkAll = 0;     // ticking every top-level node of a tree with check boxes
    double uncheckAll = 0;   // and unticking them
    double checkSearched = 0;  // ticking every top-level node while a search shows a few
    double checkedQuery = 0;   // all ticked nodes
    double lookUp = 0;         // GetItem(type, id) for every channel
};

int CountNodes(const QStandardItem* item)
{
    int count = 0;
    for (int row = 0; row < item->rowCount(); ++row)
        count += 1 + CountNodes(item->child(row));
    return count;
}

// The device tree model's nodes, made the plainest way: the same texts, roles, icons and
// places, read from the site directly, without the device manager, look-up table or anything
// else the model keeps.
std::unique_ptr<QStandardItemModel> BareModel(const SiteModel& site)
{
    auto model = std::make_unique<QStandardItemModel>();
    QHash<qint64, QStandardItem*> groups;
    QList<QStandardItem*> top;
    auto node = [](int type, qint64 id, const QString& text) {
        auto* item = new QStandardItem(text);
        item->setData(id, GroupTreeModel::RoleNodeId);
        item->setData(type, GroupTreeModel::RoleNodeType);
        return item;
    };
    auto place = [&](QStandardItem* item, qint64 groupId) {
        if (QStandardItem* group = groups.value(groupId))
            group->appendRow(item);
        else
            top.append(item);
    };
    for (qint64 id : site.groupIds()) {
        const SiteModel::Group* group = site.group(id);
        QStandardItem* item = node(GroupTreeModel::NodeGroup, id, group->name);
        item->setIcon(TreeNodeIcons::Group());
        groups.insert(id, item);
        place(item, group->parentId);
    }
    for (qint64 id : site.deviceIds()) {
        const SiteModel::Device* device = site.device(id);
        QStandardItem* item = node(GroupTreeModel::NodeDevice, id, device->name);
        item->setData(device->type, GroupTreeModel::RoleDeviceType);
        item->setIcon(TreeNodeIcons::Device(device->type));
        QList<QStandardItem*> rows;
        for (const SiteModel::Channel* channel : site.channels(id)) {
            QStandardItem* child = node(GroupTreeModel::NodeChannel, channel->id, channel->name);
            child->setData(channel->kind, GroupTreeModel::RoleChannelKind);
            child->setData(device->type, GroupTreeModel::RoleDeviceType);
            if (channel->kind == SiteModel::DoorChannel)
                child->setData(device->type, GroupTreeModel::RoleDoorDeviceType);
            child->setIcon(TreeNodeIcons::Channel(channel->kind));
            rows.append(child);
        }
        if (!rows.isEmpty())
            item->appendRows(rows);
        place(item, device->groupId);
    }
    for (qint64 id : site.emapIds()) {
        const SiteModel::Emap* emap = site.emap(id);
        QStandardItem* item = node(GroupTreeModel::NodeEmap, id, emap->name);
        item->setIcon(TreeNodeIcons::Emap());
        place(item, emap->groupId);
    }
    for (QStandardItem* item : qAsConst(top))
        model->appendRow(item);
    return model;
}

Measures Measure(int deviceCount, const QString& only)
{
    Measures m;
    m.devices = deviceCount;
    const SiteModel site = SiteGenerator(7).generate(deviceCount);
    SiteDeviceManager manager(site);
    auto wanted = [&](const char* name) { return only == QLatin1String("all") || only == QLatin1String(name); };

    std::unique_ptr<GroupTreeModel> model;
    std::unique_ptr<QStandardItemModel> bare;
    if (wanted("build")) {
        // Alternating, so that both see the same state of a shared machine.
        std::vector<double> ours;
        std::vector<double> plain;
        for (int i = 0; i < kRepeats; ++i) {
            model.reset();
            bare.reset();
            QElapsedTimer timer;
            timer.start();
            bare = BareModel(site);
            plain.push_back(double(timer.nsecsElapsed()) / 1e6);
            timer.start();
            model = std::make_unique<GroupTreeModel>(&manager, GroupTreeModel::ModeAccessControl);
            ours.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::sort(ours.begin(), ours.end());
        std::sort(plain.begin(), plain.end());
        m.build = ours[kRepeats / 2];
        m.bareBuild = plain[kRepeats / 2];
        if (CountNodes(bare->invisibleRootItem()) != CountNodes(model->invisibleRootItem()))
            std::fprintf(stderr, "the bare model has other nodes than the tree model\n");
        bare.reset();
    } else {
        model = std::make_unique<GroupTreeModel>(&manager, GroupTreeModel::ModeAccessControl);
    }
    m.nodes = CountNodes(model->invisibleRootItem());

    std::unique_ptr<GroupTreeCtrl> tree;
    auto makeTree = [&] {
        tree = std::make_unique<GroupTreeCtrl>();
        tree->resize(300, 800);
        tree->SetDeviceManager(&manager);
    };
    if (wanted("tree")) {
        m.show = BenchHarness::Median(kRepeats, 
            [&] {
                tree->SetModel(model.get());
                tree->show();
                tree->GetAllVisibleItem();
                QApplication::processEvents();
            },
            makeTree);
        m.lists = BenchHarness::Median(kRepeats, 
            [&] {
                for (int type : {17, 7, 15, 4, 5, 30, 6, 8, 9, 11, 14, 16, 20, 21, 22, 23, 34})
                    tree->AddDeviceBlackList(type);
                tree->GetSelectedItem();
            },
            [&] {
                makeTree();
                tree->SetModel(model.get());
            });
    }

    makeTree();
    tree->SetModel(model.get());
    tree->show();
    QApplication::processEvents();
    auto* search = tree->findChild<QLineEdit*>(QStringLiteral("edtSearch"));
    // A keystroke lasts until the view has laid out and painted what it shows.
    auto type = [&](const QString& text) {
        search->setText(text);
        QApplication::processEvents();
    };
    if (wanted("search")) {
        const QString word = QString::fromLatin1(kSearchWord);
        QStringList texts;
        for (int length = 0; length <= word.size(); ++length)
            texts << word.left(length);
        for (int length = word.size() - 1; length >= 0; --length)
            texts << word.left(length);
        for (int i = 1; i < texts.size(); ++i) {
            Keystroke key{texts.at(i - 1), texts.at(i), 0, 0};
            key.ms = BenchHarness::Median(kRepeats, [&] { type(key.after); }, [&] { type(key.before); });
            key.shown = tree->GetAllVisibleItem().size();
            m.keystrokes.push_back(key);
        }
        m.searchClear = BenchHarness::Median(kRepeats, [&] { type(QString()); }, [&] { type(QStringLiteral("Door 3")); });
    }

    if (wanted("check")) {
        tree->EnableCheckBox(true);
        QApplication::processEvents();
        QStandardItem* root = model->invisibleRootItem();
        auto tickAll = [&](bool checked) {
            for (int row = 0; row < root->rowCount(); ++row)
                tree->CheckItem(root->child(row), checked);
            QApplication::processEvents();
        };
        m.checkAll = BenchHarness::Median(kRepeats, [&] { tickAll(true); }, [&] { tickAll(false); });
        m.uncheckAll = BenchHarness::Median(kRepeats, [&] { tickAll(false); }, [&] { tickAll(true); });
        tickAll(true);
        m.checkedQuery = BenchHarness::Median(kRepeats, [&] { tree->GetAllCheckedItem(); });
        type(QStringLiteral("Door 3"));
        m.checkSearched = BenchHarness::Median(kRepeats, [&] { tickAll(true); }, [&] { tickAll(false); });
        type(QString());
    }

    if (wanted("tree")) {
        const QVector<qint64> deviceIds = site.deviceIds();
        QVector<qint64> channelIds;
        for (qint64 deviceId : deviceIds)
            channelIds += site.channelIds(deviceId);
        m.lookUp = BenchHarness::Median(kRepeats, [&] {
            int found = 0;
            for (qint64 id : channelIds)
                found += model->GetItem(GroupTreeModel::NodeChannel, id) ? 1 : 0;
            if (found == 0)
                std::printf("(no channel found)\n");
        });
    }
    tree.reset();
    return m;
}

double Growth(double from, double to)
{
    return from > 0 ? to / from : 0.0;
}

void Row(const char* name, const Measures (&m)[kScales], double Measures::*field)
{
    std::printf("%-36s %10.2f %10.2f %10.2f %8.1f\n", name, m[0].*field, m[1].*field, m[2].*field,
                Growth(m[1].*field, m[2].*field));
}

} // namespace

int main(int argc, char** argv)
{
    BenchHarness::DefaultToOffscreen();
    QApplication app(argc, argv);
    BenchHarness::QuietSizeHints();
    const QStringList args = app.arguments();
    const int full = args.value(1, QStringLiteral("10000")).toInt();
    const QString only = args.value(2, QStringLiteral("all"));

    Measures m[kScales];
    const int devices[kScales] = {qMax(1, full / 100), qMax(1, full / 10), full};
    for (int i = 0; i < kScales; ++i)
        m[i] = Measure(devices[i], only);

    std::printf("Device tree, median of %d runs, ms\n", kRepeats);
    std::printf("%-36s %10s %10s %10s %8s\n", "", "1 %", "10 %", "100 %", "growth");
    std::printf("%-36s %10d %10d %10d %8.1f\n", "devices", m[0].devices, m[1].devices, m[2].devices,
                Growth(m[1].devices, m[2].devices));
    std::printf("%-36s %10d %10d %10d %8.1f\n", "nodes", m[0].nodes, m[1].nodes, m[2].nodes,
                Growth(m[1].nodes, m[2].nodes));
    if (m[2].build > 0) {
        Row("build model", m, &Measures::build);
        Row("bare QStandardItemModel, same nodes", m, &Measures::bareBuild);
        std::printf("%-36s %10.2f %10.2f %10.2f\n", "build model / bare model", m[0].build / m[0].bareBuild,
                    m[1].build / m[1].bareBuild, m[2].build / m[2].bareBuild);
    }
    if (m[2].show > 0) {
        Row("tree on the model, shown", m, &Measures::show);
        Row("17 black-list calls, then a query", m, &Measures::lists);
        Row("GetItem(3, id) for every channel", m, &Measures::lookUp);
    }
    if (m[2].checkAll > 0) {
        Row("check all (every top-level node)", m, &Measures::checkAll);
        Row("uncheck all", m, &Measures::uncheckAll);
        Row("check all under a search (\"Door 3\")", m, &Measures::checkSearched);
        Row("all ticked nodes", m, &Measures::checkedQuery);
    }
    if (!m[2].keystrokes.empty()) {
        Row("search cleared (from \"Door 3\")", m, &Measures::searchClear);
        std::printf("\nSearch, per keystroke until the view has painted: ms, and nodes shown after it\n");
        std::printf("%-24s %8s %8s %8s %8s %8s %8s %8s %8s\n", "keystroke", "1 % ms", "shown", "10 % ms",
                    "shown", "100 % ms", "shown", "growth", "shown");
        std::vector<double> slowest(kScales, 0.0);
        std::vector<std::vector<double>> all(kScales);
        for (std::size_t k = 0; k < m[2].keystrokes.size(); ++k) {
            const QString label = QStringLiteral("\"%1\" -> \"%2\"")
                                      .arg(m[2].keystrokes[k].before, m[2].keystrokes[k].after);
            std::printf("%-24s", qPrintable(label));
            for (int i = 0; i < kScales; ++i) {
                const Keystroke& key = m[i].keystrokes[k];
                std::printf(" %8.2f %8d", key.ms, key.shown);
                slowest[i] = std::max(slowest[i], key.ms);
                all[i].push_back(key.ms);
            }
            const Keystroke& ten = m[1].keystrokes[k];
            const Keystroke& hundred = m[2].keystrokes[k];
            std::printf(" %8.1f %8.1f\n", Growth(ten.ms, hundred.ms), Growth(ten.shown, hundred.shown));
        }
        std::printf("%-24s", "median keystroke");
        for (int i = 0; i < kScales; ++i) {
            std::sort(all[i].begin(), all[i].end());
            std::printf(" %8.2f %8s", all[i][all[i].size() / 2], "");
        }
        std::printf(" %8.1f\n", Growth(all[1][all[1].size() / 2], all[2][all[2].size() / 2]));
        std::printf("%-24s", "slowest keystroke");
        for (int i = 0; i < kScales; ++i)
            std::printf(" %8.2f %8s", slowest[i], "");
        std::printf(" %8.1f\n", Growth(slowest[1], slowest[2]));
    }
    return 0;
}

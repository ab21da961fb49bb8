// A site whose groups form one chain, each the parent of the next, with one camera at the
// bottom: the work from the site file to a shown device tree, at one depth and at four times
// that depth. Each step's growth is printed; near 4 means it grows in step with the depth, near
// 16 with its square.
//   bench_GroupChain [depth of the shallow chain, default 5000]

#include "BenchHarness.h"

#include "simhost/Site/SiteGenerator.h"
#include "simhost/Site/SiteLoader.h"
#include "simhost/Site/SiteModel.h"
#include "VeskComponent/GroupTreeCtrl.h"
#include "simhost/VeskLogic/SiteDeviceManager.h"
#include "VeskModel/GroupTreeModel.h"

#include <QApplication>
#include <QLineEdit>

#include <cstdio>
#include <memory>

using SimHost::SiteModel;
using VeskComponent::GroupTreeCtrl;
using VeskModel::GroupTreeModel;

namespace {

struct Steps
{
    double load = 0;      // the site file read into a site model
    double build = 0;     // the device tree model
    double show = 0;      // a tree control on it, filtered and shown
    double search = 0;    // a search for the camera, which opens the top of the chain
    double teardown = 0;  // the tree control and the model taken apart
};

QByteArray ChainSite(int depth)
{
    SiteModel site;
    for (qint64 id = 1; id <= depth; ++id)
        site.addGroup(SiteModel::Group{id, QStringLiteral("Level %1").arg(id), id - 1});
    SiteModel::Device camera{1, QStringLiteral("Bottom camera"), 1, QString()};
    camera.groupId = depth;
    site.addDevice(camera);
    site.addChannel(SiteModel::Channel{1, 1, 0, SiteModel::VideoChannel, QStringLiteral("Bottom view")});
    return SimHost::SiteGenerator::toJson(site, QJsonDocument::Compact);
}

Steps Measure(int depth)
{
    const QByteArray json = ChainSite(depth);
    Steps steps;
    QElapsedTimer timer;
    timer.start();
    SiteModel site;
    QString error;
    if (!SimHost::SiteLoader::fromJson(json, QStringLiteral("chain.json"), site, error))
        std::fprintf(stderr, "%s\n", qPrintable(error));
    steps.load = BenchHarness::Milliseconds(timer);

    SimHost::SiteDeviceManager manager(site);
    timer.start();
    auto model = std::make_unique<GroupTreeModel>(&manager, GroupTreeModel::ModeAccessControl);
    steps.build = BenchHarness::Milliseconds(timer);

    timer.start();
    auto tree = std::make_unique<GroupTreeCtrl>();
    tree->resize(300, 800);
    tree->SetModel(model.get());
    tree->show();
    QApplication::processEvents();
    steps.show = BenchHarness::Milliseconds(timer);

    timer.start();
    tree->findChild<QLineEdit*>(QStringLiteral("edtSearch"))->setText(QStringLiteral("Bottom camera"));
    QApplication::processEvents();
    steps.search = BenchHarness::Milliseconds(timer);

    timer.start();
    tree.reset();
    model.reset();
    steps.teardown = BenchHarness::Milliseconds(timer);
    return steps;
}

} // namespace

int main(int argc, char** argv)
{
    BenchHarness::DefaultToOffscreen();
    QApplication app(argc, argv);
    BenchHarness::QuietSizeHints();
    const int depth = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5000;
    Measure(depth);  // the first window and search pay for fonts and styles
    const Steps shallow = Measure(depth);
    const Steps deep = Measure(4 * depth);
    std::printf("%-10s %12s %12s %8s\n", "step", "ms at depth", "at 4 times", "growth");
    std::printf("%-10s %12d %12d\n", "depth", depth, 4 * depth);
    const auto row = [](const char* name, double a, double b) {
        std::printf("%-10s %12.1f %12.1f %8.1f\n", name, a, b, a > 0 ? b / a : 0.0);
    };
    row("load", shallow.load, deep.load);
    row("build", shallow.build, deep.build);
    row("show", shallow.show, deep.show);
    row("search", shallow.search, deep.search);
    row("teardown", shallow.teardown, deep.teardown);
    return 0;
}

// Times the alarm output editor on a large generated site with 1,000 linked outputs: for each
// search keystroke, the tree's own filtering of that text (the editor's tree with the editor's
// slot disconnected) against the editor's putting back of its check marks after it,
// and their ratio (editor / tree). A ratio well below 1 means the marks cost little next to
// the search itself. For comparison, the same marks put back by walking every node of the
// tree (untick all ticked nodes, then set every alarm output from the links).
//
//   bench_AlarmOutEditor [devices] [linked outputs]     (defaults: 10000 1000)

#include "AlarmConfig/LinkEditors/QAlarmOutEditor.h"
#include "AlarmConfig/Common/HostServiceRegistry.h"

#include "BenchHarness.h"

#include "simhost/Site/SiteGenerator.h"
#include "simhost/Site/SiteModel.h"
#include "simhost/VeskLogic/SiteDeviceManager.h"
#include "VeskComponent/GroupTreeCtrl.h"
#include "VeskModel/GroupTreeModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSet>
#include <QStandardItem>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using AlarmConfigUI::QAlarmOutEditor;
using BenchHarness::Median;
using BenchHarness::Milliseconds;
using SimHost::SiteDeviceManager;
using SimHost::SiteGenerator;
using SimHost::SiteModel;
using VeskComponent::GroupTreeCtrl;
using VeskModel::GroupTreeModel;

namespace {

constexpr int kRepeats = 5;
constexpr int kAlarmOutput = 4;

// Every n-th alarm output of the devices the editor's tree shows, `count` in all.
QList<AlarmOutInfo> SpreadLinks(const SiteModel& site, int count)
{
    static const QSet<int> leftOut{17, 22, 10, 31, 12, 11, 27};
    QVector<qint64> outputs;
    const QVector<qint64> deviceIds = site.deviceIds();
    for (qint64 deviceId : deviceIds) {
        if (!leftOut.contains(site.device(deviceId)->type))
            outputs += site.channelIds(deviceId, kAlarmOutput);
    }
    QList<AlarmOutInfo> links;
    const int step = std::max(1, int(outputs.size()) / std::max(1, count));
    for (int i = 0; i < outputs.size() && links.size() < count; i += step) {
        AlarmOutInfo info;
        info.strId = QStringLiteral("%1$3$0$0").arg(outputs.at(i));
        links.append(info);
    }
    return links;
}

// The marks put back by walking the whole tree twice.
void RecheckEveryNode(GroupTreeCtrl& tree, const QSet<qint64>& linked)
{
    const QList<QStandardItem*> ticked = tree.GetAllCheckedItem();
    for (QStandardItem* item : ticked)
        tree.CheckItem(item, false);
    QList<QStandardItem*> all = tree.GetAllCheckedItem();
    all += tree.GetAllUnCheckedItem();
    for (QStandardItem* item : qAsConst(all)) {
        if (item->data(GroupTreeModel::RoleNodeType).toInt() != GroupTreeModel::NodeChannel
            || item->data(GroupTreeModel::RoleChannelKind).toInt() != kAlarmOutput)
            continue;
        const bool on = linked.contains(item->data(GroupTreeModel::RoleNodeId).toLongLong());
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        tree.UpdateSelectedState(item, on);
    }
}

} // namespace

int main(int argc, char** argv)
{
    BenchHarness::DefaultToOffscreen();
    QApplication app(argc, argv);
    BenchHarness::QuietSizeHints();
    const QStringList args = app.arguments();
    const int deviceCount = args.value(1, QStringLiteral("10000")).toInt();
    const int linkCount = args.value(2, QStringLiteral("1000")).toInt();

    const SiteModel site = SiteGenerator(7).generate(deviceCount);
    SiteDeviceManager manager(site);
    AlarmConfigUI::HostServiceRegistry services;
    services.deviceManager = &manager;

    // The editor makes its tree when it is first shown: the build is timed up to the first show.
    QElapsedTimer timer;
    timer.start();
    auto editor = std::make_unique<QAlarmOutEditor>(services);
    editor->show();
    QApplication::processEvents();
    const double build = Milliseconds(timer);

    auto* editorTree = editor->findChild<GroupTreeCtrl*>(QStringLiteral("treeAlarmOut"));
    auto* editorSearch = editorTree->findChild<QLineEdit*>(QStringLiteral("edtSearch"));
    GroupTreeModel* model = editorTree->GetModel();

    const QList<AlarmOutInfo> links = SpreadLinks(site, linkCount);
    QSet<qint64> linked;
    for (const AlarmOutInfo& info : links)
        linked.insert(info.strId.section(QLatin1Char('$'), 0, 0).toLongLong());
    const double load =
        Median(kRepeats, [&] { editor->LoadAlarmOut(links); }, [&] { editor->LoadAlarmOut({}); });
    QList<AlarmOutInfo> saved;
    const double save = Median(kRepeats, [&] { editor->SaveAlarmOut(saved); });

    std::printf("Alarm output editor, %d devices, %d nodes in its model, %d linked outputs (%d saved)\n",
                deviceCount, [&] {
                    int nodes = 0;
                    std::function<void(const QStandardItem*)> count = [&](const QStandardItem* item) {
                        for (int row = 0; row < item->rowCount(); ++row) {
                            ++nodes;
                            count(item->child(row));
                        }
                    };
                    count(model->invisibleRootItem());
                    return nodes;
                }(),
                int(links.size()), int(saved.size()));
    std::printf("build and first show of the editor %.2f ms, LoadAlarmOut %.2f ms, SaveAlarmOut %.2f ms (median of %d)\n\n", build,
                load, save, kRepeats);
    std::printf("%-28s %12s %12s %8s %14s %8s\n", "keystroke: text before -> after", "tree filter",
                "editor marks", "ratio", "every node", "ratio");

    const struct
    {
        const char* before;
        const char* after;
    } keys[] = {
        {"", "S"},  {"S", "Si"}, {"Si", "Sir"}, {"Alarm Ou", "Alarm Out"}, {"Recorder 0", "Recorder 00"},
        {"zz", "zzz"}, {"S", ""},
    };
    for (const auto& key : keys) {
        const QString before = QString::fromLatin1(key.before);
        const QString after = QString::fromLatin1(key.after);
        // The tree alone: the same keystroke in the same tree, without the editor's slot.
        QObject::disconnect(editorTree, &GroupTreeCtrl::SignalSearchChanged, editor.get(),
                            &QAlarmOutEditor::OnSearchChanged);
        const double filter =
            Median(kRepeats, [&] { editorSearch->setText(after); }, [&] { editorSearch->setText(before); });
        QObject::connect(editorTree, &GroupTreeCtrl::SignalSearchChanged, editor.get(),
                         &QAlarmOutEditor::OnSearchChanged);
        // The editor's slot after its tree has been filtered by the same keystroke.
        const double marks = Median(kRepeats, [&] { editor->OnSearchChanged(after); },
                                    [&] {
                                        editorSearch->setText(before);
                                        editorSearch->setText(after);
                                    });
        const double everyNode = Median(kRepeats, [&] { RecheckEveryNode(*editorTree, linked); },
                                        [&] {
                                            editorSearch->setText(before);
                                            editorSearch->setText(after);
                                        });
        const QString label = QStringLiteral("\"%1\" -> \"%2\"").arg(before, after);
        std::printf("%-28s %9.2f ms %9.2f ms %8.3f %11.2f ms %8.2f\n", qPrintable(label), filter, marks,
                    filter > 0 ? marks / filter : 0.0, everyNode, filter > 0 ? everyNode / filter : 0.0);
        editor->LoadAlarmOut(links);
    }
    editor.reset();
    return 0;
}

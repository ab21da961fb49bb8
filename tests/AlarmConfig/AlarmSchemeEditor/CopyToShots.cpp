// Renders the copy-to dialog open above the "Copy to" button of a settings pane, for the video
// channels of two recorders with three of them ticked, in the "White" and "Dark" skins, and
// writes the pictures as PNG files:
//
//     CopyToShots <folder> [--skin-root <skin folder>]
//
// in English and Simplified Chinese (CopyTo_<skin>_<language>.png).
//
// The pane gets the module's style sheet "QAlarmSchemeEditor.css" as the scheme editor applies
// it; the dialog, a child of the button, follows it. Run it from the build folder: the style
// sheet names its images by paths relative to the working folder (./Skin/...).

#include "AlarmConfig/AlarmSchemeEditor/QAlarmCopyToPopup.h"

#include "SiteFixtureBuilders.h"
#include "SkinShots.h"

#include "AlarmConfig/Common/HostServiceRegistry.h"
#include "simhost/Runtime/HostRuntime.h"
#include "VeskComponent/GroupTreeCtrl.h"
#include "VeskModel/GroupTreeModel.h"
#include "RuntimeServices.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTextStream>
#include <QStandardItem>
#include <QTranslator>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

SimHost::SiteModel Site()
{
    using SimHost::SiteModel;
    using TestSupport::Channel;
    using TestSupport::Device;
    using TestSupport::Require;
    SiteModel site;
    Require(site.addGroup({1, QStringLiteral("Head office"), 0}));
    Require(site.addDevice(Device(1, QStringLiteral("Lobby recorder"), 2, 1)));
    Require(site.addChannel(Channel(11, 1, SiteModel::VideoChannel, 0, QStringLiteral("Entrance"))));
    Require(site.addChannel(Channel(12, 1, SiteModel::VideoChannel, 1, QStringLiteral("Reception"))));
    Require(site.addChannel(Channel(13, 1, SiteModel::VideoChannel, 2, QStringLiteral("Lifts"))));
    Require(site.addDevice(Device(2, QStringLiteral("Car park recorder"), 3, 1)));
    Require(site.addChannel(Channel(21, 2, SiteModel::VideoChannel, 0, QStringLiteral("Ramp"))));
    Require(site.addChannel(Channel(22, 2, SiteModel::VideoChannel, 1, QStringLiteral("Barrier"))));
    SiteModel::Device offline = Device(3, QStringLiteral("Warehouse recorder"), 2, 1);
    offline.available = false;
    Require(site.addDevice(offline));
    Require(site.addChannel(Channel(31, 3, SiteModel::VideoChannel, 0, QStringLiteral("Dock"))));
    Require(site.addDevice(Device(4, QStringLiteral("Gate camera"), 1, 1)));
    Require(site.addChannel(Channel(41, 4, SiteModel::VideoChannel, 0, QStringLiteral("Gate"))));
    return site;
}

bool Shoot(TestSupport::SkinShots& shots, const AlarmConfigUI::HostServiceRegistry& services, const QString& skin)
{
    // The lower part of the settings pane with its two buttons.
    QWidget pane;
    pane.setObjectName(QStringLiteral("wndSettings"));
    pane.setAutoFillBackground(true);
    if (!shots.ApplyPageSheet(&pane))
        return false;
    auto* column = new QVBoxLayout(&pane);
    column->addStretch();
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* copyTo = new QPushButton(QStringLiteral("Copy to"), &pane);
    copyTo->setObjectName(QStringLiteral("btnCopyTo"));
    copyTo->setMinimumSize(70, 24);
    copyTo->setMaximumHeight(24);
    auto* save = new QPushButton(QStringLiteral("Save"), &pane);
    save->setObjectName(QStringLiteral("btnSave"));
    save->setMinimumSize(70, 24);
    save->setMaximumHeight(24);
    row->addWidget(copyTo);
    row->addWidget(save);
    column->addLayout(row);
    pane.setGeometry(0, 0, 420, 580);
    pane.show();
    QApplication::processEvents();

    AlarmConfigUI::QAlarmCopyToPopup dialog(services, 1, copyTo);
    dialog.show();
    QApplication::processEvents();
    auto* tree = dialog.findChild<VeskComponent::GroupTreeCtrl*>(QStringLiteral("wndCopyToTree"));
    if (!tree) {
        shots.Out() << "the dialog has no tree\n";
        return false;
    }
    VeskModel::GroupTreeModel* model = tree->GetModel();
    // Ticked as the tree reports an operator's ticks, so that the dialog counts them.
    for (QStandardItem* item : {model->GetItem(VeskModel::GroupTreeModel::NodeDevice, 2),
                                model->GetItem(VeskModel::GroupTreeModel::NodeChannel, 12)}) {
        tree->CheckItem(item, true);
        dialog.OnGroupTreeChkChanged(item->index(), true);
    }
    if (auto* view = tree->findChild<QTreeView*>(QStringLiteral("treeView")))
        view->expandAll();
    QApplication::processEvents();

    // The pane with the dialog where it opens, above the button.
    QImage picture = pane.grab().toImage();
    QPainter painter(&picture);
    painter.drawImage(dialog.pos() - pane.mapToGlobal(QPoint(0, 0)), dialog.grab().toImage());
    painter.end();
    return shots.Save(picture, QStringLiteral("CopyTo_%1.png").arg(skin));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    TestSupport::SkinShots shots(QStringLiteral("Renders the copy-to dialog in both skins and languages."), out);
    int status = 0;
    if (!shots.ReadCommandLine(app, status))
        return status;

    SimHost::HostRuntime& runtime = SimHost::HostRuntime::Instance();
    runtime.InstallSite(Site());
    const AlarmConfigUI::HostServiceRegistry services = TestSupport::RuntimeServices();

    bool ok = true;
    for (const char* code : {"en", "zh_CN"}) {
        const QString language = QString::fromLatin1(code);
        QTranslator plugin;
        QTranslator host;
        if (language != QLatin1String("en")) {
            plugin.load(QStringLiteral("translations/AlarmConfigUI_%1.qm").arg(language));
            host.load(QStringLiteral("translations/simhost_%1.qm").arg(language));
            QApplication::installTranslator(&plugin);
            QApplication::installTranslator(&host);
        }
        ok = shots.EachSkin([&](const QString& skin) { return Shoot(shots, services, skin + '_' + language); }) && ok;
    }
    return ok ? 0 : 1;
}

// Renders the door linkage page alone, with three linked doors of two access controllers (one
// kept closed) and, in a second picture, the control combo box open on a row, in the "White"
// and "Dark" skins, and writes the pictures as PNG files:
//
//     DoorLinkShots <folder> [--skin-root <skin folder>]
//
// The page gets the module's style sheet "QAlarmSchemeEditor.css" as the event configuration
// page gives it to its children.

#include "AlarmConfig/LinkEditors/QAlarmDoorEditor.h"

#include "SiteFixtureBuilders.h"

#include "AlarmConfigUI/HostServiceRegistry.h"
#include "KvGUI/KvSkin.h"
#include "simhost/KvGUI/KitStyle.h"
#include "simhost/KvGUI/SkinSettings.h"
#include "simhost/Runtime/HostRuntime.h"
#include "UICommonMdl/CommonFun.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTextStream>
#include <QTreeView>

namespace {

// Puts a fixed site into the shared host runtime, points the service registry at the runtime's
// managers and photographs a live door page in two states per skin. main() does that setup once,
// then calls Shoot() for each skin, which builds a new page, loads the links from Doors() and
// writes both pictures through Save(). The door ids in Doors() must be those of door channels
// created here. The second picture depends on the first state: the page must already be shown and
// laid out before a click can be aimed at a table cell.
SimHost::SiteModel Site()
{
    using SimHost::SiteModel;
    using TestSupport::Channel;
    using TestSupport::Device;
    using TestSupport::Require;
    SiteModel site;
    Require(site.addGroup({1, QStringLiteral("Head office"), 0}));
    Require(site.addDevice(Device(1, QStringLiteral("Entrance controller"), 13, 1)));
    Require(site.addChannel(Channel(23, 1, SiteModel::DoorChannel, 0, QStringLiteral("Main door"))));
    Require(site.addChannel(Channel(105, 1, SiteModel::DoorChannel, 1, QStringLiteral("Side door"))));
    Require(site.addChannel(Channel(106, 1, SiteModel::DoorChannel, 2, QStringLiteral("Staff door"))));
    Require(site.addDevice(Device(2, QStringLiteral("Car park controller"), 29, 1)));
    Require(site.addChannel(Channel(61, 2, SiteModel::DoorChannel, 0, QStringLiteral("Barrier"))));
    // A third controller, marked unavailable before it is added; its door 301 is not linked.
    SiteModel::Device annex = Device(3, QStringLiteral("Annex controller"), 13, 1);
    annex.available = false;
    Require(site.addDevice(annex));
    Require(site.addChannel(Channel(301, 3, SiteModel::DoorChannel, 0, QStringLiteral("Annex door"))));
    return site;
}

// Returns the links in the order 105, 23, 61, which is not the order of the ids. Each id is the
// channel id as plain decimal text. Door 23 is the one with bAlwaysOpen false, and doors 106 and
// 301 are left out so that the tree also holds unlinked doors.
std::list<DoorLinkInfo> Doors()
{
    std::list<DoorLinkInfo> doors;
    for (const auto& entry : {qMakePair(QStringLiteral("105"), true), qMakePair(QStringLiteral("23"), false),
                              qMakePair(QStringLiteral("61"), true)}) {
        DoorLinkInfo door;
        door.strUniqueID = entry.first;
        door.bAlwaysOpen = entry.second;
        doors.push_back(door);
    }
    return doors;
}

// Writes the page as it looks at this moment and logs the file name. The format follows from the
// suffix of the name, so callers must pass one ending in .png.
bool Save(QWidget& page, const QString& name, QTextStream& out)
{
    if (!page.grab().toImage().save(name)) {
        out << "cannot write " << name << '\n';
        return false;
    }
    out << name << '\n';
    return true;
}

bool Shoot(const QString& folder, const QString& skin, QTextStream& out)
{
    // The skin is switched before the palette is computed and before the page exists, so that the
    // page starts out with this skin's colours.
    KvGUI::SetSkinVersion(skin);
    QApplication::setPalette(KvGUI::KitStyle::Palette(QApplication::style()->standardPalette(),
                                                      KvGUI::KitStyle::Colors()));

    AlarmConfigUI::QAlarmDoorEditor page;
    page.setAutoFillBackground(true);
    const QString sheet = UICommonMdl::CommonFun::GetSkinPath(QStringLiteral("AlarmConfigUI"), QString())
        + QStringLiteral("QAlarmSchemeEditor.css");
    // Without the sheet nothing is drawn for this skin; the false result makes the program return
    // 1.
    if (!QFileInfo::exists(sheet)) {
        out << "no " << sheet << ": build the skins first\n";
        return false;
    }
    UICommonMdl::CommonFun::SetStyleSheet(&page, QString(), QStringLiteral("QAlarmSchemeEditor.css"),
                                          QStringLiteral("AlarmConfigUI"));
    page.LoadDoorLink(Doors());
    page.resize(900, 420);
    page.show();
    // Lets the pending show and layout events run before the tree is expanded; the second call
    // below does the same for the expansion, so the picture shows the settled page.
    QApplication::processEvents();
    if (auto* tree = page.findChild<QTreeView*>(QStringLiteral("treeView")))
        tree->expandAll();
    QApplication::processEvents();

    // A failure here is only remembered, so the second picture is still tried.
    bool ok = Save(page, QStringLiteral("%1/DoorLink_%2.png").arg(folder, skin), out);

    // The control combo box open in place on the second row.
    auto* table = page.findChild<QTableView*>(QStringLiteral("tableDoor"));
    // Item views receive mouse input on their viewport, and visualRect() gives viewport
    // coordinates, so the click goes there. Index (1, 2) is the second row and third column,
    // counted from zero.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(1, 2)).center());
    QApplication::processEvents();
    // Save() comes before && ok, so this picture is written even when the first one failed, and
    // the result is true only if both were saved.
    return Save(page, QStringLiteral("%1/DoorLink_%2_control.png").arg(folder, skin), out) && ok;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the door linkage page in both skins."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("where the PNG files go"));
    const QCommandLineOption skinRoot(QStringLiteral("skin-root"), QStringLiteral("the skin folder"),
                                      QStringLiteral("folder"));
    parser.addOption(skinRoot);
    parser.process(app);

    QTextStream out(stdout);
    // Exactly one folder is expected; none or several prints the help and returns 2.
    if (parser.positionalArguments().size() != 1) {
        out << parser.helpText();
        return 2;
    }
    const QString folder = parser.positionalArguments().first();
    if (!QDir().mkpath(folder)) {
        out << "cannot create " << folder << '\n';
        return 1;
    }
    if (parser.isSet(skinRoot))
        KvGUI::SetSkinRoot(parser.value(skinRoot));

    SimHost::HostRuntime& runtime = SimHost::HostRuntime::Instance();
    // The site is installed before the managers are fetched and registered, and both steps precede
    // the first page, which is created in Shoot().
    runtime.InstallSite(Site());
    AlarmConfigUI::HostServices().deviceManager = runtime.DeviceManager();
    AlarmConfigUI::HostServices().alarmManager = runtime.AlarmManager();

    bool ok = true;
    for (const char* skin : {"White", "Dark"})
        ok = Shoot(folder, QString::fromLatin1(skin), out) && ok;
    return ok ? 0 : 1;
}

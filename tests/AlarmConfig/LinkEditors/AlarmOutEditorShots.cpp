// Renders the alarm output editor over a small site, in the "White" and "Dark" skins, with the
// page's style sheet as the page applies it, and writes the pictures as PNG files:
//
//     AlarmOutEditorShots <folder> [--skin-root <skin folder>]
//
// Per skin: one shot with a linked output selected (its settings shown) and one with an
// output's device selected (the settings greyed out). Run it from the build folder, where the
// style sheet's images are found by their relative paths.

#include "AlarmConfig/LinkEditors/QAlarmOutEditor.h"
#include "AlarmConfigUI/HostServiceRegistry.h"

#include "SiteFixtureBuilders.h"

#include "simhost/KvGUI/KitStyle.h"
#include "simhost/KvGUI/SkinSettings.h"
#include "simhost/Site/SiteModel.h"
#include "simhost/VeskLogic/SiteDeviceManager.h"
#include "UICommonMdl/CommonFun.h"
#include "VeskModel/GroupTreeModel.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QTextStream>
#include <QTreeView>

using SimHost::SiteDeviceManager;
using SimHost::SiteModel;
using TestSupport::Channel;
using TestSupport::Device;
using TestSupport::Require;
using VeskModel::GroupTreeModel;

namespace {

// Builds a fixed site in memory, publishes it through the host service registry and drives a real
// editor widget over it once per skin. main() parses the arguments, sets the skin root and
// registers the device manager, then calls Shoot() for each skin. Shoot() creates a fresh editor,
// loads the links and uses Select() to move between states before grabbing the widget. The ids in
// the links and selections must match those of the site built here, and the manager must outlive
// the editors that reach it through the registry.
SiteModel ShotSite()
{
    constexpr int out = SiteModel::AlarmOutput;
    SiteModel site;
    Require(site.addGroup({1, QStringLiteral("Head office"), 0}));
    Require(site.addGroup({2, QStringLiteral("Warehouse"), 0}));
    Require(site.addDevice(Device(101, QStringLiteral("Lobby recorder"), 2, 1)));
    Require(site.addDevice(Device(102, QStringLiteral("Gate camera"), 1, 1)));
    Require(site.addDevice(Device(103, QStringLiteral("Warehouse alarm host"), 16, 2)));
    // Kept in a variable so that it can be marked unavailable before it is added, which puts an
    // unavailable device in the tree too.
    SiteModel::Device yard = Device(104, QStringLiteral("Yard alarm host"), 16, 2);
    yard.available = false;
    Require(site.addDevice(yard));
    Require(site.addChannel(Channel(1, 101, SiteModel::VideoChannel, 0, QStringLiteral("Lobby cam"))));
    Require(site.addChannel(Channel(2, 101, out, 0, QStringLiteral("Siren"))));
    Require(site.addChannel(Channel(3, 101, out, 1, QStringLiteral("Strobe light"))));
    Require(site.addChannel(Channel(4, 101, out, 2, QStringLiteral("Door bell"))));
    Require(site.addChannel(Channel(5, 102, out, 0, QStringLiteral("Gate relay"))));
    // Gives channels 10 to 13, named "Siren 1" to "Siren 4", on device 103.
    for (int i = 0; i < 4; ++i)
        Require(site.addChannel(Channel(10 + i, 103, out, i, QStringLiteral("Siren %1").arg(i + 1))));
    Require(site.addChannel(Channel(20, 104, out, 0, QStringLiteral("Yard siren"))));
    return site;
}

// Builds one link record. The id is text with the channel id in front: channel 2 gives "2$3$0$0",
// as arg() replaces only the %1 and leaves the $ parts alone.
AlarmOutInfo Link(qint64 channelId, bool autoOpen, int lastTime)
{
    AlarmOutInfo info;
    info.strId = QStringLiteral("%1$3$0$0").arg(channelId);
    info.bAutoOpen = autoOpen;
    info.iLastTime = lastTime;
    return info;
}

// Selects a node as the operator's click would.
void Select(AlarmConfigUI::QAlarmOutEditor& editor, int nodeType, qint64 id)
{
    // The tree is a private child of the editor, so it is looked up by its object name.
    auto* view = editor.findChild<QTreeView*>(QStringLiteral("treeView"));
    const QAbstractItemModel* model = view->model();
    // The -1 asks for every hit at any depth. One id can belong to nodes of different types: 2 is
    // both the Warehouse group and the Siren channel, so the loop below also compares the type.
    const QModelIndexList found = model->match(model->index(0, 0), GroupTreeModel::RoleNodeId, id, -1,
                                               Qt::MatchExactly | Qt::MatchRecursive);
    for (const QModelIndex& index : found) {
        if (index.data(GroupTreeModel::RoleNodeType).toInt() == nodeType) {
            view->setCurrentIndex(index);
            // Setting the current index does not make the view emit its click signal, so the
            // editor's handler is called directly.
            editor.OnGroupTreeClicked(index, 1);
            return;
        }
    }
}

bool Shoot(const QString& folder, const QString& skin, QTextStream& out)
{
    // The skin goes first: the palette's colours are fetched without naming a skin, and the editor
    // is created after both.
    KvGUI::SetSkinVersion(skin);
    QApplication::setPalette(
        KvGUI::KitStyle::Palette(QApplication::style()->standardPalette(), KvGUI::KitStyle::Colors()));

    AlarmConfigUI::QAlarmOutEditor editor;
    editor.setAutoFillBackground(true);
    const QString sheet = UICommonMdl::CommonFun::GetSkinPath(QStringLiteral("AlarmConfigUI"), QString())
        + QStringLiteral("QAlarmSchemeEditor.css");
    // Checked up front so that a missing sheet ends this skin with a message instead of yielding
    // unstyled pictures.
    if (!QFileInfo::exists(sheet)) {
        out << "no " << sheet << '\n';
        return false;
    }
    // As the page does: its sheet on the page, the editors' own rule on each editor.
    UICommonMdl::CommonFun::SetStyleSheet(&editor, QStringLiteral("QLabel::disabled{background: transparent;}"),
                                          QStringLiteral("QAlarmSchemeEditor.css"),
                                          QStringLiteral("AlarmConfigUI"));
    out << "style sheet " << sheet << '\n';

    // Links two outputs of the recorder 101 and two of the alarm host 103; the other outputs stay
    // unlinked, so the tree shows both kinds.
    editor.LoadAlarmOut({Link(2, false, 90), Link(3, true, 20), Link(10, true, 600), Link(11, true, 600)});
    editor.resize(760, 460);
    editor.show();
    editor.findChild<QTreeView*>(QStringLiteral("treeView"))->expandAll();
    QApplication::processEvents();

    const struct
    {
        const char* name;
        int nodeType;
        qint64 id;
    } shots[] = {{"linked", GroupTreeModel::NodeChannel, 2}, {"device", GroupTreeModel::NodeDevice, 103}};
    for (const auto& shot : shots) {
        Select(editor, shot.nodeType, shot.id);
        QApplication::processEvents();
        // The three-argument arg() fills all places in one pass, so a folder name containing
        // something like %2 is kept as it is. A result is
        // "<folder>/AlarmOutEditor_White_linked.png".
        const QString name = QStringLiteral("%1/AlarmOutEditor_%2_%3.png").arg(folder, skin, QLatin1String(shot.name));
        if (!editor.grab().toImage().save(name)) {
            out << "cannot write " << name << '\n';
            return false;
        }
        out << name << '\n';
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the alarm output editor in both skins."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("where the PNG files go"));
    const QCommandLineOption skinRoot(QStringLiteral("skin-root"), QStringLiteral("the skin folder"),
                                      QStringLiteral("folder"));
    parser.addOption(skinRoot);
    parser.process(app);

    QTextStream out(stdout);
    // Wrong usage returns 2, while a folder or picture that cannot be written returns 1.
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

    SiteDeviceManager manager(ShotSite());
    AlarmConfigUI::HostServices().deviceManager = &manager;
    bool ok = true;
    // Shoot() stands left of && so that the second skin is still rendered after the first has
    // failed.
    for (const char* skin : {"White", "Dark"})
        ok = Shoot(folder, QString::fromLatin1(skin), out) && ok;
    // The registry holds a plain pointer to the local manager, so it is emptied before main()
    // returns and destroys the manager.
    AlarmConfigUI::HostServices() = AlarmConfigUI::HostServiceRegistry();
    return ok ? 0 : 1;
}

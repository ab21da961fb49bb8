// Renders the video linkage page alone, with a few bindings (a camera and an e-map with
// non-ASCII names, recorder channels, a multiplay stream, one row recorded) and the TV-wall
// link on, in the "White" and "Dark" skins at two sizes, and writes the pictures as PNG files:
//
//     VideoEditorShots <folder> [--skin-root <skin folder>]
//
// The page's style sheet "QAlarmSchemeEditor.css" is applied as the scheme editor page does.

#include "AlarmConfig/LinkEditors/QAlarmVideoEditor.h"

#include "VideoLinkFixture.h"

#include "simhost/KvGUI/KitStyle.h"
#include "simhost/KvGUI/SkinSettings.h"
#include "simhost/SystemCommonWidgets/SplitLayouts.h"
#include "UICommonMdl/CommonFun.h"
#include "VeskModel/GroupTreeModel.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStyle>
#include <QTextStream>
#include <QTreeView>

using namespace VideoLinkFixture;

namespace {

// Builds the record from a nine-way split with keys 0, 1, 4, 5 and 7, so 2, 3, 6 and 8 stay
// unbound and the bindings are not one unbroken run.
VideoLinkInfo ShownRecord()
{
    const auto bind = [](const QString& id, int stream, bool record = false) {
        VideoBindInfo info;
        info.strId = id;
        info.iStreamType = stream;
        info.bRecord = record;
        return info;
    };
    VideoLinkInfo record;
    record.splitInfo = SimHost::SplitLayouts::Make(9);
    record.bLinkTVWall = true;
    record.iLinkTime = 45;
    // The dollar signs are plain text to arg(), which replaces %1 alone: with kCamera at 1 the id
    // becomes "1$1$0$0", and the recorder's next entry becomes "2$1$0$1".
    record.mapBind.insert(0, bind(QStringLiteral("%1$1$0$0").arg(kCamera), 2, true));
    record.mapBind.insert(1, bind(QStringLiteral("%1$1$0$1").arg(kRecorder), 1));
    record.mapBind.insert(4, bind(QStringLiteral("%1$1$0$0").arg(kEmap), -2));
    record.mapBind.insert(5, bind(QStringLiteral("%1$1$0$0").arg(kMultiRecorder), 0));
    record.mapBind.insert(7, bind(QStringLiteral("%1$1$0$2").arg(kRecorder), 3));
    return record;
}

// Returns false only when the PNG cannot be written. A missing style sheet is just noted in the
// output, and the picture is still taken.
bool Shoot(const QString& folder, const QString& skin, const QSize& size, QTextStream& out)
{
    // The skin is switched before the palette, the page and the sheet path are asked for. The
    // application palette outlives this call, so each call builds it anew from the style's
    // standard palette rather than on top of the last skin's.
    KvGUI::SetSkinVersion(skin);
    QApplication::setPalette(
        KvGUI::KitStyle::Palette(QApplication::style()->standardPalette(), KvGUI::KitStyle::Colors()));

    AlarmConfigUI::QAlarmVideoEditor page;
    page.setAutoFillBackground(true);
    const QString sheet = UICommonMdl::CommonFun::GetSkinPath(QStringLiteral("AlarmConfigUI"), QString())
        + QStringLiteral("QAlarmSchemeEditor.css");
    if (!QFileInfo::exists(sheet))
        out << "no " << sheet << ": the kit's own looks\n";
    UICommonMdl::CommonFun::SetStyleSheet(&page, QString(), QStringLiteral("QAlarmSchemeEditor.css"),
                                          QStringLiteral("AlarmConfigUI"));
    const VideoLinkInfo record = ShownRecord();
    page.LoadVideoLink(&record);
    page.resize(size);
    page.show();
    if (auto* tree = page.findChild<QTreeView*>(QStringLiteral("treeView")))
        tree->expandAll();
    // Runs the events posted by showing, resizing and expanding, so that the grab sees the settled
    // page.
    QApplication::processEvents();

    // With folder "out", skin "White" and 1100 by 640 this gives
    // "out/VideoEditor_White_1100x640.png".
    const QString name = QStringLiteral("%1/VideoEditor_%2_%3x%4.png").arg(folder, skin).arg(size.width()).arg(size.height());
    if (!page.grab().toImage().save(name)) {
        out << "cannot write " << name << '\n';
        return false;
    }
    out << name << '\n';
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the video linkage page in both skins."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("where the PNG files go"));
    const QCommandLineOption skinRoot(QStringLiteral("skin-root"), QStringLiteral("the skin folder"),
                                      QStringLiteral("folder"));
    parser.addOption(skinRoot);
    // Prints the help or an error and ends the program by itself on --help or an unknown option. A
    // wrong number of folders is left to the check below, which exits with 2, while failures to
    // write exit with 1.
    parser.process(app);

    QTextStream out(stdout);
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

    // Must come before the model is set below, because it replaces the whole registry and would
    // wipe the pointer. The model outlives the pages, which live only inside Shoot.
    Install();
    SimHost::HostRuntime::Instance().Settings().SetTvWallSolutions({3});
    VeskModel::GroupTreeModel treeModel(SimHost::HostRuntime::Instance().DeviceManager(),
                                        VeskModel::GroupTreeModel::ModeDevice);
    AlarmConfigUI::HostServices().groupTreeModel = &treeModel;

    bool ok = true;
    for (const char* skin : {"White", "Dark"}) {
        // Shoot stands left of the && so that a failed picture does not stop the remaining ones;
        // one failure still makes the exit code 1.
        for (const QSize& size : {QSize(1100, 640), QSize(1537, 710)})
            ok = Shoot(folder, QString::fromLatin1(skin), size, out) && ok;
    }
    return ok ? 0 : 1;
}

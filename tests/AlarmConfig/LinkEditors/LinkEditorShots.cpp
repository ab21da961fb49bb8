// Renders the linkage editors alone, on the settings pane's background and with the page's
// style sheet "QAlarmSchemeEditor.css" as the scheme editor applies it, in the "White" and
// "Dark" skins, and writes the pictures as PNG files:
//
//     LinkEditorShots <folder> [--mode <editor>] [--skin-root <skin folder>]
//
// Without --mode every editor is shot. Run it from the build folder: the style sheet names its
// images by paths relative to the working folder (./Skin/...), as the client's sheets do.

#include "AlarmConfig/LinkEditors/QAlarmNotifyEditor.h"

#include "simhost/KvGUI/KitStyle.h"
#include "simhost/KvGUI/SkinSettings.h"

#include "AlarmScheme/AlarmNotifyInfo.h"
#include "UICommonMdl/CommonFun.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QTextStream>

#include <functional>

namespace {

// One state of an editor to shoot: its name in the file name, and what puts the editor in it.
struct Scene
{
    const char* name;
    QSize size;
    std::function<QWidget*(QWidget* pane)> make;
};

struct Mode
{
    const char* name;
    QList<Scene> scenes;
};

AlarmConfigUI::QAlarmNotifyEditor* Notify(QWidget* pane, const AlarmNotifyInfo& notify, bool channelEvent)
{
    auto* editor = new AlarmConfigUI::QAlarmNotifyEditor(pane);
    editor->LoadNotify(&notify, channelEvent);
    return editor;
}

QList<Scene> NotifyScenes()
{
    AlarmNotifyInfo mixed;
    mixed.bAlarmSound = true;
    mixed.bSendMail = true;
    mixed.bSaveRecord = true;
    mixed.iLastTime = 120;
    const AlarmNotifyInfo defaults;
    return {
        // A camera channel's event: every option, a recording of two minutes.
        {"channel", QSize(520, 300), [mixed](QWidget* pane) { return Notify(pane, mixed, true); }},
        // The defaults: every switch off, the recording length greyed.
        {"defaults", QSize(520, 300), [defaults](QWidget* pane) { return Notify(pane, defaults, true); }},
        // A whole recorder: no channel options, no e-map twinkle.
        {"recorder", QSize(520, 300),
         [mixed](QWidget* pane) {
             auto* editor = Notify(pane, mixed, false);
             editor->ShowOptionsForDevice(2, 2);
             return editor;
         }},
        // An alarm host: neither e-map twinkle nor mail.
        {"alarmhost", QSize(520, 300),
         [mixed](QWidget* pane) {
             auto* editor = Notify(pane, mixed, false);
             editor->ShowOptionsForDevice(16, 3);
             return editor;
         }},
    };
}

bool Shoot(const QString& folder, const QString& skin, const char* mode, const Scene& scene, QTextStream& out)
{
    KvGUI::SetSkinVersion(skin);
    QApplication::setPalette(
        KvGUI::KitStyle::Palette(QApplication::style()->standardPalette(), KvGUI::KitStyle::Colors()));

    // The scheme editor's settings pane, which carries the page's style sheet.
    QWidget pane;
    pane.setObjectName(QStringLiteral("wndSubSetting"));
    pane.setAttribute(Qt::WA_StyledBackground);
    const QString sheet = UICommonMdl::CommonFun::GetSkinPath(QStringLiteral("AlarmConfigUI"), QString())
        + QStringLiteral("QAlarmSchemeEditor.css");
    if (!QFileInfo::exists(sheet)) {
        out << "no " << sheet << ": build the skin target and run from the build folder\n";
        return false;
    }
    UICommonMdl::CommonFun::SetStyleSheet(&pane, QString(), QStringLiteral("QAlarmSchemeEditor.css"),
                                          QStringLiteral("AlarmConfigUI"));
    auto* layout = new QHBoxLayout(&pane);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* editor = scene.make(&pane);
    editor->setStyleSheet(QStringLiteral("QLabel::disabled{background: transparent;}"));
    layout->addWidget(editor);
    pane.resize(scene.size);
    pane.show();
    QApplication::processEvents();

    const QString name = QStringLiteral("%1/%2_%3_%4.png").arg(folder, QLatin1String(mode), QLatin1String(scene.name), skin);
    if (!pane.grab().toImage().save(name)) {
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
    const QList<Mode> modes = {{"NotifyEditor", NotifyScenes()}};

    QStringList modeNames;
    for (const Mode& mode : modes)
        modeNames << QLatin1String(mode.name);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the linkage editors in both skins."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("where the PNG files go"));
    const QCommandLineOption modeOption(QStringLiteral("mode"),
                                        QStringLiteral("the editor to shoot: %1").arg(modeNames.join(QStringLiteral(", "))),
                                        QStringLiteral("editor"));
    const QCommandLineOption skinRoot(QStringLiteral("skin-root"), QStringLiteral("the skin folder"),
                                      QStringLiteral("folder"));
    parser.addOption(modeOption);
    parser.addOption(skinRoot);
    parser.process(app);

    QTextStream out(stdout);
    if (parser.positionalArguments().size() != 1) {
        out << parser.helpText();
        return 2;
    }
    if (parser.isSet(modeOption) && !modeNames.contains(parser.value(modeOption))) {
        out << "unknown mode " << parser.value(modeOption) << "; the modes are " << modeNames.join(QStringLiteral(", "))
            << '\n';
        return 2;
    }
    const QString folder = parser.positionalArguments().first();
    if (!QDir().mkpath(folder)) {
        out << "cannot create " << folder << '\n';
        return 1;
    }
    if (parser.isSet(skinRoot))
        KvGUI::SetSkinRoot(parser.value(skinRoot));

    bool ok = true;
    for (const Mode& mode : modes) {
        if (parser.isSet(modeOption) && parser.value(modeOption) != QLatin1String(mode.name))
            continue;
        for (const char* skin : {"White", "Dark"}) {
            for (const Scene& scene : mode.scenes)
                ok = Shoot(folder, QString::fromLatin1(skin), mode.name, scene, out) && ok;
        }
    }
    return ok ? 0 : 1;
}

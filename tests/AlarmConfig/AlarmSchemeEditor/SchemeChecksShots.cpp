// Renders what the scheme editor tells around Save and Copy to, over a small site, in the
// "White" and "Dark" skins and in English and Chinese, and writes the pictures as PNG files:
// Save's mark for unsaved edits with its tool tip, the summary of a copy, the list of
// conflicting schemes after Save (whole and too long to list whole), and the offer to bring in
// another client's saved schemes.
//
//     SchemeChecksShots <folder> [--skin-root <skin folder>]
//
// Run it from the build folder, where the skins and the translations are. Not a test: its
// pictures are for looking at.

#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeConflictDialog.h"
#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeEditor.h"
#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeMergeDialog.h"
#include "AlarmConfigUI/FillHostServices.h"
#include "KvGUI/KvMessageNotify.h"
#include "KvGUI/KvSingleton.h"
#include "simhost/AlarmScheme/EventType.h"
#include "simhost/AlarmScheme/SchemeDatabase.h"
#include "simhost/AlarmScheme/SchemeStoreInstance.h"
#include "simhost/Common/HostLogSettings.h"
#include "simhost/PluginAPI/ManagerHub.h"
#include "simhost/Runtime/HostRuntime.h"
#include "SchemeEditorFixture.h"
#include "SkinShots.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QToolTip>
#include <QTranslator>

namespace {

namespace EventType = SimHost::EventType;

// The device is fixed at 1, so the callers vary only the id, the event type and the channel. They
// keep the last two in step by hand: id "1$1$0$101" goes with channel 0 and "1$1$0$102" with
// channel 1.
AlarmSchemeKey Key(const char* id, int type, int channel)
{
    AlarmSchemeKey key;
    key.strId = QString::fromLatin1(id);
    key.iAlarmType = type;
    key.iDevId = 1;
    key.iChannel = channel;
    return key;
}

// Two schemes that fight over the front door on weekdays, and over the siren's time.
void StoreConflictingSchemes(const QString& path)
{
    AlarmInfo opens;
    opens.bEnable = true;
    opens.doorLink.push_back({QStringLiteral("601"), true});
    opens.alarmOut.append(AlarmOutInfo{QStringLiteral("104$3$0$0"), true, 20});
    // Copied from the first scheme, so both name door 601 and the same alarm output; only then do
    // the opposite door states and the times of 20 and 90 contradict each other.
    AlarmInfo closes = opens;
    closes.doorLink.front().bAlwaysOpen = false;
    closes.alarmOut.first().iLastTime = 90;
    // Days 1 to 5 get one period in seconds of the day, 8 * 3600 = 28800 to 18 * 3600 = 64800.
    // Days 0 and 6 are emptied below, which leaves the second scheme no time on them.
    for (int day = 1; day < 6; ++day)
        closes.defenceTime[day] = {qMakePair(8 * 3600, 18 * 3600)};
    closes.defenceTime[0].clear();
    closes.defenceTime[6].clear();
    AlarmSchemeTable table;
    table.insert(Key("1$1$0$101", EventType::MotionDetection, 0), opens);
    table.insert(Key("1$1$0$102", EventType::VideoLoss, 1), closes);
    SimHost::SchemeDatabase(path).StoreSchemes(table, 0);
}

// The gate's schemes of 300 event types hold the front door open, the yard's closes it: more
// fights than a list shows.
QList<AlarmConfigUI::AlarmSchemeConflict> PartOfManyConflicts(int* total)
{
    AlarmInfo opens;
    opens.bEnable = true;
    opens.doorLink.push_back({QStringLiteral("601"), true});
    AlarmInfo closes = opens;
    closes.doorLink.front().bAlwaysOpen = false;
    AlarmSchemeTable table;
    // The type is part of the key, so the 300 rounds give 300 entries for one channel. With the
    // single closing scheme the table holds 301.
    for (int type = 1; type <= 300; ++type)
        table.insert(Key("1$1$0$101", type, 0), opens);
    table.insert(Key("1$1$0$102", EventType::VideoLoss, 1), closes);
    return AlarmConfigUI::AlarmSchemeConflicts::Find(table, AlarmConfigUI::AlarmSchemeConflicts::kListedAtMost,
                                                     nullptr, total);
}

void Settle()
{
    // Handling one event can post others, such as a layout after a show, so a single round may
    // leave a window half laid out. The rounds do not wait for timers.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

QWidget* ShownToolTip()
{
    // Qt gives no public access to the tool tip's widget, so it is looked up among the top-level
    // windows by the name of Qt's private class. The result is null when no tip is visible.
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->inherits("QTipLabel") && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    TestSupport::SkinShots shots(
        QStringLiteral("Renders Save's unsaved mark, a copy's summary and the conflict list in both skins and languages."),
        out);
    int status = 0;
    if (!shots.ReadCommandLine(app, status))
        return status;

    QTemporaryDir dir;
    SimHost::HostLogSettings::SetFilePath(dir.filePath(QStringLiteral("host.log")));
    SimHost::HostRuntime::Instance().InstallSite(SchemeEditorFixture::Site());
    SimHost::ManagerHub hub;
    // The list holds a bare pointer to the hub, which therefore lives in main, outside the loops
    // and their editors.
    const KvPluginAPI::ResourceList resources{&hub};
    AlarmConfigUI::HostServiceRegistry services;
    AlarmConfigUI::FillHostServices(services, &resources);

    bool ok = true;
    int pass = 0;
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
        // The call stands left of && so that an earlier failure does not skip the skins of this
        // language.
        ok = shots.EachSkin([&](const QString& skin) {
            // The counter runs on across languages, so each pass starts from a new file and not
            // from what an earlier pass saved.
            const QString path = dir.filePath(QStringLiteral("schemes-%1.sqlite").arg(++pass));
            StoreConflictingSchemes(path);
            SimHost::InstallSchemeStore(QSharedPointer<SimHost::SchemeDatabase>::create(path));
            // The three-argument arg() replaces all places in one go, so the "%1" put in first
            // survives for the picture's name: "%1_White_en.png" later becomes
            // "Conflicts_White_en.png".
            const QString name = QStringLiteral("%1_%2_%3.png").arg(QStringLiteral("%1"), skin, language);

            AlarmConfigUI::QAlarmSchemeEditor editor(services);
            editor.resize(1100, 820);
            editor.show();
            Settle();
            // These clicks make the edits that Save's mark reports, so both pictures of the mark
            // must be taken before Save is clicked.
            SchemeEditorFixture::ClickChannel(&editor, 101);
            SchemeEditorFixture::Child<QAbstractButton>(&editor, "btnAlarmSound")->click();
            QTest::mouseClick(SchemeEditorFixture::Row(&editor, "listChannel", EventType::VideoLoss), Qt::LeftButton);
            QTest::mouseClick(SchemeEditorFixture::Child(&editor, "btnOpenStatus"), Qt::LeftButton);
            Settle();
            auto* save = SchemeEditorFixture::Child<QPushButton>(&editor, "btnSave");
            bool shot = shots.Save(editor, name.arg(QStringLiteral("UnsavedMark")));
            QToolTip::showText(save->mapToGlobal(save->rect().center()), save->toolTip(), save);
            Settle();
            QWidget* tip = ShownToolTip();
            // The button row with the tool tip over it, as the operator sees it.
            QImage row = editor.grab(QRect(save->mapTo(&editor, QPoint(-400, -70)), QSize(520, 110))).toImage();
            // The tip is a window of its own and missing from the editor's grab, so it is painted
            // in, 4 from the top and right edges: a tip 200 wide starts at 520 - 200 - 4 = 316.
            // The block ends the painter before the image is saved.
            if (tip) {
                QPainter painter(&row);
                painter.drawPixmap(row.width() - tip->width() - 4, 4, tip->grab());
            }
            shot = shots.Save(row, name.arg(QStringLiteral("UnsavedMarkTip"))) && shot;
            QToolTip::hideText();

            save->click();
            Settle();
            auto* dialog = editor.findChild<AlarmConfigUI::QAlarmSchemeConflictDialog*>();
            // Without a dialog this picture counts as failed, but the later ones are still taken.
            shot = dialog && shots.Save(*dialog, name.arg(QStringLiteral("Conflicts"))) && shot;
            if (dialog)
                dialog->close();
            int total = 0;
            const QList<AlarmConfigUI::AlarmSchemeConflict> part = PartOfManyConflicts(&total);
            AlarmConfigUI::QAlarmSchemeConflictDialog partDialog(services, part, total, &editor);
            partDialog.show();
            Settle();
            shot = shots.Save(partDialog, name.arg(QStringLiteral("ConflictsPart"))) && shot;
            partDialog.close();

            auto& notify = KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance();
            // The notifier is shared by all passes; clearing it first keeps an older message from
            // being taken for the copy's summary.
            notify.DismissAll();
            // The targets are mixed on purpose: the source itself is among them, and the last id
            // has three parts instead of four.
            editor.CopyToData(QStringLiteral("1$1$0$101"),
                              {QStringLiteral("1$1$0$102"), QStringLiteral("4$1$0$401"), QStringLiteral("1$1$0$101"),
                               QStringLiteral("12$1$0")},
                              {EventType::MotionDetection, EventType::VideoLoss, EventType::VideoTampering});
            Settle();
            const QList<QWidget*> toasts = notify.VisibleToasts();
            shot = !toasts.isEmpty() && shots.Save(*toasts.last(), name.arg(QStringLiteral("CopySummary"))) && shot;
            notify.DismissAll();

            using Merge = AlarmConfigUI::QAlarmSchemeMergeDialog;
            // Built directly from two made-up conflicts, so no second client has to save anything.
            Merge merge(services, Merge::SaveRefused,
                        {Merge::Conflict{Key("1$1$0$101", EventType::MotionDetection, 0)},
                         Merge::Conflict{Key("1$1$0$102", EventType::VideoLoss, 1), false, true}},
                        &editor);
            merge.show();
            Settle();
            shot = shots.Save(merge, name.arg(QStringLiteral("Merge"))) && shot;
            return shot;
        }) && ok;
        // Removed before the next language, so that its texts are not looked up here; for English
        // nothing was installed and the calls do nothing.
        QApplication::removeTranslator(&plugin);
        QApplication::removeTranslator(&host);
    }
    return ok ? 0 : 1;
}

// The demo host's window over the sample site. Quitting with an armed but unsaved scheme on the
// page, loaded from the built plug-in: the host asks while the window is up; Cancel keeps the
// window and the edit; Save stores it and the window closes with the page gone before the page
// could ask about its edits again (Discard closes the same way; the answers themselves are
// tst_DemoQuitQuestion's). A device removed through the Simulate menu says so in the status line.

#include "DemoMainWindow.h"
#include "KvGUI/KvMessageNotify.h"
#include "KvGUI/KvSingleton.h"
#include "PluginHost.h"

#include "ModalAnswer.h"
#include "OffscreenNotices.h"
#include "TreeDriving.h"
#include "simhost/AlarmScheme/EventType.h"
#include "simhost/AlarmScheme/SchemeDatabase.h"
#include "simhost/AlarmScheme/SchemeStoreInstance.h"
#include "simhost/PluginAPI/ManagerHub.h"
#include "simhost/Runtime/HostRuntime.h"
#include "simhost/Site/SiteLoader.h"
#include "VeskModel/ACSTreeModelExpand.h"
#include "VeskModel/GroupTreeModel.h"
#include "SampleSiteHub.h"

#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {

// "Lobby entrance" of the lobby recorder.
constexpr qint64 kLobbyEntrance = 1001;

} // namespace

class tst_DemoMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cancelKeepsTheWindowSaveQuits();
    // After the quit: the plug-in is released, and the window shows without a page.
    void simulatedRemovalShowsItsMessage();
    void cleanupTestCase();

private:
    // Closes the window answering its question; whether it was asked while the window was up.
    static bool Quit(QWidget& window, QMessageBox::StandardButton answer);

    QTemporaryDir m_dir;
    SampleSiteHub m_host;
};

void tst_DemoMainWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    OffscreenNotices::Install();
    QVERIFY(m_dir.isValid());
    QString error;
    QVERIFY2(m_host.Install(QStringLiteral(SAMPLE_SITE_FILE), &error), qPrintable(error));
}

bool tst_DemoMainWindow::Quit(QWidget& window, QMessageBox::StandardButton answer)
{
    bool visibleWhenAsked = false;
    const auto asked = TestSupport::DoOnNextModal([&](QWidget* modal) {
        visibleWhenAsked = window.isVisible();
        qobject_cast<QMessageBox*>(modal)->button(answer)->click();
    });
    window.close();
    return asked->Seen() && visibleWhenAsked;
}

void tst_DemoMainWindow::cancelKeepsTheWindowSaveQuits()
{
    const QString storePath = m_dir.filePath(QStringLiteral("schemes.sqlite"));
    SimHost::InstallSchemeStore(QSharedPointer<SimHost::SchemeDatabase>::create(storePath));
    PluginHost plugin;
    QVERIFY2(plugin.Load(QStringLiteral(ALARMCONFIGUI_PLUGIN_FILE), m_host.Hub()), qPrintable(plugin.ErrorString()));
    DemoMainWindow window(plugin, QStringLiteral("sample-site.json"), storePath);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.ShowsPageWidget());
    QPointer<QWidget> page = window.findChild<QWidget*>(QStringLiteral("wndPageArea"))->findChild<QWidget*>(
        QStringLiteral("QAlarmSchemeEditor"));
    QVERIFY(page);

    // Arm motion detection of the camera: one unsaved scheme.
    auto* sources = page->findChild<QWidget*>(QStringLiteral("wndDevTree"))->findChild<QTreeView*>(QStringLiteral("treeView"));
    const auto camera = [sources] {
        return TestSupport::FindNode(sources->model(), VeskModel::GroupTreeModel::NodeChannel, kLobbyEntrance);
    };
    QTRY_VERIFY(camera().isValid());
    for (QModelIndex parent = camera().parent(); parent.isValid(); parent = parent.parent())
        sources->expand(parent);
    sources->scrollTo(camera());
    QTest::mouseClick(sources->viewport(), Qt::LeftButton, {}, sources->visualRect(camera()).center());
    auto* save = page->findChild<QPushButton*>(QStringLiteral("btnSave"));
    QTest::mouseClick(page->findChild<QWidget*>(QStringLiteral("btnOpenStatus")), Qt::LeftButton);
    QVERIFY(save->property("unsaved").toBool());

    QVERIFY(Quit(window, QMessageBox::Cancel));
    QVERIFY(window.isVisible());
    QVERIFY(save->property("unsaved").toBool());

    QVERIFY(Quit(window, QMessageBox::Save));
    QVERIFY(!window.isVisible());
    // Gone with the window: the page cannot ask about its edits once the window is hidden.
    QVERIFY(page.isNull());
    SimHost::SchemeDatabase store(storePath);
    AlarmSchemeTable table;
    store.LoadSchemes(table);
    AlarmSchemeKey key;
    key.strId = QStringLiteral("101$1$0$1001");
    key.iAlarmType = SimHost::EventType::MotionDetection;
    QVERIFY(table.value(key).bEnable);
}

void tst_DemoMainWindow::simulatedRemovalShowsItsMessage()
{
    PluginHost noPlugin;
    DemoMainWindow window(noPlugin, QStringLiteral("sample-site.json"), m_dir.filePath(QStringLiteral("other.sqlite")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* simulate = window.findChild<QMenu*>(QStringLiteral("menuSimulate"));
    const auto chosen = TestSupport::DoOnNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
    simulate->actions().constFirst()->trigger();
    QVERIFY2(chosen->Seen(), qPrintable(chosen->Error()));
    QVERIFY(window.statusBar()->currentMessage().startsWith(QStringLiteral("The host removes device ")));
    // The site and store line gives way while the message shows.
    QVERIFY(!window.findChild<QLabel*>(QStringLiteral("lblStatus"))->isVisible());
}

// Save's notice goes by deleteLater; without an event loop after the last test it would outlive
// the application.
void tst_DemoMainWindow::cleanupTestCase()
{
    KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance().DismissAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(tst_DemoMainWindow)
#include "tst_DemoMainWindow.moc"

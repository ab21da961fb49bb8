// The scheme editor driven by the keyboard over a small site: the Tab order reaches the event
// list and the tabs, arrows select an event type as a click does, Ctrl+Tab and Ctrl+Shift+Tab
// step through the offered tabs, Ctrl+S saves only what Save would, and Down in the tree's
// search box goes on into the tree.

#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeEditor.h"
#include "AlarmConfigUI/FillHostServices.h"
#include "simhost/AlarmScheme/EventType.h"
#include "simhost/AlarmScheme/SchemeDatabase.h"
#include "simhost/AlarmScheme/SchemeStoreInstance.h"
#include "simhost/Common/HostLogSettings.h"
#include "simhost/PluginAPI/ManagerHub.h"
#include "simhost/Runtime/HostRuntime.h"
#include "OffscreenNotices.h"
#include "SchemeEditorFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <memory>

using namespace AlarmConfigUI;
using namespace SchemeEditorFixture;
namespace EventType = SimHost::EventType;

namespace {

QString FocusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

QString CheckedTab(QWidget* editor)
{
    for (const char* name : {"btnNotify", "btnVideo", "btnLinkDoor", "btnAlarmOut", "btnDefTime"}) {
        if (Child<QAbstractButton>(editor, name)->isChecked())
            return QString::fromLatin1(name);
    }
    return QString();
}

} // namespace

class tst_AlarmSchemeEditorKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tabOrderReachesTheListAndTheTabs();
    void arrowsSelectATypeAsAClickDoes();
    void ctrlTabStepsThroughTheOfferedTabs();
    void ctrlSSavesWhatSaveWould();
    void downInTheSearchGoesIntoTheTree();

private:
    QTemporaryDir m_dir;
    QString m_storePath;
    QSharedPointer<SimHost::SchemeDatabase> m_store;
    std::unique_ptr<SimHost::ManagerHub> m_hub;
    KvPluginAPI::ResourceList m_resources;
    HostServiceRegistry m_services;
    std::unique_ptr<QWidget> m_window;
    QAlarmSchemeEditor* m_editor = nullptr;
};

void tst_AlarmSchemeEditorKeys::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    OffscreenNotices::Install();
    QVERIFY(m_dir.isValid());
    SimHost::HostLogSettings::SetFilePath(m_dir.filePath(QStringLiteral("host.log")));
    m_hub = std::make_unique<SimHost::ManagerHub>();
    m_resources = {m_hub.get()};
}

void tst_AlarmSchemeEditorKeys::init()
{
    static int store = 0;
    m_storePath = m_dir.filePath(QStringLiteral("schemes-%1.sqlite").arg(++store));
    m_store = QSharedPointer<SimHost::SchemeDatabase>::create(m_storePath);
    SimHost::InstallSchemeStore(m_store);
    SimHost::HostRuntime::Instance().InstallSite(Site());
    FillHostServices(m_services, &m_resources);

    m_window = std::make_unique<QWidget>();
    m_window->resize(1100, 820);
    m_editor = new QAlarmSchemeEditor(m_services, m_window.get());
    m_editor->resize(1100, 820);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QVERIFY(ClickChannel(m_editor, 101));
}

void tst_AlarmSchemeEditorKeys::cleanup()
{
    m_window.reset();
    m_editor = nullptr;
    KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance().DismissAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// From the device tree, Tab goes through the page column by column: the event list (once: its
// scroll area is no stop of its own) and the checked tab come, and the list shows its focus on
// its current row.
void tst_AlarmSchemeEditorKeys::tabOrderReachesTheListAndTheTabs()
{
    QWidget* tree = Child(Child(m_editor, "wndDevTree"), "treeView");
    tree->setFocus(Qt::MouseFocusReason);
    QStringList stops;
    for (int i = 0; i < 40 && !stops.contains(QStringLiteral("treeView")); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << FocusName();
        if (FocusName() == QLatin1String("listChannel")) {
            QAlarmListItem* current = Row(m_editor, "listChannel", Child<QAlarmListItemView>(m_editor, "listChannel")->GetCurrentType());
            QVERIFY(current->property("keyboardFocus").toBool());
        }
    }
    QCOMPARE(stops.count(QStringLiteral("listChannel")), 1);
    QVERIFY(!stops.contains(QStringLiteral("scrollArea")));
    // Column by column: the tree, the list, the scheme's switch, the tabs (one exclusive group:
    // Tab stops at the checked one, as at a group of radio buttons), the notify editor, the
    // buttons below.
    const QStringList order{"listChannel", "btnOpenStatus", "btnNotify", "btnAlarmSound", "btnCopyTo", "edtSearch", "treeView"};
    int at = -1;
    for (const QString& stop : order) {
        QVERIFY2(stops.indexOf(stop) > at, qPrintable(stops.join(QLatin1Char(' '))));
        at = stops.indexOf(stop);
    }
    QCOMPARE(stops.count(QStringLiteral("btnNotify")), 1);
}

// Down moves to the next shown row and the editor edits that type, as after a click on it: the
// header names it and arming the scheme marks that row.
void tst_AlarmSchemeEditorKeys::arrowsSelectATypeAsAClickDoes()
{
    auto* list = Child<QAlarmListItemView>(m_editor, "listChannel");
    const QList<int> shown = ShownTypes(m_editor, "listChannel");
    QVERIFY(shown.size() >= 2);
    QCOMPARE(list->GetCurrentType(), shown.at(0));
    list->setFocus(Qt::TabFocusReason);

    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->GetCurrentType(), shown.at(1));
    QCOMPARE(Child<QLabel>(m_editor, "lblSettingType")->text(),
             QStringLiteral("Recorder/Gate > ") + Row(m_editor, "listChannel", shown.at(1))->text());
    QTest::mouseClick(Child(m_editor, "btnOpenStatus"), Qt::LeftButton);
    const auto mark = [this](int type) { return Row(m_editor, "listChannel", type)->findChild<QLabel*>(QStringLiteral("lblPix")); };
    QVERIFY(!mark(shown.at(1))->isHidden());
    QVERIFY(mark(shown.at(0))->isHidden());

    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(list->GetCurrentType(), shown.at(0));
    QCOMPARE(Child<QLabel>(m_editor, "lblSettingType")->text(),
             QStringLiteral("Recorder/Gate > ") + Row(m_editor, "listChannel", shown.at(0))->text());
}

// Forward and back through the tabs, wrapping round and passing the door tab a channel is not
// offered; the linkage editor shown follows, as after a click on the tab.
void tst_AlarmSchemeEditorKeys::ctrlTabStepsThroughTheOfferedTabs()
{
    QWidget* list = Child(m_editor, "listChannel");
    list->setFocus(Qt::TabFocusReason);
    QStringList forward;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        forward << CheckedTab(m_editor);
    }
    QCOMPARE(forward, (QStringList{"btnVideo", "btnAlarmOut", "btnDefTime", "btnNotify"}));
    QCOMPARE(FocusName(), QStringLiteral("listChannel"));

    // Shift+Tab comes from a keyboard as Backtab, from a test as Tab with Shift.
    QTest::keyClick(list, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(CheckedTab(m_editor), QStringLiteral("btnDefTime"));
    QTest::keyClick(list, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(CheckedTab(m_editor), QStringLiteral("btnAlarmOut"));
    QWidget* outEditor = Child(m_editor, "wndSubSetting")->findChild<QWidget*>(QStringLiteral("QAlarmOutEditor"));
    QVERIFY(outEditor);
    QVERIFY(outEditor->isVisible());
}

// Ctrl+S stores the edits as Save does; with nothing to save (Save disabled) it stores nothing.
void tst_AlarmSchemeEditorKeys::ctrlSSavesWhatSaveWould()
{
    QWidget* list = Child(m_editor, "listChannel");
    list->setFocus(Qt::TabFocusReason);
    QVERIFY(!Child(m_editor, "btnSave")->isEnabled());
    QTest::keyClick(list, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(Armed(ReadStore(m_storePath)).isEmpty());

    QTest::mouseClick(Child(m_editor, "btnOpenStatus"), Qt::LeftButton);
    QVERIFY(Child(m_editor, "btnSave")->isEnabled());
    QTest::keyClick(list, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(Armed(ReadStore(m_storePath)).size(), 1);
    QVERIFY(!Child(m_editor, "btnSave")->isEnabled());
}

// Down leaves the search box for the tree: the first shown node is selected when the tree had
// no current node; a node already current stays the selected source.
void tst_AlarmSchemeEditorKeys::downInTheSearchGoesIntoTheTree()
{
    QWidget* column = Child(m_editor, "wndDevTree");
    auto* search = Child<QLineEdit>(column, "edtSearch");
    auto* view = Child<QTreeView>(column, "treeView");
    const QModelIndex gate = TreeIndex(m_editor, VeskModel::GroupTreeModel::NodeChannel, 101);
    QCOMPARE(view->currentIndex(), gate);
    search->setFocus(Qt::TabFocusReason);
    QTest::keyClick(search, Qt::Key_Down);
    QCOMPARE(FocusName(), QStringLiteral("treeView"));
    QCOMPARE(view->currentIndex(), gate);

    view->setCurrentIndex(QModelIndex());
    search->setFocus(Qt::TabFocusReason);
    QTest::keyClick(search, Qt::Key_Down);
    QCOMPARE(FocusName(), QStringLiteral("treeView"));
    QCOMPARE(view->currentIndex(), view->model()->index(0, 0));
    QVERIFY(view->selectionModel()->isSelected(view->currentIndex()));
}

QTEST_MAIN(tst_AlarmSchemeEditorKeys)
#include "tst_AlarmSchemeEditorKeys.moc"

// The page object's answers to the host, the host services it fills from the resource objects,
// and the services its editor keeps.

#include "AlarmConfig/AlarmSchemeEditor/QAlarmCopyToPopup.h"
#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeEditor.h"
#include "AlarmConfigUI/CAlarmConfigUI.h"
#include "AlarmConfigUI/CAlarmConfigWidget.h"
#include "AlarmConfigUI/FillHostServices.h"
#include "AlarmConfigUI/ResourceLookup.h"
#include "simhost/AlarmScheme/SchemeDatabase.h"
#include "simhost/AlarmScheme/SchemeStoreInstance.h"
#include "simhost/KvGUI/SkinSettings.h"
#include "simhost/PluginAPI/ManagerHub.h"
#include "simhost/Runtime/HostRuntime.h"
#include "SiteFixtureBuilders.h"
#include "NamedResource.h"
#include "ScopedTranslation.h"
#include "TreeDriving.h"
#include "simhost/AlarmScheme/EventType.h"
#include "VeskComponent/GroupTreeCtrl.h"
#include "PluginAPI/IObelManager.h"
#include "SystemCommon/VideoWndDefaults.h"
#include "VeskLogic/IDeviceManager.h"
#include "OffscreenNotices.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

using namespace AlarmConfigUI;

using TestSupport::NamedResource;

namespace {

// A manager hub whose getters hand out distinct addresses, so that a getter read from the
// wrong position shows up as the wrong field.
class FakeManagerHub : public KvPluginAPI::IObelManager
{
public:
    std::string GetName() override { return "ObelPluginManager"; }
    VeskLogic::IDeviceManager* GetDeviceManager() override { return address<VeskLogic::IDeviceManager>(1); }
    VeskModel::GroupTreeModel* GetGroupTreeModel() override { return address<VeskModel::GroupTreeModel>(2); }
    VeskLogic::IAlarmManager* GetAlarmManager() override { return address<VeskLogic::IAlarmManager>(3); }
    VeskModel::ACSTreeModelExpand* GetTreeModelExpand() override { return address<VeskModel::ACSTreeModelExpand>(4); }
    tagVideoWndDefaults* GetVideoWndDefaults() override { return &videoDefaults; }
    QObject* GetMessageTarget() override { return &messageTarget; }

    // A real object, unlike the made-up addresses above, because the registry test takes the
    // address of its defaultSplit member.
    tagVideoWndDefaults videoDefaults;
    QObject messageTarget;

private:
    // Turns slot n of m_slots into a pointer of the wanted type. No T lives there, so the result
    // may be compared but never dereferenced. The getters use 1 to 4, so their pointers all differ
    // and none is null; n has to stay below 8, the size of the array.
    template <typename T>
    T* address(int n) { return reinterpret_cast<T*>(&m_slots[n]); }
    char m_slots[8] = {};
};

} // namespace

// Qt Test runs initTestCase once, then calls init before and cleanup after each test function, and
// for a data-driven test around each row. The scheme store and the site are installed once for the
// whole run, while the resource list and the skin root are put back between tests. Tests that need
// the host's services add a hub to the list themselves, since it starts out empty.
class tst_AlarmConfigPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void findResourceMatchesTheWholeName_data();
    void findResourceMatchesTheWholeName();
    void findResourceWithoutListFindsNothing();
    void registryIsFilledFromTheHub();
    void registryIsEmptiedWhenTheHubIsGone();
    void pageAnswersItsTextsAndPaths();
    void pageTextsFollowTheHostsLanguage();
    void menuIconWithoutSkinImagesIsEmpty();
    void menuIconTakesThreeSkinImages();
    void factoryMakesOnePageAndDeletesIt();
    void pageBuildsOneEditorAndAnotherAfterTheHostDeletesIt();
    void withoutDeviceManagerThereIsNoWidgetUntilOneIsOffered();
    void editorOutlivesThePageAndItsResources();
    void editorKeepsItsServicesWhenAnotherPageIsBuiltWithoutTheHub();

private:
    // Holds the scheme database file and is removed together with the test object.
    QTemporaryDir m_dir;
    // Holds plain pointers to objects that live on the stack of the running test. Pages are given
    // the address of this list, not a copy, so a test can change its content after a page has been
    // made.
    KvPluginAPI::ResourceList m_resources;
};

void tst_AlarmConfigPage::initTestCase()
{
    // Sends QStandardPaths locations to test folders, so that a run does not touch the user's own
    // files.
    QStandardPaths::setTestModeEnabled(true);
    OffscreenNotices::Install();
    // A failed QVERIFY returns from the function at once, so the database is not opened under an
    // invalid directory.
    QVERIFY(m_dir.isValid());
    SimHost::InstallSchemeStore(
        QSharedPointer<SimHost::SchemeDatabase>::create(m_dir.filePath(QStringLiteral("schemes.sqlite"))));
    // One device, 1, with one video channel, 11. The last test relies on exactly this site when it
    // expects the tree "d1(c11)".
    SimHost::SiteModel site;
    TestSupport::Require(site.addDevice(TestSupport::Device(1, QStringLiteral("Recorder"), 2)));
    TestSupport::Require(site.addChannel(TestSupport::Channel(11, 1, SimHost::SiteModel::VideoChannel, 0, QStringLiteral("Gate"))));
    SimHost::HostRuntime::Instance().InstallSite(site);
}

void tst_AlarmConfigPage::init()
{
    // The pointers left by the previous test refer to objects that are already destroyed, so they
    // must go before another page reads the list.
    m_resources.clear();
}

void tst_AlarmConfigPage::cleanup()
{
    // Runs even when a test stops at a failed check, so a temporary skin folder does not stay set
    // for later tests, such as the one that expects paths under "./Skin".
    KvGUI::SetSkinRoot(QStringLiteral("./Skin"));
}

void tst_AlarmConfigPage::findResourceMatchesTheWholeName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expectedIndex");

    // The number is a position in the list built by the test function. Position 3 carries the same
    // name, so expecting 1 also fixes that the first match wins.
    QTest::newRow("exact name") << "ObelPluginManager" << 1;
    QTest::newRow("second resource") << "DeviceFunction" << 2;
    QTest::newRow("prefix only") << "ObelPlugin" << -1;
    QTest::newRow("longer name") << "ObelPluginManager2" << -1;
    QTest::newRow("other case") << "obelpluginmanager" << -1;
    QTest::newRow("empty name") << "" << -1;
}

void tst_AlarmConfigPage::findResourceMatchesTheWholeName()
{
    QFETCH(QString, name);
    QFETCH(int, expectedIndex);

    NamedResource hub("ObelPluginManager");
    NamedResource functions("DeviceFunction");
    NamedResource duplicate("ObelPluginManager");
    // The leading null entry checks that the search steps over empty places instead of calling
    // GetName on them.
    m_resources = {nullptr, &hub, &functions, &duplicate};

    KvPluginAPI::IAbstractResourceManager* found = FindResource(&m_resources, name.toStdString());
    // The index is converted only when it is not negative; -1 as size_t would be a huge position
    // far outside the list. The -1 rows therefore compare with nullptr.
    QCOMPARE(found, expectedIndex < 0 ? nullptr : m_resources[size_t(expectedIndex)]);
}

void tst_AlarmConfigPage::findResourceWithoutListFindsNothing()
{
    QVERIFY(!FindResource(nullptr, "ObelPluginManager"));
}

void tst_AlarmConfigPage::registryIsFilledFromTheHub()
{
    FakeManagerHub hub;
    NamedResource functions("DeviceFunction");
    // The hub comes second, so a fill that simply took the first resource would fail here.
    m_resources = {&functions, &hub};

    HostServiceRegistry registry;
    FillHostServices(registry, &m_resources);
    QCOMPARE(registry.deviceManager, hub.GetDeviceManager());
    QCOMPARE(registry.groupTreeModel, hub.GetGroupTreeModel());
    QCOMPARE(registry.alarmManager, hub.GetAlarmManager());
    QCOMPARE(registry.treeExpand, hub.GetTreeModelExpand());
    // The registry points into the hub's own defaults rather than at a copy, so this pointer is
    // good only as long as the hub lives.
    QCOMPARE(registry.splitDefaults, &hub.videoDefaults.defaultSplit);
    QCOMPARE(registry.messageTarget, &hub.messageTarget);
}

void tst_AlarmConfigPage::registryIsEmptiedWhenTheHubIsGone()
{
    FakeManagerHub hub;
    m_resources = {&hub};
    HostServiceRegistry registry;
    FillHostServices(registry, &m_resources);
    QVERIFY(registry.deviceManager);

    // The same registry is filled again on purpose. A fill that returned early when it found no
    // hub would leave the old pointers in place, and the checks below would catch it.
    m_resources.clear();
    FillHostServices(registry, &m_resources);
    QVERIFY(!registry.deviceManager);
    QVERIFY(!registry.splitDefaults);
    QVERIFY(!registry.messageTarget);
}

void tst_AlarmConfigPage::pageAnswersItsTextsAndPaths()
{
    // The resource list is empty here: names, texts and paths have to be answered without a hub,
    // while GetWidget has no device manager to build from and gives null.
    CAlarmConfigWidget page(&m_resources, nullptr);

    QCOMPARE(page.GetName(), std::string("AlarmConfigUI"));
    QCOMPARE(page.GetTitle(), QStringLiteral("Event Config"));
    QCOMPARE(page.GetMenuText(), page.GetTitle());
    QCOMPARE(page.GetDescription(), QStringLiteral("alarm cfg details"));
    QCOMPARE(page.GetImagePath(), QStringLiteral("./Skin/White/AlarmConfigUI/log.png"));
    QCOMPARE(page.GetAltImagePath(), page.GetImagePath());
    QCOMPARE(page.GetTabName(), QStringLiteral("AlarmConfigTabName"));
    QVERIFY(page.GetIcon().isNull());
    QVERIFY(page.GetAltIcon().isNull());
    QVERIFY(!page.GetExtraData().isValid());
    QVERIFY(!page.GetWidget());
    QVERIFY(!page.IsWidgetCreated());

    // Asking for the class name gives the page's own address. Asking for the interface must give
    // the address of that base part, which can differ under multiple inheritance, hence the
    // static_cast to the interface before the cast to void*.
    QCOMPARE(page.qt_metacast("AlarmConfigUI::CAlarmConfigWidget"), static_cast<void*>(&page));
    QCOMPARE(page.qt_metacast("KvPluginAPI::IAbstractWidget"),
             static_cast<void*>(static_cast<KvPluginAPI::IAbstractWidget*>(&page)));
}

// With the host's Chinese catalogue of the plug-in installed, as the host does for "zh_cn".
void tst_AlarmConfigPage::pageTextsFollowTheHostsLanguage()
{
    // Declared before the page, so the page is destroyed first and the catalogue is removed after
    // it.
    const TestSupport::ScopedTranslation chinese(QStringLiteral("AlarmConfigUI_zh_CN"));
    QVERIFY2(chinese.IsLoaded(), qPrintable(chinese.File()));
    CAlarmConfigWidget page(&m_resources, nullptr);

    QCOMPARE(page.GetTitle(), QStringLiteral("事件配置"));
    QCOMPARE(page.GetMenuText(), page.GetTitle());
    QCOMPARE(page.GetDescription(), QStringLiteral("事件配置详情"));
    // A name the host looks the tab up by, never translated.
    QCOMPARE(page.GetTabName(), QStringLiteral("AlarmConfigTabName"));
}

void tst_AlarmConfigPage::menuIconWithoutSkinImagesIsEmpty()
{
    QTemporaryDir emptySkin;
    KvGUI::SetSkinRoot(emptySkin.path());
    CAlarmConfigWidget page(&m_resources, nullptr);
    QVERIFY(page.GetMenuIcon().isNull());
}

void tst_AlarmConfigPage::menuIconTakesThreeSkinImages()
{
    QTemporaryDir skin;
    const QString moduleDir = skin.path() + "/White/AlarmConfigUI/";
    QVERIFY(QDir().mkpath(moduleDir));
    // Each file gets one solid colour, so a single pixel tells which file an icon mode was taken
    // from.
    const struct
    {
        const char* file;
        QColor colour;
    } images[] = {
        {"MenuAlarmConfig_n.png", Qt::red},
        {"MenuAlarmConfig_h.png", Qt::green},
        {"MenuAlarmConfig_d.png", Qt::blue},
    };
    for (const auto& image : images) {
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(image.colour);
        QVERIFY(picture.save(moduleDir + image.file));
    }
    KvGUI::SetSkinRoot(skin.path());

    CAlarmConfigWidget page(&m_resources, nullptr);
    const QIcon icon = page.GetMenuIcon();

    // Fixes the pairing of file and mode: "_n" is Normal, "_h" is Selected and "_d" is Active.
    // Swapping the last two would show blue where green is expected.
    const struct
    {
        QIcon::Mode mode;
        QColor colour;
    } expected[] = {{QIcon::Normal, Qt::red}, {QIcon::Selected, Qt::green}, {QIcon::Active, Qt::blue}};
    for (const auto& entry : expected) {
        // Asks for the size the pictures were saved in, so no scaling blurs the colour; (8, 8) is
        // near the middle of the 16 by 16 image.
        const QImage shown = icon.pixmap(QSize(16, 16), entry.mode, QIcon::Off).toImage();
        QCOMPARE(shown.pixelColor(8, 8), entry.colour);
    }
}

void tst_AlarmConfigPage::factoryMakesOnePageAndDeletesIt()
{
    CAlarmConfigUI factory(&m_resources);
    // FindWidget only looks and does not create: it finds nothing until GetWidget has made the
    // page, and nothing again after DeletePages.
    QVERIFY(!factory.FindWidget("AlarmConfigUI"));
    KvPluginAPI::IAbstractWidget* page = factory.GetWidget();
    QVERIFY(page);
    QCOMPARE(factory.GetWidget(), page);

    // The interface pointer would dangle after DeletePages, so the page is watched through its
    // QObject side; QPointer turns null when the object is deleted.
    QPointer<QObject> pageObject = dynamic_cast<QObject*>(page);
    QVERIFY(pageObject);
    factory.DeletePages();
    QVERIFY(pageObject.isNull());
    QVERIFY(!factory.FindWidget("AlarmConfigUI"));
}

void tst_AlarmConfigPage::pageBuildsOneEditorAndAnotherAfterTheHostDeletesIt()
{
    SimHost::ManagerHub hub;
    m_resources = {&hub};
    CAlarmConfigWidget page(&m_resources, nullptr);
    QVERIFY(!page.IsWidgetCreated());

    QPointer<QWidget> first = page.GetWidget();
    QVERIFY(qobject_cast<QAlarmSchemeEditor*>(first));
    // Without a parent, nothing in Qt deletes the editor, so whoever received it has to.
    QVERIFY(!first->parent());
    QCOMPARE(page.GetWidget(), first.data());
    QVERIFY(page.IsWidgetCreated());

    // The host owns the widget and may destroy it; the page then builds a new one.
    delete first.data();
    // The page has to notice the deletion by itself, since nobody tells it; a plain stored pointer
    // would still look valid here.
    QVERIFY(!page.IsWidgetCreated());
    // Declared after the hub and the page, so the editor is destroyed before both.
    std::unique_ptr<QWidget> second(page.GetWidget());
    QVERIFY(second);
    QVERIFY(page.IsWidgetCreated());
}

void tst_AlarmConfigPage::withoutDeviceManagerThereIsNoWidgetUntilOneIsOffered()
{
    CAlarmConfigWidget page(&m_resources, nullptr);
    QVERIFY(!page.GetWidget());
    QVERIFY(!page.IsWidgetCreated());

    // The hub comes later: the next call fills the registry again and builds the editor.
    SimHost::ManagerHub hub;
    // The page holds the address of this list, so it sees the new entry without being told.
    m_resources.push_back(&hub);
    std::unique_ptr<QWidget> editor(page.GetWidget());
    QVERIFY(editor);
    QVERIFY(page.IsWidgetCreated());
}

// The host keeps the widget after the plug-in's release has deleted the page and emptied the
// resources; the editor keeps working and leaves the device manager it registered with.
void tst_AlarmConfigPage::editorOutlivesThePageAndItsResources()
{
    SimHost::ManagerHub hub;
    // A list of its own instead of m_resources, so that it can really be destroyed while the
    // editor is still alive.
    auto resources = std::make_unique<KvPluginAPI::ResourceList>(KvPluginAPI::ResourceList{&hub});
    auto page = std::make_unique<CAlarmConfigWidget>(resources.get(), nullptr);
    std::unique_ptr<QWidget> editor(page->GetWidget());
    QVERIFY(editor);
    page.reset();
    resources.reset();

    auto* save = editor->findChild<QAbstractButton*>(QStringLiteral("btnSave"));
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    // Makes the editor work after the page and the list are gone; anything it still reached
    // through them would be a dangling access.
    save->click();

    // The conversion to the observer base has to happen while the editor exists, because after the
    // reset there is no object left to cast.
    VeskLogic::IVeskLogicObserver* observer = qobject_cast<QAlarmSchemeEditor*>(editor.get());
    VeskLogic::IDeviceManager* manager = hub.GetDeviceManager();
    editor.reset();
    // The editor should have removed itself during destruction, so a second removal finds nothing
    // and returns -1.
    QCOMPARE(manager->RemoveObserver(observer), -1);
}

// A page built over resources without the hub fills its own services with nothing; the editor
// that the first page built keeps the services it was given, and its copy-to dialog still
// offers the site's sources.
void tst_AlarmConfigPage::editorKeepsItsServicesWhenAnotherPageIsBuiltWithoutTheHub()
{
    SimHost::ManagerHub hub;
    m_resources = {&hub};
    CAlarmConfigWidget page(&m_resources, nullptr);
    std::unique_ptr<QWidget> widget(page.GetWidget());
    auto* editor = qobject_cast<QAlarmSchemeEditor*>(widget.get());
    QVERIFY(editor);

    KvPluginAPI::ResourceList withoutHub;
    CAlarmConfigWidget second(&withoutHub, nullptr);
    // Asking for the widget makes the second page fill its services from the empty list. If both
    // pages shared one registry, this call would also empty the first editor's services.
    QVERIFY(!second.GetWidget());

    editor->resize(1100, 820);
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QVERIFY(editor->ShowScheme(QStringLiteral("1$1$0$11"), SimHost::EventType::MotionDetection));
    QTest::mouseClick(editor->findChild<QAbstractButton*>(QStringLiteral("btnCopyTo")), Qt::LeftButton);
    // Looked up right after the click without waiting, so the click itself must have created the
    // popup as a descendant of the editor.
    auto* popup = editor->findChild<QAlarmCopyToPopup*>();
    QVERIFY(popup);
    auto* tree = popup->findChild<VeskComponent::GroupTreeCtrl*>(QStringLiteral("wndCopyToTree"));
    QVERIFY(tree);
    QTreeView* view = tree->findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(view);
    // QTRY_COMPARE keeps processing events and compares again until it matches or times out, so
    // the tree may fill after the popup opens. The text stands for device 1 holding channel 11.
    QTRY_COMPARE(TestSupport::DescribeTree(view->model()), QStringLiteral("d1(c11)"));
}

// Creates the application object and runs the slots. The moc file has to be included below because
// a class with Q_OBJECT is defined in this source file rather than in a header.
QTEST_MAIN(tst_AlarmConfigPage)
#include "tst_AlarmConfigPage.moc"

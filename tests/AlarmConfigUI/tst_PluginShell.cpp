// The plug-in as the host meets it: the built module loaded with QPluginLoader, its metadata,
// the interface cast and the lifecycle driven through the host's interfaces only.

#include "NamedResource.h"
#include "PluginAPI/IAbstractUI.h"
#include "PluginAPI/IAbstractWidget.h"
#include "PluginAPI/IClientUIPluginAPI.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QPointer>
#include <QtTest>

#include <cstring>

using TestSupport::NamedResource;

namespace {

using PluginInstanceFunction = QObject* (*)();
using MetadataFunction = const char* (*)();

} // namespace

class tst_PluginShell : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void metadataNamesTheStyleFactoryInterfaceAndKeys();
    void rawMetadataBlockHasTheQtHeader();
    void interfaceCastReachesTheHostInterface();
    void metacastAnswersEveryInterfaceName();
    void instanceIsKeptUntilDestroyed();
    void pluginNameAndDefaultRight();
    void resourcesAreAddedOnce();
    void uiFactoryIsCreatedOnceAndFindsThePageAfterGetWidget();
    void releaseForgetsResourcesAndFactory();

private:
    // The loader belongs to this class. m_plugin is one interface of the loader's instance and
    // owns nothing, so it becomes invalid the moment that instance is deleted.
    QPluginLoader* m_loader = nullptr;
    KvPluginAPI::IClientUIPluginAPI* m_plugin = nullptr;
};

void tst_PluginShell::init()
{
    m_loader = new QPluginLoader(QStringLiteral(ALARMCONFIGUI_PLUGIN_FILE));
    // A failed check in init() makes QtTest skip the test function, so the tests can use m_plugin
    // without checking it again.
    QVERIFY2(m_loader->load(), qPrintable(m_loader->errorString()));
    m_plugin = qobject_cast<KvPluginAPI::IClientUIPluginAPI*>(m_loader->instance());
    QVERIFY(m_plugin);
}

void tst_PluginShell::cleanup()
{
    // Each test starts from a fresh plug-in object: deleting the instance makes the next
    // qt_plugin_instance build a new one.
    delete m_loader->instance();
    m_plugin = nullptr;
    // Deleting a QPluginLoader does not unload the module, so a new loader alone would not give a
    // new plug-in object; deleting the instance does that.
    delete m_loader;
    m_loader = nullptr;
}

void tst_PluginShell::metadataNamesTheStyleFactoryInterfaceAndKeys()
{
    const QJsonObject metaData = m_loader->metaData();
    // The metadata names Qt's style factory interface, although the object is used through
    // IClientUIPluginAPI. That interface is reached by the cast in init(), not by this IID.
    QCOMPARE(metaData.value("IID").toString(), QStringLiteral("org.qt-project.Qt.QStyleFactoryInterface"));
    // The metadata gives the class name without its namespace, while className() in the
    // meta-object includes it.
    QCOMPARE(metaData.value("className").toString(), QStringLiteral("CAlarmConfigUIPlugin"));
    QCOMPARE(metaData.value("MetaData").toObject().value("Keys").toArray(),
             QJsonArray({QStringLiteral("AlarmConfigUI")}));
}

void tst_PluginShell::rawMetadataBlockHasTheQtHeader()
{
    QLibrary library(QStringLiteral(ALARMCONFIGUI_PLUGIN_FILE));
    auto queryMetadata = reinterpret_cast<MetadataFunction>(library.resolve("qt_plugin_query_metadata"));
    QVERIFY(queryMetadata);
    const char* block = queryMetadata();
    // The marker is 12 characters long and is compared without a terminating zero. The four bytes
    // behind it, 12 to 15, are checked one at a time below.
    QVERIFY(std::memcmp(block, "QTMETADATA !", 12) == 0);
    QCOMPARE(int(block[12]), 0);                 // metadata format
    // The version comes from the Qt headers this test is compiled with, so test and plug-in must
    // be built against the same major and minor version.
    QCOMPARE(int(block[13]), QT_VERSION_MAJOR);  // built against Qt 5
    QCOMPARE(int(block[14]), QT_VERSION_MINOR);
#ifdef QT_NO_DEBUG
    QCOMPARE(int(block[15]), 0);                 // a release build, like the client's
#else
    QCOMPARE(int(block[15]), 1);                 // a debug build says so
#endif
}

void tst_PluginShell::interfaceCastReachesTheHostInterface()
{
    QObject* instance = m_loader->instance();
    QCOMPARE(instance->metaObject()->className(), "AlarmConfigUI::CAlarmConfigUIPlugin");
    QCOMPARE(qobject_cast<KvPluginAPI::IClientUIPluginAPI*>(instance), m_plugin);
}

void tst_PluginShell::metacastAnswersEveryInterfaceName()
{
    QObject* instance = m_loader->instance();
    void* byIid = instance->qt_metacast("com.KvPluginAPI.IClientUIPluginAPI(1.0)");
    void* byName = instance->qt_metacast("KvPluginAPI::IClientUIPluginAPI");
    QVERIFY(byIid);
    // The interface id and the class name must lead to the same part of the object, the one the
    // host interface lives in.
    QCOMPARE(byName, byIid);
    // A static_cast from void* does no adjustment, so it is correct only if qt_metacast() already
    // returned the address of exactly this interface.
    QCOMPARE(static_cast<KvPluginAPI::IClientUIPluginAPI*>(byIid), m_plugin);
    QCOMPARE(instance->qt_metacast("AlarmConfigUI::CAlarmConfigUIPlugin"), static_cast<void*>(instance));
    QCOMPARE(instance->qt_metacast("QObject"), static_cast<void*>(instance));
    // The plug-in object is not the UI factory itself; that is a separate object which CreateUI()
    // makes and GetUI() returns.
    QVERIFY(!instance->qt_metacast("KvPluginAPI::IAbstractUI"));
}

void tst_PluginShell::instanceIsKeptUntilDestroyed()
{
    QLibrary library(QStringLiteral(ALARMCONFIGUI_PLUGIN_FILE));
    auto pluginInstance = reinterpret_cast<PluginInstanceFunction>(library.resolve("qt_plugin_instance"));
    QVERIFY(pluginInstance);

    // init() has already had the instance built, so this first call returns the existing object
    // and the one after it must do the same.
    QPointer<QObject> first = pluginInstance();
    QVERIFY(first);
    QCOMPARE(pluginInstance(), first.data());

    delete first.data();
    QObject* second = pluginInstance();
    QVERIFY(second);
    // The QPointer proves that the old object is gone. Comparing addresses would not, since the
    // new object may be placed where the old one was.
    QVERIFY(first.isNull());
    QCOMPARE(pluginInstance(), second);
    // The loader's instance is this new object too; cleanup() deletes it.
    m_plugin = qobject_cast<KvPluginAPI::IClientUIPluginAPI*>(second);
    QVERIFY(m_plugin);
}

void tst_PluginShell::pluginNameAndDefaultRight()
{
    QCOMPARE(m_plugin->GetPluginName(), std::string("AlarmConfigUI"));
    QCOMPARE(m_plugin->GetRightName(), std::string("Default Right"));
    // Asked before a resource has been added or the UI created: the plug-in reports ready and
    // enabled from the start.
    QVERIFY(m_plugin->QueryReady());
    QVERIFY(m_plugin->QueryEnabled());
}

void tst_PluginShell::resourcesAreAddedOnce()
{
    NamedResource hub("ObelPluginManager");
    NamedResource functions("DeviceFunction");
    QVERIFY(m_plugin->AddResourceManager(&hub));
    QVERIFY(!m_plugin->AddResourceManager(&hub));
    QVERIFY(m_plugin->AddResourceManager(&functions));
    // Null is treated like an ordinary entry: accepted once and refused as a duplicate the second
    // time. Code that walks the resources must therefore expect a null among them.
    QVERIFY(m_plugin->AddResourceManager(nullptr));
    QVERIFY(!m_plugin->AddResourceManager(nullptr));
}

void tst_PluginShell::uiFactoryIsCreatedOnceAndFindsThePageAfterGetWidget()
{
    QVERIFY(!m_plugin->GetUI());
    m_plugin->CreateUI();
    KvPluginAPI::IAbstractUI* ui = m_plugin->GetUI();
    QVERIFY(ui);
    // A second CreateUI() must keep the existing factory, or pointers the host got from GetUI()
    // would go stale.
    m_plugin->CreateUI();
    QCOMPARE(m_plugin->GetUI(), ui);

    // The factory starts without a page. Looking for it by name finds nothing until GetWidget()
    // has built it, and later calls return the same page.
    QVERIFY(!ui->FindWidget("AlarmConfigUI"));
    KvPluginAPI::IAbstractWidget* page = ui->GetWidget();
    QVERIFY(page);
    QCOMPARE(ui->GetWidget(), page);
    QCOMPARE(ui->FindWidget("AlarmConfigUI"), page);
    // One letter short and one letter long are both rejected, so the name is compared as a whole.
    QVERIFY(!ui->FindWidget("AlarmConfigU"));
    QVERIFY(!ui->FindWidget("AlarmConfigUIX"));
    QCOMPARE(page->GetName(), std::string("AlarmConfigUI"));
    QCOMPARE(page->GetTitle(), QStringLiteral("Event Config"));
}

void tst_PluginShell::releaseForgetsResourcesAndFactory()
{
    // Not the manager hub: the page would read its getters.
    NamedResource functions("DeviceFunction");
    QVERIFY(m_plugin->AddResourceManager(&functions));
    m_plugin->CreateUI();
    // Makes the page exist before the release, so that ReleaseUI() has a factory with a page to
    // take down.
    QVERIFY(m_plugin->GetUI()->GetWidget());

    m_plugin->ReleaseUI();
    QVERIFY(!m_plugin->GetUI());
    // Refusing a known resource could simply mean a duplicate, so a new one is tried next. Its
    // refusal shows that the plug-in accepts no resources after a release.
    QVERIFY(!m_plugin->AddResourceManager(&functions));
    NamedResource other("Other");
    QVERIFY(!m_plugin->AddResourceManager(&other));

    // A second release has nothing left to free.
    m_plugin->ReleaseUI();
    QVERIFY(!m_plugin->GetUI());
}

QTEST_MAIN(tst_PluginShell)
#include "tst_PluginShell.moc"

// The operator's walk of the README over the demo's sample site, through the page as the host
// builds it: arm motion detection of a camera with a sound and a bound video window, save,
// quit and start again on the same store, copy the scheme to three cameras, have the host
// remove one camera's recorder, save: its schemes are gone from the store.

#include "AlarmConfig/AlarmSchemeEditor/QAlarmCopyToPopup.h"
#include "AlarmConfigUI/CAlarmConfigWidget.h"
#include "KvGUI/KvSwitchButton.h"
#include "simhost/AlarmScheme/EventType.h"
#include "simhost/AlarmScheme/SchemeDatabase.h"
#include "simhost/AlarmScheme/SchemeStoreInstance.h"
#include "simhost/PluginAPI/ManagerHub.h"
#include "simhost/Runtime/HostRuntime.h"
#include "simhost/Site/SiteLoader.h"
#include "OffscreenNotices.h"
#include "TreeDriving.h"
#include "VeskModel/ACSTreeModelExpand.h"
#include "VeskModel/GroupTreeModel.h"
#include "SampleSiteHub.h"

#include <QAbstractButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {

constexpr int kChannelNode = VeskModel::GroupTreeModel::NodeChannel;
// "Lobby entrance" of the lobby recorder, and cameras of three other recorders.
constexpr qint64 kLobbyEntrance = 1001;
const QString kSource = QStringLiteral("101$1$0$1001");
const QStringList kCopies{QStringLiteral("102$1$0$1013"), QStringLiteral("103$1$0$1021"),
                          QStringLiteral("105$1$0$1028")};

template <typename T = QWidget>
T* Child(QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no child \"%s\"", name);
    return child;
}

// Where the view shows the channel; invalid while it does not show it (a tree's filter reaches
// its view at a later turn of the event loop).
QModelIndex Shown(const QTreeView* view, qint64 channel)
{
    return TestSupport::FindNode(view->model(), kChannelNode, channel);
}

// Brings a shown channel into the view, so that a click reaches it; returns where it is.
QModelIndex Reveal(QTreeView* view, qint64 channel)
{
    const QModelIndex index = Shown(view, channel);
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        view->expand(parent);
    view->scrollTo(index);
    return index;
}

// The stored schemes, read by a store object of its own.
AlarmSchemeTable Stored(const QString& path)
{
    SimHost::SchemeDatabase store(path);
    AlarmSchemeTable table;
    store.LoadSchemes(table);
    return table;
}

AlarmInfo MotionScheme(const AlarmSchemeTable& table, const QString& id)
{
    AlarmSchemeKey key;
    key.strId = id;
    key.iAlarmType = SimHost::EventType::MotionDetection;
    return table.value(key);
}

bool HasSchemesOf(const AlarmSchemeTable& table, const QString& prefix)
{
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (it.key().strId.startsWith(prefix))
            return true;
    }
    return false;
}

} // namespace

class tst_OperatorWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void armSaveRestartCopyRemoveSave();

private:
    // The host starting: its store on the file, and the page's widget.
    QWidget* Start();

    QTemporaryDir m_dir;
    QString m_storePath;
    SampleSiteHub m_host;
    KvPluginAPI::ResourceList m_resources{m_host.Hub()};
    // The host's shared device tree, which follows removals, and the expansion its trees share.
    std::unique_ptr<AlarmConfigUI::CAlarmConfigWidget> m_page;
    std::unique_ptr<QWidget> m_widget;
};

void tst_OperatorWalk::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    OffscreenNotices::Install();
    QVERIFY(m_dir.isValid());
    m_storePath = m_dir.filePath(QStringLiteral("schemes.sqlite"));
    QString error;
    QVERIFY2(m_host.Install(QStringLiteral(SAMPLE_SITE_FILE), &error), qPrintable(error));
}

QWidget* tst_OperatorWalk::Start()
{
    SimHost::InstallSchemeStore(QSharedPointer<SimHost::SchemeDatabase>::create(m_storePath));
    m_page = std::make_unique<AlarmConfigUI::CAlarmConfigWidget>(&m_resources, nullptr);
    m_widget.reset(m_page->GetWidget());
    if (!m_widget)
        return nullptr;
    m_widget->resize(1100, 820);
    m_widget->show();
    if (!QTest::qWaitForWindowExposed(m_widget.get()))
        return nullptr;
    return m_widget.get();
}

void tst_OperatorWalk::armSaveRestartCopyRemoveSave()
{
    QWidget* page = Start();
    QVERIFY(page);
    auto* sources = Child<QTreeView>(Child(page, "wndDevTree"), "treeView");
    QTRY_VERIFY(Shown(sources, kLobbyEntrance).isValid());
    QModelIndex camera = Reveal(sources, kLobbyEntrance);
    QTest::mouseClick(sources->viewport(), Qt::LeftButton, {}, sources->visualRect(camera).center());

    // Motion detection, armed, with the alarm sound and the camera in the first video window.
    QTest::mouseClick(Child(page, "btnOpenStatus"), Qt::LeftButton);
    QTest::mouseClick(Child(page, "btnAlarmSound"), Qt::LeftButton);
    QTest::mouseClick(Child(page, "btnVideo"), Qt::LeftButton);
    auto* videoTree = Child<QTreeView>(Child(page, "videoTree"), "treeView");
    QTRY_VERIFY(Shown(videoTree, kLobbyEntrance).isValid());
    const QModelIndex bound = Reveal(videoTree, kLobbyEntrance);
    QTest::mouseDClick(page->windowHandle(), Qt::LeftButton, {},
                       videoTree->viewport()->mapTo(page, videoTree->visualRect(bound).center()));
    QTest::mouseClick(Child(page, "btnSave"), Qt::LeftButton);

    // Quit, start again on the same store: the scheme is there.
    m_widget.reset();
    m_page.reset();
    page = Start();
    QVERIFY(page);
    const AlarmInfo kept = MotionScheme(Stored(m_storePath), kSource);
    QVERIFY(kept.bEnable);
    QVERIFY(kept.notify.bAlarmSound);
    QCOMPARE(kept.videoLink.mapBind.value(0).strId, QStringLiteral("101$1$0$0"));
    sources = Child<QTreeView>(Child(page, "wndDevTree"), "treeView");
    QTRY_VERIFY(Shown(sources, kLobbyEntrance).isValid());
    camera = Reveal(sources, kLobbyEntrance);
    QTest::mouseClick(sources->viewport(), Qt::LeftButton, {}, sources->visualRect(camera).center());
    QVERIFY(Child<KvGUI::KvSwitchButton>(page, "btnOpenStatus")->isToggled());
    QVERIFY(Child<KvGUI::KvSwitchButton>(page, "btnAlarmSound")->isToggled());

    // Copy to three cameras; the copy is stored at once.
    QTest::mouseClick(Child(page, "btnCopyTo"), Qt::LeftButton);
    auto* popup = Child(page, "btnCopyTo")->findChild<AlarmConfigUI::QAlarmCopyToPopup*>();
    QVERIFY(popup && popup->isVisible());
    auto* targets = Child<QTreeView>(Child(popup, "wndCopyToTree"), "treeView");
    for (const QString& copy : kCopies) {
        const qint64 channel = copy.section(QLatin1Char('$'), 3).toLongLong();
        QTRY_VERIFY(Shown(targets, channel).isValid());
        TestSupport::ClickCheckBox(targets, Reveal(targets, channel));
    }
    QTest::mouseClick(Child(popup, "btnOk"), Qt::LeftButton);
    const AlarmSchemeTable copied = Stored(m_storePath);
    for (const QString& copy : kCopies) {
        QVERIFY2(MotionScheme(copied, copy).bEnable, qPrintable(copy));
        QCOMPARE(MotionScheme(copied, copy).videoLink.mapBind.value(0).strId, QStringLiteral("101$1$0$0"));
    }

    // The host removes the annex recorder (Simulate > Remove a device does the same) in its own
    // thread; once the editor has heard of it, its stored schemes are unsaved deletions, and
    // one Save stores none of them.
    const auto unsaved = [page] { return Child(page, "btnSave")->property("unsaved").toBool(); };
    QVERIFY(!unsaved());
    QVERIFY(SimHost::HostRuntime::Instance().LogicThread().PostDeviceRemoval(103));
    QTRY_VERIFY(unsaved());
    QTest::mouseClick(Child(page, "btnSave"), Qt::LeftButton);
    const AlarmSchemeTable saved = Stored(m_storePath);
    QVERIFY(!HasSchemesOf(saved, QStringLiteral("103$")));
    QVERIFY(MotionScheme(saved, kCopies.at(0)).bEnable);
    QVERIFY(MotionScheme(saved, kCopies.at(2)).bEnable);
    QVERIFY(MotionScheme(saved, kSource).bEnable);
}

QTEST_MAIN(tst_OperatorWalk)
#include "tst_OperatorWalk.moc"

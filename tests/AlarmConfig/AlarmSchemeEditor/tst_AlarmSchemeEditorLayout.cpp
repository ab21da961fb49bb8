// The scheme editor in the window: the page's minimum width is the same whatever it shows (a
// shown tab must not widen the host's window), every tab and action fits a page of the room a
// 1024 x 700 window leaves, and the columns' borders follow the operator's drags, which are
// kept for the next page.

#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeEditor.h"
#include "AlarmConfigUI/FillHostServices.h"
#include "simhost/AlarmScheme/SchemeDatabase.h"
#include "simhost/AlarmScheme/SchemeStoreInstance.h"
#include "simhost/Common/HostLogSettings.h"
#include "simhost/PluginAPI/ManagerHub.h"
#include "simhost/Runtime/HostRuntime.h"
#include "SchemeEditorFixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace AlarmConfigUI;
using namespace SchemeEditorFixture;

namespace {

// The page's room in a 1024 x 700 window of the demo host, past its page list and bars.
const QSize kSmallPage(844, 648);

const char* const kTabs[] = {"btnNotify", "btnVideo", "btnLinkDoor", "btnAlarmOut", "btnDefTime"};
const char* const kActions[] = {"btnReloadSchemes", "btnCopyTo", "btnSave"};
// Save's size is fixed; these two take what their texts need.
const char* const kSizedActions[] = {"btnReloadSchemes", "btnCopyTo"};

// Where the operator's column widths are kept.
QString LayoutFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
        + QStringLiteral("/AlarmConfigUI.ini");
}

// Drags the splitter's handle before `column` by `dx` as the mouse does.
void DragHandle(QSplitter* splitter, int column, int dx)
{
    QWidget* handle = splitter->handle(column);
    const QPoint from = handle->rect().center();
    const QPoint to = from + QPoint(dx, 0);
    QMouseEvent press(QEvent::MouseButtonPress, from, handle->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(handle, &press);
    QMouseEvent move(QEvent::MouseMove, to, handle->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, handle->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(handle, &release);
}

// The widget shows whole inside the page: not cut by the page's edge nor by a parent.
bool ShowsWhole(QWidget* widget, QWidget* page)
{
    if (!widget->isVisibleTo(page))
        return false;
    const QRect onPage(widget->mapTo(page, QPoint(0, 0)), widget->size());
    return page->rect().contains(onPage) && widget->visibleRegion().boundingRect() == widget->rect();
}

} // namespace

class tst_AlarmSchemeEditorLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void minimumWidthKeepsOnEveryTab_data();
    void minimumWidthKeepsOnEveryTab();
    void everythingFitsASmallWindow_data();
    void everythingFitsASmallWindow();
    void columnsStartAtTheirWidthsAndOnlyTheSettingsGrow();
    void draggedColumnsAreKept();
    void unreadableKeptColumnsFallBackToTheStart();

private:
    void NewEditor(const QSize& size);
    void Show(const QString& node, const QString& category);

    QTemporaryDir m_dir;
    std::unique_ptr<SimHost::ManagerHub> m_hub;
    KvPluginAPI::ResourceList m_resources;
    HostServiceRegistry m_services;
    std::unique_ptr<QWidget> m_window;  // the host's window around the page
    QAlarmSchemeEditor* m_editor = nullptr;
};

void tst_AlarmSchemeEditorLayout::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    SimHost::HostLogSettings::SetFilePath(m_dir.filePath(QStringLiteral("host.log")));
    m_hub = std::make_unique<SimHost::ManagerHub>();
    m_resources = {m_hub.get()};
}

void tst_AlarmSchemeEditorLayout::init()
{
    QFile::remove(LayoutFile());
    static int store = 0;
    SimHost::InstallSchemeStore(QSharedPointer<SimHost::SchemeDatabase>::create(
        m_dir.filePath(QStringLiteral("schemes-%1.sqlite").arg(++store))));
    SimHost::HostRuntime::Instance().InstallSite(Site());
    FillHostServices(m_services, &m_resources);
}

void tst_AlarmSchemeEditorLayout::cleanup()
{
    m_window.reset();
    m_editor = nullptr;
    QFile::remove(LayoutFile());
}

void tst_AlarmSchemeEditorLayout::NewEditor(const QSize& size)
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(size);
    m_editor = new QAlarmSchemeEditor(m_services, m_window.get());
    m_editor->resize(size);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_AlarmSchemeEditorLayout::Show(const QString& node, const QString& category)
{
    if (!node.isEmpty()) {
        const qint64 id = node.mid(1).toLongLong();
        QVERIFY(node.startsWith(QLatin1Char('d')) ? ClickDevice(m_editor, id) : ClickChannel(m_editor, id));
    }
    if (!category.isEmpty())
        QTest::mouseClick(Child(m_editor, qPrintable(category)), Qt::LeftButton);
}

void tst_AlarmSchemeEditorLayout::minimumWidthKeepsOnEveryTab_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("category");
    QTest::newRow("no source") << QString() << QString();
    QTest::newRow("recorder channel") << "c101" << QString();
    QTest::newRow("recorder's alarm inputs, with the door tab") << "d1" << "btnAlarmIn";
    QTest::newRow("access controller") << "d6" << QString();
}

// The linkage editors' own minimum widths differ by some 140 pixels; the window followed them.
void tst_AlarmSchemeEditorLayout::minimumWidthKeepsOnEveryTab()
{
    QFETCH(QString, node);
    QFETCH(QString, category);
    NewEditor(QSize(1280, 860));
    const int atStart = m_editor->minimumSizeHint().width();
    Show(node, category);
    for (const char* tab : kTabs) {
        auto* button = Child<QAbstractButton>(m_editor, tab);
        if (!button->isVisibleTo(m_editor))
            continue;
        button->click();
        // The host's window lays the page out: its minimum is the window's.
        QCOMPARE(m_editor->minimumSizeHint().width(), atStart);
    }
}

void tst_AlarmSchemeEditorLayout::everythingFitsASmallWindow_data()
{
    minimumWidthKeepsOnEveryTab_data();
}

// At 1024 x 700 Copy to was cut and the Defence Time tab out of reach.
void tst_AlarmSchemeEditorLayout::everythingFitsASmallWindow()
{
    QFETCH(QString, node);
    QFETCH(QString, category);
    NewEditor(kSmallPage);
    Show(node, category);
    QVERIFY(m_editor->minimumSizeHint().width() <= kSmallPage.width());
    QVERIFY(m_editor->minimumSizeHint().height() <= kSmallPage.height());
    QWidget* tabs = Child(m_editor, "wndTabContainer");
    QVERIFY(ShowsWhole(tabs, m_editor));
    for (const char* tab : kTabs) {
        auto* button = Child<QAbstractButton>(m_editor, tab);
        if (button->isVisibleTo(m_editor))
            QVERIFY2(tabs->rect().contains(button->geometry()), tab);
    }
    for (const char* action : kActions)
        QVERIFY2(ShowsWhole(Child(m_editor, action), m_editor), action);
    for (const char* action : kSizedActions) {
        auto* button = Child(m_editor, action);
        QVERIFY2(button->width() >= button->sizeHint().width(), action);
    }
    QVERIFY(ShowsWhole(Child(m_editor, "btnOpenStatus"), m_editor));
    for (QAbstractButton* categoryButton : Child<QWidget>(m_editor, "wndOption")->findChildren<QAbstractButton*>(
             QString(), Qt::FindDirectChildrenOnly)) {
        if (categoryButton->isVisibleTo(m_editor))
            QVERIFY2(ShowsWhole(categoryButton, m_editor), qPrintable(categoryButton->objectName()));
    }
}

void tst_AlarmSchemeEditorLayout::columnsStartAtTheirWidthsAndOnlyTheSettingsGrow()
{
    NewEditor(QSize(1280, 860));
    QWidget* tree = Child(m_editor, "wndDevTree");
    QWidget* options = Child(m_editor, "wndOption");
    QCOMPARE(tree->width(), 200);
    QCOMPARE(options->width(), 200);
    const int settings = Child(m_editor, "wndSettings")->width();
    m_window->resize(1920, 1080);
    m_editor->resize(1920, 1080);
    QTRY_COMPARE(Child(m_editor, "wndSettings")->width(), settings + 640);
    QCOMPARE(tree->width(), 200);
    QCOMPARE(options->width(), 200);
}

void tst_AlarmSchemeEditorLayout::draggedColumnsAreKept()
{
    NewEditor(QSize(1280, 860));
    auto* splitter = Child<QSplitter>(m_editor, "splitterColumns");
    // The option pane's right border first: the left one then takes from the pane alone.
    DragHandle(splitter, 2, 100);
    DragHandle(splitter, 1, 60);
    const int tree = Child(m_editor, "wndDevTree")->width();
    const int options = Child(m_editor, "wndOption")->width();
    QVERIFY2(tree >= 259 && tree <= 261, qPrintable(QString::number(tree)));
    QVERIFY2(options >= 239 && options <= 241, qPrintable(QString::number(options)));

    NewEditor(QSize(1280, 860));
    QCOMPARE(Child(m_editor, "wndDevTree")->width(), tree);
    QCOMPARE(Child(m_editor, "wndOption")->width(), options);
    // Narrower than its minimum the operator cannot make a column, nor make it vanish.
    DragHandle(Child<QSplitter>(m_editor, "splitterColumns"), 1, -400);
    QCOMPARE(Child(m_editor, "wndDevTree")->width(), Child(m_editor, "wndDevTree")->minimumWidth());
}

void tst_AlarmSchemeEditorLayout::unreadableKeptColumnsFallBackToTheStart()
{
    {
        QSettings settings(LayoutFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("SchemeEditor/Columns"), QByteArray("not a splitter's state"));
    }
    NewEditor(QSize(1280, 860));
    QCOMPARE(Child(m_editor, "wndDevTree")->width(), 200);
    QCOMPARE(Child(m_editor, "wndOption")->width(), 200);
}

QTEST_MAIN(tst_AlarmSchemeEditorLayout)
#include "tst_AlarmSchemeEditorLayout.moc"

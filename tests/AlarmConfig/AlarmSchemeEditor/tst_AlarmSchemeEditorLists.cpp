// The scheme editor's event-type lists against its settings pane, over a small site with a
// source of every kind: whatever source came before, the event type the pane edits is one
// the open list shows.

#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeEditor.h"
#include "AlarmConfigUI/FillHostServices.h"
#include "AlarmScheme/AlarmSchemeCommon.h"
#include "KvGUI/KvMessageNotify.h"
#include "simhost/AlarmScheme/EventType.h"
#include "simhost/AlarmScheme/SchemeDatabase.h"
#include "simhost/AlarmScheme/SchemeStoreInstance.h"
#include "simhost/PluginAPI/ManagerHub.h"
#include "simhost/Runtime/HostRuntime.h"
#include "OffscreenNotices.h"
#include "SchemeEditorFixture.h"

#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace AlarmConfigUI;
using namespace SchemeEditorFixture;
namespace EventType = SimHost::EventType;

namespace {

// One source of every kind of the fixture: "d<id>" a device, "c<id>" a channel.
const char* const kSources[] = {
    "c101",  // 0 recorder channel
    "d2",    // 1 single-channel camera
    "d3",    // 2 two-channel camera
    "d1",    // 2 recorder with an alarm input
    "d5",    // 3 alarm host
    "c401",  // 4 channel of a type-19 device
    "c601",  // 6 door
    "d6",    // 7 access controller with alarm inputs
    "d7",    // 7 access controller without inputs
    "d8",    // 8 smart lock
    "c801",  // 9 smart-lock channel
    "d9",    // 10 door station
    "d11",   // 11 indoor monitor
    "d10",   // 12 villa station
};

const char* ListOf(const QString& category)
{
    static const QMap<QString, const char*> lists{
        {"btnChnnel", "listChannel"}, {"btnAlarmHost", "listAlarmHost"}, {"btnDevError", "listDevError"},
        {"btnAlarm", "listAlarm"},    {"btnAbnormal", "listAbnormal"},   {"btnNormal", "listNormal"}};
    return lists.value(category);
}

// What is wrong with the event type the settings pane edits for the checked category; empty
// when it is a type the category shows.
QString EditedTypeFault(QWidget* editor)
{
    const QString category = CheckedCategory(editor);
    // The header names the source, then the event type: "Source > Event".
    const QString header = Child<QLabel>(editor, "lblSettingType")->text();
    const int cut = header.lastIndexOf(QLatin1String(" > "));
    const QString label = cut < 0 ? header : header.mid(cut + 3);
    if (category == QLatin1String("btnAlarmIn")) {
        const QString input = AlarmSchemeCommon::GetAlarmNameByType(EventType::AlarmInput, true, 0);
        return label == input ? QString() : QStringLiteral("External Alarm edits \"%1\"").arg(label);
    }
    const char* list = ListOf(category);
    if (!list)
        return QStringLiteral("no list for the checked category \"%1\"").arg(category);
    const QList<int> shown = ShownTypes(editor, list);
    const int current = Child<QAlarmListItemView>(editor, list)->GetCurrentType();
    if (shown.isEmpty())
        return current == -1 ? QString() : QStringLiteral("%1 shows no row but its current type is %2").arg(list).arg(current);
    if (!shown.contains(current))
        return QStringLiteral("%1's current type %2 is not one it shows").arg(list).arg(current);
    const QString name = AlarmSchemeCommon::GetAlarmNameByType(current, true, 0);
    return label == name ? QString() : QStringLiteral("the pane edits \"%1\", %2's current row is \"%3\"").arg(label, list, name);
}

} // namespace

class tst_AlarmSchemeEditorLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void editedTypeIsOneTheListShows();

private:
    // Selects the node and checks each category it shows, the opened one first. Empty when
    // every category edits a type its list shows; otherwise what went wrong.
    QString Visit(const QString& node);

    QTemporaryDir m_dir;
    std::unique_ptr<SimHost::ManagerHub> m_hub;
    KvPluginAPI::ResourceList m_resources;
    std::unique_ptr<QAlarmSchemeEditor> m_editor;
};

void tst_AlarmSchemeEditorLists::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    OffscreenNotices::Install();
    QVERIFY(m_dir.isValid());
    m_hub = std::make_unique<SimHost::ManagerHub>();
    m_resources = {m_hub.get()};
}

void tst_AlarmSchemeEditorLists::init()
{
    SimHost::InstallSchemeStore(
        QSharedPointer<SimHost::SchemeDatabase>::create(m_dir.filePath(QStringLiteral("schemes.sqlite"))));
    SimHost::HostRuntime::Instance().InstallSite(Site());
    HostServiceRegistry services;
    FillHostServices(services, &m_resources);
    m_editor = std::make_unique<QAlarmSchemeEditor>(services);
    m_editor->resize(1100, 820);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

void tst_AlarmSchemeEditorLists::cleanup()
{
    m_editor.reset();
    KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance().DismissAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString tst_AlarmSchemeEditorLists::Visit(const QString& node)
{
    QWidget* editor = m_editor.get();
    const qint64 id = node.mid(1).toLongLong();
    const int nodeType = node.startsWith(QLatin1Char('d')) ? VeskModel::GroupTreeModel::NodeDevice
                                                           : VeskModel::GroupTreeModel::NodeChannel;
    if (!ClickNode(editor, nodeType, id))
        return QStringLiteral("the tree does not show %1").arg(node);
    QStringList categories = ShownCategories(editor);
    const QString opened = CheckedCategory(editor);
    categories.removeOne(opened);
    categories.prepend(opened);
    for (const QString& category : qAsConst(categories)) {
        if (category != opened)
            QTest::mouseClick(Child(editor, qPrintable(category)), Qt::LeftButton);
        const QString fault = EditedTypeFault(editor);
        if (!fault.isEmpty())
            return QStringLiteral("%1, %2: %3").arg(node, category, fault);
    }
    return QString();
}

// A list adapts to a source by hiding the rows of types the source cannot raise; the type the
// pane edits must never be one of them, whichever source's rows the list held before: else
// the operator arms a scheme for an event the source never raises, under a name the list
// does not show.
void tst_AlarmSchemeEditorLists::editedTypeIsOneTheListShows()
{
    // The tree is filled at the next turn of the event loop.
    QTRY_VERIFY(TreeIndex(m_editor.get(), VeskModel::GroupTreeModel::NodeDevice, 1).isValid());
    for (const char* first : kSources) {
        for (const char* second : kSources) {
            if (qstrcmp(first, second) == 0)
                continue;
            const QString before = Visit(QString::fromLatin1(first));
            QVERIFY2(before.isEmpty(), qPrintable(before));
            const QString after = Visit(QString::fromLatin1(second));
            QVERIFY2(after.isEmpty(), qPrintable(QStringLiteral("after %1: %2").arg(first, after)));
        }
    }
}

QTEST_MAIN(tst_AlarmSchemeEditorLists)
#include "tst_AlarmSchemeEditorLists.moc"

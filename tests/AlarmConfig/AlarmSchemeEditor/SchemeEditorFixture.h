#pragma once

// A small site with one event source of every kind the scheme editor tells apart, and the
// widget-level steps the editor's tests take on it: clicking device tree nodes, category
// buttons and list rows, and reading back what was stored.

#include "AlarmConfig/AlarmSchemeEditor/QAlarmCopyToPopup.h"
#include "AlarmConfig/AlarmSchemeEditor/QAlarmListItem.h"
#include "AlarmConfig/AlarmSchemeEditor/QAlarmListItemView.h"
#include "AlarmScheme/AlarmSchemeManager.h"
#include "AlarmScheme/AlarmSchemeTable.h"
#include "KvGUI/KvMessageNotify.h"
#include "KvGUI/KvSingleton.h"
#include "SiteFixtureBuilders.h"
#include "TreeDriving.h"
#include "simhost/AlarmScheme/SchemeDatabase.h"
#include "simhost/Site/SiteModel.h"
#include "VeskModel/GroupTreeModel.h"

#include <QAbstractButton>
#include <QTreeView>
#include <QtTest>

namespace SchemeEditorFixture {

using TestSupport::Channel;
using TestSupport::Device;
using TestSupport::Require;

constexpr qint64 kWideDevice = 5000000000LL;  // beyond 32 bits

inline SimHost::SiteModel Site()
{
    using Site = SimHost::SiteModel;
    Site site;
    const auto add = [&site](const Site::Device& device) { Require(site.addDevice(device)); };
    const auto channel = [&site](qint64 id, qint64 device, int kind, int index, const QString& name,
                                 bool online = true) {
        Require(site.addChannel(Channel(id, device, kind, index, name, online)));
    };

    add(Device(1, "Recorder", 2));
    channel(101, 1, Site::VideoChannel, 0, "Gate");
    channel(102, 1, Site::VideoChannel, 1, "Yard");
    channel(103, 1, Site::AlarmInput, 0, "Smoke sensor");
    channel(104, 1, Site::AlarmOutput, 0, "Siren");
    add(Device(2, "Camera", 1));
    channel(201, 2, Site::VideoChannel, 0, "Camera view");
    channel(202, 2, Site::AlarmInput, 0, "Camera input");
    add(Device(3, "Twin camera", 1));
    channel(301, 3, Site::VideoChannel, 0, "Left");
    channel(302, 3, Site::VideoChannel, 1, "Right");
    add(Device(4, "Thermal recorder", 19));
    channel(401, 4, Site::VideoChannel, 0, "Boiler");
    add(Device(5, "Alarm host", 16));
    channel(501, 5, Site::VideoChannel, 0, "Host video");
    channel(502, 5, Site::AlarmInput, 0, "Zone a");
    channel(503, 5, Site::AlarmInput, 1, "Zone b");
    add(Device(6, "Access controller", 13));
    channel(601, 6, Site::DoorChannel, 0, "Front door");
    channel(602, 6, Site::AlarmInput, 0, "Door contact");
    channel(603, 6, Site::AlarmInput, 1, "Glass break");
    add(Device(7, "Small controller", 29));
    channel(701, 7, Site::DoorChannel, 0, "Back door");
    add(Device(8, "Smart lock", 22));
    channel(801, 8, Site::SmartLockChannel, 0, "Lock");
    add(Device(9, "Door station", 10));
    Site::Device villa = Device(10, "Villa station", 10);
    villa.vtoKind = 1;
    add(villa);
    add(Device(11, "Indoor monitor", 12));
    add(Device(12, "Old recorder", 2));
    channel(1201, 12, Site::VideoChannel, 0, "Offline view", false);
    Site::Device gone = Device(13, "Unavailable recorder", 3);
    gone.available = false;
    add(gone);
    channel(1301, 13, Site::VideoChannel, 0, "Unreachable");
    add(Device(14, "Perimeter recorder", 14));
    add(Device(15, "Edge storage", 21));
    add(Device(16, "Network keyboard", 17));
    add(Device(kWideDevice, "Wide recorder", 2));
    channel(kWideDevice + 1, kWideDevice, Site::VideoChannel, 0, "Wide view");
    channel(kWideDevice + 2, kWideDevice, Site::AlarmInput, 0, "Wide input");
    return site;
}

template <typename T = QWidget>
T* Child(QWidget* editor, const char* name)
{
    T* child = editor->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("the editor has no child \"%s\"", name);
    return child;
}

// The index of a node in the editor's device tree as its view shows it; invalid when the
// tree does not show the node.
inline QModelIndex TreeIndex(QWidget* editor, int nodeType, qint64 id)
{
    auto* view = Child<QTreeView>(Child(editor, "wndDevTree"), "treeView");
    return TestSupport::FindNode(view->model(), nodeType, id);
}

// Clicks a node of the device tree once, as the operator does, as soon as the tree shows it (its
// filter reaches the view at a later turn of the event loop). False, and nothing clicked, when
// the tree does not show it within five seconds. Call it once (QVERIFY, not QTRY_VERIFY):
// every call is a click.
inline bool ClickNode(QWidget* editor, int nodeType, qint64 id)
{
    if (!QTest::qWaitFor([editor, nodeType, id] { return TreeIndex(editor, nodeType, id).isValid(); }))
        return false;
    auto* view = Child<QTreeView>(Child(editor, "wndDevTree"), "treeView");
    const QModelIndex index = TreeIndex(editor, nodeType, id);
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        view->expand(parent);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    return true;
}

inline bool ClickDevice(QWidget* editor, qint64 id)
{
    return ClickNode(editor, VeskModel::GroupTreeModel::NodeDevice, id);
}

inline bool ClickChannel(QWidget* editor, qint64 id)
{
    return ClickNode(editor, VeskModel::GroupTreeModel::NodeChannel, id);
}

inline const char* const kCategories[] = {"btnChnnel", "btnAlarmHost", "btnAlarmIn", "btnDevError",
                                          "btnAlarm",  "btnAbnormal",  "btnNormal"};

// Object names of the category buttons shown, in their order.
inline QStringList ShownCategories(QWidget* editor)
{
    QStringList shown;
    for (const char* name : kCategories) {
        if (!Child(editor, name)->isHidden())
            shown << QString::fromLatin1(name);
    }
    return shown;
}

inline QString CheckedCategory(QWidget* editor)
{
    for (const char* name : kCategories) {
        if (Child<QAbstractButton>(editor, name)->isChecked())
            return QString::fromLatin1(name);
    }
    return QString();
}

// The rows of a list that are not hidden, by type, in the list's order.
inline QList<int> ShownTypes(QWidget* editor, const char* list)
{
    QList<int> types;
    const auto rows = Child(editor, list)->findChildren<AlarmConfigUI::QAlarmListItem*>(QStringLiteral("QAlarmListItem"));
    for (const AlarmConfigUI::QAlarmListItem* row : rows) {
        if (!row->isHidden())
            types << row->GetType();
    }
    return types;
}

inline AlarmConfigUI::QAlarmListItem* Row(QWidget* editor, const char* list, int type)
{
    const auto rows = Child(editor, list)->findChildren<AlarmConfigUI::QAlarmListItem*>(QStringLiteral("QAlarmListItem"));
    for (AlarmConfigUI::QAlarmListItem* row : rows) {
        if (row->GetType() == type)
            return row;
    }
    return nullptr;
}

inline AlarmSchemeTable StoredTable()
{
    AlarmSchemeTable table;
    AlarmSchemeManager::Instance()->LoadSchemes(table);
    return table;
}

// The store's file read back by a store object of its own.
inline AlarmSchemeTable ReadStore(const QString& path)
{
    SimHost::SchemeDatabase store(path);
    AlarmSchemeTable table;
    store.LoadSchemes(table);
    return table;
}

// The armed schemes of a table as "id/type/channel", in key order.
inline QStringList Armed(const AlarmSchemeTable& table)
{
    QStringList armed;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (it->bEnable)
            armed << QStringLiteral("%1/%2/%3").arg(it.key().strId).arg(it.key().iAlarmType).arg(it.key().iChannel);
    }
    return armed;
}

// The texts of the kit's notifications so far.
inline QStringList Notices()
{
    QStringList texts;
    const QList<KvGUI::KvMessageNotify::Notice> history = KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance().History();
    for (const auto& notice : history)
        texts << notice.text;
    return texts;
}

inline AlarmConfigUI::QAlarmCopyToPopup* Popup(QWidget* editor)
{
    return Child(editor, "btnCopyTo")->findChild<AlarmConfigUI::QAlarmCopyToPopup*>();
}

// Ticks "d1 c2301" in the open copy-to dialog and presses OK.
inline void CopyTo(QWidget* editor, const QString& ticks)
{
    AlarmConfigUI::QAlarmCopyToPopup* popup = Popup(editor);
    QVERIFY(popup && popup->isVisible());
    auto* view = Child<QTreeView>(Child(popup, "wndCopyToTree"), "treeView");
    for (const QString& node : ticks.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int type = node.startsWith(QLatin1Char('d')) ? VeskModel::GroupTreeModel::NodeDevice
                                                           : VeskModel::GroupTreeModel::NodeChannel;
        const qint64 id = node.mid(1).toLongLong();
        // The dialog's filter reaches its view at the next turn of the event loop.
        QTRY_VERIFY(TestSupport::FindNode(view->model(), type, id).isValid());
        const QModelIndex index = TestSupport::FindNode(view->model(), type, id);
        for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
            view->expand(parent);
        view->scrollTo(index);
        TestSupport::ClickCheckBox(view, index);
    }
    QTest::mouseClick(Child(popup, "btnOk"), Qt::LeftButton);
    QVERIFY(!popup->isVisible());
}

} // namespace SchemeEditorFixture

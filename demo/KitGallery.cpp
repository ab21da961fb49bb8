/*
 * Builds a page of sample widgets once, in the constructor: each Make function returns a filled
 * widget without a parent, Section() frames it under a title, and the grid's layout makes the
 * frame a child of the page. The device tree reads the global HostRuntime, so the site has to be
 * installed before a gallery is created. The skin is likewise read during construction, so it has
 * to be set beforehand, and another skin calls for a new gallery.
 */
#include "KitGallery.h"

#include "KvGUI/KvCheckBox.h"
#include "KvGUI/KvComboBox.h"
#include "KvGUI/KvCustomDialog.h"
#include "KvGUI/KvLineEdit.h"
#include "KvGUI/KvPushButton.h"
#include "KvGUI/KvSkin.h"
#include "KvGUI/KvSwitchButton.h"
#include "KvGUI/KvTableView.h"
#include "KvGUI/KvTimeEdit.h"
#include "simhost/Runtime/HostRuntime.h"
#include "SystemCommonWidgets/QSpinBoxWithTip.h"
#include "SystemCommonWidgets/QSplitControl.h"
#include "SystemCommonWidgets/QVideoWindow.h"
#include "simhost/SystemCommonWidgets/SplitLayouts.h"
#include "UICommonMdl/CommonFun.h"
#include "UICommonMdl/KvImpPushButton.h"
#include "VeskComponent/GroupTreeCtrl.h"
#include "VeskModel/GroupTreeModel.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The box is returned without a parent. Its layout takes over the content, and the grid later
// takes over the box, so deleting the page deletes the whole chain.
QGroupBox* Section(const QString& title, QWidget* content)
{
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(content);
    return box;
}

} // namespace

KitGallery::KitGallery(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("KitGallery"));
    setWindowTitle(tr("Widget kit - %1 skin").arg(KvGUI::GetSkinVersion()));
    resize(1280, 860);

    // Three columns over three rows: the controls and the table share the left column, the tree
    // and the video windows each span rows 0 and 1 beside them, and the dialog spans all columns
    // of row 2. Spare width goes to the video column and spare height to row 1, through the
    // stretch factors at the end.
    auto* grid = new QGridLayout(this);
    grid->addWidget(Section(tr("Switches, buttons and inputs"), MakeControls()), 0, 0);
    grid->addWidget(Section(tr("Device tree"), MakeDeviceTree()), 0, 1, 2, 1);
    grid->addWidget(Section(tr("Video split window"), MakeVideoWindows()), 0, 2, 2, 1);
    grid->addWidget(Section(tr("Table"), MakeTable()), 1, 0);
    grid->addWidget(Section(tr("Dialog"), MakeDialog()), 2, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(1, 1);

    // The page's own style sheet, as the plug-in applies it to its editor. It carries the skin's
    // colours of the video split window and its tool bar too, so they look here as on the page.
    UICommonMdl::CommonFun::SetStyleSheet(this, QString(), QStringLiteral("QAlarmSchemeEditor.css"),
                                          QStringLiteral("AlarmConfigUI"));
}

QWidget* KitGallery::MakeControls()
{
    auto* controls = new QWidget;
    auto* form = new QFormLayout(controls);

    // A form row takes a single field widget, so the three switches sit in a container with its
    // own row layout. Its margins are zero to avoid extra indentation beside the other fields, and
    // the trailing stretch keeps the switches at the left. The buttons below are grouped the same
    // way.
    auto* switches = new QWidget;
    auto* switchRow = new QHBoxLayout(switches);
    switchRow->setContentsMargins(0, 0, 0, 0);
    auto* on = new KvGUI::KvSwitchButton(switches);
    on->setToggleNoSignal(true);
    auto* off = new KvGUI::KvSwitchButton(switches);
    auto* disabled = new KvGUI::KvSwitchButton(switches);
    disabled->setToggleNoSignal(true);
    disabled->setEnabled(false);
    switchRow->addWidget(on);
    switchRow->addWidget(off);
    switchRow->addWidget(disabled);
    switchRow->addStretch();
    form->addRow(tr("Switch:"), switches);

    auto* buttons = new QWidget;
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    auto* copyTo = new KvGUI::KvPushButton(buttons);
    copyTo->setObjectName(QStringLiteral("btnCopyTo"));
    copyTo->setText(tr("Copy to"));
    auto* save = new UICommonMdl::KvImpPushButton(buttons);
    save->setObjectName(QStringLiteral("btnSave"));
    save->setText(tr("Save"));
    buttonRow->addWidget(copyTo);
    buttonRow->addWidget(save);
    buttonRow->addStretch();
    form->addRow(tr("Buttons:"), buttons);

    auto* check = new KvGUI::KvCheckBox(controls);
    check->setText(tr("Check All"));
    check->setChecked(true);
    form->addRow(tr("Check box:"), check);

    auto* streams = new KvGUI::KvComboBox(controls);
    streams->addItems({tr("Main Stream"), tr("Assist Stream1"), tr("Assist Stream2")});
    // Index 1 selects the second entry, "Assist Stream1".
    streams->setCurrentIndex(1);
    form->addRow(tr("Combo box:"), streams);

    auto* name = new KvGUI::KvLineEdit(controls);
    name->setText(tr("Motion Detection"));
    form->addRow(tr("Line edit:"), name);

    auto* time = new KvGUI::KvTimeEdit(controls);
    time->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    time->setTime(QTime(8, 30));
    form->addRow(tr("Time edit:"), time);

    auto* duration = new QSpinBoxWithTip(controls);
    // The range is set before the value, so that the value is judged against the new limits; 20
    // lies within 5 to 43200. The tip receives the same two limits as separate literals, so a
    // change to the range has to be made there too.
    duration->setRange(5, 43200);
    duration->setValue(20);
    duration->SetTipString(tr("During time should be among %1 and %2 seconds.").arg(5).arg(43200));
    form->addRow(tr("Spin box with tip:"), duration);
    return controls;
}

QWidget* KitGallery::MakeDeviceTree()
{
    // The manager belongs to the runtime, not to the tree. The same pointer goes to both the model
    // and the control, so that they work on the same devices.
    VeskLogic::IDeviceManager* devices = SimHost::HostRuntime::Instance().DeviceManager();
    auto* tree = new VeskComponent::GroupTreeCtrl;
    tree->setMinimumWidth(260);
    auto* model = new VeskModel::GroupTreeModel(devices, 1, tree);
    tree->SetDeviceManager(devices);
    tree->SetModel(model);
    tree->EnableCheckBox(true);
    // Open the first levels so the picture shows devices and channels, not only groups.
    if (auto* view = tree->findChild<QTreeView*>())
        view->expandToDepth(1);
    return tree;
}

QWidget* KitGallery::MakeVideoWindows()
{
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* windows = new QVideoWindow(area, 4, false, false);
    windows->setMinimumSize(420, 320);
    // One split is made and given to both the windows and the tool bar, which keeps the tool bar's
    // current choice in step with the layout shown above it.
    const SplitInfo_t split = SimHost::SplitLayouts::Make(6);
    windows->SetWndSplitInfo(split);
    const QStringList captions = {tr("Lobby entrance"), tr("Reception"), tr("Ground floor plan"), tr("Yard")};
    // Captions are assigned by position, from window 0 for "Lobby entrance" to window 3 for
    // "Yard"; the list's length bounds the loop.
    for (int i = 0; i < captions.size(); ++i)
        windows->SetMsgOfVideoWnd(i, captions[i]);
    windows->SetSelectRangeEnable(1, true);
    auto* toolBar = new QSplitControl(area);
    toolBar->SetCurSplit(split);
    // The windows take the spare height through stretch 1, while the tool bar keeps its own height
    // and stays at the left instead of filling the width.
    layout->addWidget(windows, 1);
    layout->addWidget(toolBar, 0, Qt::AlignLeft);
    return area;
}

QWidget* KitGallery::MakeTable()
{
    auto* table = new KvGUI::KvTableView;
    // The model starts with no rows and five columns, matching the five headings. Each text list
    // below needs five entries in the same order as those headings. The table is the model's
    // parent, so the two are deleted together.
    auto* model = new QStandardItemModel(0, 5, table);
    model->setHorizontalHeaderLabels({tr("Window"), tr("Channel"), tr("Stream"), tr("Preset"), tr("Duration")});
    const QList<QStringList> rows = {
        {QStringLiteral("1"), tr("Lobby entrance"), tr("Assist Stream1"), QStringLiteral("-"), QStringLiteral("20")},
        {QStringLiteral("2"), tr("Reception"), tr("Main Stream"), QStringLiteral("3"), QStringLiteral("60")},
        {QStringLiteral("3"), tr("Ground floor plan"), tr("E-map"), QStringLiteral("-"), QStringLiteral("20")},
    };
    // appendRow() hands the items over to the model, which deletes them; the temporary list only
    // carries the pointers.
    for (const QStringList& row : rows) {
        QList<QStandardItem*> items;
        for (const QString& text : row)
            items << new QStandardItem(text);
        model->appendRow(items);
    }
    table->setModel(model);
    table->header()->setStretchLastSection(true);
    table->setMinimumHeight(130);
    return table;
}

QWidget* KitGallery::MakeDialog()
{
    // A kit dialog shown in place, so that one picture holds it with the rest of the kit.
    auto* dialog = new KvGUI::KvCustomDialog(KvGUI::KvCustomDialog::ButtonOk | KvGUI::KvCustomDialog::ButtonCancel);
    // Qt::Widget drops the dialog's window type, so it can sit in the section's layout as an
    // ordinary child instead of opening as a separate window.
    dialog->setWindowFlags(Qt::Widget);
    dialog->SetTitle(tr("Defence Time"));
    auto* content = new QLabel(tr("The central area of a kit dialog, with its OK and Cancel buttons below."),
                               dialog->GetCentralWidget());
    content->setMargin(12);
    dialog->AddCentralWidget(content);
    dialog->setFixedHeight(140);
    return dialog;
}

#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeEditorForm.h"

#include "AlarmConfig/AlarmSchemeEditor/QAlarmListItemView.h"
#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeEditorTr.h"

#include "KvGUI/KvPushButton.h"
#include "KvGUI/KvSwitchButton.h"
#include "UICommonMdl/KvImpPushButton.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpacerItem>
#include <QSplitter>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace AlarmConfigUI {

namespace {

constexpr int kWidgetMax = 16777215;
// The columns' starting widths; the settings column takes the rest of the page.
constexpr int kDevTreeWidth = 200;
constexpr int kOptionWidth = 200;
// The narrowest the operator can make them: the tree's names and the categories' names stay
// readable, and with the settings column they fit the page of a 1024 x 700 window.
constexpr int kDevTreeMinWidth = 110;
constexpr int kOptionMinWidth = 170;
constexpr int kTabWidth = 120;
constexpr int kTabCount = 5;

// The operator's own look of the page: the plug-in's file in the user's configuration folder.
// It holds no schemes; those are in the shared store.
QString LayoutFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
        + QStringLiteral("/AlarmConfigUI.ini");
}

const QString kColumnsKey = QStringLiteral("SchemeEditor/Columns");

} // namespace

// Needs wndOption and buttonGroupType to exist. The button joins the group but no layout, so the
// caller must add it to the column. Without an explicit id, Qt numbers the group's buttons -2, -3
// and so on in call order, which makes the order of the calls matter to code that uses ids.
QPushButton* QAlarmSchemeEditorForm::MakeCategory(const char* name, const QString& text)
{
    auto* button = new QPushButton(wndOption);
    // Style sheets and findChild can look a widget up by this name, so a rename can break such a
    // lookup without a compile error.
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    // Equal minimum and maximum heights fix the row at 40 pixels, while the width stays free to
    // follow the column.
    button->setMinimumSize(0, 40);
    button->setMaximumSize(kWidgetMax, 40);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCheckable(true);
    buttonGroupType->addButton(button);
    return button;
}

QPushButton* QAlarmSchemeEditorForm::MakeTab(const char* name, const QString& text)
{
    auto* button = new QPushButton(wndTabContainer);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setFixedWidth(kTabWidth);
    // Reached by Tab, not by a click: a clicked tab shows no focus ring.
    button->setFocusPolicy(Qt::TabFocus);
    button->setCheckable(true);
    buttonGroupTab->addButton(button);
    return button;
}

// Needs wndContainer to exist. Strong focus accepts both Tab and a click, so the list can be
// worked from the keyboard, unlike the category and tab buttons, which take no focus.
QAlarmListItemView* QAlarmSchemeEditorForm::MakeList(const char* name)
{
    auto* list = new QAlarmListItemView(wndContainer);
    list->setObjectName(QString::fromLatin1(name));
    list->setFocusPolicy(Qt::StrongFocus);
    return list;
}

void QAlarmSchemeEditorForm::Setup(QFrame* editor)
{
    if (editor->objectName().isEmpty())
        editor->setObjectName(QStringLiteral("QAlarmSchemeEditor"));
    editor->resize(967, 820);
    editor->setWindowTitle(QStringLiteral("Form"));

    horizontalLayout = new QHBoxLayout(editor);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 1, 0, 0);

    // The operator drags the columns' borders; the page keeps its minimum whatever it shows.
    splitterColumns = new QSplitter(Qt::Horizontal, editor);
    splitterColumns->setObjectName(QStringLiteral("splitterColumns"));
    splitterColumns->setChildrenCollapsible(false);
    splitterColumns->setHandleWidth(3);
    horizontalLayout->addWidget(splitterColumns);

    // Column 1: the device tree (placed by the editor).
    wndDevTree = new QWidget(splitterColumns);
    wndDevTree->setObjectName(QStringLiteral("wndDevTree"));
    wndDevTree->setMinimumSize(kDevTreeMinWidth, 0);
    splitterColumns->addWidget(wndDevTree);

    // Column 2: event categories and their lists.
    wndOption = new QWidget(splitterColumns);
    wndOption->setObjectName(QStringLiteral("wndOption"));
    wndOption->setMinimumWidth(kOptionMinWidth);
    verticalLayout = new QVBoxLayout(wndOption);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(1, 1, 1, 1);

    buttonGroupType = new QButtonGroup(editor);
    buttonGroupType->setObjectName(QStringLiteral("buttonGroupType"));
    buttonGroupType->setExclusive(true);
    btnChnnel = MakeCategory("btnChnnel", QAlarmSchemeEditorTr::tr("Channel Event"));
    btnChnnel->setChecked(true);
    verticalLayout->addWidget(btnChnnel);
    btnAlarmHost = MakeCategory("btnAlarmHost", QAlarmSchemeEditorTr::tr("Alarm Host Event"));
    verticalLayout->addWidget(btnAlarmHost);
    btnAlarmIn = MakeCategory("btnAlarmIn", QAlarmSchemeEditorTr::tr("External Alarm"));
    verticalLayout->addWidget(btnAlarmIn);
    btnDevError = MakeCategory("btnDevError", QAlarmSchemeEditorTr::tr("Device Event"));
    verticalLayout->addWidget(btnDevError);
    btnAlarm = MakeCategory("btnAlarm", QAlarmSchemeEditorTr::tr("Alarm Event"));
    verticalLayout->addWidget(btnAlarm);
    btnAbnormal = MakeCategory("btnAbnormal", QAlarmSchemeEditorTr::tr("Abnormal Event"));
    verticalLayout->addWidget(btnAbnormal);
    btnNormal = MakeCategory("btnNormal", QAlarmSchemeEditorTr::tr("Normal Event"));
    verticalLayout->addWidget(btnNormal);

    wgtAttachPicture = new QWidget(wndOption);
    wgtAttachPicture->setObjectName(QStringLiteral("wgtAttachPicture"));
    wgtAttachPicture->setFixedHeight(40);
    auto* wgtAttachPic = new QHBoxLayout(wgtAttachPicture);
    wgtAttachPic->setObjectName(QStringLiteral("wgtAttachPic"));
    label = new QLabel(wgtAttachPicture);
    label->setObjectName(QStringLiteral("label"));
    label->setText(QAlarmSchemeEditorTr::tr("Attach IVS Pictures"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    wgtAttachPic->addWidget(label, 1);
    btnAttachPic = new KvGUI::KvSwitchButton(wgtAttachPicture);
    btnAttachPic->setObjectName(QStringLiteral("btnAttachPic"));
    btnAttachPic->setFixedWidth(36);
    wgtAttachPic->addWidget(btnAttachPic, 1);
    verticalLayout->addWidget(wgtAttachPicture);

    wndContainer = new QWidget(wndOption);
    wndContainer->setObjectName(QStringLiteral("wndContainer"));
    auto* verticalLayout_5 = new QVBoxLayout(wndContainer);
    verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
    verticalLayout_5->setSpacing(0);
    verticalLayout_5->setContentsMargins(0, 0, 0, 0);
    listChannel = MakeList("listChannel");
    verticalLayout_5->addWidget(listChannel);
    treeAlarmIn = new QTreeWidget(wndContainer);
    treeAlarmIn->setObjectName(QStringLiteral("treeAlarmIn"));
    treeAlarmIn->setColumnCount(2);
    treeAlarmIn->headerItem()->setText(0, QStringLiteral("1"));
    treeAlarmIn->headerItem()->setText(1, QStringLiteral("2"));
    treeAlarmIn->header()->setVisible(false);
    treeAlarmIn->header()->setDefaultSectionSize(90);
    // The status column keeps its width; the name column takes the rest (set by the editor).
    treeAlarmIn->header()->setStretchLastSection(false);
    treeAlarmIn->header()->setMinimumSectionSize(16);
    treeAlarmIn->setIndentation(10);
    treeAlarmIn->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalLayout_5->addWidget(treeAlarmIn);
    listDefence = MakeList("listDefence");
    verticalLayout_5->addWidget(listDefence);
    listAlarmHost = MakeList("listAlarmHost");
    verticalLayout_5->addWidget(listAlarmHost);
    listDevError = MakeList("listDevError");
    verticalLayout_5->addWidget(listDevError);
    listAlarm = MakeList("listAlarm");
    verticalLayout_5->addWidget(listAlarm);
    listAbnormal = MakeList("listAbnormal");
    verticalLayout_5->addWidget(listAbnormal);
    listNormal = MakeList("listNormal");
    verticalLayout_5->addWidget(listNormal);
    verticalLayout->addWidget(wndContainer);
    splitterColumns->addWidget(wndOption);

    // Column 3: the scheme of the chosen source and event type, and below it Copy to and Save.
    // The editor disables the scheme's pane when there is no scheme to edit; the two actions
    // stay outside it, so that edits can be saved or copied whatever the pane shows.
    wndSettingsColumn = new QWidget(splitterColumns);
    wndSettingsColumn->setObjectName(QStringLiteral("wndSettingsColumn"));
    auto* verticalLayout_4 = new QVBoxLayout(wndSettingsColumn);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setSpacing(0);
    verticalLayout_4->setContentsMargins(0, 0, 0, 0);
    wndSettings = new QWidget(wndSettingsColumn);
    wndSettings->setObjectName(QStringLiteral("wndSettings"));
    auto* verticalLayout_2 = new QVBoxLayout(wndSettings);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    // The pane's frame of 1 goes on around the row of Copy to and Save below it.
    verticalLayout_2->setContentsMargins(1, 1, 1, 0);

    wndSetingsHeader = new QWidget(wndSettings);
    wndSetingsHeader->setObjectName(QStringLiteral("wndSetingsHeader"));
    wndSetingsHeader->setFixedHeight(40);
    auto* horizontalLayout_2 = new QHBoxLayout(wndSetingsHeader);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    lblSettingType = new QLabel(wndSetingsHeader);
    lblSettingType->setObjectName(QStringLiteral("lblSettingType"));
    lblSettingType->setText(QStringLiteral("SettingType"));
    // A long name is cut rather than widening the page.
    lblSettingType->setMinimumWidth(1);
    horizontalLayout_2->addWidget(lblSettingType);
    btnOpenStatus = new KvGUI::KvSwitchButton(wndSetingsHeader);
    btnOpenStatus->setObjectName(QStringLiteral("btnOpenStatus"));
    btnOpenStatus->setFixedWidth(36);
    horizontalLayout_2->addWidget(btnOpenStatus);
    // The spacers take what is left over and ask for nothing: a narrow column cuts no text.
    horizontalLayout_2->addItem(new QSpacerItem(0, 19, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_2->addWidget(wndSetingsHeader);

    wndSettingDetail = new QWidget(wndSettings);
    wndSettingDetail->setObjectName(QStringLiteral("wndSettingDetail"));
    auto* verticalLayout_3 = new QVBoxLayout(wndSettingDetail);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);

    // The tab buttons have no layout: the editor places them so that they overlap.
    wndTabContainer = new QWidget(wndSettingDetail);
    wndTabContainer->setObjectName(QStringLiteral("wndTabContainer"));
    wndTabContainer->setFixedHeight(38);
    // Room for every tab at once, so that the page's minimum width is the same on every tab.
    wndTabContainer->setMinimumWidth(kTabCount * kTabWidth - (kTabCount - 1) * kTabOverlap);
    buttonGroupTab = new QButtonGroup(editor);
    buttonGroupTab->setObjectName(QStringLiteral("buttonGroupTab"));
    buttonGroupTab->setExclusive(true);
    btnNotify = MakeTab("btnNotify", QAlarmSchemeEditorTr::tr("Notify"));
    btnNotify->setChecked(true);
    btnVideo = MakeTab("btnVideo", QAlarmSchemeEditorTr::tr("Link Video"));
    btnLinkDoor = MakeTab("btnLinkDoor", QAlarmSchemeEditorTr::tr("Link Door"));
    btnAlarmOut = MakeTab("btnAlarmOut", QAlarmSchemeEditorTr::tr("Alarm Output"));
    btnDefTime = MakeTab("btnDefTime", QAlarmSchemeEditorTr::tr("Defence Time"));
    verticalLayout_3->addWidget(wndTabContainer);

    // The linkage editors differ in their minimum sizes: the shown one scrolls in its pane
    // rather than widening the page (and its window) at every tab switch.
    scrollSubSetting = new QScrollArea(wndSettingDetail);
    scrollSubSetting->setObjectName(QStringLiteral("scrollSubSetting"));
    scrollSubSetting->setFrameShape(QFrame::NoFrame);
    scrollSubSetting->setWidgetResizable(true);
    wndSubSetting = new QWidget(scrollSubSetting);
    wndSubSetting->setObjectName(QStringLiteral("wndSubSetting"));
    wndSubSetting->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    scrollSubSetting->setWidget(wndSubSetting);
    verticalLayout_3->addWidget(scrollSubSetting);

    verticalLayout_2->addWidget(wndSettingDetail);
    verticalLayout_4->addWidget(wndSettings);

    widget = new QWidget(wndSettingsColumn);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setContentsMargins(1, 0, 1, 1);
    auto* horizontalLayout_3 = new QHBoxLayout(widget);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnReloadSchemes = new KvGUI::KvPushButton(widget);
    btnReloadSchemes->setObjectName(QStringLiteral("btnReloadSchemes"));
    btnReloadSchemes->setText(QAlarmSchemeEditorTr::tr("Load Again"));
    btnReloadSchemes->setToolTip(QAlarmSchemeEditorTr::tr("Load the schemes other clients saved, keeping your edits."));
    btnReloadSchemes->setMinimumSize(70, 24);
    btnReloadSchemes->setMaximumSize(kWidgetMax, 24);
    horizontalLayout_3->addWidget(btnReloadSchemes);
    btnCopyTo = new KvGUI::KvPushButton(widget);
    btnCopyTo->setObjectName(QStringLiteral("btnCopyTo"));
    btnCopyTo->setText(QAlarmSchemeEditorTr::tr("Copy to"));
    btnCopyTo->setMinimumSize(70, 24);
    btnCopyTo->setMaximumSize(kWidgetMax, 24);
    btnCopyTo->setProperty("bHover", false);
    btnCopyTo->setProperty("bPressed", false);
    horizontalLayout_3->addWidget(btnCopyTo);
    lblUnsaved = new QLabel(widget);
    lblUnsaved->setObjectName(QStringLiteral("lblUnsaved"));
    lblUnsaved->setAlignment(Qt::AlignCenter);
    lblUnsaved->hide();
    horizontalLayout_3->addWidget(lblUnsaved);
    btnSave = new UICommonMdl::KvImpPushButton(widget);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setText(QAlarmSchemeEditorTr::tr("Save"));
    btnSave->setFixedSize(70, 24);
    horizontalLayout_3->addWidget(btnSave);
    verticalLayout_4->addWidget(widget);
    splitterColumns->addWidget(wndSettingsColumn);

    // A wider or narrower window widens or narrows the settings column only.
    splitterColumns->setStretchFactor(0, 0);
    splitterColumns->setStretchFactor(1, 0);
    splitterColumns->setStretchFactor(2, 1);
    RestoreColumns(editor->width() - kDevTreeWidth - kOptionWidth);
    QObject::connect(splitterColumns, &QSplitter::splitterMoved, splitterColumns, [this] { KeepColumns(); });
}

void QAlarmSchemeEditorForm::RestoreColumns(int settingsWidth)
{
    const QByteArray kept = QSettings(LayoutFile(), QSettings::IniFormat).value(kColumnsKey).toByteArray();
    if (kept.isEmpty() || !splitterColumns->restoreState(kept))
        splitterColumns->setSizes({kDevTreeWidth, kOptionWidth, settingsWidth});
}

void QAlarmSchemeEditorForm::KeepColumns() const
{
    QSettings settings(LayoutFile(), QSettings::IniFormat);
    settings.setValue(kColumnsKey, splitterColumns->saveState());
}

void QAlarmSchemeEditorForm::ShowUnsavedCount(int count)
{
    lblUnsaved->setText(QAlarmSchemeEditorTr::tr("%n unsaved", nullptr, count));
    lblUnsaved->setToolTip(btnSave->toolTip());
    lblUnsaved->setVisible(count > 0);
}

// Repeats by hand the order of the MakeCategory calls in Setup. A new category has to go into both
// at the same position. Index 2, for example, is btnAlarmIn, whose automatic group id is -4.
// Before Setup the list holds seven null pointers.
QList<QPushButton*> QAlarmSchemeEditorForm::CategoryButtons() const
{
    return {btnChnnel, btnAlarmHost, btnAlarmIn, btnDevError, btnAlarm, btnAbnormal, btnNormal};
}

} // namespace AlarmConfigUI

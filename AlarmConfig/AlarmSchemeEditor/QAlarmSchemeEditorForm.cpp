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
#include <QSpacerItem>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace AlarmConfigUI {

namespace {

constexpr int kWidgetMax = 16777215;

} // namespace

QPushButton* QAlarmSchemeEditorForm::MakeCategory(const char* name, const QString& text)
{
    auto* button = new QPushButton(wndOption);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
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
    button->setFixedWidth(120);
    // Reached by Tab, not by a click: a clicked tab shows no focus ring.
    button->setFocusPolicy(Qt::TabFocus);
    button->setCheckable(true);
    buttonGroupTab->addButton(button);
    return button;
}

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

    // Column 1: the device tree (placed by the editor).
    wndDevTree = new QWidget(editor);
    wndDevTree->setObjectName(QStringLiteral("wndDevTree"));
    wndDevTree->setMinimumSize(200, 0);
    wndDevTree->setMaximumSize(200, kWidgetMax);
    horizontalLayout->addWidget(wndDevTree);

    // Column 2: event categories and their lists.
    wndOption = new QWidget(editor);
    wndOption->setObjectName(QStringLiteral("wndOption"));
    wndOption->setFixedWidth(200);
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
    horizontalLayout->addWidget(wndOption);

    // Column 3: the scheme of the chosen source and event type, and below it Copy to and Save.
    // The editor disables the scheme's pane when there is no scheme to edit; the two actions
    // stay outside it, so that edits can be saved or copied whatever the pane shows.
    auto* verticalLayout_4 = new QVBoxLayout();
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setSpacing(0);
    verticalLayout_4->setContentsMargins(0, 0, 0, 0);
    wndSettings = new QWidget(editor);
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
    horizontalLayout_2->addWidget(lblSettingType);
    btnOpenStatus = new KvGUI::KvSwitchButton(wndSetingsHeader);
    btnOpenStatus->setObjectName(QStringLiteral("btnOpenStatus"));
    btnOpenStatus->setFixedWidth(36);
    horizontalLayout_2->addWidget(btnOpenStatus);
    horizontalLayout_2->addItem(new QSpacerItem(390, 19, QSizePolicy::Expanding, QSizePolicy::Minimum));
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

    wndSubSetting = new QWidget(wndSettingDetail);
    wndSubSetting->setObjectName(QStringLiteral("wndSubSetting"));
    wndSubSetting->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    verticalLayout_3->addWidget(wndSubSetting);

    verticalLayout_2->addWidget(wndSettingDetail);
    verticalLayout_4->addWidget(wndSettings);

    widget = new QWidget(editor);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setContentsMargins(1, 0, 1, 1);
    auto* horizontalLayout_3 = new QHBoxLayout(widget);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->addItem(new QSpacerItem(292, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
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
    btnSave = new UICommonMdl::KvImpPushButton(widget);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setText(QAlarmSchemeEditorTr::tr("Save"));
    btnSave->setFixedSize(70, 24);
    horizontalLayout_3->addWidget(btnSave);
    verticalLayout_4->addWidget(widget);
    horizontalLayout->addLayout(verticalLayout_4);
}

QList<QPushButton*> QAlarmSchemeEditorForm::CategoryButtons() const
{
    return {btnChnnel, btnAlarmHost, btnAlarmIn, btnDevError, btnAlarm, btnAbnormal, btnNormal};
}

} // namespace AlarmConfigUI

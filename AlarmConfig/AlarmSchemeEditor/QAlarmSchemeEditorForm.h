#pragma once

#include <QList>

class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;
class QWidget;

namespace KvGUI {
class KvPushButton;
class KvSwitchButton;
} // namespace KvGUI

namespace UICommonMdl {
class KvImpPushButton;
} // namespace UICommonMdl

namespace AlarmConfigUI {

class QAlarmListItemView;

// The scheme editor's form: device tree column, option pane (event categories and their
// lists), settings pane (the scheme's switch, the linkage tabs) with Copy to and Save in a row
// below it, outside the pane.
struct QAlarmSchemeEditorForm
{
    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* wndDevTree = nullptr;
    QWidget* wndOption = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QButtonGroup* buttonGroupType = nullptr;
    QPushButton* btnChnnel = nullptr;
    QPushButton* btnAlarmHost = nullptr;
    QPushButton* btnAlarmIn = nullptr;
    QPushButton* btnDevError = nullptr;
    QPushButton* btnAlarm = nullptr;
    QPushButton* btnAbnormal = nullptr;
    QPushButton* btnNormal = nullptr;
    QWidget* wgtAttachPicture = nullptr;
    QLabel* label = nullptr;
    KvGUI::KvSwitchButton* btnAttachPic = nullptr;
    QWidget* wndContainer = nullptr;
    QAlarmListItemView* listChannel = nullptr;
    QTreeWidget* treeAlarmIn = nullptr;
    QAlarmListItemView* listDefence = nullptr;
    QAlarmListItemView* listAlarmHost = nullptr;
    QAlarmListItemView* listDevError = nullptr;
    QAlarmListItemView* listAlarm = nullptr;
    QAlarmListItemView* listAbnormal = nullptr;
    QAlarmListItemView* listNormal = nullptr;
    QWidget* wndSettings = nullptr;
    QWidget* wndSetingsHeader = nullptr;
    QLabel* lblSettingType = nullptr;
    KvGUI::KvSwitchButton* btnOpenStatus = nullptr;
    QWidget* wndSettingDetail = nullptr;
    QWidget* wndTabContainer = nullptr;
    QButtonGroup* buttonGroupTab = nullptr;
    QPushButton* btnNotify = nullptr;
    QPushButton* btnVideo = nullptr;
    QPushButton* btnLinkDoor = nullptr;
    QPushButton* btnAlarmOut = nullptr;
    QPushButton* btnDefTime = nullptr;
    QWidget* wndSubSetting = nullptr;
    QWidget* widget = nullptr;
    KvGUI::KvPushButton* btnReloadSchemes = nullptr;
    KvGUI::KvPushButton* btnCopyTo = nullptr;
    UICommonMdl::KvImpPushButton* btnSave = nullptr;

    void Setup(QFrame* editor);
    // Category buttons in button-group order.
    QList<QPushButton*> CategoryButtons() const;

private:
    QPushButton* MakeCategory(const char* name, const QString& text);
    QPushButton* MakeTab(const char* name, const QString& text);
    QAlarmListItemView* MakeList(const char* name);
};

} // namespace AlarmConfigUI

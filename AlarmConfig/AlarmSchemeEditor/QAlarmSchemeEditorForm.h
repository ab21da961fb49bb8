#pragma once

#include <QList>

class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QSplitter;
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
// below it, outside the pane. The three columns sit in a splitter whose sizes the operator's
// settings keep.
struct QAlarmSchemeEditorForm
{
    // Neighbouring tabs overlap by this much: their sloped sides interlock.
    static constexpr int kTabOverlap = 14;

    QHBoxLayout* horizontalLayout = nullptr;
    QSplitter* splitterColumns = nullptr;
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
    QScrollArea* scrollSubSetting = nullptr;
    QWidget* wndSubSetting = nullptr;
    QWidget* wndSettingsColumn = nullptr;
    QWidget* widget = nullptr;
    KvGUI::KvPushButton* btnReloadSchemes = nullptr;
    KvGUI::KvPushButton* btnCopyTo = nullptr;
    QLabel* lblUnsaved = nullptr;
    UICommonMdl::KvImpPushButton* btnSave = nullptr;

    void Setup(QFrame* editor);
    // The count of unsaved schemes beside Save; nothing with none.
    void ShowUnsavedCount(int count);
    // Category buttons in button-group order.
    QList<QPushButton*> CategoryButtons() const;

private:
    QPushButton* MakeCategory(const char* name, const QString& text);
    QPushButton* MakeTab(const char* name, const QString& text);
    QAlarmListItemView* MakeList(const char* name);
    void RestoreColumns(int settingsWidth);
    void KeepColumns() const;
};

} // namespace AlarmConfigUI

#pragma once

#include "AlarmConfig/Common/HostServiceRegistry.h"
#include "AlarmConfig/Common/QAlarmSchemeTab.h"
#include "AlarmScheme/AlarmOutInfo.h"

#include <QList>
#include <QMap>
#include <QString>

class QLabel;
class QModelIndex;
class QStandardItem;

namespace KvGUI {
class KvLineEdit;
class KvSwitchButton;
} // namespace KvGUI

namespace VeskComponent {
class GroupTreeCtrl;
} // namespace VeskComponent

namespace VeskModel {
class GroupTreeModel;
} // namespace VeskModel

namespace AlarmConfigUI {

// The "Alarm Out" tab of an alarm scheme: which alarm outputs the scheme switches and, for each,
// whether it opens by itself and for how long. The operator ticks outputs in the editor's own
// device tree; the selected output, when it is linked, shows its two settings on the right.
//
// The editor edits one scheme's alarmOut list: LoadAlarmOut takes it in, SaveAlarmOut hands it
// back. Between the two the linked outputs live in the editor alone. Only an output whose
// device is available can be linked; a tick on any other output is taken back and the
// operator is told.
class QAlarmOutEditor : public QAlarmSchemeTab
{
    Q_OBJECT

public:
    // Builds its own tree over the services' device manager when it is first shown.
    explicit QAlarmOutEditor(const HostServiceRegistry& services, QWidget* parent = nullptr);
    ~QAlarmOutEditor() override;

    // A later element with the same identifier replaces an earlier one; identifiers are
    // compared by their numbers ("02$3$0$0" is "2$3$0$0") and kept in the form the tree's nodes
    // have. Emits nothing.
    void LoadAlarmOut(const QList<AlarmOutInfo>& listAlarmOut);
    // The linked outputs in identifier order, without those whose channel the host no longer
    // knows as an alarm output; returns 0.
    int SaveAlarmOut(QList<AlarmOutInfo>& listAlarmOut) const;

    // The record's alarmOut list.
    void LoadRecord(const AlarmInfo& record) override;
    void WriteRecord(AlarmInfo& record) override;

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    // The first show makes the tree.
    void showEvent(QShowEvent* event) override;

public slots:
    void OnGroupTreeChkChanged(const QModelIndex& iIndex, bool bCheck);
    void OnGroupTreeClicked(const QModelIndex& index, int iButton);
    void OnSearchChanged(const QString& strFilter);
    void OnToolBtnClicked();
    void OnTimeEdited();

private:
    void BuildForm();
    void BuildTree();

    // An alarm-output node whose channel the host knows and whose device is available.
    bool IsUsableOutput(const QStandardItem* item) const;
    void ApplyTime(int iValue);
    // Makes the tree's marks those of m_mapAlarmOut, hidden nodes included.
    void RefreshChecks();
    // Ticks the linked outputs that the tree shows unticked, new nodes of an updated device too.
    void CheckLinked();
    // The settings pane shows the selected output when it is linked and usable.
    void ShowSelected();

    const HostServiceRegistry m_services;
    QMap<QString, AlarmOutInfo> m_mapAlarmOut;
    QString m_strCurId;
    VeskComponent::GroupTreeCtrl* m_pTree = nullptr;
    VeskModel::GroupTreeModel* m_pTreeModel = nullptr;

    QWidget* m_pWndTree = nullptr;
    QWidget* m_pWndSetting = nullptr;
    QLabel* m_pLblOutput = nullptr;
    KvGUI::KvSwitchButton* m_pBtnAutoOpen = nullptr;
    KvGUI::KvLineEdit* m_pEdtTime = nullptr;
};

} // namespace AlarmConfigUI

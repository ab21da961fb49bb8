#pragma once

#include "AlarmConfig/AlarmSchemeEditor/AlarmSchemeConflicts.h"
#include "AlarmConfig/Common/HostServiceRegistry.h"

#include "KvGUI/KvCustomDialog.h"

#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace VeskLogic {
class IDeviceManager;
} // namespace VeskLogic

namespace AlarmConfigUI {

// Lists the conflicts found in the table just saved, in the operator's words: each conflict
// with what the schemes fight over and when, and under it the schemes by source and event.
// A long list shows only its first part and says so. "Show Scheme" (or a double click) asks the editor to show the chosen scheme; the list stays
// open so that the operator can go through it. OK closes it.
class QAlarmSchemeConflictDialog : public KvGUI::KvCustomDialog
{
    Q_OBJECT

public:
    // Names sources through the services' device manager. `iTotal`: how many conflicts were
    // found, of which `conflicts` are the first; the heading says when it lists only part.
    QAlarmSchemeConflictDialog(const HostServiceRegistry& services, const QList<AlarmSchemeConflict>& conflicts,
                               int iTotal, QWidget* parent = nullptr);
    ~QAlarmSchemeConflictDialog() override;

    // One conflict in words, and the days and hours of the week a schedule covers.
    static QString Describe(VeskLogic::IDeviceManager* devices, const AlarmSchemeConflict& conflict);
    static QString DescribeWeek(const AlarmDefenceTime_t* week);
    // A source by its device's and channel's names; a scheme by its source's and its event's.
    // Without a device manager, or for a source it does not know, the identifier itself.
    static QString SourceName(VeskLogic::IDeviceManager* devices, const QString& strId);
    static QString SchemeName(VeskLogic::IDeviceManager* devices, const AlarmSchemeKey& key);

signals:
    void SignalShowScheme(QString strId, int iAlarmType);

private slots:
    void OnShowScheme();
    void OnCurrentChanged();

private:
    QLabel* m_pLblText = nullptr;
    QTreeWidget* m_pTree = nullptr;
    QLabel* m_pLblDetail = nullptr;
    QPushButton* m_pBtnShow = nullptr;
};

} // namespace AlarmConfigUI

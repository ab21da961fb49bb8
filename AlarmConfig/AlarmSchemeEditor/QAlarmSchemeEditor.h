#pragma once

#include "AlarmConfig/AlarmSchemeEditor/AlarmEventLists.h"
#include "AlarmConfig/AlarmSchemeEditor/AlarmSchemeDocument.h"
#include "AlarmConfig/AlarmSchemeEditor/AlarmSchemeConflicts.h"
#include "AlarmConfig/Common/HostServiceRegistry.h"
#include "AlarmConfig/LinkEditors/QAlarmNotifyEditor.h"

#include "AlarmScheme/AlarmSchemeKey.h"
#include "AlarmScheme/AlarmSchemeTable.h"
#include "PluginAPI/IAbstractResourceManager.h"
#include "VeskLogic/IVeskLogicObserver.h"

#include <QFrame>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <set>

class AlarmCopyToSummary;
class QAbstractButton;
class QDialog;
class QLabel;
class QPushButton;
class QTreeWidgetItem;

namespace VeskComponent {
class GroupTreeCtrl;
} // namespace VeskComponent

namespace VeskLogic {
class IDeviceManager;
} // namespace VeskLogic

namespace VeskModel {
class ACSGroupTreeModel;
} // namespace VeskModel

namespace AlarmConfigUI {

class QAlarmDefenceTimeEditor;
class QAlarmDoorEditor;
class QAlarmOutEditor;
class QAlarmVideoEditor;
class QAlarmCopyToPopup;
class QAlarmListItemView;
class QAlarmSchemeConflictDialog;
class QAlarmSchemeTab;
struct QAlarmSchemeEditorForm;

// The page "Event Config": the host's device tree of event sources, the event categories of the
// chosen source with their event-type lists, and the scheme of the chosen source and event
// type in linkage tabs. The editor keeps a working copy of every stored scheme (the scheme
// table); the tabs' editors hold the shown scheme, which is committed back into the table at
// every edit in a tab and every switch of source, category, event type or alarm input, and
// stored by Save.
//
// The editor observes the host's logic (device removed, update finished): the host calls in
// its own threads, the editor only emits a signal that is delivered in its own thread.
class QAlarmSchemeEditor : public QFrame, public VeskLogic::IVeskLogicObserver
{
    Q_OBJECT
    Q_INTERFACES(VeskLogic::IVeskLogicObserver)

public:
    // Keeps a copy of the services and hands it to its tabs and dialogs; registers with the
    // services' device manager, which must be there.
    explicit QAlarmSchemeEditor(const HostServiceRegistry& services, QWidget* parent = nullptr);
    ~QAlarmSchemeEditor() override;

    // Kept only; the vector dies with the plug-in's ReleaseUI while the host may keep this
    // widget, so the editor reaches the host through the services it was built with instead.
    void SetResourceManager(const KvPluginAPI::ResourceList* resources);

    // Shows the current record in the switches and the linkage editors.
    void LoadCurrent();
    // Writes the switches and the linkage editors into the current record.
    void CommitCurrent();
    // Makes the scheme of this source and event type current, as the operator would choose it
    // in the device tree, the categories and the lists. False when the tree does not offer the
    // source or its lists lack the type.
    bool ShowScheme(const QString& strId, int iAlarmType);
    // Copies the source's schemes of the given event types to every target (a source's
    // identifier), or deletes the targets' schemes of a type whose source scheme is default,
    // and stores the table: of each target, only the types its lists show too; a target that
    // shows none of them is left out. The source among the targets is left alone. Tells the
    // operator what it did, with the targets (by name) the copy-to dialog already left out
    // for an unavailable device.
    void CopyToData(const QString& strSourceId, QList<QString> listTargets, const QList<int>& listTypes,
                    const QStringList& listSkippedUnavailable = {});
    // Every scheme of the page, and which of them the store does not hold yet.
    const AlarmSchemeDocument& Document() const { return m_document; }
    // Places the tab buttons, each overlapping the one before by 14 pixels.
    void LayoutTabs();
    // Lays out the visible categories with the checked one's list under it.
    void RebuildOptionPane();

    // First fill of every event-type list.
    void InitLists();
    // Adapts the lists to a source of this kind, shows its categories and opens one.
    void UpdateEventLists(int kind, int deviceType);
    // Refreshes the armed marks of the checked category from the scheme table.
    void UpdateListStatus();

    void CreateDevTree();
    // Hides the video channels of alarm hosts in the device tree: of all, or of one device.
    void HideAlarmHostChannels();
    void HideAlarmHostChannels(int64_t deviceId);
    // Makes a source current; the empty id clears the selection.
    void SelectSource(const QString& id, int kind, int deviceId, int channel);
    // Fills the alarm-input tree with the inputs of the id's device; false when it has none.
    bool FillAlarmInTree(const QString& id);
    void SetAlarmInStatus(QTreeWidgetItem* item, bool on);

    int OnLogicNotify(const tagLogicNotifyRecord* pRecord) override;
    int OnLogicUpdate(const tagLogicNotifyRecord* pRecord) override;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void SgnNotifyUpdateFinish(int64_t deviceUniqueID);
    void SgnDeleteDevie(int64_t deviceUniqueID);

protected slots:
    void OnOptionBtnClicked();
    void OnTabBtnClicked();
    void OnGroupTreeFocusChanged();
    void OnTypeSelectionChanged(QString name, int type);
    void OnAlarmInChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void OnOpenStatusChanged();
    void OnOpenAttachPicStatusChanged();
    void OnSave();
    void OnCopyTo();
    void OnCopyToImp(QList<QString> listTargets);
    void OnSaveNotifyRecord();
    void OnLinkVideoSaveRecord(int iWndId);

private slots:
    void DealNotifyUpdateFinish(int64_t deviceUniqueID);
    void DealDeleteDevie(int64_t deviceUniqueID);
    void DealAlarmNotifyChanged(AlarmConfigUI::QAlarmNotifyEditor::AlarmNotify_e eAlarmNotify, bool togled);
    // The operator changed something on a tab: the table and the unsaved mark follow at once.
    void OnTabEdited();

protected:
    void customEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    using Category_e = AlarmEventLists::Category_e;

    void InitEditors();
    // The switches and the linkage editors' state as a record.
    void ComposeRecord(AlarmInfo* record);
    // Notes the record under the key, and the tabs' state, as what the operator has not changed.
    void RememberShown(const AlarmSchemeKey& key);
    // The categories take clicks while there is a source, the settings while there is a scheme.
    void EnablePanes();
    // Save's mark and tool tip for the schemes changed since the last load or store.
    void ShowUnsavedMark();
    // Save is usable while there are unsaved edits, Copy to while there is a source.
    void UpdateActionButtons();
    // Commits and stores the whole table; with `listConflicts`, then lists the armed schemes
    // that would fight. True when the table was stored.
    bool SaveTable(bool listConflicts);
    void ShowConflicts(const QList<AlarmSchemeConflict>& conflicts, int total);
    // Asked after the host hid the page with edits not stored: save now, or keep them.
    void AskToSaveOnLeave();
    void ConnectSignals();
    void ClearSelection();
    // Empties the panes as for no selection, committing nothing.
    void ShowNoSource();
    // Hands the table to the host's store; tells the operator when the store fails. A store
    // refused over another client's changes offers to bring them in, and then stores.
    bool StoreTable();
    // Loads the store again, merging it with the unsaved edits.
    void OnReloadSchemes();
    // The copy-to mode of the current source, 0 when it has none.
    int CopyToMode() const;
    // The event types the lists of the source with this identifier show: what a copy from or
    // to it carries. Empty for an identifier of no source.
    QList<int> TypesShownBy(const QString& strId) const;
    // The copy's targets with their key fields and the source's types each shows too; counts
    // the targets left out into the summary.
    QList<AlarmSchemeDocument::CopyTarget> CopyTargets(const QString& strSourceId, const QList<QString>& listTargets,
                                                      const QList<int>& listTypes, AlarmCopyToSummary& summary) const;
    // Asks before a copy that deletes schemes on targets; true when the copy may go ahead.
    bool ConfirmCopyDeletions(const QString& strSourceId, const QList<QString>& listTargets,
                              const QList<int>& listTypes);
    // The video windows that record the current source while the notify tab records it too;
    // none when the notify tab does not record.
    QList<int> WindowsRecordingSource();
    void ShowDuplicateRecording();
    // Adds the video channels of the device to the set when it is an alarm host.
    void CollectAlarmHostVideo(int64_t deviceId, std::set<int64_t>& channelIds) const;
    // The key of the current record; false when there is none.
    bool CurrentKey(AlarmSchemeKey* key) const;
    // The name of the event type above the tabs; without a source, what to do first.
    void ShowSettingType(int type);
    // Shows a record in the switches and the linkage editors, emitting nothing.
    void ShowRecord(const AlarmInfo& record, bool channelEvent);
    // Doors are linked to the alarm inputs of access controllers only.
    bool IsDoorTabOffered() const;

    QPushButton* CategoryButton(Category_e category) const;
    Category_e CategoryOf(const QAbstractButton* button) const;
    // The list of a category; null for External Alarm.
    QAlarmListItemView* CategoryList(Category_e category) const;
    QList<QAlarmListItemView*> AllLists() const;

    std::unique_ptr<QAlarmSchemeEditorForm> m_pUi;
    // The host's services as the page had them when it built this editor; the editor registers
    // with, and unregisters from, their device manager.
    const HostServiceRegistry m_services;
    const KvPluginAPI::ResourceList* m_pResourceList = nullptr;
    int m_iSourceKind = -1;
    QAbstractButton* m_pCurTypeBtn = nullptr;
    QAlarmNotifyEditor* m_pNotifyEditor = nullptr;
    QAlarmOutEditor* m_pOutEditor = nullptr;
    QAlarmVideoEditor* m_pVideoEditor = nullptr;
    QAlarmDoorEditor* m_pDoorEditor = nullptr;
    QAlarmDefenceTimeEditor* m_pDefenceEditor = nullptr;
    VeskComponent::GroupTreeCtrl* m_pDevTree = nullptr;
    VeskModel::ACSGroupTreeModel* m_pDevTreeModel = nullptr;
    AlarmSchemeKey m_keySource;
    AlarmSchemeKey m_keyAlarmIn;
    // Every scheme, and which of them the store does not hold yet.
    AlarmSchemeDocument m_document;
    // The current scheme as the table held it when it was shown (a default record when the
    // table had none), and as the switches and tabs showed it.
    AlarmInfo m_recordLoaded;
    bool m_bLoadedPresent = false;
    AlarmInfo m_recordAsShown;
    // The record the tabs were loaded from, and its key.
    std::unique_ptr<AlarmInfo> m_pShown;
    AlarmSchemeKey m_keyShown;
    // The state of edits the operator last chose to keep when leaving: not asked about again.
    int m_iKeptRevision = -1;
    // The operator declined another client's changes: a store now would write over them.
    bool m_bStoreAhead = false;
    // The question about unsaved edits while it is open.
    QPointer<QDialog> m_pLeaveQuestion;
    // The conflicts of the last Save, while the operator goes through them.
    QPointer<QAlarmSchemeConflictDialog> m_pConflictDialog;
    // The open copy-to dialog, and the source it copies from: the one current when it opened.
    QPointer<QAlarmCopyToPopup> m_pCopyToPopup;
    QString m_strCopyToSource;

    // Tab buttons in order with the editor each shows.
    QList<QPair<QPushButton*, QAlarmSchemeTab*>> m_listTabs;
    // The gaps between closed categories, made by RebuildOptionPane.
    QList<QWidget*> m_listSeparators;
    // The status mark of each alarm input row.
    QHash<QTreeWidgetItem*, QLabel*> m_hashAlarmInMarks;
};

} // namespace AlarmConfigUI

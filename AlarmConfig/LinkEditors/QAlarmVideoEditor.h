#pragma once

#include "AlarmConfig/Common/HostServiceRegistry.h"
#include "AlarmConfig/Common/QAlarmSchemeTab.h"
#include "AlarmScheme/VideoLinkInfo.h"

#include <QMap>
#include <QModelIndex>

#include <functional>
#include <memory>

class QStandardItem;
struct tagMimeData;

namespace VeskComponent {
class GroupTreeCtrl;
} // namespace VeskComponent

namespace AlarmConfigUI {

class QAlarmVideoModel;

// The "Link Video" page of an alarm scheme: a split layout of video windows, what each window
// shows (a camera channel, a whole camera, a recorder's multiplay stream or an e-map), the
// options of each binding in the table below, and the TV-wall link. The operator binds by the
// device tree's menu, by double click or by dragging a node onto a window, and rearranges by
// dragging one window onto another.
//
// The page edits its own copy of the scheme's video linkage: LoadVideoLink shows a record,
// SaveVideoLink hands the edited copy back. Bindings that a smaller layout cuts off are kept
// aside for the record they came from and come back when its layout grows again.
class QAlarmVideoEditor : public QAlarmSchemeTab
{
    Q_OBJECT

public:
    // Binds from the services' device manager and shows their shared group tree model, in a
    // tree made at the first show.
    explicit QAlarmVideoEditor(const HostServiceRegistry& services, QWidget* parent = nullptr);
    ~QAlarmVideoEditor() override;

    // A record without a layout gets the host's default one. A null pointer does nothing.
    void LoadVideoLink(const VideoLinkInfo* p);
    // Returns 0, or -1 for a null pointer. Without the TV-wall link the link time is 30. A value
    // in an open cell of the table is taken first.
    int SaveVideoLink(VideoLinkInfo* p);

    // The record's videoLink.
    void LoadRecord(const AlarmInfo& record) override;
    void WriteRecord(AlarmInfo& record) override;

signals:
    // A row's "Record" switch was turned on for window iWndId (0-based).
    void SignalSaveRecord(int iWndId);

public slots:
    void OnDeleteChannel(int row);
    void OnTableViewRowChanged();
    void OnFocusChanged(int iPrevWnd, int iCurWnd);
    void OnLinkTimeChanged();
    void OnWndChangeOrder(int iFromWnd, int iToWnd);
    void OnUpdateSplit(const SplitInfo_t& split);
    void OnAcceptDropSplitWnd(void* pData, void* pFlag);
    void OnGroupTreeDBClick(const QModelIndex& index);
    void OnGroupTreeClick(const QModelIndex& index, int button);
    void OnBindChannel();
    void OnBindIPC();
    void OnBindEmap();
    void OnBindMultiPlay();
    void OnBindDevChannels();
    void OnBindGroupChannels();
    void OnSplitWndRClick(int iWnd, int iGlobalX, int iGlobalY);
    void OnRemoveBinds();
    void OnRemoveAllBinds();
    void OnLinkTVWallClick();
    void DealWithAlarmhostTree();
    void OnSaveRecord(int iWndId);

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Form;

    void CreateVideoTree();
    void ShowRecord(const VideoLinkInfo& record);
    bool BindWnd(int iWnd, const VideoBindInfo& bind);
    void BindChannel(qint64 channelId, int iWnd);
    void BindDevice(qint64 deviceId, int iWnd);
    void BindEmap(qint64 emapId, int iWnd);
    void BindDevChannels(qint64 deviceId);
    void BindGroupChannels(qint64 groupId);
    void BindVisibleNodes(QStandardItem* top);
    void BindNode(int nodeType, qint64 id);
    bool IsOffered(const tagMimeData& node) const;
    void UpdateWndMsg(int iWnd);
    void SelectRowOfSelectedWnd();
    void UpdateTVWallSwitch();
    void ResetWhenEmpty();
    void ConnectTableRowChanged(bool connected);
    void WithoutRowFeedback(const std::function<void()>& change);
    void ConnectWndFocus(bool connected);
    QStandardItem* SelectedNode() const;
    int SelectedWnd() const;

    const HostServiceRegistry m_services;
    std::unique_ptr<Form> m_pUi;
    QAlarmVideoModel* m_pModel = nullptr;
    VideoLinkInfo m_linkInfo;
    QMap<int, VideoBindInfo> m_mapStash;
    // The record the stash was cut from; compared, never read.
    const VideoLinkInfo* m_pStashOwner = nullptr;
    // Null until the first show.
    VeskComponent::GroupTreeCtrl* m_pVideoTree = nullptr;
};

} // namespace AlarmConfigUI

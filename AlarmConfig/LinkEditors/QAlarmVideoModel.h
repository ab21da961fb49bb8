#pragma once

#include "AlarmConfig/Common/HostServiceRegistry.h"

#include "AlarmScheme/VideoBindInfo.h"

#include <QAbstractTableModel>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace AlarmConfigUI {

// The video linkage table: one row per bound window of a scheme's split layout, in window
// order, with the binding's name, preset, stream, auto-open and record flags and duration.
// The model owns no bindings: it shows and edits the binding map of the video linkage editor's
// record through a pointer, so every edit lands in the record that is later saved. Whoever
// sets a map must take it back (ClearBinds) before the map goes.
class QAlarmVideoModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column_e
    {
        ColWindow = 0,
        ColName,
        ColPreset,
        ColStream,
        ColAutoOpen,
        ColLastTime,
        ColRecord,
        ColOperation,
        ColumnCount
    };

    // Stream codes of a binding.
    enum Stream_e
    {
        StreamEmap = -2,
        StreamMultiPlay = 0,
        StreamMain = 1,
        StreamAssist1 = 2,
        StreamAssist2 = 3,
    };

    // Names the bindings through the services' device manager.
    explicit QAlarmVideoModel(const HostServiceRegistry& services, QObject* parent = nullptr);
    ~QAlarmVideoModel() override;

    // Shows `mapBind` (not owned; null is ignored) in one model reset.
    void SetBindMap(QMap<int, VideoBindInfo>* mapBind);
    // Lets go of the map in one model reset; the table is empty afterwards.
    void ClearBinds();

    // Binds window iWndId, replacing its binding when it has one.
    void SetBind(int iWndId, const VideoBindInfo& bind);
    // False when the window is not bound.
    bool RemoveBind(int iWndId);
    // The operator dragged window iWndA onto window iWndB: their bindings change places, or
    // the one binding moves to the other window.
    void SwapWnd(int iWndA, int iWndB);
    // The window's row; -1 when it is not bound or no map is shown.
    int GetRowByWnd(int iWndId) const;

    // The display text of a binding: the e-map's name, or the device name with the channel's.
    QVariant GetBindName(const VideoBindInfo& bind) const;
    QVariant GetStreamText(int code) const;
    // The smallest code whose text is `text`; -1 when none.
    int GetStreamType(const QString& text) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

signals:
    void SignalRowCountChanged(int iRowCount);

private:
    const VideoBindInfo* BindAt(int row) const;
    QVariant EditData(const VideoBindInfo& bind, int column) const;
    QVariant PresetOptions(const VideoBindInfo& bind) const;
    QVariant StreamOptions(const VideoBindInfo& bind) const;
    QString ChannelNameByIndex(qint64 deviceId, int channel, bool doorsOnly) const;

    const HostServiceRegistry m_services;
    QMap<int, VideoBindInfo>* m_pMapBind = nullptr;
    QList<int> m_listWnd;
    QMap<int, QString> m_mapStreamText;
};

} // namespace AlarmConfigUI

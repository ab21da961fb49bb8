/*
 * Presents the video bindings of an alarm scheme as an editable Qt table, and turns device,
 * channel and e-map ids into names for it. The bindings stay in a map owned by the caller. Beside
 * it the model keeps a sorted list of the bound window numbers, which translates a row into a map
 * key. List and map must hold the same windows at all times, so they are changed together between
 * the begin and end calls that Qt expects around a change of rows. Display texts are worked out
 * afresh from the device manager whenever a view asks, and edits go straight into the caller's
 * map.
 */
#include "AlarmConfig/LinkEditors/QAlarmVideoModel.h"

#include "AlarmConfig/Common/AlarmHostCodes.h"
#include "Common/QChnlModel.h"
#include "VeskLogic/ChannelInfo.h"
#include "VeskLogic/DeviceInfo.h"
#include "VeskLogic/EmapInfo.h"
#include "VeskLogic/IChannel.h"
#include "VeskLogic/IDevice.h"
#include "VeskLogic/IDeviceIPC.h"
#include "VeskLogic/IDeviceManager.h"

#include <QCoreApplication>

#include <algorithm>

namespace AlarmConfigUI {

namespace {

// Gives tr() the plain context "QAlarmVideoModel". The class's own tr() would look under the
// namespace-qualified name and miss translations filed here, and the header texts below are marked
// with this same context.
struct QAlarmVideoModelTr
{
    Q_DECLARE_TR_FUNCTIONS(QAlarmVideoModel)
};

constexpr int kMinLastTime = 5;
constexpr int kMaxLastTime = 43200;
constexpr int kMaxPreset = 128;
constexpr int kCentred = Qt::AlignHCenter | Qt::AlignVCenter;

// The host hands its names over as UTF-8, in records and on its objects alike.
QString HostText(const std::string& text)
{
    return QString::fromStdString(text);
}

// These bindings have no preset to choose, so PresetOptions gives them no list and flags() then
// leaves that cell read-only.
bool IsPictureOnly(int streamType)
{
    return streamType == QAlarmVideoModel::StreamEmap || streamType == QAlarmVideoModel::StreamMultiPlay;
}

} // namespace

QAlarmVideoModel::QAlarmVideoModel(const HostServiceRegistry& services, QObject* parent)
    : QAbstractTableModel(parent)
    , m_services(services)
{
    // The texts serve in both directions: GetStreamText maps code to text, and GetStreamType maps
    // an edited text back to its code. They must therefore differ from one another, or an edit
    // would store the wrong stream.
    m_mapStreamText.insert(StreamEmap, QAlarmVideoModelTr::tr("Emap"));
    m_mapStreamText.insert(StreamMultiPlay, QAlarmVideoModelTr::tr("Multiplay Stream"));
    m_mapStreamText.insert(StreamMain, QObject::tr("Main Stream"));
    m_mapStreamText.insert(StreamAssist1, QObject::tr("Assist Stream1"));
    m_mapStreamText.insert(StreamAssist2, QObject::tr("Assist Stream2"));
}

QAlarmVideoModel::~QAlarmVideoModel() = default;

void QAlarmVideoModel::SetBindMap(QMap<int, VideoBindInfo>* mapBind)
{
    if (!mapBind)
        return;
    beginResetModel();
    m_pMapBind = mapBind;
    // QMap returns its keys in ascending order, which makes row order equal window order. SetBind
    // relies on that sorting for its search.
    m_listWnd = mapBind->keys();
    endResetModel();
    emit SignalRowCountChanged(rowCount());
}

void QAlarmVideoModel::ClearBinds()
{
    beginResetModel();
    m_pMapBind = nullptr;
    m_listWnd.clear();
    endResetModel();
}

void QAlarmVideoModel::SetBind(int iWndId, const VideoBindInfo& bind)
{
    if (!m_pMapBind)
        return;
    // A window that is already bound is replaced by a removal and a new insertion, each announced
    // separately, so views see the old row go and drop what they held for it, such as its
    // selection.
    const int oldRow = m_listWnd.indexOf(iWndId);
    if (oldRow >= 0) {
        beginRemoveRows(QModelIndex(), oldRow, oldRow);
        m_pMapBind->remove(iWndId);
        m_listWnd.removeAt(oldRow);
        endRemoveRows();
    }
    // Finds the first window number above the new one, so the list stays sorted. With windows 0, 2
    // and 5 bound, binding window 3 finds 5 at position 2, and the list becomes 0, 2, 3, 5.
    const auto after = std::upper_bound(m_listWnd.cbegin(), m_listWnd.cend(), iWndId);
    const int row = int(after - m_listWnd.cbegin());
    beginInsertRows(QModelIndex(), row, row);
    m_listWnd.insert(row, iWndId);
    m_pMapBind->insert(iWndId, bind);
    endInsertRows();
    emit SignalRowCountChanged(rowCount());
}

bool QAlarmVideoModel::RemoveBind(int iWndId)
{
    const int row = GetRowByWnd(iWndId);
    return row >= 0 && removeRows(row, 1);
}

void QAlarmVideoModel::SwapWnd(int iWndA, int iWndB)
{
    if (!m_pMapBind || iWndA == iWndB)
        return;
    // A move to an unbound window can change the order of the rows, so the whole table is reset.
    // With windows 0 and 3 bound, moving 0 to 5 turns the rows into 3, 5.
    beginResetModel();
    const bool boundA = m_pMapBind->contains(iWndA);
    const bool boundB = m_pMapBind->contains(iWndB);
    if (boundA && boundB) {
        // Both keys are known to exist here. Without the checks above, operator[] would create an
        // empty binding for a window that has none.
        std::swap((*m_pMapBind)[iWndA], (*m_pMapBind)[iWndB]);
    } else if (boundA) {
        m_pMapBind->insert(iWndB, m_pMapBind->take(iWndA));
    } else if (boundB) {
        m_pMapBind->insert(iWndA, m_pMapBind->take(iWndB));
    }
    m_listWnd = m_pMapBind->keys();
    endResetModel();
    emit SignalRowCountChanged(rowCount());
}

int QAlarmVideoModel::GetRowByWnd(int iWndId) const
{
    return m_pMapBind ? m_listWnd.indexOf(iWndId) : -1;
}

QVariant QAlarmVideoModel::GetBindName(const VideoBindInfo& bind) const
{
    VeskLogic::IDeviceManager* manager = m_services.deviceManager;
    // An e-map binding carries an e-map id in strId, not a device id, so it is resolved before the
    // device lookup. The manager's info calls return 0 on success.
    if (bind.iStreamType == StreamEmap) {
        int64_t emapId = -1;
        int unused = 0;
        QChnlModel::GetIdFromCStr(bind.strId, emapId, unused);
        EmapInfo emap;
        if (!manager || manager->GetEmapInfo(emapId, emap) != 0)
            return QAlarmVideoModelTr::tr("Emap is not valid!");
        return HostText(emap.strName);
    }

    int64_t deviceId = 0;
    int channel = 0;
    if (!QChnlModel::GetIdFromCStr(bind.strId, deviceId, channel))
        return QAlarmVideoModelTr::tr("CameraId is not valid!");
    DeviceInfo device;
    if (!manager || manager->GetDeviceInfo(deviceId, device) != 0)
        return QAlarmVideoModelTr::tr("Device is not valid!");
    const QString deviceName = HostText(device.strName);
    const QString separator = QStringLiteral(": ");

    const int type = manager->GetDeviceType(deviceId);
    // For an IP camera the name comes from the channel object itself. Both objects obtained here
    // must be released on each way out, the channel before its device, and the name is copied into
    // a QString before that.
    if (type == HostCodes::DeviceIpCamera) {
        VeskLogic::IDevice* object = manager->GetDevice(deviceId);
        if (!object)
            return deviceName;
        VeskLogic::IChannel* channelObject = object->GetChannel(HostCodes::ChannelVideo, channel);
        if (!channelObject) {
            object->Release();
            return deviceName;
        }
        const QString channelName = HostText(channelObject->GetName());
        channelObject->Release();
        object->Release();
        return deviceName + separator + channelName;
    }
    if (HostCodes::IsOneOf(type, HostCodes::kAccessControllerTypes))
        return deviceName + separator + ChannelNameByIndex(deviceId, channel, true);
    // A multiplay stream belongs to the recorder as a whole, so no channel name is added.
    if (bind.iStreamType == StreamMultiPlay)
        return deviceName;
    return deviceName + separator + ChannelNameByIndex(deviceId, channel, false);
}

// The name of the device's channel with that index: a door when doorsOnly, else preferably a
// video channel, since indexes count per kind and an alarm input may share the index.
QString QAlarmVideoModel::ChannelNameByIndex(qint64 deviceId, int channel, bool doorsOnly) const
{
    VeskLogic::IDeviceManager* manager = m_services.deviceManager;
    DeviceInfo device;
    if (!manager || manager->GetDeviceInfo(deviceId, device) != 0)
        return QString();
    QString otherKind;
    bool haveOtherKind = false;
    // The first match of another kind is only remembered, because a video channel with the same
    // index may still follow. If an alarm input and a video channel both have index 2, the video
    // channel's name is returned in whichever order they come. With doorsOnly nothing is
    // remembered, so the result is empty when no door matches.
    for (int64_t channelId : device.setChannelIds) {
        ChannelInfo info;
        if (manager->GetChannelInfo(channelId, &info) != 0 || info.iIndex != channel)
            continue;
        const QString name = QString::fromUtf8(info.szName);
        if (doorsOnly) {
            if (info.iKind == HostCodes::ChannelDoor)
                return name;
        } else if (info.iKind == HostCodes::ChannelVideo) {
            return name;
        } else if (!haveOtherKind) {
            otherKind = name;
            haveOtherKind = true;
        }
    }
    return otherKind;
}

QVariant QAlarmVideoModel::GetStreamText(int code) const
{
    const auto it = m_mapStreamText.constFind(code);
    if (it == m_mapStreamText.cend())
        return QObject::tr("Unknow Stream");
    return it.value();
}

int QAlarmVideoModel::GetStreamType(const QString& text) const
{
    // The map is walked in ascending code order, so the first match is the smallest code.
    for (auto it = m_mapStreamText.cbegin(); it != m_mapStreamText.cend(); ++it) {
        if (it.value() == text)
            return it.key();
    }
    return -1;
}

int QAlarmVideoModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_pMapBind)
        return 0;
    return m_pMapBind->size();
}

int QAlarmVideoModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Goes from row to window number to binding. The pointer leads into the caller's map, so it must
// not be kept across a change of that map. Null means no map or a row out of range.
const VideoBindInfo* QAlarmVideoModel::BindAt(int row) const
{
    if (!m_pMapBind || row < 0 || row >= m_listWnd.size())
        return nullptr;
    const auto it = m_pMapBind->constFind(m_listWnd.at(row));
    return it == m_pMapBind->cend() ? nullptr : &it.value();
}

QVariant QAlarmVideoModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.parent().isValid())
        return QVariant();
    const VideoBindInfo* bind = BindAt(index.row());
    if (!bind)
        return QVariant();
    const int column = index.column();

    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case ColWindow:
            // Windows count from 0 inside the program and from 1 on screen, so window 0 shows as
            // "1".
            return QString::number(m_listWnd.at(index.row()) + 1);
        case ColName:
            return GetBindName(*bind);
        case ColPreset:
            return bind->iPreset < 0 ? QAlarmVideoModelTr::tr("None") : QString::number(bind->iPreset);
        case ColStream:
            return GetStreamText(bind->iStreamType);
        case ColAutoOpen:
            return bind->bAutoOpen;
        case ColLastTime:
            return QStringLiteral("%1s").arg(bind->iLastTime);
        case ColRecord:
            return bind->bRecord;
        default:
            return QVariant();
        }
    case Qt::EditRole:
        return EditData(*bind, column);
    // The raw values behind the displayed texts, for code that needs the stream code or the state
    // of a switch.
    case Qt::UserRole:
        switch (column) {
        case ColStream:
            return bind->iStreamType;
        case ColAutoOpen:
            return bind->bAutoOpen;
        case ColRecord:
            return bind->bRecord;
        default:
            return QVariant();
        }
    case Qt::TextAlignmentRole:
        return kCentred;
    case Qt::ToolTipRole:
        if (column == ColLastTime)
            return QStringLiteral("%1 - %2S").arg(kMinLastTime).arg(kMaxLastTime);
        return QVariant();
    default:
        return QVariant();
    }
}

// An invalid result also means "not editable": flags() asks here before it allows an editor, so a
// new editable column needs a case both here and there.
QVariant QAlarmVideoModel::EditData(const VideoBindInfo& bind, int column) const
{
    switch (column) {
    case ColPreset:
        return PresetOptions(bind);
    case ColStream:
        return StreamOptions(bind);
    case ColLastTime:
        return bind.iLastTime;
    default:
        return QVariant();
    }
}

// "None", 1 to 128, then the current text as the last element.
QVariant QAlarmVideoModel::PresetOptions(const VideoBindInfo& bind) const
{
    if (IsPictureOnly(bind.iStreamType))
        return QVariant();
    const QString none = QAlarmVideoModelTr::tr("None");
    QStringList options;
    // Room for "None", the 128 numbers and the current text. For preset 5, "5" stands at position
    // 5 and again at the end, position 129.
    options.reserve(kMaxPreset + 2);
    options << none;
    for (int preset = 1; preset <= kMaxPreset; ++preset)
        options << QString::number(preset);
    options << (bind.iPreset < 0 ? none : QString::number(bind.iPreset));
    return options;
}

// The streams the bound device offers, then the current one's text as the last element.
QVariant QAlarmVideoModel::StreamOptions(const VideoBindInfo& bind) const
{
    if (bind.iStreamType == StreamEmap)
        return QVariant();
    int64_t deviceId = 0;
    int channel = 0;
    VeskLogic::IDeviceManager* manager = m_services.deviceManager;
    if (!manager || !QChnlModel::GetIdFromCStr(bind.strId, deviceId, channel))
        return QVariant();
    const int type = manager->GetDeviceType(deviceId);

    QList<int> codes;
    if (HostCodes::IsOneOf(type, HostCodes::kRecorderStreamTypes)) {
        if (bind.iStreamType == StreamMultiPlay)
            return QVariant();
        codes << StreamMain << StreamAssist1;
    } else if (HostCodes::IsOneOf(type, HostCodes::kCameraStreamTypes)) {
        codes << StreamMain << StreamAssist1;
        if (VeskLogic::IDevice* object = manager->GetDevice(deviceId)) {
            // The cast gives null when the device object is not an IPC, and the extra stream is
            // then left out. The object is released in either case.
            auto* camera = dynamic_cast<VeskLogic::IDeviceIPC*>(object);
            if (camera && camera->GetStreamCount() >= 2)
                codes << StreamAssist2;
            object->Release();
        }
    } else {
        return QVariant();
    }

    QStringList options;
    for (int code : qAsConst(codes))
        options << GetStreamText(code).toString();
    // The current text is added even if it is already among the choices. A camera on the main
    // stream gives "Main Stream", "Assist Stream1", perhaps "Assist Stream2", and then "Main
    // Stream" again.
    options << GetStreamText(bind.iStreamType).toString();
    return options;
}

QVariant QAlarmVideoModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::TextAlignmentRole)
        return kCentred;
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The order must follow Column_e, since the section number is the array index. The macro only
    // marks the texts for translation, and tr() below translates them on each call.
    static const char* const headers[ColumnCount] = {
        QT_TRANSLATE_NOOP("QAlarmVideoModel", "Window ID"),
        QT_TRANSLATE_NOOP("QAlarmVideoModel", "Channel Name"),
        QT_TRANSLATE_NOOP("QAlarmVideoModel", "Preset"),
        QT_TRANSLATE_NOOP("QAlarmVideoModel", "Stream Type"),
        QT_TRANSLATE_NOOP("QAlarmVideoModel", "Auto Open Video"),
        QT_TRANSLATE_NOOP("QAlarmVideoModel", "Last Time"),
        QT_TRANSLATE_NOOP("QAlarmVideoModel", "Record"),
        QT_TRANSLATE_NOOP("QAlarmVideoModel", "Operation"),
    };
    return QAlarmVideoModelTr::tr(headers[section]);
}

Qt::ItemFlags QAlarmVideoModel::flags(const QModelIndex& index) const
{
    const VideoBindInfo* bind = index.isValid() && !index.parent().isValid() ? BindAt(index.row()) : nullptr;
    if (!bind)
        return Qt::NoItemFlags;
    const Qt::ItemFlags plain = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const int column = index.column();
    // Auto-open and record are left out here although setData accepts them, so views open no
    // editor of their own for these switches.
    const bool editable = (column == ColPreset || column == ColStream || column == ColLastTime)
        && EditData(*bind, column).isValid();
    return editable ? plain | Qt::ItemIsEditable : plain;
}

bool QAlarmVideoModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.parent().isValid() || !BindAt(index.row()))
        return false;
    // BindAt has just shown that the key exists, so operator[] adds nothing and returns the stored
    // binding for writing.
    VideoBindInfo& bind = (*m_pMapBind)[m_listWnd.at(index.row())];
    switch (index.column()) {
    case ColPreset: {
        bool ok = false;
        const int preset = value.toInt(&ok);
        // The choice "None" does not parse as a number and is stored as -1, which data() shows as
        // "None" again.
        bind.iPreset = ok ? preset : -1;
        break;
    }
    case ColStream:
        bind.iStreamType = GetStreamType(value.toString());
        break;
    case ColAutoOpen:
        bind.bAutoOpen = value.toBool();
        break;
    case ColLastTime:
        bind.iLastTime = value.toInt();
        break;
    case ColRecord:
        bind.bRecord = value.toBool();
        break;
    default:
        return false;
    }
    // No role list is passed, so views refresh all roles. The display text, the edit options and
    // the raw value may all depend on the changed field.
    emit dataChanged(index, index);
    return true;
}

// Also does the work for RemoveBind. SignalRowCountChanged is not sent from here, so views learn
// of the removal through Qt's own row signals.
bool QAlarmVideoModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (!m_pMapBind || parent.isValid() || row < 0 || row > rowCount() || count < 1)
        return false;
    // Cuts the request down to the rows that exist: with 4 rows, row 3 and count 5 remove one. A
    // start just past the last row leaves nothing to do and returns before beginRemoveRows, which
    // must not be given an empty range.
    const int n = std::min(count, rowCount() - row);
    if (n == 0)
        return true;
    beginRemoveRows(parent, row, row + n - 1);
    // The index stays at row because each removal moves the next window up into its place.
    for (int i = 0; i < n; ++i)
        m_pMapBind->remove(m_listWnd.takeAt(row));
    endRemoveRows();
    return true;
}

} // namespace AlarmConfigUI

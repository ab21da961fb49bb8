#include "simhost/AlarmScheme/AlarmInfoCodec.h"

#include "AlarmScheme/AlarmInfo.h"

#include <QDataStream>

#include <cstring>

namespace SimHost {

namespace {

constexpr quint8 kFormatVersion = 1;
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_12;
// No list in a real scheme comes near this; a larger count means damaged bytes, and reading
// it would only allocate.
constexpr quint32 kMaxListLength = 100000;

void WritePeriods(QDataStream& out, const AlarmDefenceTime_t& periods)
{
    out << quint32(periods.size());
    for (const QPair<int, int>& period : periods)
        out << qint32(period.first) << qint32(period.second);
}

bool ReadCount(QDataStream& in, quint32& count)
{
    in >> count;
    if (count > kMaxListLength)
        in.setStatus(QDataStream::ReadCorruptData);
    return in.status() == QDataStream::Ok;
}

// A day read as `periods` already holds (the default record's whole day) keeps that list,
// which the default days share, instead of a list of its own.
bool ReadPeriods(QDataStream& in, AlarmDefenceTime_t& periods)
{
    quint32 count = 0;
    if (!ReadCount(in, count))
        return false;
    AlarmDefenceTime_t read;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint32 begin = 0;
        qint32 end = 0;
        in >> begin >> end;
        read.append(qMakePair(int(begin), int(end)));
    }
    if (read != periods)
        periods = read;
    return in.status() == QDataStream::Ok;
}

// The split layout's window entries are the host's bytes and are kept exactly; entries after
// the last one that differs from a default entry are left out, since most schemes have few.
void WriteSplitInfo(QDataStream& out, const tagSplitInfo& split)
{
    const tagSplitWndInfo defaultWindow;
    int kept = tagSplitInfo::kMaxWindows;
    while (kept > 0 && std::memcmp(&split.wnd[kept - 1], &defaultWindow, sizeof(defaultWindow)) == 0)
        --kept;
    out << qint32(split.iSplitMode) << qint32(split.iReserved) << qint32(split.iWndNum) << quint8(kept);
    out.writeRawData(reinterpret_cast<const char*>(split.wnd), int(kept * sizeof(tagSplitWndInfo)));
}

bool ReadSplitInfo(QDataStream& in, tagSplitInfo& split)
{
    qint32 mode = 0;
    qint32 reserved = 0;
    qint32 windows = 0;
    quint8 kept = 0;
    in >> mode >> reserved >> windows >> kept;
    if (in.status() != QDataStream::Ok || kept > tagSplitInfo::kMaxWindows)
        return false;
    split = tagSplitInfo();
    split.iSplitMode = mode;
    split.iReserved = reserved;
    split.iWndNum = windows;
    const int bytes = int(kept * sizeof(tagSplitWndInfo));
    return in.readRawData(reinterpret_cast<char*>(split.wnd), bytes) == bytes;
}

} // namespace

QByteArray AlarmInfoCodec::Encode(const AlarmInfo& info)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);

    out << kFormatVersion << info.bEnable << info.bAttachPic;

    const AlarmNotifyInfo& notify = info.notify;
    out << notify.bAlarmSound << notify.bEmapTwinkle << notify.bSendMail << notify.bDetailsPopup
        << notify.bSaveRecord << qint32(notify.iStreamType) << qint32(notify.iLastTime);

    const VideoLinkInfo& video = info.videoLink;
    WriteSplitInfo(out, video.splitInfo);
    out << video.bLinkTVWall << qint32(video.iLinkTime) << quint32(video.mapBind.size());
    for (auto it = video.mapBind.cbegin(); it != video.mapBind.cend(); ++it) {
        const VideoBindInfo& bind = it.value();
        out << qint32(it.key()) << bind.strId << qint32(bind.iPreset) << qint32(bind.iStreamType)
            << bind.bAutoOpen << bind.bRecord << qint32(bind.iLastTime);
    }

    out << quint32(info.alarmOut.size());
    for (const AlarmOutInfo& output : info.alarmOut)
        out << output.strId << output.bAutoOpen << qint32(output.iLastTime);

    out << quint32(info.doorLink.size());
    for (const DoorLinkInfo& door : info.doorLink)
        out << door.strUniqueID << door.bAlwaysOpen;

    for (const AlarmDefenceTime_t& day : info.defenceTime)
        WritePeriods(out, day);
    return bytes;
}

bool AlarmInfoCodec::Decode(const QByteArray& bytes, AlarmInfo& info, QString* error)
{
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };

    QDataStream in(bytes);
    in.setVersion(kStreamVersion);

    quint8 version = 0;
    in >> version;
    if (in.status() != QDataStream::Ok)
        return fail(QStringLiteral("empty record"));
    if (version != kFormatVersion)
        return fail(QStringLiteral("unknown record format %1").arg(version));

    AlarmInfo decoded;
    in >> decoded.bEnable >> decoded.bAttachPic;

    AlarmNotifyInfo& notify = decoded.notify;
    qint32 streamType = 0;
    qint32 lastTime = 0;
    in >> notify.bAlarmSound >> notify.bEmapTwinkle >> notify.bSendMail >> notify.bDetailsPopup
        >> notify.bSaveRecord >> streamType >> lastTime;
    notify.iStreamType = streamType;
    notify.iLastTime = lastTime;

    VideoLinkInfo& video = decoded.videoLink;
    if (!ReadSplitInfo(in, video.splitInfo))
        return fail(QStringLiteral("damaged split layout"));
    qint32 linkTime = 0;
    quint32 count = 0;
    in >> video.bLinkTVWall >> linkTime;
    video.iLinkTime = linkTime;
    if (!ReadCount(in, count))
        return fail(QStringLiteral("damaged video bindings"));
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint32 window = 0;
        qint32 preset = 0;
        qint32 stream = 0;
        qint32 bindTime = 0;
        VideoBindInfo bind;
        in >> window >> bind.strId >> preset >> stream >> bind.bAutoOpen >> bind.bRecord >> bindTime;
        bind.iPreset = preset;
        bind.iStreamType = stream;
        bind.iLastTime = bindTime;
        video.mapBind.insert(window, bind);
    }

    if (!ReadCount(in, count))
        return fail(QStringLiteral("damaged alarm outputs"));
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        AlarmOutInfo output;
        qint32 outputTime = 0;
        in >> output.strId >> output.bAutoOpen >> outputTime;
        output.iLastTime = outputTime;
        decoded.alarmOut.append(output);
    }

    if (!ReadCount(in, count))
        return fail(QStringLiteral("damaged door links"));
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        DoorLinkInfo door;
        in >> door.strUniqueID >> door.bAlwaysOpen;
        decoded.doorLink.push_back(door);
    }

    for (AlarmDefenceTime_t& day : decoded.defenceTime) {
        if (!ReadPeriods(in, day))
            return fail(QStringLiteral("damaged defence time"));
    }

    if (in.status() != QDataStream::Ok)
        return fail(QStringLiteral("record ends early"));
    if (!in.atEnd())
        return fail(QStringLiteral("unexpected bytes after the record"));
    info = decoded;
    return true;
}

} // namespace SimHost

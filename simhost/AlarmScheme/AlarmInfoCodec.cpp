/*
 * Turns an alarm scheme's record into a versioned run of bytes and back, and tells whether stored
 * bytes still equal a record without encoding it again. Walk fixes the order of the fields once
 * for two sinks: Writer appends them for Encode, Comparer checks them for Matches. Decoding has
 * its own sequence of Reader calls in DecodeIntoDefault, which must follow Walk field by field, so
 * a change to one needs the same change in the other. Numbers and text are big-endian, while the
 * split layout's window entries are copied as they lie in memory.
 */
#include "simhost/AlarmScheme/AlarmInfoCodec.h"

#include "AlarmScheme/AlarmInfo.h"

#include <QVarLengthArray>
#include <QtEndian>

#include <cstring>

namespace SimHost {

namespace {

// First byte of a record; decoding refuses any other value, so a changed layout needs a new number
// here.
constexpr quint8 kFormatVersion = 1;
// Stands in the length field for a null string. It cannot clash with a real length, since lengths
// count bytes of UTF-16 and are even, while this value is odd.
constexpr quint32 kNullText = 0xffffffffu;
// No list in a real scheme comes near this; a larger count means damaged bytes, and reading
// it would only allocate.
constexpr quint32 kMaxListLength = 100000;

// Entries after the last one that differs from a default entry are left out of the split
// layout's window entries, since most schemes have few.
const tagSplitWndInfo* DefaultWindows()
{
    // Built on the first call and shared afterwards, so that comparing does not construct a whole
    // layout each time.
    static const tagSplitInfo defaults;
    return defaults.wnd;
}

bool DefaultWindows(const tagSplitWndInfo* windows, int count)
{
    // Compares raw bytes, so any padding inside an entry counts as well. A count of 0 gives true,
    // which Comparer relies on when the stored entries already fill the array; a count above
    // kMaxWindows would read past the defaults.
    return std::memcmp(windows, DefaultWindows(), count * sizeof(tagSplitWndInfo)) == 0;
}

// One forward compare of the whole array settles the usual layout with no entry of its own.
int KeptWindows(const tagSplitInfo& split)
{
    int kept = tagSplitInfo::kMaxWindows;
    if (DefaultWindows(split.wnd, kept))
        return 0;
    // Searches from the back, so default entries in front of a changed one are kept: if just
    // entries 0 and 3 differ, the result is 4 and entries 1 and 2 are stored too.
    while (kept > 0 && DefaultWindows(&split.wnd[kept - 1], 1))
        --kept;
    return kept;
}

// The record's layout, once: Writer appends it, Comparer checks stored bytes against it.
template <class Sink>
void Walk(Sink& out, const AlarmInfo& info)
{
    // The order of the calls from here on is the stored format itself.
    out.U8(kFormatVersion);
    out.Bool(info.bEnable);
    out.Bool(info.bAttachPic);

    const AlarmNotifyInfo& notify = info.notify;
    out.Bool(notify.bAlarmSound);
    out.Bool(notify.bEmapTwinkle);
    out.Bool(notify.bSendMail);
    out.Bool(notify.bDetailsPopup);
    out.Bool(notify.bSaveRecord);
    out.I32(notify.iStreamType);
    out.I32(notify.iLastTime);

    const VideoLinkInfo& video = info.videoLink;
    const tagSplitInfo& split = video.splitInfo;
    out.I32(split.iSplitMode);
    out.I32(split.iReserved);
    out.I32(split.iWndNum);
    // Up to here the fields have a fixed size: 3 bytes of head, 13 of notification settings and 12
    // of split numbers, so the count of kept windows is at byte 28.
    out.Windows(split);
    out.Bool(video.bLinkTVWall);
    out.I32(video.iLinkTime);
    out.U32(quint32(video.mapBind.size()));
    // Going() lets Comparer leave the list at the first difference; for Writer it is always true.
    for (auto it = video.mapBind.cbegin(); out.Going() && it != video.mapBind.cend(); ++it) {
        const VideoBindInfo& bind = it.value();
        out.I32(it.key());
        out.Text(bind.strId);
        out.I32(bind.iPreset);
        out.I32(bind.iStreamType);
        out.Bool(bind.bAutoOpen);
        out.Bool(bind.bRecord);
        out.I32(bind.iLastTime);
    }

    out.U32(quint32(info.alarmOut.size()));
    for (auto it = info.alarmOut.cbegin(); out.Going() && it != info.alarmOut.cend(); ++it) {
        out.Text(it->strId);
        out.Bool(it->bAutoOpen);
        out.I32(it->iLastTime);
    }

    out.U32(quint32(info.doorLink.size()));
    for (auto it = info.doorLink.cbegin(); out.Going() && it != info.doorLink.cend(); ++it) {
        out.Text(it->strUniqueID);
        out.Bool(it->bAlwaysOpen);
    }

    // The number of days is not stored, as both sides loop over the same member; each day carries
    // just its own count of periods.
    for (const AlarmDefenceTime_t& day : info.defenceTime) {
        out.U32(quint32(day.size()));
        for (auto it = day.cbegin(); out.Going() && it != day.cend(); ++it) {
            out.I32(it->first);
            out.I32(it->second);
        }
    }
}

class Writer
{
public:
    bool Going() const { return true; }
    void U8(quint8 value) { m_bytes.append(char(value)); }
    void Bool(bool value) { U8(value ? 1 : 0); }
    // Negative numbers travel as two's complement: -1 becomes ff ff ff ff, and Reader::I32 casts
    // it back.
    void I32(qint32 value) { U32(quint32(value)); }
    void U32(quint32 value)
    {
        char bytes[4];
        qToBigEndian(value, bytes);
        m_bytes.append(bytes, 4);
    }
    // The count of kept window entries, then their bytes.
    void Windows(const tagSplitInfo& split)
    {
        const int kept = KeptWindows(split);
        // The count takes one byte, so the format has room for at most 255 entries.
        U8(quint8(kept));
        m_bytes.append(reinterpret_cast<const char*>(split.wnd), int(kept * sizeof(tagSplitWndInfo)));
    }
    void Text(const QString& text)
    {
        if (text.isNull()) {
            U32(kNullText);
            return;
        }
        // The length is in bytes, not characters: "AB" gives 4, then 00 41 00 42. An empty string
        // gives 0 and stays distinct from a null one.
        U32(quint32(text.size()) * 2);
        const int at = m_bytes.size();
        m_bytes.resize(at + text.size() * 2);
        qToBigEndian<quint16>(text.utf16(), text.size(), m_bytes.data() + at);
    }
    // Makes a copy that owns its bytes, since the buffer dies with the Writer; records up to 512
    // bytes are collected without a heap allocation.
    QByteArray Bytes() const { return QByteArray(m_bytes.constData(), m_bytes.size()); }

private:
    QVarLengthArray<char, 512> m_bytes;
};

// Walks the stored bytes in step with the record. Once m_same is false, Have() refuses each
// further check, so a difference sticks and nothing more is read.
class Comparer
{
public:
    Comparer(const char* data, int size) : m_at(data), m_end(data + size) {}

    bool Going() const { return m_same; }
    // Also asks that the bytes are used up, so a record followed by extra bytes does not match.
    bool Same() const { return m_same && m_at == m_end; }
    void U8(quint8 value) { m_same = Have(1) && quint8(*m_at++) == value; }
    void Bool(bool value) { U8(value ? 1 : 0); }
    void I32(qint32 value) { U32(quint32(value)); }
    void U32(quint32 value)
    {
        m_same = Have(4) && qFromBigEndian<quint32>(m_at) == value;
        m_at += m_same ? 4 : 0;
    }
    // The stored entries are the record's first ones, the rest of the record's are default,
    // and the last stored one is not (or the record would keep fewer): without searching
    // for the record's last entry of its own.
    void Windows(const tagSplitInfo& split)
    {
        // Peeks at the stored count without moving on; with no byte left it is 0 and the Have()
        // below fails.
        const int kept = Have(1) ? quint8(*m_at) : 0;
        const int bytes = int(kept * sizeof(tagSplitWndInfo));
        // The order matters: the length and the upper bound are checked before the count is used
        // to reach into the stored bytes or split.wnd.
        m_same = Have(1 + bytes) && kept <= tagSplitInfo::kMaxWindows
            && std::memcmp(m_at + 1, split.wnd, size_t(bytes)) == 0
            && DefaultWindows(split.wnd + kept, tagSplitInfo::kMaxWindows - kept)
            && (kept == 0 || !DefaultWindows(&split.wnd[kept - 1], 1));
        m_at += m_same ? 1 + bytes : 0;
    }
    void Text(const QString& text)
    {
        if (text.isNull()) {
            U32(kNullText);
            return;
        }
        const int size = text.size();
        U32(quint32(size) * 2);
        // Checked for the whole text at once, so the loop needs no bounds check per character.
        m_same = Have(size * 2);
        const QChar* chars = text.constData();
        for (int i = 0; m_same && i < size; ++i)
            m_same = qFromBigEndian<quint16>(m_at + 2 * i) == chars[i].unicode();
        m_at += m_same ? size * 2 : 0;
    }

private:
    bool Have(int size) const { return m_same && m_end - m_at >= size; }

    const char* m_at;
    const char* m_end;
    bool m_same = true;
};

// Reads the layout back. The first failure sticks: every later read gives zero, and the
// decoder asks where it matters, so that the reason names the part that broke.
class Reader
{
public:
    Reader(const char* data, int size) : m_at(data), m_end(data + size) {}

    bool Ok() const { return m_ok; }
    bool AtEnd() const { return m_at == m_end; }

    // Take() has already moved m_at past the byte, hence the look back; U32 and Raw do likewise.
    quint8 U8() { return Take(1) ? quint8(m_at[-1]) : 0; }
    bool Bool() { return U8() != 0; }
    qint32 I32() { return qint32(U32()); }
    quint32 U32() { return Take(4) ? qFromBigEndian<quint32>(m_at - 4) : 0; }
    bool Raw(void* data, int size)
    {
        if (!Take(size))
            return false;
        std::memcpy(data, m_at - size, size_t(size));
        return true;
    }
    QString Text()
    {
        const quint32 bytes = U32();
        if (!m_ok || bytes == kNullText)
            return QString();
        if (bytes & 1) {
            m_ok = false;
            return QString();
        }
        // Compared in 64 bits before any narrowing to int, so a damaged length such as 0xfffffffe
        // is refused here and nothing is allocated for it.
        if (qint64(bytes) > m_end - m_at) {
            m_ok = false;
            return QString();
        }
        m_at += bytes;
        // Built from a literal because a default QString would be null, and the difference between
        // null and empty has to survive the round trip.
        if (bytes == 0)
            return QString(QLatin1String(""));
        QString text(int(bytes / 2), Qt::Uninitialized);
        qFromBigEndian<quint16>(m_at - bytes, bytes / 2, text.data());
        return text;
    }
    // A count of list entries; too large a count is damage.
    quint32 Count()
    {
        const quint32 count = U32();
        if (count > kMaxListLength)
            m_ok = false;
        // Gives 0 after a failure, so a caller's loop or reserve does nothing with a damaged
        // count. Exactly 100000 is still accepted.
        return m_ok ? count : 0;
    }
    // The next `count` pairs, when they are exactly `periods`' entries: skipped.
    bool SkipIfSame(const AlarmDefenceTime_t& periods, quint32 count)
    {
        // A false result is not an error: m_at has not moved and m_ok is unchanged, so the caller
        // reads the same pairs the ordinary way.
        if (!m_ok || count != quint32(periods.size()) || m_end - m_at < qint64(count) * 8)
            return false;
        for (quint32 i = 0; i < count; ++i) {
            if (qFromBigEndian<qint32>(m_at + 8 * i) != periods[int(i)].first
                || qFromBigEndian<qint32>(m_at + 8 * i + 4) != periods[int(i)].second)
                return false;
        }
        // Two 4-byte numbers per pair: 3 periods skip 24 bytes.
        m_at += count * 8;
        return true;
    }

private:
    bool Take(int size)
    {
        // Leaves m_at where it was on failure and clears m_ok, which makes all later calls fail
        // too.
        if (!m_ok || m_end - m_at < size) {
            m_ok = false;
            return false;
        }
        m_at += size;
        return true;
    }

    const char* m_at;
    const char* m_end;
    bool m_ok = true;
};

// A day read as `periods` already holds (the default record's whole day) keeps that list,
// which the default days share, instead of a list of its own.
bool ReadPeriods(Reader& in, AlarmDefenceTime_t& periods)
{
    const quint32 count = in.Count();
    // Covers both early ends: false when the count was damaged, true when the periods were skipped
    // as equal.
    if (!in.Ok() || in.SkipIfSame(periods, count))
        return in.Ok();
    AlarmDefenceTime_t read;
    read.reserve(int(count));
    for (quint32 i = 0; i < count && in.Ok(); ++i) {
        const qint32 begin = in.I32();
        const qint32 end = in.I32();
        read.append(qMakePair(int(begin), int(end)));
    }
    periods = read;
    return in.Ok();
}

bool ReadSplitInfo(Reader& in, tagSplitInfo& split)
{
    const qint32 mode = in.I32();
    const qint32 reserved = in.I32();
    const qint32 windows = in.I32();
    const quint8 kept = in.U8();
    // Has to come before Raw(), which would otherwise write past the end of split.wnd.
    if (!in.Ok() || kept > tagSplitInfo::kMaxWindows)
        return false;
    // Starts from a default layout because entries beyond the kept ones are not stored and must
    // come out as defaults.
    split = tagSplitInfo();
    split.iSplitMode = mode;
    split.iReserved = reserved;
    split.iWndNum = windows;
    return in.Raw(split.wnd, int(kept * sizeof(tagSplitWndInfo)));
}

} // namespace

QByteArray AlarmInfoCodec::Encode(const AlarmInfo& info)
{
    Writer out;
    Walk(out, info);
    return out.Bytes();
}

// True exactly when Encode(info) would give these same bytes, found without building them.
bool AlarmInfoCodec::Matches(const QByteArray& bytes, const AlarmInfo& info)
{
    Comparer stored(bytes.constData(), bytes.size());
    Walk(stored, info);
    return stored.Same();
}

bool AlarmInfoCodec::Decode(const QByteArray& bytes, AlarmInfo& info, QString* error)
{
    return Decode(bytes.constData(), bytes.size(), info, error);
}

bool AlarmInfoCodec::Decode(const char* data, int size, AlarmInfo& info, QString* error)
{
    // Decoded aside and assigned at the end, so `info` is unchanged when the bytes are refused.
    AlarmInfo decoded;
    if (!DecodeIntoDefault(data, size, decoded, error))
        return false;
    info = decoded;
    return true;
}

// Expects `decoded` freshly default-constructed: lists are appended to, and a day equal to the
// default keeps its shared list. On failure it is left partly filled, so the caller must discard
// it.
bool AlarmInfoCodec::DecodeIntoDefault(const char* data, int size, AlarmInfo& decoded, QString* error)
{
    // Returns false so that a failing step can report and leave in one statement; `error` may be
    // null.
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };

    Reader in(data, size);
    const quint8 version = in.U8();
    if (!in.Ok())
        return fail(QStringLiteral("empty record"));
    if (version != kFormatVersion)
        return fail(QStringLiteral("unknown record format %1").arg(version));

    decoded.bEnable = in.Bool();
    decoded.bAttachPic = in.Bool();

    AlarmNotifyInfo& notify = decoded.notify;
    notify.bAlarmSound = in.Bool();
    notify.bEmapTwinkle = in.Bool();
    notify.bSendMail = in.Bool();
    notify.bDetailsPopup = in.Bool();
    notify.bSaveRecord = in.Bool();
    notify.iStreamType = in.I32();
    notify.iLastTime = in.I32();

    VideoLinkInfo& video = decoded.videoLink;
    if (!ReadSplitInfo(in, video.splitInfo))
        return fail(QStringLiteral("damaged split layout"));
    video.bLinkTVWall = in.Bool();
    video.iLinkTime = in.I32();
    quint32 count = in.Count();
    if (!in.Ok())
        return fail(QStringLiteral("damaged video bindings"));
    // A read that fails inside an entry ends the loop, and the in.Ok() check after the next count
    // turns it into a refusal.
    for (quint32 i = 0; i < count && in.Ok(); ++i) {
        const qint32 window = in.I32();
        VideoBindInfo bind;
        bind.strId = in.Text();
        bind.iPreset = in.I32();
        bind.iStreamType = in.I32();
        bind.bAutoOpen = in.Bool();
        bind.bRecord = in.Bool();
        bind.iLastTime = in.I32();
        video.mapBind.insert(window, bind);
    }

    count = in.Count();
    if (!in.Ok())
        return fail(QStringLiteral("damaged alarm outputs"));
    // Count() has capped the number, so damaged bytes cannot ask for a huge reservation.
    decoded.alarmOut.reserve(int(count));
    for (quint32 i = 0; i < count && in.Ok(); ++i) {
        AlarmOutInfo output;
        output.strId = in.Text();
        output.bAutoOpen = in.Bool();
        output.iLastTime = in.I32();
        decoded.alarmOut.append(output);
    }

    count = in.Count();
    if (!in.Ok())
        return fail(QStringLiteral("damaged door links"));
    for (quint32 i = 0; i < count && in.Ok(); ++i) {
        DoorLinkInfo door;
        door.strUniqueID = in.Text();
        door.bAlwaysOpen = in.Bool();
        decoded.doorLink.push_back(door);
    }

    for (AlarmDefenceTime_t& day : decoded.defenceTime) {
        if (!ReadPeriods(in, day))
            return fail(QStringLiteral("damaged defence time"));
    }

    if (!in.Ok())
        return fail(QStringLiteral("record ends early"));
    // Leftover bytes are refused, in line with Matches, which also wants the record to end exactly
    // here.
    if (!in.AtEnd())
        return fail(QStringLiteral("unexpected bytes after the record"));
    return true;
}

} // namespace SimHost

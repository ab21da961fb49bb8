/*
 * Builds, reads and writes four-field source identifiers. The factories fix class and sub-class,
 * and ToString joins the fields with the separator. Parse walks the text once with a cursor that
 * ReadField advances, gathers the numbers in a local array and assigns the result only after the
 * last check, so a refused text changes nothing.
 */
#include "AlarmConfig/Common/AlarmSourceId.h"

#include <limits>

namespace AlarmConfigUI {

namespace {

constexpr QChar kSeparator = QLatin1Char('$');

// Reads one field from `*at` up to the separator or `end`, in the form QString::number gives:
// "0", or an optional "-" and digits without a leading zero. False when the field is not in
// that form or its value lies outside [least, most].
bool ReadField(const QChar*& at, const QChar* end, qint64 least, qint64 most, qint64* value)
{
    const bool negative = at != end && *at == QLatin1Char('-');
    if (negative)
        ++at;
    const QChar* digits = at;
    // Kept as a magnitude so that the least 64-bit value, which has no positive twin, is read.
    const quint64 limit = negative ? quint64(-(least + 1)) + 1 : quint64(most);
    quint64 magnitude = 0;
    for (; at != end && *at != kSeparator; ++at) {
        const ushort unit = at->unicode();
        if (unit < '0' || unit > '9')
            return false;
        const quint64 digit = unit - '0';
        // Tested before multiplying, so magnitude neither passes limit nor wraps. With limit
        // 2147483647 and magnitude 214748364, digit 7 gives 2147483640 / 10 = 214748364 and
        // passes; digit 8 gives 214748363 and is refused.
        if (magnitude > (limit - digit) / 10)
            return false;
        magnitude = magnitude * 10 + digit;
    }
    // Counts digits without the sign: an empty field or a lone "-" has length 0, "05" fails on its
    // length and "-0" on its sign.
    const auto length = at - digits;
    if (length == 0 || (*digits == QLatin1Char('0') && (length > 1 || negative)))
        return false;
    *value = negative ? qint64(0 - magnitude) : qint64(magnitude);
    return true;
}

} // namespace

AlarmSourceId::AlarmSourceId(qint64 deviceId, int cls, int subClass, qint64 number)
    : m_deviceId(deviceId)
    , m_class(cls)
    , m_subClass(subClass)
    , m_number(number)
{
}

AlarmSourceId AlarmSourceId::Channel(qint64 deviceId, qint64 channelId)
{
    return {deviceId, ClassDevice, SubClassPlain, channelId};
}

AlarmSourceId AlarmSourceId::Device(qint64 deviceId)
{
    return {deviceId, ClassDevice, SubClassPlain, 0};
}

AlarmSourceId AlarmSourceId::AccessDevice(qint64 deviceId)
{
    return {deviceId, ClassDevice, SubClassPlain, -1};
}

AlarmSourceId AlarmSourceId::AlarmHost(qint64 deviceId)
{
    return {deviceId, ClassAlarm, SubClassPlain, 0};
}

AlarmSourceId AlarmSourceId::AlarmInput(qint64 deviceId, qint64 channelId)
{
    return {deviceId, ClassAlarm, SubClassPlain, channelId};
}

AlarmSourceId AlarmSourceId::AccessAlarmInput(qint64 deviceId, qint64 channelId)
{
    return {deviceId, ClassAlarm, SubClassAccessInput, channelId};
}

AlarmSourceId AlarmSourceId::AlarmOutput(qint64 outputChannelId)
{
    // The same fields as an alarm host of that id: AlarmOutput(5) and AlarmHost(5) both give
    // "5$3$0$0", so the caller must know which is meant.
    return {outputChannelId, ClassAlarm, SubClassPlain, 0};
}

AlarmSourceId AlarmSourceId::BoundChannel(qint64 deviceId, int channelIndex)
{
    // Index 0 gives the same identifier as Device(deviceId), and the text alone does not tell an
    // index from a channel id.
    return {deviceId, ClassDevice, SubClassPlain, channelIndex};
}

bool AlarmSourceId::Parse(const QString& text, AlarmSourceId* id)
{
    // Read in place: the host's removals test every identifier of the scheme table.
    constexpr qint64 kLeast64 = std::numeric_limits<qint64>::min();
    constexpr qint64 kMost64 = std::numeric_limits<qint64>::max();
    constexpr qint64 kLeastInt = std::numeric_limits<int>::min();
    constexpr qint64 kMostInt = std::numeric_limits<int>::max();
    const QChar* at = text.constData();
    const QChar* const end = at + text.size();
    qint64 fields[4] = {};
    const qint64 least[4] = {kLeast64, kLeastInt, kLeastInt, kLeast64};
    const qint64 most[4] = {kMost64, kMostInt, kMostInt, kMost64};
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            // ReadField stops at a separator or at the end, so this fails only when fields are
            // missing, as in "5$1$0".
            if (at == end || *at != kSeparator)
                return false;
            ++at;
        }
        if (!ReadField(at, end, least[i], most[i], &fields[i]))
            return false;
    }
    // A fifth field, as in "5$1$0$7$2", leaves the cursor on its separator.
    if (at != end)
        return false;
    // A null id makes the call a pure format test.
    if (id)
        *id = AlarmSourceId(fields[0], int(fields[1]), int(fields[2]), fields[3]);
    return true;
}

QString AlarmSourceId::ToString() const
{
    return QString::number(m_deviceId) + kSeparator + QString::number(m_class) + kSeparator
         + QString::number(m_subClass) + kSeparator + QString::number(m_number);
}

AlarmSourceId AlarmSourceId::WithNumber(qint64 number) const
{
    return {m_deviceId, m_class, m_subClass, number};
}

bool AlarmSourceId::operator==(const AlarmSourceId& other) const
{
    return m_deviceId == other.m_deviceId && m_class == other.m_class && m_subClass == other.m_subClass
        && m_number == other.m_number;
}

} // namespace AlarmConfigUI

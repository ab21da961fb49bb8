/*
 * Compares an actual alarm record with an expected one and stops at the first mismatch, so later
 * fields go unreported. recordDifference goes through the flags, the notify block, the video link,
 * the alarm outputs, the doors and the daily periods, in that order. Sizes or key sets are
 * compared before elements, because the loops run over the expected record and look up the
 * matching place in the actual one.
 */
#pragma once

// Readable comparisons of alarm scheme records for tests: the first field in which two records
// differ, and a key's text for QCOMPARE.

#include "AlarmScheme/AlarmInfo.h"
#include "AlarmScheme/AlarmSchemeKey.h"

#include <QStringList>
#include <QtTest>

#include <cstddef>

// Found by QCOMPARE through argument-dependent lookup.
inline char* toString(const AlarmSchemeKey& key)
{
    // QTest::toString returns a heap copy made with new[], which is the ownership QCOMPARE
    // expects: it deletes the text after printing.
    return QTest::toString(QStringLiteral("AlarmSchemeKey(\"%1\", type %2, dev %3, channel %4, reserved %5)")
                               .arg(key.strId)
                               .arg(key.iAlarmType)
                               .arg(key.iDevId)
                               .arg(key.iChannel)
                               .arg(key.iReserved));
}

namespace TestSupport {

// Periods keep their stored order, so the same periods in another order give another text. The
// pairs 0, 60 and 120, 180 give "[(0, 60), (120, 180)]"; a day without periods gives "[]".
inline QString periodsText(const AlarmDefenceTime_t& day)
{
    QStringList parts;
    for (const auto& period : day)
        parts << QStringLiteral("(%1, %2)").arg(period.first).arg(period.second);
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Returns the offset of the first unequal byte, or -1 when all count bytes agree or count is 0.
// Both pointers must have count readable bytes. For 1 2 3 against 1 9 3 the result is 1.
inline int firstDifferentByte(const void* a, const void* b, std::size_t count)
{
    const auto* x = static_cast<const unsigned char*>(a);
    const auto* y = static_cast<const unsigned char*>(b);
    for (std::size_t i = 0; i < count; ++i) {
        if (x[i] != y[i])
            return int(i);
    }
    return -1;
}

// Returns from the enclosing function, which must therefore return QString. The values are
// evaluated again when they differ, so pass expressions without side effects, of types that
// QString::arg accepts. Sizes 2 and 3 give "alarmOut.size(): 2, expected 3".
#define RETURN_IF_DIFFERENT(what, actual, expected)                                             \
    do {                                                                                       \
        if (!((actual) == (expected)))                                                         \
            return QStringLiteral("%1: %2, expected %3").arg(what).arg(actual).arg(expected);   \
    } while (false)

// QMap hands out its keys in ascending order, so insertion order does not matter: windows 4 and 1
// give "1,4".
inline QString windowsText(const QMap<int, VideoBindInfo>& bindings)
{
    QStringList windows;
    for (int window : bindings.keys())
        windows << QString::number(window);
    return windows.join(QLatin1Char(','));
}

inline QString bindingsDifference(const QMap<int, VideoBindInfo>& actual,
                           const QMap<int, VideoBindInfo>& expected)
{
    // Must come before the loop: with equal key sets, value() below cannot fall back to a default
    // VideoBindInfo, and a window present only in the actual map is not missed.
    RETURN_IF_DIFFERENT("mapBind windows", windowsText(actual), windowsText(expected));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const VideoBindInfo a = actual.value(it.key());
        const VideoBindInfo& e = it.value();
        const QString at = QStringLiteral("mapBind[%1].").arg(it.key());
        RETURN_IF_DIFFERENT(at + "strId", a.strId, e.strId);
        RETURN_IF_DIFFERENT(at + "iPreset", a.iPreset, e.iPreset);
        RETURN_IF_DIFFERENT(at + "iStreamType", a.iStreamType, e.iStreamType);
        RETURN_IF_DIFFERENT(at + "bAutoOpen", a.bAutoOpen, e.bAutoOpen);
        RETURN_IF_DIFFERENT(at + "bRecord", a.bRecord, e.bRecord);
        RETURN_IF_DIFFERENT(at + "iLastTime", a.iLastTime, e.iLastTime);
    }
    return QString();
}

// The first field in which two records differ, as text; empty when they hold the same values.
inline QString recordDifference(const AlarmInfo& actual, const AlarmInfo& expected)
{
    RETURN_IF_DIFFERENT("bEnable", actual.bEnable, expected.bEnable);
    RETURN_IF_DIFFERENT("bAttachPic", actual.bAttachPic, expected.bAttachPic);
    RETURN_IF_DIFFERENT("notify.bAlarmSound", actual.notify.bAlarmSound, expected.notify.bAlarmSound);
    RETURN_IF_DIFFERENT("notify.bEmapTwinkle", actual.notify.bEmapTwinkle, expected.notify.bEmapTwinkle);
    RETURN_IF_DIFFERENT("notify.bSendMail", actual.notify.bSendMail, expected.notify.bSendMail);
    RETURN_IF_DIFFERENT("notify.bDetailsPopup", actual.notify.bDetailsPopup, expected.notify.bDetailsPopup);
    RETURN_IF_DIFFERENT("notify.bSaveRecord", actual.notify.bSaveRecord, expected.notify.bSaveRecord);
    RETURN_IF_DIFFERENT("notify.iStreamType", actual.notify.iStreamType, expected.notify.iStreamType);
    RETURN_IF_DIFFERENT("notify.iLastTime", actual.notify.iLastTime, expected.notify.iLastTime);
    // The expected value -1 means no difference, so a mismatch reports its byte offset, such as
    // 12, instead of a field name.
    RETURN_IF_DIFFERENT("videoLink: first different leading byte",
                        firstDifferentByte(&actual.videoLink, &expected.videoLink,
                                           VideoLinkInfo::kPlainBytes),
                        -1);
    // The map is compared by its entries, since the raw bytes of a QMap hold a pointer and not the
    // content. A result reads like "videoLink.mapBind[2].iPreset: 3, expected 5".
    const QString bindings = bindingsDifference(actual.videoLink.mapBind, expected.videoLink.mapBind);
    if (!bindings.isEmpty())
        return QStringLiteral("videoLink.") + bindings;

    // Equal sizes keep actual.alarmOut[i] within range in the loop.
    RETURN_IF_DIFFERENT("alarmOut.size()", actual.alarmOut.size(), expected.alarmOut.size());
    for (int i = 0; i < expected.alarmOut.size(); ++i) {
        const QString at = QStringLiteral("alarmOut[%1].").arg(i);
        RETURN_IF_DIFFERENT(at + "strId", actual.alarmOut[i].strId, expected.alarmOut[i].strId);
        RETURN_IF_DIFFERENT(at + "bAutoOpen", actual.alarmOut[i].bAutoOpen, expected.alarmOut[i].bAutoOpen);
        RETURN_IF_DIFFERENT(at + "iLastTime", actual.alarmOut[i].iLastTime, expected.alarmOut[i].iLastTime);
    }

    // Equal sizes let the door iterator advance in step with the loop; otherwise it could be
    // dereferenced at the end.
    RETURN_IF_DIFFERENT("doorLink.size()", int(actual.doorLink.size()), int(expected.doorLink.size()));
    auto door = actual.doorLink.cbegin();
    int index = 0;
    for (const DoorLinkInfo& e : expected.doorLink) {
        const QString at = QStringLiteral("doorLink[%1].").arg(index++);
        RETURN_IF_DIFFERENT(at + "strUniqueID", door->strUniqueID, e.strUniqueID);
        RETURN_IF_DIFFERENT(at + "bAlwaysOpen", door->bAlwaysOpen, e.bAlwaysOpen);
        ++door;
    }

    // Days are compared as text, so a mismatch shows the whole day, as in "defenceTime[2]: [(0,
    // 60)], expected []".
    for (int day = 0; day < AlarmInfo::kDays; ++day) {
        RETURN_IF_DIFFERENT(QStringLiteral("defenceTime[%1]").arg(day),
                            periodsText(actual.defenceTime[day]),
                            periodsText(expected.defenceTime[day]));
    }
    return QString();
}

#undef RETURN_IF_DIFFERENT

} // namespace TestSupport

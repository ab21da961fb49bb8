/*
 * Rewrites stored link texts by reading their numbers and printing them again, so that differently
 * written links compare equal as strings. A text that cannot be read comes back unchanged.
 */
#include "AlarmConfig/Common/StoredLinkIds.h"

#include "AlarmConfig/Common/AlarmSourceId.h"

#include <QStringList>

#include <limits>

namespace AlarmConfigUI {

namespace StoredLinkIds {

namespace {

bool ReadNumber(const QString& text, qint64* value)
{
    bool ok = false;
    *value = text.toLongLong(&ok, 10);
    return ok;
}

bool FitsInt(qint64 value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

} // namespace

QString DoorKey(const QString& stored)
{
    qint64 id = 0;
    return ReadNumber(stored, &id) ? QString::number(id) : stored;
}

QString SourceKey(const QString& stored)
{
    const QStringList fields = stored.split(QLatin1Char('$'));
    if (fields.size() != 4)
        return stored;
    qint64 numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        if (!ReadNumber(fields.at(i), &numbers[i]))
            return stored;
    }
    // Checked before the casts below, which could turn 4294967297 into 1 and so make the link name
    // another source.
    if (!FitsInt(numbers[1]) || !FitsInt(numbers[2]))
        return stored;
    return AlarmSourceId(numbers[0], int(numbers[1]), int(numbers[2]), numbers[3]).ToString();
}

} // namespace StoredLinkIds

} // namespace AlarmConfigUI

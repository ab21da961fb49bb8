#include "Common/QChnlModel.h"

#include <QStringList>
#include <QVector>

#include <limits>

namespace {

// A decimal integer as identifiers write it: an optional minus and digits, nothing else (the
// number conversions of QString would also take blanks and a plus sign).
bool ReadDecimal(const QStringRef& field, qint64& value)
{
    const int digitsFrom = field.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (field.size() == digitsFrom)
        return false;
    for (int i = digitsFrom; i < field.size(); ++i) {
        const QChar c = field.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    value = field.toLongLong(&ok, 10);
    return ok;
}

} // namespace

bool QChnlModel::GetIdFromCStr(const QString& text, int64_t& deviceId, int& channel)
{
    const QVector<QStringRef> fields = text.splitRef(QLatin1Char('$'));
    if (fields.size() != 4)
        return false;
    qint64 values[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        if (!ReadDecimal(fields.at(i), values[i]))
            return false;
    }
    if (values[3] < std::numeric_limits<int>::min() || values[3] > std::numeric_limits<int>::max())
        return false;
    deviceId = values[0];
    channel = int(values[3]);
    return true;
}

// Video binding identifiers as stored records carry them: any text is read or refused, and an
// accepted one has the four decimal fields the reader promises.

#include "Common/QChnlModel.h"

#include <QStringList>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // As UTF-8 and as raw UTF-16, so that every code unit, lone surrogates included, is reached.
    const QString texts[2] = {
        QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)),
        QString(reinterpret_cast<const QChar*>(data), int(size / 2)),
    };
    for (const QString& text : texts) {
        int64_t deviceId = 0;
        int channel = 0;
        if (!QChnlModel::GetIdFromCStr(text, deviceId, channel))
            continue;
        const QStringList fields = text.split(QLatin1Char('$'));
        if (fields.size() != 4 || fields.first().toLongLong() != deviceId || fields.last().toInt() != channel)
            std::abort();
    }
    return 0;
}

// Copy-to target identifiers as the dialog hands them on: any text is read or refused; an
// accepted one has four fields whose first and last are the decimal numbers given back, and a
// refused one leaves the caller's numbers as they were.

#include "AlarmConfig/AlarmSchemeEditor/QAlarmCopyToPopup.h"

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
        constexpr qint64 untouched = -7;
        qint64 deviceId = untouched;
        qint64 number = untouched;
        if (!AlarmConfigUI::QAlarmCopyToPopup::ParseTarget(text, deviceId, number)) {
            if (deviceId != untouched || number != untouched)
                std::abort();
            continue;
        }
        const QStringList fields = text.split(QLatin1Char('$'));
        bool deviceOk = false;
        bool numberOk = false;
        if (fields.size() != 4 || fields.first().toLongLong(&deviceOk) != deviceId || !deviceOk
            || fields.last().toLongLong(&numberOk) != number || !numberOk)
            std::abort();
    }
    return 0;
}

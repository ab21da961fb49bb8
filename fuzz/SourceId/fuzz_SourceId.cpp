// Source identifiers as stored schemes, copy targets and linkage records carry them: any text
// is read or refused; a refused one leaves the caller's identifier as it was; an accepted one
// has four fields whose decimal values are those read, and prints as the very text it was read
// from. Read the other way, four numbers taken from the input print as a text that is read
// back as those numbers.

#include "AlarmConfig/Common/AlarmSourceId.h"

#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <cstring>

using AlarmConfigUI::AlarmSourceId;

namespace {

void CheckText(const QString& text)
{
    const AlarmSourceId untouched(-7, -7, -7, -7);
    AlarmSourceId id = untouched;
    if (!AlarmSourceId::Parse(text, &id)) {
        if (id != untouched)
            std::abort();
        return;
    }
    if (id.ToString() != text)
        std::abort();
    const QStringList fields = text.split(QLatin1Char('$'));
    bool ok[4] = {};
    if (fields.size() != 4 || fields.at(0).toLongLong(&ok[0]) != id.DeviceId() || fields.at(1).toInt(&ok[1]) != id.Class()
        || fields.at(2).toInt(&ok[2]) != id.SubClass() || fields.at(3).toLongLong(&ok[3]) != id.Number()
        || !ok[0] || !ok[1] || !ok[2] || !ok[3])
        std::abort();
}

void CheckNumbers(const uint8_t* data, size_t size)
{
    qint64 device = 0;
    qint32 cls = 0;
    qint32 subClass = 0;
    qint64 number = 0;
    if (size < sizeof device + sizeof cls + sizeof subClass + sizeof number)
        return;
    std::memcpy(&device, data, sizeof device);
    std::memcpy(&cls, data + 8, sizeof cls);
    std::memcpy(&subClass, data + 12, sizeof subClass);
    std::memcpy(&number, data + 16, sizeof number);
    const AlarmSourceId built(device, cls, subClass, number);
    AlarmSourceId read;
    if (!AlarmSourceId::Parse(built.ToString(), &read) || read != built)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // As UTF-8 and as raw UTF-16, so that every code unit, lone surrogates included, is reached.
    CheckText(QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)));
    CheckText(QString(reinterpret_cast<const QChar*>(data), int(size / 2)));
    CheckNumbers(data, size);
    return 0;
}

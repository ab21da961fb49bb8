// Stored scheme records, damaged in any way: decoding refuses or reads them, what it reads
// encodes to bytes that decode to the same record again, and the store's comparison of a
// record with stored bytes agrees with encoding it.

#include "AlarmScheme/AlarmInfo.h"
#include "simhost/AlarmScheme/AlarmInfoCodec.h"

#include <cstdint>
#include <cstdlib>

using SimHost::AlarmInfoCodec;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    AlarmInfo info;
    QString error;
    if (!AlarmInfoCodec::Decode(bytes, info, &error)) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    const QByteArray encoded = AlarmInfoCodec::Encode(info);
    if (!AlarmInfoCodec::Matches(encoded, info) || AlarmInfoCodec::Matches(bytes, info) != (bytes == encoded))
        std::abort();
    AlarmInfo again;
    if (!AlarmInfoCodec::Decode(encoded, again, &error) || AlarmInfoCodec::Encode(again) != encoded)
        std::abort();
    return 0;
}

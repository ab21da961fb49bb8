#pragma once

#include <QByteArray>
#include <QString>

struct AlarmInfo;

namespace SimHost {

// The scheme store's encoding of one alarm scheme record: every field, the split layout's
// bytes as they are. Each encoding starts with its format version so that records written
// by an older store stay readable. Numbers are big-endian, texts UTF-16 with their byte
// count (all ones for a null text), as the first stores wrote them.
class AlarmInfoCodec
{
public:
    static QByteArray Encode(const AlarmInfo& info);
    // Whether `bytes` are exactly what Encode makes of `info`, found without encoding it: a
    // store compares what it was given with what the file holds.
    static bool Matches(const QByteArray& bytes, const AlarmInfo& info);
    // False, with the reason in `error`, when the bytes are no record of a known format;
    // `info` is left as it was then.
    static bool Decode(const QByteArray& bytes, AlarmInfo& info, QString* error);
    static bool Decode(const char* data, int size, AlarmInfo& info, QString* error);
    // Decode into a default record where it is to stay (a table's own node), without a copy;
    // on failure `fresh` is left partly decoded, to be thrown away.
    static bool DecodeIntoDefault(const char* data, int size, AlarmInfo& fresh, QString* error);
};

} // namespace SimHost

#pragma once

#include <QByteArray>
#include <QString>

struct AlarmInfo;

namespace SimHost {

// The scheme store's encoding of one alarm scheme record: every field, the split layout's
// bytes as they are. Each encoding starts with its format version so that records written
// by an older store stay readable.
class AlarmInfoCodec
{
public:
    static QByteArray Encode(const AlarmInfo& info);
    // False, with the reason in `error`, when the bytes are no record of a known format;
    // `info` is left as it was then.
    static bool Decode(const QByteArray& bytes, AlarmInfo& info, QString* error);
};

} // namespace SimHost

/*
 * Packs a message number and three 64-bit values into a custom Qt event.
 */
#include "simhost/Common/HostMessageEvent.h"

namespace SimHost {

QEvent::Type HostMessageEvent::EventType()
{
    // Registered once, on the first call, so every event shares one type.
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

HostMessageEvent::HostMessageEvent(int message, int64_t value1, int64_t value2, int64_t value3)
    : QEvent(EventType())
    , m_message(message)
    , m_value1(value1)
    , m_value2(value2)
    , m_value3(value3)
{
}

} // namespace SimHost

#pragma once

#include <QEvent>

#include <cstdint>

namespace SimHost {

// A message to the host's message target, as QCommon::QtSendMessage delivers it: a message code
// and three values. The plug-in sends 2 (values 0, 4, 0) when a scheme links video to the TV wall,
// and 22 with 120 to open the mail settings.
class HostMessageEvent : public QEvent
{
public:
    // The event type, registered with Qt on first use.
    static QEvent::Type EventType();

    HostMessageEvent(int message, int64_t value1, int64_t value2, int64_t value3);

    int Message() const { return m_message; }
    int64_t Value1() const { return m_value1; }
    int64_t Value2() const { return m_value2; }
    int64_t Value3() const { return m_value3; }

private:
    int m_message;
    int64_t m_value1;
    int64_t m_value2;
    int64_t m_value3;
};

} // namespace SimHost

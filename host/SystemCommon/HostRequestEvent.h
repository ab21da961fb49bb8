#pragma once

#include <QEvent>

#include <cstddef>
#include <cstdint>

// A request of the host to a page, posted as a custom event of type 1001: a request code, a
// parameter, and where the page stores the address of what it created for the request.
class HostRequestEvent : public QEvent
{
public:
    static constexpr QEvent::Type kEventType = static_cast<QEvent::Type>(1001);

    HostRequestEvent(int32_t request, int32_t param, void** result)
        : QEvent(kEventType), iRequest(request), iParam(param), ppResult(result)
    {
    }

    // Each field starts on an 8-byte boundary; without that the request code would take the
    // tail padding of QEvent at byte 20 on this ABI.
    alignas(8) int32_t iRequest = 0;
    alignas(8) int32_t iParam = 0;
    alignas(8) void** ppResult = nullptr;
};

// A QEvent subclass is not standard-layout; GCC's offsetof still gives its offsets on this ABI,
// where QEvent takes 24 bytes.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
#endif
static_assert(sizeof(QEvent) == 24, "QEvent is 24 bytes");
static_assert(offsetof(HostRequestEvent, iRequest) == 24, "request code at byte 24");
static_assert(offsetof(HostRequestEvent, iParam) == 32, "parameter at byte 32");
static_assert(offsetof(HostRequestEvent, ppResult) == 40, "result address at byte 40");
static_assert(sizeof(HostRequestEvent) == 48, "request event is 48 bytes");
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

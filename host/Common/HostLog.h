#pragma once

// The host's log.
class HostLog
{
public:
    // Writes one line: the source place (file, line, function), the module, the level and a
    // printf-style message.
    static void Log(const char* file, int line, const char* function, const char* module,
                    int level, const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 6, 7)))
#endif
        ;
};

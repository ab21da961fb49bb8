#pragma once

#include <QString>

namespace SimHost {

// Host-side choice of where the host log goes: the file that every line is appended to, and the
// least severe level that is also written to stderr. Levels run from 1, the most severe, to 5.
// Safe to use from any thread.
class HostLogSettings
{
public:
    enum Level {
        Error = 1,
        Warning = 2,
        Notice = 3,
        Info = 4,   // what the plug-in writes when it copies schemes
        Debug = 5,
    };
    static constexpr int kDefaultStderrLevel = Warning;

    // An empty path chooses the default file.
    static void SetFilePath(const QString& path);
    static QString FilePath();
    // "host.log" in the user's application data folder.
    static QString DefaultFilePath();

    // Lines of this level or a more severe one also go to stderr; 0 sends none there.
    static void SetStderrLevel(int level);
    static int StderrLevel();

    // The level's name as the log writes it: "ERROR", "WARN", "NOTICE", "INFO", "DEBUG", or
    // "L<n>" for a level outside 1 to 5.
    static QString LevelName(int level);
};

} // namespace SimHost

#pragma once

#include <QString>

namespace SimHost {

// The folders the host makes for its own files (the scheme store's, the log's). Each folder it
// makes is writable by its owner only, whatever the process's umask: under a umask of 000 a
// folder made the usual way lets every user put files beside the host's or replace them.
class HostFolder
{
public:
    // Makes the folder `path` with every missing folder above it; folders that exist are left
    // as they are. True when `path` is a folder afterwards.
    static bool MakePath(const QString& path);
};

} // namespace SimHost

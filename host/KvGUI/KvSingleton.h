#pragma once

namespace KvGUI {

// The kit's process-wide instances (notifications and the like), made on first use.
template <typename T>
class KvSingleton
{
public:
    static T& Instance()
    {
        static T instance;
        return instance;
    }
};

} // namespace KvGUI

#pragma once

namespace KvGUI {

// The kit's process-wide instances (notifications and the like), made on first use. A class
// whose one instance must live in the kit's library, whichever module asks, declares an explicit
// specialization of Instance() in its header (KvMessageNotify does).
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

#pragma once

#include <QMutex>
#include <QWaitCondition>

#include <deque>
#include <functional>
#include <memory>

class QThread;

namespace SimHost {

class SiteDeviceManager;

// The host's logic thread: device events posted from any thread happen on this thread, one
// after another in the order posted, so observers are called from a thread that is not the
// GUI thread, as the real host's logic calls them. Started by the constructor; Stop (or the
// destructor) runs what was posted and then ends the thread.
class HostLogicThread
{
public:
    explicit HostLogicThread(SiteDeviceManager& manager);
    ~HostLogicThread();

    HostLogicThread(const HostLogicThread&) = delete;
    HostLogicThread& operator=(const HostLogicThread&) = delete;

    // On the logic thread: the manager removes the device, then notifies its observers (code
    // 1020), also when there was no such device. False once stopped: nothing is posted.
    bool PostDeviceRemoval(qint64 deviceId);
    // On the logic thread: the manager notifies its observers that the device's update is
    // finished (code 1043). False once stopped.
    bool PostUpdateFinished(qint64 deviceId);

    // Runs everything posted so far, ends the thread and waits for it; later posts are
    // refused. Must not be called from the logic thread itself. Calling it again does nothing.
    void Stop();

    // The thread that runs the posted work.
    const QThread* Thread() const { return m_thread.get(); }

private:
    using Job = std::function<void()>;
    bool Post(Job job);
    void Run();

    SiteDeviceManager& m_manager;
    QMutex m_mutex;
    QWaitCondition m_wake;
    std::deque<Job> m_jobs;  // guarded by m_mutex
    bool m_stopping = false;  // guarded by m_mutex
    std::unique_ptr<QThread> m_thread;
};

} // namespace SimHost

/*
 * Posted closures queue up under one mutex, and a single loop in Run takes them out one at a time
 * and runs each with the mutex released. Stop only raises a flag and wakes the loop, which exits
 * once the queue is empty, so jobs accepted before the flag still run.
 */
#include "simhost/VeskLogic/HostLogicThread.h"

#include "simhost/VeskLogic/SiteDeviceManager.h"

#include <QMutexLocker>
#include <QThread>

#include <utility>

namespace SimHost {

HostLogicThread::HostLogicThread(SiteDeviceManager& manager)
    : m_manager(manager), m_thread(QThread::create([this] { Run(); }))
{
    m_thread->setObjectName(QStringLiteral("HostLogicThread"));
    m_thread->start();
}

HostLogicThread::~HostLogicThread()
{
    Stop();
}

bool HostLogicThread::PostDeviceRemoval(qint64 deviceId)
{
    // The removal comes first, so an observer that queries the manager from its callback no longer
    // finds the device.
    return Post([this, deviceId] {
        m_manager.RemoveDevice(deviceId);
        m_manager.NotifyDeviceRemoved(deviceId);
    });
}

bool HostLogicThread::PostUpdateFinished(qint64 deviceId)
{
    return Post([this, deviceId] { m_manager.NotifyUpdateFinished(deviceId); });
}

void HostLogicThread::Stop()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stopping = true;
        m_wake.wakeAll();
    }
    m_thread->wait();
}

bool HostLogicThread::Post(Job job)
{
    QMutexLocker lock(&m_mutex);
    // Checked under the lock that Stop sets the flag under, so a job is either refused here or
    // seen by Run before it exits.
    if (m_stopping)
        return false;
    m_jobs.push_back(std::move(job));
    m_wake.wakeAll();
    return true;
}

void HostLogicThread::Run()
{
    QMutexLocker lock(&m_mutex);
    for (;;) {
        while (m_jobs.empty() && !m_stopping)
            m_wake.wait(&m_mutex);
        if (m_jobs.empty())
            return;  // stopping, and everything posted has run
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // The job calls observers, which may post again: not under our lock.
        lock.unlock();
        job();
        lock.relock();
    }
}

} // namespace SimHost

/*
 * Builds recursive ownership, events and a scope holder on a standard mutex and condition
 * variable. The guard mutex protects just the state fields; long ownership is recorded in m_depth
 * and m_owner, so waiters sleep on the condition variable with the guard free. CSingleLock keeps
 * its own m_acquired flag, which decides whether its destructor gives anything back.
 */
#include "platform/Sync.h"

#include <chrono>

namespace
{

// Waits on the condition until ready() holds or the time-out has passed; answers ready().
template <class Ready>
bool WaitUntilReady(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, DWORD timeout,
                    Ready ready)
{
    // Taken as a plain number, INFINITE would end the wait after about 49.7 days.
    if (timeout == INFINITE)
    {
        condition.wait(lock, ready);
        return true;
    }
    return condition.wait_for(lock, std::chrono::milliseconds(timeout), ready);
}

} // namespace

BOOL RecursiveOwnership::Acquire(DWORD timeout)
{
    const std::thread::id me = std::this_thread::get_id();
    std::unique_lock<std::mutex> lock(m_guard);
    // Tested before waiting, since an owner waiting for depth 0 would wait for itself.
    if (m_depth > 0 && m_owner == me)
    {
        ++m_depth;
        return TRUE;
    }
    if (!WaitUntilReady(m_freed, lock, timeout, [this] { return m_depth == 0; }))
        return FALSE;
    m_owner = me;
    m_depth = 1;
    return TRUE;
}

BOOL RecursiveOwnership::Release()
{
    {
        std::lock_guard<std::mutex> lock(m_guard);
        if (m_depth == 0 || m_owner != std::this_thread::get_id())
            return FALSE;
        if (--m_depth > 0)
            return TRUE;
        m_owner = std::thread::id();
    }
    m_freed.notify_one();
    return TRUE;
}

CMutex::CMutex(BOOL bInitiallyOwn)
{
    if (bInitiallyOwn)
        m_ownership.Acquire(INFINITE);
}

CEvent::CEvent(BOOL bInitiallyOwn, BOOL bManualReset)
    : m_isSignalled(bInitiallyOwn != FALSE), m_manualReset(bManualReset != FALSE)
{
}

BOOL CEvent::SetEvent()
{
    {
        std::lock_guard<std::mutex> lock(m_guard);
        // A flag, not a count: two calls before a Lock let one waiter through an auto-reset event.
        m_isSignalled = true;
    }
    if (m_manualReset)
        m_signalled.notify_all();
    else
        m_signalled.notify_one();
    return TRUE;
}

BOOL CEvent::ResetEvent()
{
    std::lock_guard<std::mutex> lock(m_guard);
    m_isSignalled = false;
    return TRUE;
}

BOOL CEvent::Lock(DWORD dwTimeout)
{
    std::unique_lock<std::mutex> lock(m_guard);
    if (!WaitUntilReady(m_signalled, lock, dwTimeout, [this] { return m_isSignalled; }))
        return FALSE;
    // Cleared under the same guard as the test, so one signal cannot pass two waiters.
    if (!m_manualReset)
        m_isSignalled = false;
    return TRUE;
}

CSingleLock::CSingleLock(CSyncObject* pObject, BOOL bInitialLock) : m_object(pObject)
{
    if (bInitialLock)
        Lock(INFINITE);
}

CSingleLock::~CSingleLock()
{
    Unlock();
}

BOOL CSingleLock::Lock(DWORD dwTimeOut)
{
    if (m_object == nullptr)
        return FALSE;
    // A second take would raise a recursive depth to 2, while the destructor releases once.
    if (!m_acquired)
        m_acquired = m_object->Lock(dwTimeOut);
    return m_acquired;
}

BOOL CSingleLock::Unlock()
{
    if (m_acquired)
        m_acquired = !m_object->Unlock();
    return !m_acquired;
}

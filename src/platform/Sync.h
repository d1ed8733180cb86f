#pragma once
// Locks of the framework between the threads of this process. Mutexes and critical
// sections are recursive as the system's are: the holding thread may take them again
// and they are free once every take has been released. Time-outs are in milliseconds;
// INFINITE waits without limit, 0 only tries.

#include "platform/TickCount.h"
#include "platform/WinTypes.h"

#include <condition_variable>
#include <mutex>
#include <thread>

// Recursive ownership with a time-out, shared by CMutex and CCriticalSection.
class RecursiveOwnership
{
public:
    BOOL Acquire(DWORD timeout);
    // FALSE, changing nothing, when the calling thread does not hold it.
    BOOL Release();

private:
    std::mutex m_guard;
    std::condition_variable m_freed;
    std::thread::id m_owner;
    unsigned m_depth = 0;
};

class CSyncObject
{
public:
    CSyncObject() = default;
    CSyncObject(const CSyncObject&) = delete;
    CSyncObject& operator=(const CSyncObject&) = delete;
    virtual ~CSyncObject() = default;

    // TRUE when taken (or, for an event, signalled) within the time-out.
    virtual BOOL Lock(DWORD dwTimeout = INFINITE) = 0;
    virtual BOOL Unlock() = 0;
};

class CMutex : public CSyncObject
{
public:
    explicit CMutex(BOOL bInitiallyOwn = FALSE);

    BOOL Lock(DWORD dwTimeout = INFINITE) override { return m_ownership.Acquire(dwTimeout); }
    BOOL Unlock() override { return m_ownership.Release(); }

private:
    RecursiveOwnership m_ownership;
};

class CCriticalSection : public CSyncObject
{
public:
    BOOL Lock(DWORD dwTimeout = INFINITE) override { return m_ownership.Acquire(dwTimeout); }
    BOOL Unlock() override { return m_ownership.Release(); }

private:
    RecursiveOwnership m_ownership;
};

// A signal between threads. An auto-reset event lets one waiter through per SetEvent
// and is then clear again; a manual-reset event lets every waiter through until ResetEvent.
class CEvent : public CSyncObject
{
public:
    explicit CEvent(BOOL bInitiallyOwn = FALSE, BOOL bManualReset = FALSE);

    BOOL SetEvent();
    BOOL ResetEvent();
    // Waits until the event is signalled.
    BOOL Lock(DWORD dwTimeout = INFINITE) override;
    // An event is not owned, so there is nothing to give back.
    BOOL Unlock() override { return TRUE; }

private:
    std::mutex m_guard;
    std::condition_variable m_signalled;
    bool m_isSignalled;
    const bool m_manualReset;
};

// Takes one sync object for a scope and gives it back when the scope ends.
class CSingleLock
{
public:
    explicit CSingleLock(CSyncObject* pObject, BOOL bInitialLock = FALSE);
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;
    ~CSingleLock();

    // TRUE when held within the time-out; a lock that already holds its object answers
    // TRUE without taking it a second time. FALSE without an object.
    BOOL Lock(DWORD dwTimeOut = INFINITE);
    // TRUE when the object is no longer held by this lock.
    BOOL Unlock();
    BOOL IsLocked() const { return m_acquired; }

private:
    CSyncObject* m_object;
    BOOL m_acquired = FALSE;
};

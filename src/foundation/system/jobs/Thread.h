#pragma once
// Worker threads whose body is a virtual operation of an object, and the program-wide
// count of bodies that are running (record commands wait for it to reach 0 before they
// delete or move a record's files).

#include "platform/Object.h"

#include <atomic>
#include <thread>

// The number of worker-thread bodies running now.
extern std::atomic<LONG> g_nRunningThreads;

// Counts one running body for its lifetime.
class CRunning
{
public:
    CRunning();
    virtual ~CRunning();
    CRunning(const CRunning&) = delete;
    CRunning& operator=(const CRunning&) = delete;
};

class CThread : public CObject
{
    DECLARE_DYNAMIC(CThread)
public:
    // A subclass ends its worker before it is destroyed; one still running is joined
    // here, so that it never outlives the process's view of it.
    ~CThread() override;

    // The body, run on the worker thread.
    virtual void Run() = 0;

protected:
    CThread() = default;

    // Starts the worker thread on ThreadEntry with this object.
    void StartThread();
    // Waits for the worker to end; nothing when none runs or when called by the worker itself.
    void JoinThread();
    bool HasStartedThread() const { return m_pThread.joinable(); }

private:
    std::thread m_pThread;
};

// The procedure of every worker thread. 1 at once for a null object or one that is no
// CThread. Otherwise runs the body while it is counted and answers 0, also when the
// body ends by an exception: no exception may leave a thread, since that ends the process.
UINT ThreadEntry(CObject* pParam);

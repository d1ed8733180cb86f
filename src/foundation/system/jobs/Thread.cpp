/*
 * Runs an object's body on its own thread and stops exceptions at the thread's edge. StartThread
 * first joins an earlier worker, and ThreadEntry counts the body while it runs.
 */
#include "foundation/system/jobs/Thread.h"

#include "foundation/system/program/Log.h"
#include "platform/Exceptions.h"

#include <exception>

std::atomic<LONG> g_nRunningThreads{0};

CRunning::CRunning()
{
    ++g_nRunningThreads;
}

CRunning::~CRunning()
{
    --g_nRunningThreads;
}

IMPLEMENT_DYNAMIC(CThread, CObject)

CThread::~CThread()
{
    JoinThread();
    // Still joinable here when the worker itself destroys the object; destroying a joinable
    // std::thread would end the process.
    if (m_pThread.joinable())
        m_pThread.detach();
}

void CThread::StartThread()
{
    JoinThread();
    m_pThread = std::thread([this] { ThreadEntry(this); });
}

void CThread::JoinThread()
{
    // A thread cannot wait for its own end, so a call from the worker is passed over.
    if (m_pThread.joinable() && m_pThread.get_id() != std::this_thread::get_id())
        m_pThread.join();
}

UINT ThreadEntry(CObject* pParam)
{
    if (pParam == nullptr || !pParam->IsKindOf(RUNTIME_CLASS(CThread)))
        return 1;
    CThread* thread = static_cast<CThread*>(pParam);
    // Declared outside the try block, so the count drops only after a handler below has finished.
    CRunning running;
    try
    {
        thread->Run();
    }
    catch (CException* e)
    {
        // Framework exceptions are thrown as pointers, and the catcher has to release them.
        e->Delete();
    }
    catch (const std::exception& e)
    {
        WriteLog(CString(L"Worker thread ended by an exception: ") + FromUTF8(e.what()));
    }
    catch (...)
    {
        WriteLog(L"Worker thread ended by an unknown exception");
    }
    return 0;
}

/*
 * Checks the thread entry function and the thread class against the shared count
 * g_nRunningThreads. ThreadEntry is called directly where its result or the count during the body
 * matters; Start and Join are used where a real thread is needed. The count is compared with a
 * value read beforehand, so the tests do not depend on it starting at zero.
 */
#include "foundation/system/jobs/Thread.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

namespace
{
// Runs a given function as the thread's body. The destructor joins first because m_body is
// destroyed right after it, while a running thread could still be using it.
class CFunctionThread : public CThread
{
public:
    explicit CFunctionThread(std::function<void()> body) : m_body(std::move(body)) {}
    ~CFunctionThread() override { JoinThread(); }

    void Run() override { m_body(); }
    void Start() { StartThread(); }
    void Join() { JoinThread(); }

private:
    std::function<void()> m_body;
};

class CNotAThread : public CObject
{
};
} // namespace

TEST(ThreadEntry, RunsNothingForANullObjectOrOneThatIsNoThread)
{
    const LONG before = g_nRunningThreads;
    EXPECT_EQ(ThreadEntry(nullptr), 1u);
    // A plain CObject has no Run, so ThreadEntry must check the type before it calls the body.
    CNotAThread other;
    EXPECT_EQ(ThreadEntry(&other), 1u);
    EXPECT_EQ(g_nRunningThreads, before);
}

TEST(ThreadEntry, CountsTheBodyWhileItRuns)
{
    const LONG before = g_nRunningThreads;
    LONG during = 0;
    // The direct call runs the body on the test's own thread, so during needs no synchronisation.
    CFunctionThread thread([&] { during = g_nRunningThreads; });
    EXPECT_EQ(ThreadEntry(&thread), 0u);
    EXPECT_EQ(during, before + 1);
    EXPECT_EQ(g_nRunningThreads, before);
}

TEST(ThreadEntry, ABodyEndedByAnyExceptionIsCountedBackAndAnswersZero)
{
    // Covers an MFC exception thrown as a pointer, a standard exception and a plain int, which no
    // single typed handler would catch.
    const std::function<void()> throwing[] = {
        [] { AfxThrowMemoryException(); },
        [] { throw std::runtime_error("kaputt"); },
        [] { throw 42; },
    };
    for (const auto& body : throwing)
    {
        const LONG before = g_nRunningThreads;
        CFunctionThread thread(body);
        EXPECT_EQ(ThreadEntry(&thread), 0u);
        EXPECT_EQ(g_nRunningThreads, before);
    }
}

TEST(Thread, AStartedBodyRunsOnItsOwnThreadAndTheCountFallsBackWhenItEnds)
{
    const LONG before = g_nRunningThreads;
    std::thread::id bodyThread;
    CFunctionThread thread(
        [&]
        {
            // Set before the throw and read after Join, so the comparison sees the finished value.
            bodyThread = std::this_thread::get_id();
            throw std::logic_error("ends the body, not the process");
        });
    thread.Start();
    thread.Join();
    EXPECT_NE(bodyThread, std::this_thread::get_id());
    EXPECT_EQ(g_nRunningThreads, before);
}

TEST(Thread, ManyBodiesAtOnceLeaveTheCountWhereItWas)
{
    const LONG before = g_nRunningThreads;
    std::vector<std::unique_ptr<CFunctionThread>> threads;
    for (int i = 0; i < 16; ++i)
        threads.push_back(std::make_unique<CFunctionThread>(
            []
            {
                for (int k = 0; k < 1000; ++k)
                {
                    // 16 threads make and destroy 1000 of these each; an update lost between
                    // threads would show as a difference at the end.
                    CRunning nested;
                }
            }));
    for (auto& thread : threads)
        thread->Start();
    for (auto& thread : threads)
        thread->Join();
    EXPECT_EQ(g_nRunningThreads, before);
}

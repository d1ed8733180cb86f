/*
 * Runs the job timer under a real wxWidgets event loop and checks that work handed over by a
 * worker thread runs later on the UI thread, and that a repeating job keeps running while that
 * thread waits. The fixture sets up frame, UI thread and UI loop before the timer starts, and
 * stops the timer before it takes them down, so no tick meets a half-built state.
 */
#include "foundation/ui/JobTimer.h"
#include "foundation/ui/WxUiLoop.h"

#include "foundation/system/jobs/JobList.h"
#include "foundation/system/jobs/OJob.h"
#include "foundation/system/jobs/UiThread.h"
#include "support/core/WaitBound.h"

#include <gtest/gtest.h>

#include <wx/evtloop.h>
#include <wx/frame.h>

#include <atomic>
#include <memory>
#include <thread>

namespace
{
// A real frame and an active event loop, as the program has once its main window exists.
class JobTimerWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxT("ORVA"));
        SetUiThread(); // recorded when the main window is created
        m_frame->Show();
        SetUiLoop(&m_uiLoop);
        // The job list outlives a single test, so leftovers are dropped before the first tick
        // could run them.
        GetJobList().RemoveAllJobs();
        m_timer.StartTicking();
    }
    void TearDown() override
    {
        m_timer.Stop();
        SetUiLoop(nullptr);
        ClearUiThread();
        GetJobList().RemoveAllJobs();
        m_frame->Destroy();
        // Destroy() only queues a frame for deletion; handling messages lets the loop delete it
        // while it is still active.
        WaitWithMessages(100);
    }

    wxFrame* m_frame = nullptr;
    CWxUiLoop m_uiLoop;
    CJobTimer m_timer;
    wxGUIEventLoop m_eventLoop;
    // Declared after the loop it points to, so it is destroyed first and gives up the loop while
    // that still exists.
    wxEventLoopActivator m_activeLoop{&m_eventLoop};
};
} // namespace

TEST_F(JobTimerWindowTest, FunctionHandedOverByAWorkerRunsOnTheUiThreadAtALaterTick)
{
    std::atomic<bool> ran{false};
    std::thread::id ranOn;
    std::thread worker(
        [&]
        {
            RunOnUiThread(
                [&]
                {
                    ranOn = std::this_thread::get_id();
                    ran = true;
                });
        });
    worker.join();
    EXPECT_FALSE(ran); // handed over, not run by the worker
    EXPECT_TRUE(WaitUntil([&ran] { return ran.load(); }, [] { WaitWithMessages(100); }));
    // ranOn is no atomic: it is written before ran and read only after ran was seen true.
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(JobTimerWindowTest, TimerKeepsTickingWhileTheUiThreadWaits)
{
    int runs = 0;
    auto* counter = new COJob(0, [&] { ++runs; });
    counter->SetRepeat(TRUE);
    AddJob(counter);
    WaitWithMessages(500);
    // 500 ms make about five ticks; the bounds leave room for late ones and for one at the edge.
    EXPECT_GE(runs, 3); // one run per 100 ms tick
    EXPECT_LE(runs, 6);
}

/*
 * Checks that a record waits for running workers before it reports idle, and that a drag is
 * refused when they do not finish. Time and the UI loop are fakes, and a CRunning object counts as
 * a worker for as long as it exists.
 */
#include "../foundation/system/jobs/FakeTime.h"

#include "foundation/system/jobs/Thread.h"
#include "model/TreeEntry.h"

#include <gtest/gtest.h>

#include <optional>

TEST(WaitUntilIdle, AnswersOneAtOnceWhenNoWorkerRuns)
{
    CFakeClock clock;
    CUiThreadScope uiThread;
    CFakeUiLoop loop(clock, nullptr);
    CTreeEntry entry;
    EXPECT_EQ(entry.WaitUntilIdle(), 1);
    EXPECT_EQ(entry.CanDrag(), 1);
    // Zero rounds show that the answer came without entering the loop.
    EXPECT_EQ(loop.Rounds(), 0);
}

TEST(WaitUntilIdle, WaitsWithTheLoopRunningUntilTheWorkersEnd)
{
    CFakeClock clock;
    CUiThreadScope uiThread;
    // Optional, so that the loop callback can end the worker by destroying it in the third round.
    // The wait must stop at that round.
    std::optional<CRunning> worker;
    worker.emplace();
    int rounds = 0;
    CFakeUiLoop loop(clock,
                     [&]
                     {
                         if (++rounds == 3)
                             worker.reset();
                     });
    CTreeEntry entry;
    EXPECT_EQ(entry.WaitUntilIdle(), 1);
    EXPECT_EQ(rounds, 3);
}

// The worker never ends: the record gives up after the time limit, so a drag is refused.
TEST(WaitUntilIdle, AnswersZeroAfterTheTimeLimit)
{
    CFakeClock clock;
    CUiThreadScope uiThread;
    CFakeUiLoop loop(clock, nullptr);
    CRunning worker;
    CTreeEntry entry;
    EXPECT_EQ(entry.WaitUntilIdle(), 0);
    EXPECT_EQ(entry.CanDrag(), 0);
}

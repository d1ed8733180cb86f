#include "../foundation/system/FakeTime.h"

#include "model/RunningWorkerThreads.h"
#include "model/TreeEntry.h"

#include <gtest/gtest.h>

namespace
{
class CRunningCount
{
public:
    explicit CRunningCount(std::function<int()> source) { SetRunningWorkerThreadsSource(std::move(source)); }
    ~CRunningCount() { SetRunningWorkerThreadsSource(nullptr); }
};
} // namespace

TEST(WaitUntilIdle, AnswersOneAtOnceWhenNoWorkerRuns)
{
    CFakeClock clock;
    CUiThreadScope uiThread;
    CFakeUiLoop loop(clock, nullptr);
    CTreeEntry entry;
    EXPECT_EQ(entry.WaitUntilIdle(), 1);
    EXPECT_EQ(entry.CanDrag(), 1);
    EXPECT_EQ(loop.Rounds(), 0);
}

TEST(WaitUntilIdle, WaitsWithTheLoopRunningUntilTheWorkersEnd)
{
    CFakeClock clock;
    CUiThreadScope uiThread;
    int running = 1;
    int rounds = 0;
    CFakeUiLoop loop(clock,
                     [&]
                     {
                         if (++rounds == 3)
                             running = 0;
                     });
    CRunningCount count([&running] { return running; });
    CTreeEntry entry;
    EXPECT_EQ(entry.WaitUntilIdle(), 1);
    EXPECT_EQ(rounds, 3);
}

// The workers never end: the record gives up after the time limit, so a drag is refused.
TEST(WaitUntilIdle, AnswersZeroAfterTheTimeLimit)
{
    CFakeClock clock;
    CUiThreadScope uiThread;
    CFakeUiLoop loop(clock, nullptr);
    CRunningCount count([] { return 1; });
    CTreeEntry entry;
    EXPECT_EQ(entry.WaitUntilIdle(), 0);
    EXPECT_EQ(entry.CanDrag(), 0);
}

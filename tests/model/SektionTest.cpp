/*
 * Checks how a caller waits for a section until nobody is inside. The counts of active and waiting
 * callers are set by hand, and a subclass replaces Pause to count the polling and to end it at a
 * chosen point. Two tests use real threads to show that a waiter, or a closing project window, is
 * held back until the active count falls to 0.
 */
#include "model/Sektion.h"
#include "model/TreeDocument.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
// A section that counts its pauses and lets the caller inside leave after a few.
class CCountingSektion : public CSektion
{
public:
    int pauses = 0;
    // Never matches while it is -1, because pauses is raised to at least 1 before the comparison.
    int leaveAfter = -1;

protected:
    void Pause() override
    {
        ++pauses;
        if (pauses == leaveAfter)
            SetActiveCount(0);
    }
};
} // namespace

TEST(Sektion, WaitOnAnIdleSectionReturnsAtOnceWithoutPausing)
{
    CCountingSektion section;
    section.Wait();
    EXPECT_EQ(section.pauses, 0);
    EXPECT_EQ(section.GetWaitingCount(), 0);
    EXPECT_EQ(section.IsBusy(), 0);
}

TEST(Sektion, WaitPollsUntilNobodyIsInside)
{
    CCountingSektion section;
    section.SetActiveCount(1);
    EXPECT_EQ(section.IsBusy(), 1);
    section.leaveAfter = 3;
    section.Wait();
    EXPECT_EQ(section.pauses, 3);
    EXPECT_EQ(section.GetWaitingCount(), 0);
}

TEST(Sektion, AWaiterLetsTheOthersGoFirstForOnePause)
{
    CCountingSektion section;
    section.SetWaitingCount(1);
    section.Wait();
    // Nobody is active, yet the waiter already registered costs one pause. Wait then returns
    // although that waiter is still there, and takes back only its own registration, so the count
    // ends at 1.
    EXPECT_EQ(section.pauses, 1);
    EXPECT_EQ(section.GetWaitingCount(), 1);
}

TEST(Sektion, WaitReturnsOnceAnotherThreadLeaves)
{
    CSektion section;
    section.SetActiveCount(1);
    std::atomic<bool> waited{false};
    std::thread waiter(
        [&]
        {
            section.Wait();
            waited = true;
        });
    // Without this loop the check below could pass merely because the thread had not started yet.
    while (section.GetWaitingCount() == 0)
        std::this_thread::yield();
    EXPECT_FALSE(waited.load());
    section.SetActiveCount(0);
    waiter.join();
    EXPECT_TRUE(waited.load());
}

TEST(Sektion, AProjectWindowClosesOnlyWhenTheProgramsSectionIsFree)
{
    // The frame is only an address and not a real window, so nothing may be read through this
    // pointer.
    static int frame;
    auto* someFrame = reinterpret_cast<CFrameWnd*>(&frame);
    CTreeDocument document;
    ProgramSection().SetActiveCount(1);
    std::atomic<bool> closed{false};
    std::thread closer([&] { closed = document.CanCloseFrame(someFrame) == TRUE; });
    while (ProgramSection().GetWaitingCount() == 0)
        std::this_thread::yield();
    EXPECT_FALSE(closed.load());
    // The program's section is shared, so the count must return to 0; otherwise the closer, and
    // later waits in this process, would not end.
    ProgramSection().SetActiveCount(0);
    closer.join();
    EXPECT_TRUE(closed.load());
}

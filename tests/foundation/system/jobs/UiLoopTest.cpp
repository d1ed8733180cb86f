/*
 * Checks the record of the UI thread, waiting with message rounds, and the clock behind the
 * current tick and date. On the recorded UI thread a wait runs loop rounds, which move the fake
 * clock; elsewhere it sleeps in real time. The record and the installed clock are shared by the
 * process, so a test must set up the state it needs.
 */
#include "FakeTime.h"

#include "platform/OleDateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>

TEST(UiThread, NoThreadCountsBeforeTheRecordIsSet)
{
    ClearUiThread();
    EXPECT_FALSE(IsUiThread());
    SetUiThread();
    EXPECT_TRUE(IsUiThread());
    bool otherThreadIsUi = true;
    // The join makes the result ready to read. The flag starts as true, so a thread that did not
    // write it would fail the test.
    std::thread([&] { otherThreadIsUi = IsUiThread(); }).join();
    EXPECT_FALSE(otherThreadIsUi);
    ClearUiThread();
    EXPECT_FALSE(IsUiThread());
}

TEST(UiLoop, WaitOnTheUiThreadRunsRoundsUntilTheTimeHasPassed)
{
    CFakeClock clock;
    CUiThreadScope ui;
    CFakeUiLoop loop(clock, nullptr);
    WaitWithMessages(450);
    EXPECT_EQ(loop.Rounds(), 5); // time is checked after each round: 100, 200 … 500
    // A wait of 0 runs no round, while a single pump runs one without any time to wait for.
    WaitWithMessages(0);
    EXPECT_EQ(loop.Rounds(), 5);
    EXPECT_EQ(PumpMessagesOnce(), 0);
    EXPECT_EQ(loop.Rounds(), 6);
}

TEST(UiLoop, OffTheUiThreadNothingIsPumped)
{
    CFakeClock clock;
    CFakeUiLoop loop(clock, nullptr);
    // Without the record the calling thread is no UI thread, even though a loop is installed.
    ClearUiThread();
    // Measured on the steady clock because real sleeping does not move the fake one.
    const auto start = std::chrono::steady_clock::now();
    WaitWithMessages(150);
    EXPECT_EQ(PumpMessagesOnce(), 0);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(loop.Rounds(), 0);
    EXPECT_GE(waited, std::chrono::milliseconds(300)); // two 100 ms steps, then one for the pump
}

TEST(Clock, SystemTickMovesForwardInMilliseconds)
{
    const ULONGLONG first = CurrentTick();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const ULONGLONG second = CurrentTick();
    EXPECT_GE(second - first, 20u);
    const CLocalTime now = GetClock().GetLocalNow();
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
}

TEST(Clock, EveryDatesNowIsTheInstalledClocksTime)
{
    {
        CFakeClock clock;
        clock.SetLocalNow({2024, 3, 1, 12, 30, 15, 250});
        EXPECT_EQ(COleDateTime::GetCurrentTime(), COleDateTime(2024, 3, 1, 12, 30, 15));
        // Month 0 and day 0 exist in no calendar; the date is marked invalid instead of throwing.
        clock.SetLocalNow({0, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(COleDateTime::GetCurrentTime().GetStatus(), COleDateTime::invalid);
    }
    // The system's clock again, once the test's is gone. std::time reads the kernel's coarse
    // clock, which can still show the last second when the precise one has passed it.
    const COleDateTime before(std::time(nullptr));
    const COleDateTime now = COleDateTime::GetCurrentTime();
    // If std::time still shows 10:00:00 when now is already 10:00:01, the added second makes the
    // bound 10:00:01 and the check holds.
    const COleDateTime after = COleDateTime(std::time(nullptr)) + COleDateTimeSpan(0, 0, 0, 1);
    EXPECT_TRUE(before <= now && now <= after);
}

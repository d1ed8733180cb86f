// The system clock's wall-clock time in the user's time zone.

#include "foundation/system/jobs/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace
{
bool IsLocalTimeOf(const CLocalTime& local, std::chrono::system_clock::time_point moment)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm expected{};
    localtime_r(&seconds, &expected);
    return local.year == expected.tm_year + 1900 && local.month == expected.tm_mon + 1 &&
           local.day == expected.tm_mday && local.hour == expected.tm_hour &&
           local.minute == expected.tm_min && local.second == expected.tm_sec;
}
} // namespace

// Asked many times in a row, as the records of a reconciliation ask, each answer is the
// local time of the second it was asked in.
TEST(SystemClockTest, EveryAnswerIsTheLocalTimeOfItsSecond)
{
    SetClock(nullptr);
    for (int i = 0; i < 2000; ++i)
    {
        const auto before = std::chrono::system_clock::now();
        const CLocalTime now = GetClock().GetLocalNow();
        const auto after = std::chrono::system_clock::now();
        ASSERT_TRUE(IsLocalTimeOf(now, before) || IsLocalTimeOf(now, after)) << "call " << i;
        EXPECT_GE(now.millisecond, 0);
        EXPECT_LT(now.millisecond, 1000);
    }
}

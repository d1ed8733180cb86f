/*
 * Checks that a timeout takes its start from the installed clock and its limit from the
 * constructor, and that both can be replaced.
 */
#include "foundation/system/jobs/Timeout.h"

#include "FakeTime.h"

#include <gtest/gtest.h>

TEST(Timeout, StartsAtTheClocksTimeWithItsLimitAndWithoutChecking)
{
    CFakeClock clock;
    // The 500 milliseconds do not show in the start, which equals 11:06:09.
    clock.SetLocalNow({2027, 3, 5, 11, 6, 9, 500});
    CTimeout timeout(2);
    EXPECT_EQ(timeout.GetStart(), COleDateTime(2027, 3, 5, 11, 6, 9));
    EXPECT_EQ(timeout.GetLimit(), 2);
    EXPECT_FALSE(timeout.m_bCheck);

    timeout.SetStart(COleDateTime(2027, 3, 5, 12, 0, 0));
    timeout.SetLimit(30);
    EXPECT_EQ(timeout.GetStart(), COleDateTime(2027, 3, 5, 12, 0, 0));
    EXPECT_EQ(timeout.GetLimit(), 30);
}

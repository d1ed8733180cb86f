/*
 * Checks that the busy cursor lasts as long as a CWaitCursor lives, and that the end of an inner
 * one leaves the outer one's in place.
 */
#include "foundation/system/desktop/WaitCursor.h"
#include "foundation/ui/WxAdapters.h"

#include <gtest/gtest.h>

#include <wx/utils.h>

TEST(WxWaitCursorWindow, BusyCursorForTheTimeOfTheCall)
{
    InstallWxAdapters();
    ASSERT_FALSE(wxIsBusy());
    {
        CWaitCursor outer;
        EXPECT_TRUE(wxIsBusy());
        {
            CWaitCursor inner;
            EXPECT_TRUE(wxIsBusy());
        }
        EXPECT_TRUE(wxIsBusy()) << "calls nest";
    }
    EXPECT_FALSE(wxIsBusy());
}

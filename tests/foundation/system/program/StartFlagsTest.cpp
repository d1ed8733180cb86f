/*
 * Runs InitStartFlags with three command lines in turn and checks that -noupdate sets NoUpdateMode
 * and that a later start without it leaves the flag set.
 */
#include "foundation/system/program/StartFlags.h"

#include "foundation/text/program/CommandLineMock.h"

#include <gtest/gtest.h>

TEST(StartFlags, NoUpdateIsSetByItsOptionAndNeverCleared)
{
    NoUpdateMode = FALSE;
    {
        CCommandLineMock commandLine(L"/home/u/Archiv.orp");
        InitStartFlags();
        EXPECT_FALSE(NoUpdateMode);
    }
    {
        CCommandLineMock commandLine(L"-noupdate /home/u/Archiv.orp");
        InitStartFlags();
        EXPECT_TRUE(NoUpdateMode);
    }
    {
        CCommandLineMock commandLine(L"/home/u/Archiv.orp");
        InitStartFlags();
        EXPECT_TRUE(NoUpdateMode);
    }
    // The flag is global, so it is reset for later tests.
    NoUpdateMode = FALSE;
}

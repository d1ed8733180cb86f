#pragma once
// Makes the test the reaper of orphans, so "no child left behind" covers what a started
// program started, too.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>

class ChildProcessTest : public ::testing::Test
{
protected:
    void SetUp() override { prctl(PR_SET_CHILD_SUBREAPER, 1); }
    void TearDown() override
    {
        EXPECT_TRUE(NoChildLeft());
        prctl(PR_SET_CHILD_SUBREAPER, 0);
    }

    // True once nothing started by the test runs any more; what has ended is reaped.
    static bool NoChildLeft()
    {
        for (int attempt = 0; attempt < 150; ++attempt)
        {
            int status = 0;
            const pid_t pid = waitpid(-1, &status, WNOHANG);
            if (pid < 0 && errno == ECHILD)
                return true;
            if (pid == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
};

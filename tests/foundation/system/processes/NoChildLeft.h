#pragma once
// Makes the test the reaper of orphans, so "no child left behind" covers what a started
// program started, too; and tells whether a process still runs.

#include "support/core/WaitBound.h"
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <string>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>

// True once nothing started by the test runs any more; what has ended is reaped.
inline bool NoChildLeft()
{
    return WaitUntil(
        []
        {
            for (;;)
            {
                int status = 0;
                const pid_t pid = waitpid(-1, &status, WNOHANG);
                if (pid < 0 && errno == ECHILD)
                    return true;
                if (pid <= 0)
                    return false;
            }
        },
        [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
}

class ChildProcessTest : public ::testing::Test
{
protected:
    void SetUp() override { prctl(PR_SET_CHILD_SUBREAPER, 1); }
    void TearDown() override
    {
        EXPECT_TRUE(NoChildLeft());
        prctl(PR_SET_CHILD_SUBREAPER, 0);
    }
};

// Whether the process has ended; a zombie counts as ended.
inline bool IsRunning(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string content;
    if (!std::getline(stat, content))
        return false;
    const size_t close = content.rfind(')');
    return close != std::string::npos && close + 2 < content.size() && content[close + 2] != 'Z';
}

// A killed process ends a moment after the signal.
inline bool EndsSoon(pid_t pid)
{
    return WaitUntil([pid] { return !IsRunning(pid); });
}

/*
 * Checks which environment and priority a started child process gets. A shell writes what it sees
 * to a temporary file, and the test reads that file once Wait has reported the end of the child.
 * One test passes its own variables, the other passes none and expects ours to be inherited.
 */
#include "foundation/system/processes/ChildProcess.h"
#include "NoChildLeft.h"

#include <cstdio>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

namespace
{
std::string ReadAll(const std::string& path)
{
    std::ifstream file(path);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

TEST_F(ChildProcessTest, GivenEnvironmentAndNicenessReachTheChild)
{
    // The process id in the name keeps test runs at the same time from writing to the same file.
    const std::string out = (std::filesystem::temp_directory_path() / ("child-env-" + std::to_string(getpid()))).string();
    ChildProcess child;
    child.SetEnvironment({L"ORVA_ONLY=1", L"PATH=/usr/bin:/bin"});
    child.SetNiceness(10);
    // The shell sets PWD, SHLVL and _ by itself, so they are filtered out; what remains must be
    // exactly the two variables given above.
    ASSERT_TRUE(child.Start(L"/bin/sh", {L"-c", FromUTF8("env | grep -v '^PWD=\\|^SHLVL=\\|^_=' > '" + out +
                                                         "'; nice >> '" + out + "'")},
                            CString()));
    int exitCode = -1;
    ASSERT_TRUE(child.Wait(10000, exitCode));
    EXPECT_EQ(exitCode, 0);
    // The niceness is added to our own and stops at 19: from 0 the child gets 10, from 12 it gets
    // 19 and not 22.
    const int expectedNice = std::min(19, getpriority(PRIO_PROCESS, 0) + 10);
    EXPECT_EQ(ReadAll(out), "ORVA_ONLY=1\nPATH=/usr/bin:/bin\n" + std::to_string(expectedNice) + "\n");
    std::remove(out.c_str());
}

TEST_F(ChildProcessTest, WithoutEnvironmentTheChildInheritsOurs)
{
    // The variable must be set before Start and is removed only after the child has ended.
    setenv("ORVA_INHERITED_VALUE", "da", 1);
    const std::string out = (std::filesystem::temp_directory_path() / ("child-inh-" + std::to_string(getpid()))).string();
    ChildProcess child;
    ASSERT_TRUE(child.Start(L"/bin/sh", {L"-c", FromUTF8("printf %s \"$ORVA_INHERITED_VALUE\" > '" + out + "'; ")},
                            CString()));
    int exitCode = -1;
    ASSERT_TRUE(child.Wait(10000, exitCode));
    unsetenv("ORVA_INHERITED_VALUE");
    EXPECT_EQ(ReadAll(out), "da");
    std::remove(out.c_str());
}
} // namespace

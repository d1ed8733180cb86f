/*
 * Starts real programs through Exec, ExecConsole, ExecConsoleAndWait and the two command-line
 * variants and checks their answers: TRUE or FALSE, an exit code, or ExecFailed. Small shell
 * scripts write what they saw (working folder, argument count, argument text) into a scratch
 * folder, and the test reads it back from there. The fixture makes the test process the reaper of
 * orphans, so NoChildLeft() can prove that neither a program nor its own children survive a call.
 * The last test checks GetProgramFolder() without the fixture.
 */
#include "foundation/system/processes/Exec.h"

#include "../files/ScratchFolder.h"
#include "NoChildLeft.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>

namespace
{
// Orphans of the started programs become children of the test, so "nothing left
// behind" covers what the started program started, too.
class ExecTest : public ::testing::Test
{
protected:
    void SetUp() override { prctl(PR_SET_CHILD_SUBREAPER, 1); }
    // The setting belongs to the whole process, so it is taken back before the next test runs.
    void TearDown() override { prctl(PR_SET_CHILD_SUBREAPER, 0); }

    CString W(const std::string& utf8) { return FromUTF8(utf8); }

    CScratchFolder folder;
};

void MakeScript(const std::string& path, const std::string& body)
{
    CScratchFolder::Write(path, "#!/bin/sh\n" + body + "\n");
    // Replaces the file's mode with read, write and execute for the owner; without the execute bit
    // the script could not be started by its path.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}
} // namespace

TEST_F(ExecTest, WaitingExecIsTrueOnlyForExitCodeZero)
{
    EXPECT_TRUE(Exec(L"/bin/sh", {L"-c", L"exit 0"}, TRUE));
    EXPECT_FALSE(Exec(L"/bin/sh", {L"-c", L"exit 3"}, TRUE));
    EXPECT_EQ(ExecConsoleAndWait(L"/bin/sh", {L"-c", L"exit 3"}), 3u);
    BOOL bStarted = FALSE;
    EXPECT_EQ(ExecConsole(bStarted, L"/bin/sh", {L"-c", L"exit 4"}, CString(), TRUE), 4u);
    EXPECT_TRUE(bStarted);
    EXPECT_TRUE(NoChildLeft());
}

TEST_F(ExecTest, FailedStartsAreFailures)
{
    EXPECT_FALSE(Exec(CString(), {}, FALSE));
    EXPECT_FALSE(Exec(L"orva-no-such-program", {}, FALSE));
    // The program exists here, so it is the missing working folder alone that makes the start
    // fail.
    EXPECT_FALSE(Exec(L"/bin/true", {}, TRUE, W(folder / "missing-folder")));
    EXPECT_EQ(ExecConsoleAndWait(L"orva-no-such-program", {}), ExecFailed);
    EXPECT_EQ(ExecConsoleAndWait(CString(), {}), ExecFailed);
    // Starts as TRUE so that the check below proves the failed call cleared it.
    BOOL bStarted = TRUE;
    EXPECT_EQ(ExecConsole(bStarted, L"/no/such/program", {}, CString(), TRUE), ExecFailed);
    EXPECT_FALSE(bStarted);
}

TEST_F(ExecTest, ProgramIsSearchedOnPath)
{
    EXPECT_TRUE(Exec(L"true", {}, TRUE));
    EXPECT_FALSE(Exec(L"false", {}, TRUE));
}

TEST_F(ExecTest, TimeOutEndsTheProgramAndAnswersFalse)
{
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Exec(L"sleep", {L"30"}, TRUE, CString(), 200));
    // The sleep would last 30 s; ending within 2 s shows that the 200 ms limit ended it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(ExecConsoleAndWait(L"/bin/sh", {L"-c", L"sleep 30; exit 0"}, CString(), 200), ExecFailed);
    EXPECT_TRUE(NoChildLeft());
}

TEST_F(ExecTest, ProgramThatIgnoresTerminationIsKilledAfterTwoSeconds)
{
    const auto start = std::chrono::steady_clock::now();
    // An ignored signal stays ignored in the programs a shell starts, so both sleeps disregard
    // SIGTERM like the shell itself.
    EXPECT_FALSE(Exec(L"/bin/sh", {L"-c", L"trap '' TERM; sleep 30; sleep 30"}, TRUE, CString(), 100));
    const auto took = std::chrono::steady_clock::now() - start;
    // The 100 ms limit is followed by two seconds of grace before the kill, so a faster return
    // would mean the grace was skipped.
    EXPECT_GE(took, std::chrono::milliseconds(2000));
    EXPECT_LT(took, std::chrono::seconds(10));
    EXPECT_TRUE(NoChildLeft());
}

TEST_F(ExecTest, ProgramFolderIsTheDefaultWorkingFolder)
{
    // Folder and script names contain a blank, so a path that was split into words anywhere would
    // not start.
    const std::string programFolder = folder / "Mein Programm";
    std::filesystem::create_directory(programFolder);
    const std::string script = programFolder + "/zeige pwd";
    MakeScript(script, "pwd > \"$1\"");
    const std::string out = folder / "pwd.txt";

    ASSERT_TRUE(Exec(W(script), {W(out)}, TRUE));
    EXPECT_EQ(CScratchFolder::Read(out), programFolder + "\n");

    ASSERT_EQ(ExecConsoleAndWait(W(script), {W(out)}), 0u);
    EXPECT_EQ(CScratchFolder::Read(out), programFolder + "\n");

    // ExecConsole keeps the current folder.
    BOOL bStarted = FALSE;
    ASSERT_EQ(ExecConsole(bStarted, W(script), {W(out)}, CString(), TRUE), 0u);
    EXPECT_EQ(CScratchFolder::Read(out), std::filesystem::current_path().string() + "\n");

    // An explicitly given folder wins over the program's own folder.
    ASSERT_TRUE(Exec(W(script), {W(out)}, TRUE, W(folder.Path())));
    EXPECT_EQ(CScratchFolder::Read(out), folder.Path() + "\n");
}

TEST_F(ExecTest, ArgumentsReachTheProgramAsWordsUnread)
{
    const std::string out = folder / "args.txt";
    const std::string victim = folder / "x";
    CScratchFolder::Write(victim, "bleibt");
    // The word after the shell text becomes $0, so $1 is the "Datei; rm ..." text and $2 the
    // output file, and $# is 2. Had the text been read by a shell, the rm would have deleted the
    // victim file.
    ASSERT_TRUE(Exec(L"/bin/sh",
                     {L"-c", L"printf '%s|' \"$#\" \"$1\" > \"$2\"", L"sh", W("Datei; rm " + victim), W(out)},
                     TRUE));
    EXPECT_EQ(CScratchFolder::Read(out), "2|Datei; rm " + victim + "|");
    EXPECT_TRUE(std::filesystem::exists(victim));
}

TEST_F(ExecTest, NotWaitingStartsAndLeavesNoZombie)
{
    const std::string out = folder / "done.txt";
    BOOL bStarted = FALSE;
    // Without waiting, 0 only says that the start succeeded. The output path comes directly after
    // the shell text and is therefore $0.
    EXPECT_EQ(ExecConsole(bStarted, L"/bin/sh", {L"-c", L"echo fertig > \"$0\"", W(out)}, CString(), FALSE),
              0u);
    EXPECT_TRUE(bStarted);
    // Exit code 7 is not seen by a call that does not wait, so the answer is still TRUE.
    EXPECT_TRUE(Exec(L"/bin/sh", {L"-c", L"exit 7"}, FALSE));
    // The shell creates the file empty before echo writes to it, so the wait is for content and
    // not for existence.
    WaitUntil([&out] { return !CScratchFolder::Read(out).empty(); });
    EXPECT_EQ(CScratchFolder::Read(out), "fertig\n");
    EXPECT_TRUE(NoChildLeft());
}

TEST_F(ExecTest, CommandLineSettingIsSplitIntoWordsAndNeverGivenToAShell)
{
    const std::string programFolder = folder / "Mein Programm";
    std::filesystem::create_directory(programFolder);
    const std::string script = programFolder + "/zeige";
    // The first command overwrites the file named by $1 and the second appends, giving the folder
    // line followed by "2|a; rm ...|".
    MakeScript(script, "pwd > \"$1\"; printf '%s|' \"$#\" \"$2\" >> \"$1\"");
    const std::string out = folder / "out.txt";
    const std::string victim = folder / "x";
    CScratchFolder::Write(victim, "bleibt");

    const CString commandLine = W("\"" + script + "\" \"" + out + "\" \"a; rm " + victim + "\"");
    ASSERT_TRUE(ExecCommandLine(commandLine, TRUE));
    EXPECT_EQ(CScratchFolder::Read(out), programFolder + "\n2|a; rm " + victim + "|");
    EXPECT_TRUE(std::filesystem::exists(victim));

    BOOL bStarted = FALSE;
    EXPECT_EQ(ExecConsoleCommandLine(bStarted, L"/bin/sh -c \"exit 5\"", CString(), TRUE), 5u);
    EXPECT_TRUE(bStarted);
    // bStarted is still TRUE from the call before, so this also shows that a line of blanks clears
    // it.
    EXPECT_EQ(ExecConsoleCommandLine(bStarted, L"  ", CString(), TRUE), ExecFailed);
    EXPECT_FALSE(bStarted);
    EXPECT_FALSE(ExecCommandLine(CString(), FALSE));
    EXPECT_FALSE(ExecCommandLine(L"/bin/sh -c \"exit 3\"", TRUE));
}

TEST(ProgramFolder, IsTheFolderOfTheRunningProgramWithSlash)
{
    const CString folder = GetProgramFolder();
    ASSERT_FALSE(folder.IsEmpty());
    EXPECT_EQ(folder[0], L'/');
    EXPECT_EQ(folder[folder.GetLength() - 1], L'/');
    // Holds only while the test program is named orva_system_tests; the closing slash lets a file
    // name be appended directly.
    EXPECT_TRUE(std::filesystem::exists(ToUTF8(folder) + "orva_system_tests"));
}

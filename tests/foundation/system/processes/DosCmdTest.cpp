/*
 * Checks CDosCmd, which keeps one shell running and answers the output of each command sent to it.
 * The tests follow a session through its life: state kept between commands, output that arrives in
 * pieces, commands that run too long, a shell that has ended, and the clean-up on destruction.
 * Each answer must hold the output of its own command alone, so several tests send another command
 * after a difficult one.
 */
#include "foundation/system/processes/DosCmd.h"

#include "foundation/system/processes/Exec.h"

#include "../CStringPrinter.h"
#include "NoChildLeft.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class DosCmdTest : public ChildProcessTest
{
};
} // namespace

TEST_F(DosCmdTest, AnswersTheOutputOfEachCommandAlone)
{
    CDosCmd session;
    EXPECT_EQ(session.Execute(L"echo hi"), CString(L"hi"));
    EXPECT_EQ(session.Execute(L"echo eins; echo zwei"), CString(L"eins\nzwei"));
    EXPECT_EQ(session.Execute(L"true"), CString());
    EXPECT_EQ(session.Execute(L"printf 'ohne Zeilenende'"), CString(L"ohne Zeilenende"));
    // GetLines gives the lines of the last command only; the earlier outputs are gone.
    CStringArray lines;
    session.GetLines(lines);
    ASSERT_EQ(lines.GetSize(), 1);
    EXPECT_EQ(lines[0], CString(L"ohne Zeilenende"));
}

TEST_F(DosCmdTest, OneSessionKeepsItsStateBetweenCommands)
{
    CDosCmd session;
    EXPECT_EQ(session.Execute(L"x=42"), CString());
    EXPECT_EQ(session.Execute(L"echo $x"), CString(L"42"));
    // The session starts in the program folder. GetProgramFolder ends with a separator that pwd
    // does not print, so the last character is cut off.
    EXPECT_EQ(session.Execute(L"pwd"), GetProgramFolder().Left(GetProgramFolder().GetLength() - 1));
}

TEST_F(DosCmdTest, OutputArrivingOverSeveralPollsIsAnsweredWhole)
{
    CDosCmd session;
    // The pauses make the output arrive in pieces, so a quiet moment must not be taken for the
    // end. The carriage return before the second line end is removed.
    EXPECT_EQ(session.Execute(L"printf 'a\\n'; sleep 0.3; printf 'b\\r\\n'; sleep 0.2; printf c"),
              CString(L"a\nb\nc"));
    EXPECT_EQ(session.Execute(L"echo danach"), CString(L"danach"));
}

TEST_F(DosCmdTest, OutputIsUtf8OrElseWindows1252AndErrorsGoToTheErrorText)
{
    CDosCmd session;
    EXPECT_EQ(session.Execute(L"printf 'gr\\303\\274n'"), CString(L"gr\u00fcn"));
    // The byte \374 is not valid UTF-8 here, so the output is read as Windows-1252, where \374 is
    // ü and \200 is the euro sign.
    EXPECT_EQ(session.Execute(L"printf 'gr\\374n \\200'"), CString(L"gr\u00fcn \u20ac"));
    EXPECT_EQ(session.Execute(L"echo \u00e4\u00f6\u00fc \u20ac"), CString(L"\u00e4\u00f6\u00fc \u20ac"));
    EXPECT_EQ(session.Execute(L"echo kaputt >&2"), CString());
    // Error output keeps its line end, unlike the answer of Execute, which drops the last one.
    EXPECT_EQ(session.GetErrorText(), CString(L"kaputt\n"));
}

TEST_F(DosCmdTest, ACommandThatRunsOutOfTimeAnswersEmptyAndItsLateAnswerIsDropped)
{
    CDosCmd session;
    // The limit is 100 ms but the command needs half a second. "spaet" is written while the next
    // command is already waiting and must not turn up in its answer.
    EXPECT_EQ(session.Execute(L"sleep 0.5; echo spaet", 100), CString());
    EXPECT_EQ(session.Execute(L"echo puenktlich"), CString(L"puenktlich"));
    EXPECT_EQ(session.Execute(L"echo auch"), CString(L"auch"));
}

TEST_F(DosCmdTest, AnEndedSessionAnswersEmptyAtOnce)
{
    CDosCmd session;
    EXPECT_EQ(session.Execute(L"exit 3"), CString());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(session.Execute(L"echo niemand"), CString());
    // No shell is left to answer, so the call must notice the end of the session instead of
    // waiting for output.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(session.GetState(), CIOProcess::StateEnded);
}

TEST_F(DosCmdTest, DestroyingASessionThatIgnoresExitLeavesNoProcessBehind)
{
    pid_t shell = -1;
    pid_t background = -1;
    {
        // The inner block ends the session's life before the checks below; only the process ids
        // outlive it.
        CDosCmd session;
        shell = session.GetChildPid();
        // The shell prints the id of its background job with $!, which lets the test watch a
        // process that is not its own child.
        background = static_cast<pid_t>(std::stoi(session.Execute(L"sleep 30 & echo $!").str()));
        EXPECT_TRUE(IsRunning(background));
        // Busy with its command, the shell never reads the "exit".
        EXPECT_EQ(session.Execute(L"sleep 30", 100), CString());
    }
    // The shell must be gone as soon as the destructor returns. The background job is a grandchild
    // and is given a short time to disappear.
    EXPECT_FALSE(IsRunning(shell));
    EXPECT_TRUE(EndsSoon(background));
}

TEST_F(DosCmdTest, APartGoesToTheFurtherTextAndTheNextOutputContinuesItsLine)
{
    CDosCmd session;
    // The handlers are called directly here, without a command. The part "teil" goes to the
    // further text and does not show up in the output text, where complete outputs are joined by a
    // line end.
    session.OnOutputPart(L"teil");
    EXPECT_EQ(session.GetFurtherText(), CString(L"teil"));
    session.OnOutputText(L"a");
    session.OnOutputText(L"b");
    EXPECT_EQ(session.GetOutputText(), CString(L"a\nb"));
    session.SetFurtherText(L"anders");
    EXPECT_EQ(session.GetFurtherText(), CString(L"anders"));
}

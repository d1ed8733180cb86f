/*
 * Splits a command line and either starts its program and returns at once, or polls the child
 * process until it ends, the time limit passes or the user cancels. RunProgramStep picks the way,
 * and WaitForProgram does the polling and turns each way out into a result. Both show the same
 * message when the start fails. The time limit is one value shared by every step, set through
 * SetProgramStepWaitLimit.
 */
#include "export/ProgramStep.h"

#include "foundation/system/jobs/UiLoop.h"
#include "foundation/system/processes/ChildProcess.h"
#include "foundation/system/processes/Exec.h"
#include "foundation/text/numbers/DurationTexts.h"
#include "foundation/text/patterns/MarkerPatterns.h"
#include "foundation/text/program/CommandLine.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/IProgressWindow.h"
#include "model/TreeModelShell.h"
#include "platform/MessageBox.h"

#include <chrono>
#include <memory>
#include <vector>

namespace
{
constexpr UINT NotStartedText = 19763;
constexpr UINT ExitCodeText = 19764;
constexpr UINT WaitingText = 19765;
constexpr int PollStepMs = 50;
// Read once for the deadline and again for the timeout message, so it has to stay unchanged while
// a wait runs.
DWORD g_WaitLimitMs = DefaultProcessTimeoutMs;

void ShowNotStarted(const CString& commandLine)
{
    AfxMessageBox(FormatStr(LoadResString(NotStartedText), commandLine), MB_OK | MB_ICONSTOP);
}

// A program that started but outran the wait is no start failure: the user learns it
// ran and for how long it was given.
void ShowTimedOut(const CString& commandLine)
{
    AfxMessageBox(L"Das Programm '" + commandLine + L"' wurde nach " + SecondsText(g_WaitLimitMs) +
                      L" Wartezeit beendet.",
                  MB_OK | MB_ICONSTOP);
}

ProgramStepResult WaitForProgram(const CString& commandLine, const std::vector<CommandLineParam>& words)
{
    // The first word is the program, so the arguments begin at index 1. The caller has made sure
    // that a first word exists.
    std::vector<CString> arguments;
    for (size_t i = 1; i < words.size(); ++i)
        arguments.push_back(words[i].text);
    ChildProcess child;
    if (!child.Start(words.front().text, arguments, CString()))
    {
        ShowNotStarted(commandLine);
        return {};
    }
    const CString waiting = FormatStr(LoadResString(WaitingText), commandLine);
    std::unique_ptr<IProgressWindow> pProgress;
    // Without a shell or a window the wait still runs, but then nothing can cancel it before the
    // deadline.
    if (ITreeModelShell* pShell = GetTreeModelShell())
        pProgress = pShell->CreateProgressWindow(waiting);
    if (pProgress != nullptr)
        pProgress->SetText(waiting);
    // The steady clock keeps the limit right when the system time is changed during the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(g_WaitLimitMs);
    int exitCode = 0;
    // The end is asked for before the deadline, so a program that finished during the last pause
    // counts as ended. With a limit of 120 ms the checks fall at about 0, 50, 100 and 150 ms, and
    // the last one times out.
    while (!child.HasEnded(exitCode))
    {
        if (std::chrono::steady_clock::now() >= deadline)
        {
            // A wait of no time ends the program by force, so it is gone when the
            // message says so.
            child.Wait(0, exitCode);
            ShowTimedOut(commandLine);
            return {ProgramStepOutcome::TimedOut, 0};
        }
        WaitWithMessages(PollStepMs);
        if (pProgress != nullptr)
        {
            pProgress->PumpMessages();
            if (pProgress->Cancelled())
            {
                child.Detach();
                return {ProgramStepOutcome::Cancelled, 0};
            }
        }
    }
    // A code other than 0 still gives the outcome Ended; a caller that needs success must look at
    // exitCode as well.
    if (exitCode != 0)
        AfxMessageBox(FormatStr(LoadResString(ExitCodeText), commandLine, CString(std::to_wstring(exitCode))),
                      MB_OK | MB_ICONEXCLAMATION);
    return {ProgramStepOutcome::Ended, exitCode};
}
} // namespace

void SetProgramStepWaitLimit(DWORD milliseconds)
{
    g_WaitLimitMs = milliseconds != 0 ? milliseconds : DefaultProcessTimeoutMs;
}

ProgramStepResult RunProgramStep(const CString& commandLine, bool wait)
{
    const std::vector<CommandLineParam> words = SplitCommandLine(commandLine);
    // The first word can itself be an empty text, so a filled list alone is not enough to start
    // something.
    if (words.empty() || words.front().text.IsEmpty())
        return {};
    if (wait)
        return WaitForProgram(commandLine, words);
    BOOL started = FALSE;
    ExecConsoleCommandLine(started, commandLine, CString(), FALSE);
    if (!started)
    {
        ShowNotStarted(commandLine);
        return {};
    }
    // Nobody waited, so this 0 says only that the start worked.
    return {ProgramStepOutcome::Ended, 0};
}

/*
 * Runs the TWAIN bridge as a child process and keeps the user interface alive meanwhile, by turns
 * polling the child and pumping messages. SelectTwainBridgeSource wraps such a run for choosing a
 * source: it makes a temporary directory, lets the bridge answer through a file in it, and reads
 * that answer according to the exit code.
 */
#include "scanning/ui/BridgeModal.h"

#include "foundation/system/jobs/UiLoop.h"
#include "foundation/system/processes/ChildProcess.h"
#include "foundation/ui/JobTimer.h"
#include "scanning/BridgeFiles.h"

#include <wx/evtloop.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
// Bounds the wait after the kill, so that quitting the program cannot hang on a child that is slow
// to end.
constexpr int KillWaitMs = 2000;

// Reaps the child if it ended within the time; answers whether it did.
bool ReapWithin(pid_t pid, int milliseconds, int& status)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // The child is polled at least once, even with a time of zero.
    do
    {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < until);
    return false;
}
} // namespace

bool RunBridgeModal(wxWindow* pWindow, const std::vector<CString>& arguments, int& exitCode, CString& failure)
{
    exitCode = 1;
    const CString program = GetBridgeExePath();
    if (!BridgeProgramExists(program))
    {
        failure = L"32-Bit-TWAIN-Bridge (OrvaTwain32.exe) wurde im Programmverzeichnis nicht gefunden.";
        return false;
    }
    const CSpawnArguments argv(program, arguments);
    pid_t pid = -1;
    if (SpawnInOwnGroup(argv.GetProgram(), argv.GetArgv(), -1, -1, -1, CString(), pid) != 0)
    {
        failure = L"OrvaTwain32.exe konnte nicht gestartet werden.";
        return false;
    }

    int status = 0;
    bool ended = false;
    {
        // The inner block ends the disabling and the timer hold before the window is raised.
        // Nothing is disabled when there is no window or when it is disabled already.
        std::optional<wxWindowDisabler> disabled;
        if (pWindow && pWindow->IsEnabled())
            disabled.emplace(true);
        const CJobTimer::CHold hold;
        for (;;)
        {
            // WNOHANG returns at once, so messages keep flowing. The call that sees the end also
            // reaps the child and fills status.
            if (waitpid(pid, &status, WNOHANG) == pid)
            {
                ended = true;
                break;
            }
            if (PumpMessagesOnce() != 0)
                break;
        }
    }
    if (pWindow)
        pWindow->Raise();
    if (ended)
    {
        exitCode = BridgeExitCode(status, false);
        return true;
    }
    // A killed child stays a zombie until it is reaped, hence the wait that follows.
    kill(pid, SIGKILL);
    ReapWithin(pid, KillWaitMs, status);
    // The quit that ended the wait is still the program's.
    if (wxEventLoopBase* pLoop = wxEventLoopBase::GetActive(); pLoop && pLoop->IsRunning())
        pLoop->ScheduleExit();
    failure = L"Die 32-Bit-TWAIN-Quellenauswahl wurde unterbrochen.";
    return false;
}

bool SelectTwainBridgeSource(wxWindow* pWindow, const CString& current, CString& chosen, CString& failure)
{
    failure.Empty();
    const CString directory = CreateBridgeWorkDir();
    if (directory.IsEmpty())
    {
        failure = L"Temporäres Arbeitsverzeichnis für TWAIN32 konnte nicht erstellt werden.";
        return false;
    }
    const CString infoPath = BridgeInfoFilePath(directory);
    int exitCode = 1;
    CString runFailure;
    const bool ran = RunBridgeModal(pWindow, BridgeSelectArguments(std::uint64_t(reinterpret_cast<std::uintptr_t>(pWindow)), infoPath, current),
                                    exitCode, runFailure);
    // Read before the file is deleted, and cleaned up before the outcome is looked at, so each
    // outcome below leaves through the same cleanup. rmdir removes only an empty directory, so the
    // file has to go first.
    const CString info = ReadBridgeInfoFile(infoPath);
    std::remove(ToUTF8(infoPath).c_str());
    rmdir(ToUTF8(directory).c_str());
    if (!ran)
    {
        failure = runFailure;
        return false;
    }
    // Exit code 2 is the user's cancel and leaves failure empty. With 0 the file holds the chosen
    // name, and with other codes it holds an error text, if there is one.
    if (exitCode == 2)
        return false;
    if (exitCode == 0)
    {
        chosen = info;
        return !info.IsEmpty();
    }
    failure = info.IsEmpty() ? CString(L"32-Bit-TWAIN-Scannerauswahl fehlgeschlagen.") : info;
    return false;
}

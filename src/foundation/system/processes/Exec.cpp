/*
 * Starts programs without a shell and either leaves them running or waits for their exit code. The
 * command-line forms split their text and pass the words to the list forms, and every start goes
 * through Run. Exec and ExecConsoleAndWait replace an empty working folder by the program's own;
 * ExecConsole passes it on, which keeps the current folder. The last two functions find this
 * program's own path and folder.
 */
#include "foundation/system/processes/Exec.h"

#include "foundation/system/processes/ChildProcess.h"
#include "foundation/text/program/CommandLine.h"

#include <climits>
#include <unistd.h>

namespace
{
// The folder of the program, with its "/"; empty when it names none.
CString DefaultWorkingFolder(const CString& program)
{
    // "/bin/sh" gives "/bin/" and "tools/run" gives "tools/"; a bare "sh" gives the empty text, so
    // the child stays in the current folder.
    const int slash = program.ReverseFind(L'/');
    return slash < 0 ? CString() : program.Left(slash + 1);
}

// Starts and, when asked, waits. Answers ExecFailed for a failed start or a
// time-out, the exit code after a wait, else 0.
DWORD Run(BOOL& bStarted, const CString& program, const std::vector<CString>& arguments,
          const CString& workingFolder, BOOL bWait, DWORD timeoutMs)
{
    ChildProcess child;
    bStarted = child.Start(program, arguments, workingFolder) ? TRUE : FALSE;
    if (!bStarted)
        return ExecFailed;
    if (!bWait)
    {
        // Needed before returning, because the destructor of child would end a program that is
        // still running.
        child.Detach();
        return 0;
    }
    int exitCode = 0;
    // After a time-out Wait has already ended and reaped the child's group, so nothing is left
    // running here.
    if (!child.Wait(timeoutMs, exitCode))
        return ExecFailed;
    return static_cast<DWORD>(exitCode);
}

// Program and arguments of a command line; false when it names no program.
bool SplitProgramCall(const CString& commandLine, CString& program, std::vector<CString>& arguments)
{
    const std::vector<CommandLineParam> words = SplitCommandLine(commandLine);
    if (words.empty() || words.front().text.IsEmpty())
        return false;
    program = words.front().text;
    for (size_t i = 1; i < words.size(); ++i)
        arguments.push_back(words[i].text);
    return true;
}
} // namespace

BOOL Exec(const CString& program, const std::vector<CString>& arguments, BOOL bWait,
          const CString& workingFolder, DWORD timeoutMs)
{
    if (program.IsEmpty())
        return FALSE;
    // A relative program such as "tools/run" still starts from "tools/", because Start completes
    // its path from the current folder first.
    const CString folder = workingFolder.IsEmpty() ? DefaultWorkingFolder(program) : workingFolder;
    BOOL bStarted = FALSE;
    const DWORD result = Run(bStarted, program, arguments, folder, bWait, timeoutMs);
    // Without waiting, Run answers 0 after a start, so TRUE means only "started"; with waiting it
    // also means exit code 0.
    return bStarted && result == 0 ? TRUE : FALSE;
}

BOOL ExecCommandLine(const CString& commandLine, BOOL bWait, const CString& workingFolder, DWORD timeoutMs)
{
    CString program;
    std::vector<CString> arguments;
    if (!SplitProgramCall(commandLine, program, arguments))
        return FALSE;
    return Exec(program, arguments, bWait, workingFolder, timeoutMs);
}

DWORD ExecConsole(BOOL& bStarted, const CString& program, const std::vector<CString>& arguments,
                  const CString& workingFolder, BOOL bWait, DWORD timeoutMs)
{
    return Run(bStarted, program, arguments, workingFolder, bWait, timeoutMs);
}

DWORD ExecConsoleCommandLine(BOOL& bStarted, const CString& commandLine, const CString& workingFolder,
                             BOOL bWait, DWORD timeoutMs)
{
    CString program;
    std::vector<CString> arguments;
    // Set here because a failed split returns before Run, which otherwise sets it.
    bStarted = FALSE;
    if (!SplitProgramCall(commandLine, program, arguments))
        return ExecFailed;
    return ExecConsole(bStarted, program, arguments, workingFolder, bWait, timeoutMs);
}

DWORD ExecConsoleAndWait(const CString& program, const std::vector<CString>& arguments,
                         const CString& workingFolder, DWORD timeoutMs)
{
    if (program.IsEmpty())
        return ExecFailed;
    const CString folder = workingFolder.IsEmpty() ? DefaultWorkingFolder(program) : workingFolder;
    BOOL bStarted = FALSE;
    // bStarted stays local, so callers get ExecFailed alike for a failed start and a time-out.
    return Run(bStarted, program, arguments, folder, TRUE, timeoutMs);
}

CString GetProgramPath()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return CString();
    // readlink adds no terminating zero, so the length has to be passed along.
    return FromUTF8(path, static_cast<size_t>(length));
}

CString GetProgramFolder()
{
    const CString program = GetProgramPath();
    // Keeps the trailing "/". For an unknown path ReverseFind gives -1, Left(0) follows and the
    // folder is empty.
    return program.Left(program.ReverseFind(L'/') + 1);
}

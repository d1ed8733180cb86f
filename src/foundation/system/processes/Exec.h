#pragma once
// Starting other programs. A program gets its arguments as a vector and no shell
// reads them; every wait ends after its time-out, when the child is ended.

#include "platform/CString.h"

#include <vector>

constexpr DWORD DefaultProcessTimeoutMs = 10 * 60 * 1000;
// The exit code reported for a program that could not be started or ran out of time.
constexpr DWORD ExecFailed = 0xFFFFFFFF;

// Starts the program (searched on PATH when it names no folder). An empty working
// folder means the program's own folder, or the current one when it names none.
// Not waiting: TRUE when it started. Waiting: TRUE only when it ended with exit code 0.
BOOL Exec(const CString& program, const std::vector<CString>& arguments, BOOL bWait,
          const CString& workingFolder = CString(), DWORD timeoutMs = DefaultProcessTimeoutMs);

// The same for a command line that is a user setting: split into program and
// arguments by SplitCommandLine, never given to a shell.
BOOL ExecCommandLine(const CString& commandLine, BOOL bWait, const CString& workingFolder = CString(),
                     DWORD timeoutMs = DefaultProcessTimeoutMs);

// An empty working folder means the current one. Waiting: the exit code, or
// ExecFailed after a time-out. Not waiting: 0. A failed start gives ExecFailed.
DWORD ExecConsole(BOOL& bStarted, const CString& program, const std::vector<CString>& arguments,
                  const CString& workingFolder, BOOL bWait, DWORD timeoutMs = DefaultProcessTimeoutMs);
DWORD ExecConsoleCommandLine(BOOL& bStarted, const CString& commandLine, const CString& workingFolder,
                             BOOL bWait, DWORD timeoutMs = DefaultProcessTimeoutMs);

// Waits for the program; an empty working folder as for Exec. The exit code, or
// ExecFailed for a failed start or a time-out.
DWORD ExecConsoleAndWait(const CString& program, const std::vector<CString>& arguments,
                         const CString& workingFolder = CString(), DWORD timeoutMs = DefaultProcessTimeoutMs);

// The running program file; empty when the system does not tell.
CString GetProgramPath();
// The folder of the running program file, with a trailing "/".
CString GetProgramFolder();

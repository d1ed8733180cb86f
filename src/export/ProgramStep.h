#pragma once
// The program that an export or import definition starts after its file: a command line
// split into the program and its arguments and started from that vector, never through
// a shell, the program searched on PATH. The step shows its own messages: a program
// that could not start or ran out of time, and, when it was waited for, an exit code
// other than 0.

#include "platform/CString.h"

enum class ProgramStepOutcome
{
    NotStarted,
    // Waited for, it ended; without waiting, it was started.
    Ended,
    TimedOut,
    // The user stopped waiting; the program runs on.
    Cancelled,
};

struct ProgramStepResult
{
    ProgramStepOutcome outcome = ProgramStepOutcome::NotStarted;
    // Of a program waited for that ended.
    int exitCode = 0;
};

// An empty command line starts nothing and shows nothing. With wait, the windows keep
// painting under a progress window, whose Cancel ends the wait.
ProgramStepResult RunProgramStep(const CString& commandLine, bool wait);

// The longest wait, DefaultProcessTimeoutMs unless set; 0 restores that.
void SetProgramStepWaitLimit(DWORD milliseconds);

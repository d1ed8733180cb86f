#pragma once
// One started program: spawned from an argument vector without a shell, in a
// process group of its own so that a time-out ends everything it started.

#include "platform/CString.h"

#include <sys/types.h>

#include <string>
#include <vector>

// The one way a child is spawned: argv (null-terminated) without a shell, searched on
// PATH when it names no folder, in a process group of its own, with default signal
// handling and no handle of this program beyond the three standard ones. A standard
// descriptor of -1 is inherited. A null environment (null-terminated "NAME=value"
// strings) inherits this program's; a niceness above 0 lowers the child's priority by
// that much. Answers 0 and the child's id, or the spawn error.
int SpawnInOwnGroup(const std::string& program, char* const argv[], int stdinFd, int stdoutFd, int stderrFd,
                    const CString& workingFolder, pid_t& pid, char* const environment[] = nullptr,
                    int niceness = 0);

// The program and its arguments as the null-terminated vector SpawnInOwnGroup takes; it
// owns the texts the vector points into, so it is neither copied nor moved.
class CSpawnArguments
{
public:
    CSpawnArguments(const CString& program, const std::vector<CString>& arguments);
    CSpawnArguments(const CSpawnArguments&) = delete;
    CSpawnArguments& operator=(const CSpawnArguments&) = delete;

    const std::string& GetProgram() const { return m_words.front(); }
    char* const* GetArgv() const { return m_argv.data(); }

private:
    std::vector<std::string> m_words;
    std::vector<char*> m_argv;
};

class ChildProcess
{
public:
    enum class OutputMode
    {
        Inherit,    // the child writes where this program writes
        CapturePipe // standard output and error go into one pipe, read with ReadOutput
    };

    ChildProcess() = default;
    // A child still running is ended (SIGTERM, then SIGKILL) and reaped.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // What the next Start gives the child: its whole environment ("NAME=value" each),
    // in place of this program's, and a lower priority.
    void SetEnvironment(std::vector<CString> environment) { m_environment = std::move(environment); m_ownEnvironment = true; }
    void SetNiceness(int niceness) { m_niceness = niceness; }

    // The program is searched on PATH when it names no folder. An empty working folder
    // keeps the current one. False when the program could not be started; with
    // CapturePipe, pipeFailed tells that the pipe itself could not be made.
    bool Start(const CString& program, const std::vector<CString>& arguments, const CString& workingFolder,
               OutputMode mode = OutputMode::Inherit, bool* pipeFailed = nullptr);

    // Waits at most timeoutMs for the end. True with the exit code (128 + the signal
    // number for a child ended by a signal); false when the time ran out, in which case
    // the child's group got SIGTERM, SIGKILL 2 s later, and was reaped.
    bool Wait(unsigned timeoutMs, int& exitCode);

    // Does not wait: true with the exit code (as Wait gives it) when the child has ended
    // and was reaped, false while it runs.
    bool HasEnded(int& exitCode);
    // Reads the captured output until its end, in chunks of at most 4095 bytes, for at
    // most timeoutMs. False when the time ran out first.
    bool ReadOutput(unsigned timeoutMs, std::string& output);

    // Leaves the child to run on; it is reaped in the background when it ends.
    void Detach();

    pid_t GetPid() const { return m_pid; }

private:
    void EndByForce();
    void CloseOutput();

    pid_t m_pid = -1;
    int m_outputFd = -1;
    std::vector<CString> m_environment;
    bool m_ownEnvironment = false;
    int m_niceness = 0;
};

#include "foundation/system/processes/ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace
{
constexpr unsigned PollStepMs = 10;
constexpr unsigned GraceAfterTermMs = 2000;

using Clock = std::chrono::steady_clock;

unsigned MillisecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<unsigned>(left) : 0;
}

// True when the child ended within the time, with its exit code (128 + the signal
// number for a child ended by a signal). With reap its status is taken (and its
// process id freed); without, it stays a zombie, so its group cannot be reused yet.
bool WaitForEnd(pid_t pid, unsigned timeoutMs, bool reap, int& exitCode)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;)
    {
        siginfo_t info{};
        const int options = WEXITED | WNOHANG | (reap ? 0 : WNOWAIT);
        const int result = waitid(P_PID, static_cast<id_t>(pid), &info, options);
        if (result == 0 && info.si_pid == pid)
        {
            exitCode = info.si_code == CLD_EXITED ? info.si_status : 128 + info.si_status;
            return true;
        }
        if (result < 0 && errno != EINTR)
        {
            exitCode = -1;
            return true; // nothing left to wait for
        }
        const unsigned left = MillisecondsLeft(deadline);
        if (left == 0)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(left, PollStepMs)));
    }
}

void Reap(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
    {
    }
}

// A relative program path with a folder is taken from the current folder, also when
// the child starts in another working folder.
std::string ProgramPathForSpawn(const CString& program)
{
    std::string path = ToUTF8(program);
    if (path.find('/') == std::string::npos || path.front() == '/')
        return path;
    char current[4096];
    if (!getcwd(current, sizeof current))
        return path;
    return std::string(current) + "/" + path;
}
} // namespace

ChildProcess::~ChildProcess()
{
    CloseOutput();
    if (m_pid > 0)
        EndByForce();
}

CSpawnArguments::CSpawnArguments(const CString& program, const std::vector<CString>& arguments)
{
    m_words.push_back(ToUTF8(program));
    for (const CString& argument : arguments)
        m_words.push_back(ToUTF8(argument));
    // The words are all in place before any points into them.
    for (std::string& word : m_words)
        m_argv.push_back(word.data());
    m_argv.push_back(nullptr);
}

int SpawnInOwnGroup(const std::string& program, char* const argv[], int stdinFd, int stdoutFd, int stderrFd,
                    const CString& workingFolder, pid_t& pid, char* const environment[], int niceness)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdinFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, stdinFd, STDIN_FILENO);
    if (stdoutFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    if (stderrFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, stderrFd, STDERR_FILENO);
    // No handle of this program reaches the child.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const std::string folder = ToUTF8(workingFolder);
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t noSignals;
    sigemptyset(&noSignals);
    sigset_t defaultSignals;
    sigemptyset(&defaultSignals);
    for (int signal : {SIGPIPE, SIGCHLD, SIGINT, SIGTERM, SIGHUP})
        sigaddset(&defaultSignals, signal);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setsigdefault(&attributes, &defaultSignals);
    // A group of its own, so that ending the child ends what it started.
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    const auto spawn = [&]
    { return posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv, environment ? environment : environ); };
    int result = 0;
    if (niceness > 0)
    {
        // Spawning has no priority attribute, and lowering the child afterwards races
        // with its first steps. A child starts with the niceness of the thread that
        // spawns it, so a thread of its own is lowered first; ours keeps its priority,
        // which a user could not raise again.
        std::thread spawner(
            [&]
            {
                const auto thread = static_cast<id_t>(gettid());
                setpriority(PRIO_PROCESS, thread, getpriority(PRIO_PROCESS, thread) + niceness);
                result = spawn();
            });
        spawner.join();
    }
    else
        result = spawn();
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

bool ChildProcess::Start(const CString& program, const std::vector<CString>& arguments,
                         const CString& workingFolder, OutputMode mode, bool* pipeFailed)
{
    if (pipeFailed)
        *pipeFailed = false;
    if (program.IsEmpty() || m_pid > 0)
        return false;

    const std::string programPath = ProgramPathForSpawn(program);
    const CSpawnArguments argv(program, arguments);

    std::vector<std::string> variables;
    std::vector<char*> environment;
    if (m_ownEnvironment)
    {
        for (const CString& variable : m_environment)
            variables.push_back(ToUTF8(variable));
        for (std::string& variable : variables)
            environment.push_back(variable.data());
        environment.push_back(nullptr);
    }

    int pipeFds[2] = {-1, -1};
    if (mode == OutputMode::CapturePipe && pipe2(pipeFds, O_CLOEXEC) != 0)
    {
        if (pipeFailed)
            *pipeFailed = true;
        return false;
    }

    pid_t pid = -1;
    const int captureFd = mode == OutputMode::CapturePipe ? pipeFds[1] : -1;
    const int result =
        SpawnInOwnGroup(programPath, argv.GetArgv(), -1, captureFd, captureFd, workingFolder, pid,
                        m_ownEnvironment ? environment.data() : nullptr, m_niceness);

    if (mode == OutputMode::CapturePipe)
        close(pipeFds[1]);
    if (result != 0)
    {
        if (mode == OutputMode::CapturePipe)
            close(pipeFds[0]);
        return false;
    }
    m_pid = pid;
    m_outputFd = mode == OutputMode::CapturePipe ? pipeFds[0] : -1;
    return true;
}

bool ChildProcess::Wait(unsigned timeoutMs, int& exitCode)
{
    exitCode = -1;
    if (m_pid <= 0)
        return false;
    if (!WaitForEnd(m_pid, timeoutMs, true, exitCode))
    {
        EndByForce();
        exitCode = -1;
        return false;
    }
    m_pid = -1;
    return true;
}

bool ChildProcess::HasEnded(int& exitCode)
{
    exitCode = -1;
    if (m_pid <= 0)
        return true;
    if (!WaitForEnd(m_pid, 0, true, exitCode))
        return false;
    m_pid = -1;
    return true;
}

bool ChildProcess::ReadOutput(unsigned timeoutMs, std::string& output)
{
    if (m_outputFd < 0)
        return false;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    char chunk[4095];
    for (;;)
    {
        pollfd waiting{m_outputFd, POLLIN, 0};
        const int ready = poll(&waiting, 1, static_cast<int>(MillisecondsLeft(deadline)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t count = read(m_outputFd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        output.append(chunk, static_cast<size_t>(count));
    }
    CloseOutput();
    return true;
}

void ChildProcess::Detach()
{
    CloseOutput();
    if (m_pid <= 0)
        return;
    const pid_t pid = m_pid;
    m_pid = -1;
    std::thread([pid] { Reap(pid); }).detach();
}

void ChildProcess::EndByForce()
{
    int exitCode = 0;
    kill(-m_pid, SIGTERM);
    WaitForEnd(m_pid, GraceAfterTermMs, false, exitCode);
    // The unreaped leader keeps the group's number reserved, so this reaches only what
    // the child started.
    kill(-m_pid, SIGKILL);
    Reap(m_pid);
    m_pid = -1;
}

void ChildProcess::CloseOutput()
{
    if (m_outputFd >= 0)
        close(m_outputFd);
    m_outputFd = -1;
}

#include "foundation/system/processes/IOProcess.h"

#include "foundation/system/processes/ChildProcess.h"

#include "foundation/text/encodings/Utf8Codec.h"
#include "foundation/text/encodings/Utf8OrWindows1252.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>


namespace
{
constexpr size_t ReadSize = 4096;
// Bounds one poll, so that a child that never stops writing cannot hide a stop request.
constexpr int MaxReadsPerPoll = 256;
constexpr auto PollPeriod = std::chrono::milliseconds(100);
constexpr auto StopWait = std::chrono::milliseconds(2000);
constexpr auto ChildGrace = std::chrono::milliseconds(300);
constexpr int WriteTimeoutMs = 2000;

using Clock = std::chrono::steady_clock;

int BytesWaiting(int fd)
{
    int count = 0;
    return fd >= 0 && ioctl(fd, FIONREAD, &count) == 0 ? count : 0;
}

// True when the writing side of the pipe is gone and nothing is left to read.
bool IsHungUp(int fd)
{
    pollfd entry{fd, POLLIN, 0};
    return poll(&entry, 1, 0) > 0 && (entry.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0 &&
           BytesWaiting(fd) == 0;
}

void CloseHandle(std::atomic<int>& handle)
{
    const int fd = handle.exchange(-1);
    if (fd >= 0)
        close(fd);
}

// A child that has closed its input must not end this program with SIGPIPE: the
// signal is blocked on this thread for the write and a signal it raised is taken back.
bool WriteAll(int fd, const std::string& bytes)
{
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t kept;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &kept);
    sigset_t pendingBefore;
    sigpending(&pendingBefore);
    const bool wasPending = sigismember(&pendingBefore, SIGPIPE) == 1;

    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(WriteTimeoutMs);
    size_t written = 0;
    bool brokenPipe = false;
    while (written < bytes.size())
    {
        const ssize_t count = write(fd, bytes.data() + written, bytes.size() - written);
        if (count > 0)
        {
            written += static_cast<size_t>(count);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && errno == EAGAIN)
        {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                break;
            pollfd entry{fd, POLLOUT, 0};
            poll(&entry, 1, static_cast<int>(left));
            continue;
        }
        brokenPipe = count < 0 && errno == EPIPE;
        break;
    }

    if (brokenPipe && !wasPending)
    {
        const timespec noWait{0, 0};
        while (sigtimedwait(&pipeSignal, nullptr, &noWait) < 0 && errno == EINTR)
        {
        }
    }
    pthread_sigmask(SIG_SETMASK, &kept, nullptr);
    return written == bytes.size();
}

// Whether the child ended within the time; it is left unreaped, so its process id and
// group stay reserved for the kill that may follow.
bool WaitForChildEnd(pid_t pid, Clock::duration limit)
{
    const Clock::time_point deadline = Clock::now() + limit;
    for (;;)
    {
        siginfo_t info{};
        const int result = waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT);
        if (result == 0 && info.si_pid == pid)
            return true;
        if (result < 0 && errno != EINTR)
            return true;
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
} // namespace

CIOProcess::CIOProcess() = default;

CIOProcess::~CIOProcess()
{
    StopWorker();
    ClosePipes();
    EndChild();
}

void CIOProcess::StopWorker()
{
    if (!HasStartedThread())
        return;
    LONG state = m_State.load();
    while (state != StateEnded && !m_State.compare_exchange_weak(state, StateStopRequested))
    {
    }
    const Clock::time_point deadline = Clock::now() + StopWait;
    while (m_State.load() != StateEnded && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // A worker that has not seen the request by now finds its pipes closed.
    ClosePipes();
    JoinThread();
}

void CIOProcess::EndChild()
{
    const pid_t pid = m_ChildPid.exchange(-1);
    if (pid <= 0)
        return;
    if (!WaitForChildEnd(pid, ChildGrace))
        kill(-pid, SIGKILL); // the child and everything it started in its group
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
    {
    }
}

void CIOProcess::Run()
{
    if (!StartProcess())
    {
        m_State.store(StateEnded);
        m_OutputEvent.SetEvent();
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ReadPipes();
    LONG constructed = StateConstructed;
    m_State.compare_exchange_strong(constructed, StateRunning);
    while (!m_bOutputClosed.load())
    {
        std::this_thread::sleep_for(PollPeriod);
        if (m_State.load() == StateStopRequested)
            break;
        ReadPipes();
    }
    m_State.store(StateEnded);
    m_OutputEvent.SetEvent();
}

BOOL CIOProcess::StartProcess()
{
    int output[2] = {-1, -1};
    int input[2] = {-1, -1};
    int error[2] = {-1, -1};
    if (pipe2(output, O_CLOEXEC) != 0 || pipe2(input, O_CLOEXEC) != 0 || pipe2(error, O_CLOEXEC) != 0)
    {
        for (int fd : {output[0], output[1], input[0], input[1], error[0], error[1]})
            if (fd >= 0)
                close(fd);
        return FALSE;
    }
    m_hStdOutRead = output[0];
    m_hStdOutWrite = output[1];
    m_hStdInRead = input[0];
    m_hStdInWrite = input[1];
    m_hStdErrRead = error[0];
    m_hStdErrWrite = error[1];
    // Input is written with a time-out, so a child that reads nothing cannot block the owner.
    fcntl(input[1], F_SETFL, fcntl(input[1], F_GETFL) | O_NONBLOCK);

    const CSpawnArguments argv(m_ApplicationName, m_Arguments);

    pid_t pid = -1;
    const int result =
        SpawnInOwnGroup(argv.GetProgram(), argv.GetArgv(), input[0], output[1], error[1], m_WorkingFolder, pid);
    if (result != 0)
    {
        ClosePipes();
        return FALSE;
    }
    m_ChildPid = pid;
    // The child's ends belong to the child alone; with them closed here, its end shows
    // as a hang-up of the output pipe.
    CloseHandle(m_hStdOutWrite);
    CloseHandle(m_hStdInRead);
    CloseHandle(m_hStdErrWrite);
    return TRUE;
}

BOOL CIOProcess::ReadPipes()
{
    char buffer[ReadSize];
    const int outputFd = m_hStdOutRead.load();
    std::vector<std::string> chunks;
    for (int reads = 0; reads < MaxReadsPerPoll && BytesWaiting(outputFd) > 0; ++reads)
    {
        const ssize_t count = read(outputFd, buffer, sizeof buffer);
        if (count <= 0)
            break;
        chunks.emplace_back(buffer, static_cast<size_t>(count));
    }

    // Read after the output, so that what a command wrote to its error output before
    // the output handed over here is in the error text when the output is answered.
    const int errorFd = m_hStdErrRead.load();
    for (int reads = 0; reads < MaxReadsPerPoll && BytesWaiting(errorFd) > 0; ++reads)
    {
        const ssize_t count = read(errorFd, buffer, sizeof buffer);
        if (count <= 0)
            break;
        OnErrorText(DecodeUtf8OrWindows1252(std::string(buffer, static_cast<size_t>(count))));
    }

    if (chunks.empty())
    {
        if (outputFd < 0 || IsHungUp(outputFd))
            m_bOutputClosed = true;
        m_OutputEvent.SetEvent();
        return FALSE;
    }
    for (const std::string& chunk : chunks)
    {
        OnOutputChunk(chunk.data(), chunk.size());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return TRUE;
}

void CIOProcess::ClosePipes()
{
    CloseHandle(m_hStdOutWrite);
    CloseHandle(m_hStdInRead);
    CloseHandle(m_hStdErrWrite);
    CloseHandle(m_hStdErrRead);
    CloseHandle(m_hStdOutRead);
    CloseHandle(m_hStdInWrite);
}

void CIOProcess::WriteInput(const CString& text)
{
    const int fd = m_hStdInWrite.load();
    if (fd >= 0)
        WriteAll(fd, EncodeUtf8(text.str()));
}

void CIOProcess::OnOutputText(const CString& text)
{
    std::lock_guard<std::recursive_mutex> lock(m_TextLock);
    if (m_bContinue)
    {
        m_OutputText += text;
        m_bContinue = FALSE;
    }
    else if (!m_OutputText.IsEmpty())
        m_OutputText += L'\n' + text;
    else
        m_OutputText = text;
}

void CIOProcess::OnErrorText(const CString& text)
{
    std::lock_guard<std::recursive_mutex> lock(m_TextLock);
    m_ErrorText += text;
}

void CIOProcess::OnOutputPart(const CString& text)
{
    std::lock_guard<std::recursive_mutex> lock(m_TextLock);
    OnOutputText(text);
    m_bContinue = TRUE;
}

CString CIOProcess::GetOutputText() const
{
    std::lock_guard<std::recursive_mutex> lock(m_TextLock);
    return m_OutputText;
}

CString CIOProcess::GetErrorText() const
{
    std::lock_guard<std::recursive_mutex> lock(m_TextLock);
    return m_ErrorText;
}

void CIOProcess::GetLines(CStringArray& lines) const
{
    std::lock_guard<std::recursive_mutex> lock(m_TextLock);
    lines.Copy(m_Lines);
}

/*
 * Runs the bridge program for one scan and reports its pages and its end to the main window.
 * StartTwainBridgeScan prepares the work directory and socket, spawns the bridge and hands
 * everything to a detached waiter thread, which passes on page numbers, reaps the process and
 * posts the result. CancelTwainBridgeScan works from another thread through the atomics below: it
 * leaves its request there, waits for the end and kills the bridge if that takes too long.
 */
#include "scanning/BridgeScan.h"

#include "foundation/system/processes/ChildProcess.h"
#include "scanning/BridgeFiles.h"
#include "scanning/BridgePageReader.h"
#include "shell/MainWindowReports.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The running bridge's process id (0 for none) and a process descriptor of it (-1 for none).
// Whoever exchanges the descriptor out of here has to close it.
std::atomic<std::uint32_t> BridgeProcessId{0};
std::atomic<int> BridgeProcessHandle{-1};

namespace
{
// The longest the waiter sleeps before it looks for a close request again.
constexpr int WaiterRoundMs = 50;
constexpr int CloseGraceMs = 1500;
constexpr int KillGraceMs = 1000;

// The bridge the cancel asked to end, and the one it ended; the waiter of that process
// sends the request and reads its end as 0.
std::atomic<std::uint32_t> g_closeRequested{0};
std::atomic<std::uint32_t> g_cancelled{0};

int OpenProcessFd(pid_t pid)
{
    // Gives -1 when the kernel cannot supply a descriptor; the waiter then polls with waitpid
    // instead.
    return int(syscall(SYS_pidfd_open, pid, 0));
}

bool WaitUntilEnded(int processFd, int milliseconds)
{
    // A process descriptor becomes readable when the process ends, even before it is reaped, so
    // this can wait while the reaping is left to the waiter thread.
    pollfd watched{processFd, POLLIN, 0};
    int result;
    while ((result = poll(&watched, 1, milliseconds)) < 0 && errno == EINTR)
    {
    }
    return result > 0;
}

void RemoveBridgeFiles(const Twain32WaitRecord& record)
{
    std::remove(ToUTF8(record.infoFilePath).c_str());
    std::remove(ToUTF8(BridgeSocketPath(record.workDirectory)).c_str());
}
} // namespace

bool StartTwainBridgeScan(const void* pWindow, const CString& source, CString& workDirectory, CString& failure)
{
    workDirectory.Empty();
    failure.Empty();
    const CString program = GetBridgeExePath();
    if (!BridgeProgramExists(program))
    {
        failure = L"32-Bit-TWAIN-Bridge (OrvaTwain32.exe) wurde im Programmverzeichnis nicht gefunden.";
        return false;
    }
    const CString directory = CreateBridgeWorkDir();
    const int listenFd = directory.IsEmpty() ? -1 : CreateBridgeListenSocket(directory);
    if (listenFd < 0)
    {
        // Reached with a directory when just the socket failed. Nothing else is in it yet, so
        // rmdir can remove it.
        if (!directory.IsEmpty())
            rmdir(ToUTF8(directory).c_str());
        failure = L"Temporäres Arbeitsverzeichnis für TWAIN32 konnte nicht erstellt werden.";
        return false;
    }
    const CString infoPath = BridgeInfoFilePath(directory);
    const std::vector<CString> arguments = BridgeAcquireArguments(
        std::uint64_t(reinterpret_cast<std::uintptr_t>(pWindow)), std::uint32_t(getpid()), directory, infoPath, source);

    const CSpawnArguments argv(program, arguments);
    pid_t pid = -1;
    if (SpawnInOwnGroup(argv.GetProgram(), argv.GetArgv(), -1, -1, -1, CString(), pid) != 0)
    {
        close(listenFd);
        // The socket file has to go first, since rmdir removes only an empty directory.
        std::remove(ToUTF8(BridgeSocketPath(directory)).c_str());
        rmdir(ToUTF8(directory).c_str());
        failure = L"OrvaTwain32.exe konnte nicht gestartet werden.";
        return false;
    }
    workDirectory = directory;

    auto pRecord = std::make_unique<Twain32WaitRecord>();
    pRecord->processId = std::uint32_t(pid);
    pRecord->processFd = OpenProcessFd(pid);
    pRecord->listenFd = listenFd;
    pRecord->workDirectory = directory;
    pRecord->infoFilePath = infoPath;
    // A second descriptor for the cancel, so that it and the waiter can each close their own
    // without disturbing the other.
    const int handle = pRecord->processFd >= 0 ? dup(pRecord->processFd) : -1;
    BridgeProcessId.exchange(std::uint32_t(pid));
    const int previous = BridgeProcessHandle.exchange(handle);
    if (previous >= 0)
        close(previous);

    // Not counted among the program's worker threads: it touches no record.
    std::thread(BridgeWaiterThread, std::move(pRecord)).detach();
    return true;
}

void BridgeWaiterThread(std::unique_ptr<Twain32WaitRecord> pRecord)
{
    const pid_t pid = pid_t(pRecord->processId);
    CBridgePageReader reader(pRecord->listenFd);
    pRecord->listenFd = -1;
    const auto reportPage = [](int page) { PostScanPage(page); };
    int status = 0;
    for (;;)
    {
        // Set anew in each round, because a failed compare_exchange_strong overwrites it with the
        // value it found.
        std::uint32_t asked = pRecord->processId;
        // The request is taken once. If the close line cannot be sent, for instance because the
        // bridge has not connected yet, SIGTERM asks instead; the process is not reaped at this
        // point, so the id still names it.
        if (g_closeRequested.compare_exchange_strong(asked, 0) && !reader.SendClose())
            kill(pid, SIGTERM);
        // poll ignores negative descriptors, so a missing process descriptor or a closed
        // connection needs no case of its own.
        pollfd watched[2] = {{pRecord->processFd, POLLIN, 0}, {reader.PollFd(), POLLIN, 0}};
        if (poll(watched, 2, WaiterRoundMs) > 0 && watched[1].revents)
            reader.ReadAvailable(reportPage);
        // With a process descriptor, waitpid is asked only when that descriptor reports something;
        // without one, it is asked after each poll, at most about 50 ms apart.
        if (pRecord->processFd >= 0 && !watched[0].revents)
            continue;
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        // An error other than an interruption ends the loop too, since asking again would not
        // bring a status.
        if (ended == pid || (ended < 0 && errno != EINTR))
            break;
    }
    // Lines written before the end are still in the socket.
    reader.ReadAvailable(reportPage);

    std::uint32_t cancelled = pRecord->processId;
    // Clears the mark together with reading it, so a later bridge that happens to get the same
    // process id is not taken for a cancelled one.
    const bool endedByCancel = g_cancelled.compare_exchange_strong(cancelled, 0);
    auto pResult = std::make_unique<Twain32ScanResult>();
    pResult->WorkDirectory = pRecord->workDirectory;
    pResult->ExitCode = BridgeExitCode(status, endedByCancel);
    if (pRecord->processFd >= 0)
        close(pRecord->processFd);

    std::uint32_t running = pRecord->processId;
    // Fails when the cancel has already taken the id or a newer bridge has replaced it; the shared
    // descriptor is then not this thread's to close.
    if (BridgeProcessId.compare_exchange_strong(running, 0))
    {
        const int handle = BridgeProcessHandle.exchange(-1);
        if (handle >= 0)
            close(handle);
    }
    // With exit code 0 the info file holds the page count, which nobody reads.
    if (pResult->ExitCode != 0)
        pResult->InfoText = ReadBridgeInfoFile(pRecord->infoFilePath);
    // The work directory and the page files stay, as the result names the directory to its
    // receiver. The info file must have been read by now.
    RemoveBridgeFiles(*pRecord);
    PostTwain32Done(std::move(pResult));
}

void CancelTwainBridgeScan()
{
    // Taking both values out means that a second cancel finds 0 and -1 and returns at once.
    const std::uint32_t pid = BridgeProcessId.exchange(0);
    const int handle = BridgeProcessHandle.exchange(-1);
    if (pid != 0)
    {
        // Stored before the close request, so that a waiter acting on the request also finds the
        // mark when the bridge ends.
        g_cancelled.store(pid);
        g_closeRequested.store(pid);
    }
    if (handle < 0)
        return;
    // The caller is held here for up to 1500 ms, and for up to 1000 ms more after the kill. The
    // signal goes through the descriptor, which cannot come to mean another process as a reused id
    // could.
    if (!WaitUntilEnded(handle, CloseGraceMs))
    {
        syscall(SYS_pidfd_send_signal, handle, SIGKILL, nullptr, 0);
        WaitUntilEnded(handle, KillGraceMs);
    }
    close(handle);
}

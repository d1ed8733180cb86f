/*
 * Combines three stop sources into one latched answer that can be polled repeatedly without
 * blocking. The signal handler sets a process-wide flag, which each watch reads along with its own
 * link and process descriptor.
 */
#include "bridge/BridgeStopWatch.h"

#include "bridge/BridgeParentLink.h"

#include <csignal>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
volatile std::sig_atomic_t g_terminationRequested = 0;

void OnTermination(int)
{
    // Nothing but this store happens here, because a signal handler may interrupt code at almost
    // any point.
    g_terminationRequested = 1;
}
} // namespace

void InstallBridgeTerminationHandler()
{
    struct sigaction action{};
    action.sa_handler = OnTermination;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
}

CBridgeStopWatch::CBridgeStopWatch(std::uint32_t parentProcess, CBridgeParentLink* pLink) : m_pLink(pLink)
{
    // On failure syscall returns -1, which leaves the descriptor negative and this source
    // unwatched.
    if (parentProcess != 0)
        m_parentFd = int(syscall(SYS_pidfd_open, pid_t(parentProcess), 0));
}

CBridgeStopWatch::~CBridgeStopWatch()
{
    if (m_parentFd >= 0)
        close(m_parentFd);
}

bool CBridgeStopWatch::StopRequested()
{
    if (m_stopped)
        return true;
    if (g_terminationRequested || (m_pLink && m_pLink->CloseRequested()))
        m_stopped = true;
    else if (m_parentFd >= 0)
    {
        pollfd watched{m_parentFd, POLLIN, 0};
        // A pidfd becomes readable when its process ends; the timeout 0 makes this a mere look.
        m_stopped = poll(&watched, 1, 0) > 0;
    }
    return m_stopped;
}

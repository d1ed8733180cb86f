#pragma once
// What ends a running scan from outside, besides its dialog: SIGTERM, the client's
// "close" line and the end of the main program's process. Once seen, a request stays.

#include <cstdint>

class CBridgeParentLink;

// SIGTERM then only marks the request; called once at the program's start.
void InstallBridgeTerminationHandler();

class CBridgeStopWatch
{
public:
    // parentProcess 0, or a process that cannot be opened, is not watched.
    CBridgeStopWatch(std::uint32_t parentProcess, CBridgeParentLink* pLink);
    CBridgeStopWatch(const CBridgeStopWatch&) = delete;
    CBridgeStopWatch& operator=(const CBridgeStopWatch&) = delete;
    ~CBridgeStopWatch();

    bool StopRequested();

private:
    int m_parentFd = -1;
    CBridgeParentLink* m_pLink;
    bool m_stopped = false;
};

#pragma once
// A scan through the bridge program, started in the background: the bridge runs its scan
// dialog, each page it writes arrives as a page report to the main window, and a waiter
// thread reports the end once the process is gone. At most one runs at a time; its
// process id and a pidfd of it are held in two atomics that start, waiter and cancel
// hand over by exchange and compare-exchange only, so exactly one of them closes the
// pidfd.

#include "platform/CString.h"

#include <atomic>
#include <cstdint>
#include <memory>

// 0 for none.
extern std::atomic<std::uint32_t> BridgeProcessId;
// A pidfd of the running bridge, -1 for none.
extern std::atomic<int> BridgeProcessHandle;

// pWindow: the main window, whose address the bridge gets as its parent. Returns at
// once; true when the bridge was started, with its work directory. A waiter thread
// that cannot be started throws std::system_error.
bool StartTwainBridgeScan(const void* pWindow, const CString& source, CString& workDirectory, CString& failure);

// Asks a running bridge scan to end in order ("close" on its line, or SIGTERM before it
// is connected); after 1500 ms it is killed, and its end still reads as exit code 0.
// Returns at once when none runs; blocks at most 2.5 s.
void CancelTwainBridgeScan();

// What the waiter thread gets, and owns.
struct Twain32WaitRecord
{
    std::uint32_t processId = 0;
    // -1 when the system has no pidfd for it.
    int processFd = -1;
    int listenFd = -1;
    CString workDirectory;
    CString infoFilePath;
};

// Waits for the bridge, passes its page lines on, and reports its end with the exit
// code (and, only when that is not 0, the info text). It removes the info file and the
// socket and leaves the work directory with its page files to the report's receiver.
void BridgeWaiterThread(std::unique_ptr<Twain32WaitRecord> pRecord);

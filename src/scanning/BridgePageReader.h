#pragma once
// The main program's end of the bridge's page lines: a Unix stream socket "orva.sock"
// in the work directory, listening before the bridge starts (mode 0600). The bridge
// connects once; every "page N" line it writes names a complete page file, and a
// "close" line sent back asks its scan to end in order.

#include "platform/CString.h"

#include <functional>
#include <string>

// The listening socket, or -1 when it cannot be made there.
int CreateBridgeListenSocket(const CString& workDirectory);
CString BridgeSocketPath(const CString& workDirectory);

class CBridgePageReader
{
public:
    // Takes over the listening socket.
    explicit CBridgePageReader(int listenFd);
    CBridgePageReader(const CBridgePageReader&) = delete;
    CBridgePageReader& operator=(const CBridgePageReader&) = delete;
    ~CBridgePageReader();

    // What to wait on for the next reading: the connection once the bridge is there.
    // -1 once the bridge closed its end.
    int PollFd() const { return m_ended ? -1 : m_connectionFd >= 0 ? m_connectionFd : m_listenFd; }
    // Takes the connection when it came, reads what arrived and calls onPage for each
    // complete page line, in order.
    void ReadAvailable(const std::function<void(int page)>& onPage);
    // False when the bridge is not connected (or no longer).
    bool SendClose();

private:
    int m_listenFd;
    int m_connectionFd = -1;
    std::string m_received;
    bool m_ended = false;
};

#pragma once
// The bridge's line to the main window: the Unix stream socket "orva.sock" in the out
// directory, which the client listens on. After each complete page file the bridge
// writes "page N\n"; the client's "close\n" asks the scan to end in order. Without a
// listener there is no window to tell: pages are still written, and nothing is sent.

#include <string>

class CBridgeParentLink
{
public:
    CBridgeParentLink() = default;
    CBridgeParentLink(const CBridgeParentLink&) = delete;
    CBridgeParentLink& operator=(const CBridgeParentLink&) = delete;
    ~CBridgeParentLink();

    bool Connect(const std::string& outDir);
    bool IsConnected() const { return m_fd >= 0; }
    void SendPage(int page);
    // Reads what the client sent so far; true once a "close" line came.
    bool CloseRequested();

private:
    int m_fd = -1;
    std::string m_received;
    bool m_closeRequested = false;
};

// The socket's name inside the out directory.
constexpr const char* BridgeSocketName = "orva.sock";

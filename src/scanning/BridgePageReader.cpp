/*
 * Carries the line protocol between the main program and the bridge over a Unix socket.
 * CreateBridgeListenSocket makes the listening end, and a CBridgePageReader then owns it, accepts
 * the connection, splits the received bytes into lines and can send the close request back.
 */
#include "scanning/BridgePageReader.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

CString BridgeSocketPath(const CString& workDirectory)
{
    return workDirectory + L"/orva.sock";
}

int CreateBridgeListenSocket(const CString& workDirectory)
{
    const std::string path = ToUTF8(BridgeSocketPath(workDirectory));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path has to fit with its terminating zero, so a length equal to the field's size is
    // already too long.
    if (path.size() >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    // The mode is set before listen, because no connection can be made until the socket listens.
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || chmod(path.c_str(), 0600) != 0
        || listen(fd, 1) != 0)
    {
        close(fd);
        unlink(path.c_str());
        return -1;
    }
    return fd;
}

CBridgePageReader::CBridgePageReader(int listenFd) : m_listenFd(listenFd)
{
}

CBridgePageReader::~CBridgePageReader()
{
    if (m_connectionFd >= 0)
        close(m_connectionFd);
    if (m_listenFd >= 0)
        close(m_listenFd);
}

void CBridgePageReader::ReadAvailable(const std::function<void(int page)>& onPage)
{
    // The listening socket does not block, so accept4 gives -1 at once while nobody has connected,
    // and a later call tries again.
    if (m_connectionFd < 0 && m_listenFd >= 0)
        m_connectionFd = accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    char buffer[512];
    while (m_connectionFd >= 0)
    {
        const ssize_t n = recv(m_connectionFd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero bytes mean the other side closed. A negative result, such as nothing more to read
        // for now, stops the loop but leaves the reader open.
        m_ended = n == 0;
        if (n <= 0)
            break;
        m_received.append(buffer, std::size_t(n));
    }
    // An unfinished line stays in m_received for the next call: "page 3\npag" reports page 3 and
    // keeps "pag".
    for (std::size_t end; (end = m_received.find('\n')) != std::string::npos; m_received.erase(0, end + 1))
    {
        const std::string line = m_received.substr(0, end);
        if (line.rfind("page ", 0) == 0)
            onPage(std::atoi(line.c_str() + 5));
    }
}

bool CBridgePageReader::SendClose()
{
    static const char line[] = "close\n";
    // MSG_NOSIGNAL turns a vanished receiver into a failed send instead of a SIGPIPE, which would
    // by default end the program.
    return m_connectionFd >= 0 && send(m_connectionFd, line, sizeof line - 1, MSG_NOSIGNAL) == ssize_t(sizeof line - 1);
}

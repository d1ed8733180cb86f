/*
 * Connects to the socket in the out directory and then exchanges newline-ended lines over it. The
 * descriptor doubles as the connection state: while it is negative, sending and polling do
 * nothing. Received bytes gather in one buffer until a line is complete, and a seen close request
 * is never taken back.
 */
#include "bridge/BridgeParentLink.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

CBridgeParentLink::~CBridgeParentLink()
{
    if (m_fd >= 0)
        close(m_fd);
}

bool CBridgeParentLink::Connect(const std::string& outDir)
{
    const std::string path = outDir + "/" + BridgeSocketName;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The array must also hold the terminating zero, so a path exactly as long as the array is
    // refused too.
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    {
        close(fd);
        return false;
    }
    // Switched only after connect, so connecting may wait, while a later recv with nothing to read
    // returns at once.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    m_fd = fd;
    return true;
}

void CBridgeParentLink::SendPage(int page)
{
    if (m_fd < 0)
        return;
    const std::string line = "page " + std::to_string(page) + "\n";
    std::size_t done = 0;
    while (done < line.size())
    {
        // A send may take only part of the line, hence the offset. MSG_NOSIGNAL turns a vanished
        // listener into an error return; otherwise SIGPIPE would end the process.
        const ssize_t n = send(m_fd, line.data() + done, line.size() - done, MSG_NOSIGNAL);
        if (n > 0)
            done += std::size_t(n);
        else if (n < 0 && (errno == EAGAIN || errno == EINTR))
            usleep(1000);
        else
            return;
    }
}

bool CBridgeParentLink::CloseRequested()
{
    char buffer[256];
    while (m_fd >= 0 && !m_closeRequested)
    {
        const ssize_t n = recv(m_fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        m_received.append(buffer, std::size_t(n));
        // Only whole lines are compared: "clo" stays buffered, and a following "se\n" completes
        // the request.
        for (std::size_t end; (end = m_received.find('\n')) != std::string::npos; m_received.erase(0, end + 1))
            if (m_received.compare(0, end, "close") == 0)
                m_closeRequested = true;
    }
    return m_closeRequested;
}

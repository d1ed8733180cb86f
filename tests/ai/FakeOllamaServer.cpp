/*
 * Answers HTTP requests over real loopback sockets with replies that a test has queued, including
 * broken, slow and silent ones. The accept thread starts one thread per connection; that thread
 * reads a whole request, records it, takes the next reply and sends it as the reply's fields
 * demand. The script, the recorded requests and the connection list are shared between threads
 * under one mutex. Waits are cut into short slices that check the stop flag, so the destructor can
 * join the threads soon.
 */
#include "FakeOllamaServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>

namespace
{
std::string Lower(std::string text)
{
    // The parameter is unsigned because tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return text;
}

bool SendAll(int socket, const std::string& bytes)
{
    size_t sent = 0;
    while (sent < bytes.size())
    {
        // MSG_NOSIGNAL turns a send to a client that has left into an error return; otherwise
        // SIGPIPE could end the test process. A send may take only part of the bytes, hence the
        // loop.
        const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

const char* Reason(int status)
{
    switch (status)
    {
    case 200:
        return "OK";
    case 402:
        return "Payment Required";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

std::string Chunked(const std::string& body, size_t chunkBytes)
{
    std::string out;
    // Each piece goes out behind its length in hex, and a chunk of length 0 ends the body. With 7
    // bytes a chunk, the 17 bytes of {"response":"ok"} become chunks of 7, 7 and 3. chunkBytes
    // must be above 0, or the position would not advance.
    for (size_t pos = 0; pos < body.size(); pos += chunkBytes)
    {
        const std::string piece = body.substr(pos, chunkBytes);
        char size[16];
        std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
        out += size + piece + "\r\n";
    }
    return out + "0\r\n\r\n";
}

int MakeLoopbackSocket(unsigned short port, unsigned short& boundPort)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // With port 0 the system chooses the port while binding, so the real number has to be read
    // back from the socket.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    boundPort = ntohs(address.sin_port);
    return fd;
}
} // namespace

const std::string* RecordedRequest::Header(const std::string& name) const
{
    // Of several headers with the same name the first one counts. The pointer leads into this
    // request's own list and is good only as long as that list is unchanged.
    for (const auto& [key, value] : headers)
        if (Lower(key) == Lower(name))
            return &value;
    return nullptr;
}

FakeReply JsonReply(int status, std::string body)
{
    FakeReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

FakeOllamaServer::FakeOllamaServer()
{
    m_defaultReply = JsonReply(200, "{\"response\":\"ok\"}");
    // The socket is bound and listening before the thread starts, so a client may connect as soon
    // as the constructor returns; the backlog holds it until the loop accepts.
    m_listenSocket = MakeLoopbackSocket(0, m_port);
    ::listen(m_listenSocket, 64);
    m_acceptThread = std::thread([this] { AcceptLoop(); });
}

FakeOllamaServer::~FakeOllamaServer()
{
    // The accept thread is joined first, so that no connection can be added afterwards.
    m_stop = true;
    m_acceptThread.join();
    ::close(m_listenSocket);
    // The threads are moved out under the lock but joined without it: a connection still being
    // served may need the same mutex to record its request or fetch its reply, and joining under
    // the lock could hang.
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(m_mutex);
        connections.swap(m_connections);
    }
    for (std::thread& connection : connections)
        connection.join();
}

unsigned short FakeOllamaServer::ClosedPort()
{
    // The socket is bound but never listens, so the port number was free a moment ago and a
    // connection to it is refused.
    unsigned short port = 0;
    ::close(MakeLoopbackSocket(0, port));
    return port;
}

void FakeOllamaServer::Script(FakeReply reply)
{
    std::lock_guard lock(m_mutex);
    m_script.push_back(std::move(reply));
}

void FakeOllamaServer::SetDefaultReply(FakeReply reply)
{
    std::lock_guard lock(m_mutex);
    m_defaultReply = std::move(reply);
}

std::vector<RecordedRequest> FakeOllamaServer::Requests() const
{
    // The list is copied under the lock, so a test can inspect it while other requests are still
    // being served.
    std::lock_guard lock(m_mutex);
    return m_requests;
}

FakeReply FakeOllamaServer::NextReply()
{
    std::lock_guard lock(m_mutex);
    // The default reply is copied and stays for further requests, while a scripted one is used up.
    if (m_script.empty())
        return m_defaultReply;
    FakeReply reply = std::move(m_script.front());
    m_script.pop_front();
    return reply;
}

void FakeOllamaServer::AcceptLoop()
{
    while (!Stopping())
    {
        // The wait ends after 20 ms at the latest, so the loop sees the stop flag even if nobody
        // connects.
        pollfd listening{m_listenSocket, POLLIN, 0};
        if (::poll(&listening, 1, 20) <= 0)
            continue;
        const int socket = ::accept(m_listenSocket, nullptr, nullptr);
        if (socket < 0)
            continue;
        std::lock_guard lock(m_mutex);
        m_connections.emplace_back(
            [this, socket]
            {
                // Serve returns from many places without closing the socket; the close after it
                // covers them all.
                Serve(socket);
                ::close(socket);
            });
    }
}

void FakeOllamaServer::Serve(int socket)
{
    // The request: its head up to the blank line, then Content-Length bytes of body.
    std::string received;
    size_t headEnd = std::string::npos;
    size_t bodyLength = 0;
    char buffer[65536];
    while (!Stopping())
    {
        // The 4 stands for the CR LF CR LF behind the head. With a head of 100 bytes and a body of
        // 20, the request is complete at 124 bytes.
        if (headEnd != std::string::npos && received.size() >= headEnd + 4 + bodyLength)
            break;
        pollfd readable{socket, POLLIN, 0};
        if (::poll(&readable, 1, 20) <= 0)
            continue;
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        received.append(buffer, static_cast<size_t>(n));
        // The head is parsed once, when its end first shows up. The search runs over everything
        // received, so an end split across two reads is found too.
        if (headEnd == std::string::npos && (headEnd = received.find("\r\n\r\n")) != std::string::npos)
        {
            const std::string head = Lower(received.substr(0, headEnd));
            // The leading CR LF ties the match to the start of a header line, so a longer name
            // that merely ends the same way does not match. The searched text has 17 characters,
            // which is the offset to the value. Without this header the body counts as empty.
            const size_t length = head.find("\r\ncontent-length:");
            if (length != std::string::npos)
                bodyLength = std::stoul(head.substr(length + 17));
        }
    }
    if (Stopping())
        return;

    RecordedRequest request;
    // The head is cut out again in its original case, since the lowered copy served only to find
    // the length.
    const std::string head = received.substr(0, headEnd);
    size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    const size_t firstBlank = requestLine.find(' ');
    const size_t secondBlank = requestLine.find(' ', firstBlank + 1);
    request.method = requestLine.substr(0, firstBlank);
    request.path = requestLine.substr(firstBlank + 1, secondBlank - firstBlank - 1);
    // lineEnd is the CR LF before the next header line. The last line has none behind it, so it
    // runs to the end of the head and ends the loop.
    while (lineEnd != std::string::npos)
    {
        const size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        const std::string line =
            head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
        const size_t colon = line.find(':');
        if (colon != std::string::npos)
            request.headers.emplace_back(line.substr(0, colon),
                                         line.substr(line.find_first_not_of(' ', colon + 1)));
    }
    request.body = received.substr(headEnd + 4, bodyLength);
    {
        // The request is recorded before any byte of the reply goes out, so a test that has its
        // answer also finds the request in the list.
        std::lock_guard lock(m_mutex);
        m_requests.push_back(request);
    }

    // A reply is taken only after a complete request, so a connection that breaks off earlier uses
    // up none of the script.
    const FakeReply reply = NextReply();
    // Whatever the client still sends is read and dropped; a result of 0 or less from recv means
    // that it has gone.
    const auto waitForTheClientToLeave = [this, socket, &buffer]
    {
        while (!Stopping())
        {
            pollfd readable{socket, POLLIN, 0};
            if (::poll(&readable, 1, 20) > 0 && ::recv(socket, buffer, sizeof buffer, 0) <= 0)
                return;
        }
    };
    const auto waitMs = [this](int ms)
    {
        // Sleeping in steps of 5 ms lets a stop cut even a long delay short.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!Stopping() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    switch (reply.kind)
    {
    case FakeReply::CloseAtOnce:
        return;
    case FakeReply::Garbage:
        SendAll(socket, "\x01\x02garbage\xff\xfe\r\n\r\n");
        return;
    case FakeReply::NeverAnswer:
        waitForTheClientToLeave();
        return;
    case FakeReply::Answer:
        break;
    }
    waitMs(reply.delayBeforeHeadersMs);
    std::string headers = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) +
                          "\r\nContent-Type: application/json\r\nConnection: close\r\n";
    if (reply.chunked)
        headers += "Transfer-Encoding: chunked\r\n";
    else if (!reply.withoutLength)
        headers += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    // The extra CR LF makes the blank line that ends the head.
    headers += reply.extraHeaders + "\r\n";
    // From here on the body is what goes over the wire, so with chunks the cut and the trickle
    // below count the size lines too.
    const std::string body = reply.chunked ? Chunked(reply.body, reply.chunkBytes) : reply.body;
    if (!SendAll(socket, headers))
        return;
    if (reply.silentAfterHead)
    {
        waitForTheClientToLeave();
        return;
    }
    // The head has already announced the full length or the chunks, so the client sees a body that
    // breaks off. The default is the largest size_t, which no body exceeds.
    if (reply.cutAfter < body.size())
    {
        SendAll(socket, body.substr(0, reply.cutAfter));
        return;
    }
    if (reply.trickleMs <= 0)
    {
        SendAll(socket, body);
        return;
    }
    // The minimum keeps a value beyond the body's end in range; 0 sends nothing here and trickles
    // the whole body.
    const size_t atOnce = std::min(reply.sentAtOnce, body.size());
    if (!SendAll(socket, body.substr(0, atOnce)))
        return;
    // With 17 bytes and sentAtOnce 5, twelve single bytes follow, each with its pause, the last
    // one included.
    for (size_t i = atOnce; i < body.size(); ++i)
    {
        if (Stopping() || !SendAll(socket, body.substr(i, 1)))
            return;
        waitMs(reply.trickleMs);
    }
}

#pragma once
// A small HTTP/1.1 server of the tests' own on 127.0.0.1, on a port the system picks,
// that stands in for the model server. Each request takes the next scripted reply (the
// default reply once the script is empty) and is recorded: method, path, headers, body.
// Every connection is served on a thread of its own and closed after its reply.

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct FakeReply
{
    enum Kind
    {
        Answer,
        NeverAnswer, // reads the request, then stays silent
        CloseAtOnce, // closes without a byte
        Garbage,     // bytes that are no HTTP at all
    };
    Kind kind = Answer;
    int status = 200;
    std::string body;
    int delayBeforeHeadersMs = 0;
    // With a pause: the body byte by byte, that many milliseconds apart.
    int trickleMs = 0;
    // Bytes of the body sent at once before the trickle begins.
    size_t sentAtOnce = 0;
    bool chunked = false;
    // Neither a length nor chunks: the body ends where the connection closes.
    bool withoutLength = false;
    size_t chunkBytes = 7;
    // With a value below the body's size: that many bytes of the body, then the close.
    size_t cutAfter = static_cast<size_t>(-1);
    // The head goes out, then nothing until the client gives up.
    bool silentAfterHead = false;
    // Further header lines, each ending in CR LF.
    std::string extraHeaders;
};

struct RecordedRequest
{
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // Case-insensitive; null when absent.
    const std::string* Header(const std::string& name) const;
};

class FakeOllamaServer
{
public:
    FakeOllamaServer();
    ~FakeOllamaServer();
    FakeOllamaServer(const FakeOllamaServer&) = delete;
    FakeOllamaServer& operator=(const FakeOllamaServer&) = delete;

    unsigned short Port() const { return m_port; }
    void Script(FakeReply reply);
    void SetDefaultReply(FakeReply reply);
    std::vector<RecordedRequest> Requests() const;

    // A loopback port that nobody listens on (bound once, then closed again).
    static unsigned short ClosedPort();

private:
    void AcceptLoop();
    void Serve(int socket);
    FakeReply NextReply();
    bool Stopping() const { return m_stop.load(); }

    int m_listenSocket = -1;
    unsigned short m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_acceptThread;
    mutable std::mutex m_mutex;
    std::deque<FakeReply> m_script;
    FakeReply m_defaultReply;
    std::vector<RecordedRequest> m_requests;
    std::vector<std::thread> m_connections;
};

// Shorthand for the usual replies.
FakeReply JsonReply(int status, std::string body);

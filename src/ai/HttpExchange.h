#pragma once
// One HTTP exchange as the HTTP module makes it with libcurl, which the module alone links:
// it is loaded at the client's first exchange, so that the start loads neither libcurl nor
// the libraries behind it. The module and the client (OllamaClient.cpp) share this header
// and nothing else.

#include <atomic>
#include <cstddef>
#include <string>

// How one exchange ended.
enum class OllamaTransfer
{
    Complete,   // a whole response arrived, whatever its status
    NoResponse, // no connection, nothing readable came back, or the client shut down
    Incomplete, // the connection broke off inside the response
    TooLarge,   // the body passed the largest one taken
    TimedOut,   // the exchange outlasted its time-out
    NoClient,   // the HTTP module cannot be loaded
};

struct HttpExchangeRequest
{
    std::string url;
    std::string method;
    // Null sends none.
    const std::string* pBody = nullptr;
    // Bounds the whole exchange, connecting included.
    unsigned timeoutMs = 0;
    // A body beyond it ends the exchange as too large.
    size_t maxBodyBytes = 0;
    // Once set, a running exchange ends as soon as it can.
    const std::atomic<bool>* pStop = nullptr;
};

// What the module exports, under HttpModuleTable.
struct HttpModuleFunctions
{
    // libcurl's start and end around all exchanges, each called while no exchange runs.
    bool (*start)();
    void (*stop)();
    // Plain HTTP only, without proxy or redirects. The status (0 when none was readable)
    // is set only for a complete response; the body holds what arrived.
    OllamaTransfer (*exchange)(const HttpExchangeRequest& request, unsigned& status, std::string& body);
};
inline constexpr const char* HttpModuleFile = "orva_http.so";
inline constexpr const char* HttpModuleTable = "OrvaHttpModule";

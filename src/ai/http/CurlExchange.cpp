// The HTTP module: exchanges made with libcurl, the only library it links, one handle per
// exchange.

#include "ai/HttpExchange.h"

#include <curl/curl.h>

#include <cstdlib>
#include <memory>

namespace
{
// State that the two receiving callbacks write and TransferOutcome reads; it lives on Exchange's
// stack, valid for as long as the blocking transfer runs.
struct Received
{
    std::string* pBody = nullptr;
    size_t maxBodyBytes = 0;
    int lastStatus = 0;
    bool headersComplete = false;
    bool tooLarge = false;
};

size_t ReceiveBody(char* data, size_t size, size_t count, void* pUser)
{
    auto* pReceived = static_cast<Received*>(pUser);
    const size_t bytes = size * count;
    // Tested before appending, so the body never grows past the limit, while exactly the limit is
    // still accepted. Bytes already in the string when the exchange starts count too.
    if (pReceived->pBody->size() + bytes > pReceived->maxBodyBytes)
    {
        pReceived->tooLarge = true;
        return 0; // ends the transfer as a write error
    }
    pReceived->pBody->append(data, bytes);
    return bytes;
}

// The blank line after a final status (not an interim 1xx) ends the response's head.
size_t ReceiveHeader(char* data, size_t size, size_t count, void* pUser)
{
    auto* pReceived = static_cast<Received*>(pUser);
    const std::string line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0)
    {
        const size_t blank = line.find(' ');
        // "HTTP/1.1 200 OK" gives 200, as atoi stops at the blank. A further status line
        // overwrites the number, so a final status replaces an interim one.
        pReceived->lastStatus = blank == std::string::npos ? 0 : std::atoi(line.c_str() + blank + 1);
    }
    else if ((line == "\r\n" || line == "\n") && pReceived->lastStatus >= 200)
        pReceived->headersComplete = true;
    return size * count;
}

int CheckStop(void* pStop, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return pStop != nullptr && static_cast<const std::atomic<bool>*>(pStop)->load() ? 1 : 0;
}

// The order matters: a body refused by ReceiveBody arrives as a write error and would otherwise
// pass for Incomplete. A transfer ended by CheckStop is told, like other failures, by whether the
// head had been read.
OllamaTransfer TransferOutcome(CURLcode result, const Received& received)
{
    if (result == CURLE_OK)
        return OllamaTransfer::Complete;
    if (received.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
        return OllamaTransfer::TooLarge;
    if (result == CURLE_OPERATION_TIMEDOUT)
        return OllamaTransfer::TimedOut;
    return received.headersComplete ? OllamaTransfer::Incomplete : OllamaTransfer::NoResponse;
}

bool Start()
{
    return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

struct CurlCleanup
{
    void operator()(CURL* pCurl) const { curl_easy_cleanup(pCurl); }
    void operator()(curl_slist* pList) const { curl_slist_free_all(pList); }
};

// status changes only on a complete exchange, but body may hold part of an answer after a failure,
// so the caller must look at the outcome first.
OllamaTransfer Exchange(const HttpExchangeRequest& request, unsigned& status, std::string& body)
{
    const std::unique_ptr<CURL, CurlCleanup> curl(curl_easy_init());
    CURL* pCurl = curl.get();
    if (pCurl == nullptr)
        return OllamaTransfer::NoResponse;
    Received received{&body, request.maxBodyBytes};
    curl_easy_setopt(pCurl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(pCurl, CURLOPT_PROTOCOLS_STR, "http");
    curl_easy_setopt(pCurl, CURLOPT_REDIR_PROTOCOLS_STR, "http");
    curl_easy_setopt(pCurl, CURLOPT_FOLLOWLOCATION, 0L);
    // The asterisk matches every host, so proxy settings from the environment do not apply.
    curl_easy_setopt(pCurl, CURLOPT_NOPROXY, "*");
    // Keeps libcurl from using signals for time-outs, which would act on the whole process and not
    // on one thread.
    curl_easy_setopt(pCurl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(pCurl, CURLOPT_USERAGENT, "ORVA/1.0");
    curl_easy_setopt(pCurl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMs));
    // An announced length beyond the limit is refused before a byte of it is read.
    curl_easy_setopt(pCurl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
    curl_easy_setopt(pCurl, CURLOPT_WRITEFUNCTION, ReceiveBody);
    curl_easy_setopt(pCurl, CURLOPT_WRITEDATA, &received);
    curl_easy_setopt(pCurl, CURLOPT_HEADERFUNCTION, ReceiveHeader);
    curl_easy_setopt(pCurl, CURLOPT_HEADERDATA, &received);
    // Progress calls are off by default; without this line CheckStop would not run.
    curl_easy_setopt(pCurl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(pCurl, CURLOPT_XFERINFOFUNCTION, CheckStop);
    curl_easy_setopt(pCurl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(request.pStop));

    std::unique_ptr<curl_slist, CurlCleanup> headers;
    if (request.pBody != nullptr)
    {
        curl_slist* pHeaders = curl_slist_append(nullptr, "Content-Type: application/json");
        // A header name without a value removes that header, so libcurl does not hold back a
        // larger body to wait for an interim 100 reply.
        pHeaders = curl_slist_append(pHeaders, "Expect:");
        headers.reset(pHeaders);
        curl_easy_setopt(pCurl, CURLOPT_HTTPHEADER, pHeaders);
        // libcurl keeps the pointer and copies nothing, so the string must outlive the transfer;
        // the size given next lets zero bytes through.
        curl_easy_setopt(pCurl, CURLOPT_POSTFIELDS, request.pBody->data());
        curl_easy_setopt(pCurl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.pBody->size()));
        // Setting the body already implies POST; another verb replaces only the word in the
        // request line.
        if (request.method != "POST")
            curl_easy_setopt(pCurl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    else if (request.method == "GET")
        curl_easy_setopt(pCurl, CURLOPT_HTTPGET, 1L);
    else
        curl_easy_setopt(pCurl, CURLOPT_CUSTOMREQUEST, request.method.c_str());

    const OllamaTransfer outcome = TransferOutcome(curl_easy_perform(pCurl), received);
    long code = 0;
    if (outcome == OllamaTransfer::Complete && curl_easy_getinfo(pCurl, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK &&
        code > 0)
        status = static_cast<unsigned>(code);
    return outcome;
}
} // namespace

// C linkage keeps the name unmangled and the visibility exports it, so the table can be found by
// name in the loaded module. The entries must stay in the order of the struct's members.
extern "C" __attribute__((visibility("default"))) const HttpModuleFunctions OrvaHttpModule = {&Start, &curl_global_cleanup,
                                                                                              &Exchange};

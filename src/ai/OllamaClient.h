#pragma once
// The client of the local model server: plain HTTP to the loopback address only, one
// libcurl handle per exchange, no proxy, no redirects, no name resolution. libcurl is
// reached through the HTTP module (HttpExchange.h), loaded at the first exchange. Every call
// blocks its thread; a generation runs on worker threads only, the model list on the
// thread of the options dialog. The server has no authentication: any local process
// listening on the port receives the texts.
//
// Time-out: the caller's bounds the whole exchange, connecting included, so a server
// that stalls or trickles cannot hold a thread longer. Only a response read to
// its end counts: one cut off, beyond 32 MiB or late is a failure of its own and its
// bytes are dropped, so no half answer reaches a document. A successful reply must also
// be one whole JSON text; one that stops early is the cut-off failure, whatever length
// the server announced or when it closed.

#include "ai/HttpExchange.h"
#include "platform/Arrays.h"
#include "platform/CString.h"

#include <string>

// The address users read in the connection failure; the port is fixed for them.
inline constexpr const wchar_t* OllamaBaseAddress = L"http://127.0.0.1:11434";
inline constexpr const wchar_t* OllamaDefaultModel = L"qwen3:8b";
inline constexpr unsigned OllamaGenerateTimeoutMs = 120000;
inline constexpr unsigned OllamaListTimeoutMs = 3000;
inline constexpr size_t OllamaMaxBodyBytes = 32u * 1024u * 1024u;

// Status (0 when none was readable) and body are set only for a complete response. A
// null body sends none.
OllamaTransfer OllamaHttpRequest(const CString& verb, const CString& path, const std::string* pBody,
                                 unsigned timeoutMs, unsigned& status, std::string& responseBody);

// The installed models' names in the order of the server's reply.
bool OllamaListModels(CStringArray& names, CString& error);

// True only with a non-empty answer. systemText is UTF-8 and sent as it is; null or
// empty sends none. Shows the main window's status popup while the request runs.
bool OllamaGenerate(const CString& prompt, const char* systemText, const CString& model, CString& answer,
                    CString& error);

void HideOllamaStatus();

// Once at start-up, before any worker asks the server; again after a shut-down. The HTTP
// module is loaded and libcurl started at the first exchange after it.
void InitOllamaClient();
// At exit: every running exchange ends as "no response"; waits at most 2 s for them.
void ShutDownOllamaClient();
// How many exchanges are running now.
int RunningOllamaRequests();

// Tests reach a server of their own on another port, with one time-out of their own for
// every exchange (0 keeps the program's); the program never calls it.
void ReplaceOllamaEndpointForTests(unsigned short port, unsigned timeoutMs);

#pragma once
// The client of the local model server: plain HTTP to the loopback address only, one
// libcurl handle per exchange, no proxy, no redirects, no name resolution. Every call
// blocks its thread; a generation runs on worker threads only, the model list on the
// thread of the options dialog. The server has no authentication: any local process
// listening on the port receives the texts.
//
// Time-outs: 2000 ms to connect; the caller's time-out for every silent stretch of
// sending or receiving; 2000 ms plus twice the caller's time-out for the whole
// exchange, so a server that trickles cannot hold a thread. A body beyond 32 MiB ends
// the reading as a read failure: what was read stays.

#include "platform/Arrays.h"
#include "platform/CString.h"

#include <string>

// The address users read in the connection failure; the port is fixed for them.
inline constexpr const wchar_t* OllamaBaseAddress = L"http://127.0.0.1:11434";
inline constexpr const wchar_t* OllamaDefaultModel = L"qwen3:8b";
inline constexpr unsigned OllamaGenerateTimeoutMs = 120000;
inline constexpr unsigned OllamaListTimeoutMs = 3000;
inline constexpr size_t OllamaMaxBodyBytes = 32u * 1024u * 1024u;

// True when a response arrived, whatever its status (0 when it had none readable);
// false when none arrived. A null body sends none.
bool OllamaHttpRequest(const CString& verb, const CString& path, const std::string* pBody, unsigned timeoutMs,
                       unsigned& status, std::string& responseBody);

// The installed models' names in the order of the server's reply.
bool OllamaListModels(CStringArray& names, CString& error);

// True only with a non-empty answer. systemText is UTF-8 and sent as it is; null or
// empty sends none. Shows the main window's status popup while the request runs.
bool OllamaGenerate(const CString& prompt, const char* systemText, const CString& model, CString& answer,
                    CString& error);

void HideOllamaStatus();

// Once at start-up, before any worker asks the server; again after a shut-down.
void InitOllamaClient();
// At exit: every running exchange ends as "no response"; waits at most 2 s for them.
void ShutDownOllamaClient();
// How many exchanges are running now.
int RunningOllamaRequests();

// Tests reach a server of their own on another port, with time-outs of their own
// (0 keeps the program's); the program never calls it.
void ReplaceOllamaEndpointForTests(unsigned short port, unsigned timeoutMs);

#include "ai/OllamaClient.h"

#include "ai/OllamaText.h"
#include "foundation/system/jobs/ScopeGuard.h"
#include "foundation/text/numbers/DurationTexts.h"
#include "shell/ConfigJsonWriter.h"
#include "shell/MainWindowReports.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace
{
constexpr unsigned short ProgramPort = 11434;

std::atomic<unsigned short> g_port{ProgramPort};
std::atomic<unsigned> g_testTimeoutMs{0};
std::atomic<bool> g_shuttingDown{false};

unsigned EffectiveTimeout(unsigned timeoutMs)
{
    const unsigned testTimeout = g_testTimeoutMs.load();
    return testTimeout != 0 ? testTimeout : timeoutMs;
}

std::mutex g_runningMutex;
std::condition_variable g_runningChanged;
int g_running = 0;
bool g_initialised = false;

// Counts one exchange for its lifetime; refused once the shut-down has begun.
class RunningRequest
{
public:
    RunningRequest()
    {
        std::lock_guard lock(g_runningMutex);
        m_admitted = g_initialised && !g_shuttingDown.load();
        if (m_admitted)
            ++g_running;
    }
    ~RunningRequest()
    {
        if (!m_admitted)
            return;
        std::lock_guard lock(g_runningMutex);
        --g_running;
        g_runningChanged.notify_all();
    }
    RunningRequest(const RunningRequest&) = delete;
    RunningRequest& operator=(const RunningRequest&) = delete;
    bool Admitted() const { return m_admitted; }

private:
    bool m_admitted = false;
};

struct Exchange
{
    std::string* pBody = nullptr;
    int lastStatus = 0;
    bool headersComplete = false;
    bool tooLarge = false;
};

size_t ReceiveBody(char* data, size_t size, size_t count, void* pUser)
{
    auto* pExchange = static_cast<Exchange*>(pUser);
    const size_t bytes = size * count;
    if (pExchange->pBody->size() + bytes > OllamaMaxBodyBytes)
    {
        pExchange->tooLarge = true;
        return 0; // ends the transfer as a write error
    }
    pExchange->pBody->append(data, bytes);
    return bytes;
}

// The blank line after a final status (not an interim 1xx) ends the response's head.
size_t ReceiveHeader(char* data, size_t size, size_t count, void* pUser)
{
    auto* pExchange = static_cast<Exchange*>(pUser);
    const std::string line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0)
    {
        const size_t blank = line.find(' ');
        pExchange->lastStatus = blank == std::string::npos ? 0 : std::atoi(line.c_str() + blank + 1);
    }
    else if ((line == "\r\n" || line == "\n") && pExchange->lastStatus >= 200)
        pExchange->headersComplete = true;
    return size * count;
}

OllamaTransfer TransferOutcome(CURLcode result, const Exchange& exchange)
{
    if (result == CURLE_OK)
        return OllamaTransfer::Complete;
    if (exchange.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
        return OllamaTransfer::TooLarge;
    if (result == CURLE_OPERATION_TIMEDOUT)
        return OllamaTransfer::TimedOut;
    return exchange.headersComplete ? OllamaTransfer::Incomplete : OllamaTransfer::NoResponse;
}

int CheckShutDown(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return g_shuttingDown.load() ? 1 : 0;
}

std::string BuildGenerateBody(const std::string& model, const std::string& prompt, const char* systemText)
{
    std::string body =
        "{\"model\":\"" + EscapeJsonString(model) + "\",\"prompt\":\"" + EscapeJsonString(prompt) + "\",";
    if (systemText != nullptr && *systemText != '\0')
        body += "\"system\":\"" + EscapeJsonString(systemText) + "\",";
    body += "\"stream\":false,\"options\":{\"temperature\":0.6,\"num_ctx\":4096}}";
    return body;
}

CString ConnectionFailure()
{
    return CString(L"Keine Verbindung zu Ollama (") + OllamaBaseAddress + L"). Läuft der Ollama-Dienst?";
}

// The message for an exchange that did not end in a whole response.
CString TransferFailure(OllamaTransfer transfer, unsigned timeoutMs)
{
    switch (transfer)
    {
    case OllamaTransfer::Incomplete:
        return L"Die Antwort des KI-Servers ist unvollständig.";
    case OllamaTransfer::TooLarge:
        return L"Die Antwort des KI-Servers ist zu groß.";
    case OllamaTransfer::TimedOut:
        return L"Der KI-Server antwortet nicht (Zeitüberschreitung). Es wurde " +
               SecondsText(EffectiveTimeout(timeoutMs)) + L" gewartet.";
    case OllamaTransfer::NoResponse:
    case OllamaTransfer::Complete:
        break;
    }
    return ConnectionFailure();
}

CString StatusText(const wchar_t* before, unsigned status, const wchar_t* after)
{
    CString number;
    number.Format(L"%lu", static_cast<unsigned long>(status));
    return CString(before) + number + after;
}

// Reasoning models put "<think>…</think>" before the answer; only such a leading
// block with its closing tag goes.
void RemoveLeadingThinkBlock(CString& answer)
{
    CString start = answer;
    start.TrimLeft();
    if (start.Left(7) != L"<think>")
        return;
    const int close = start.Find(L"</think>");
    if (close < 0)
        return;
    answer = start.Mid(close + 8);
}

void PostShowStatus(const CString& model)
{
    auto pText = std::make_unique<CString>(L"Ollama KI-Analyse läuft...\nModell: " + model +
                                           L"\nAnfrage wird verarbeitet...");
    PostAiStatus(1, std::move(pText));
}
} // namespace

OllamaTransfer OllamaHttpRequest(const CString& verb, const CString& path, const std::string* pBody,
                                 unsigned timeoutMs, unsigned& status, std::string& responseBody)
{
    status = 0;
    responseBody.clear();
    RunningRequest running;
    if (!running.Admitted())
        return OllamaTransfer::NoResponse;
    CURL* pCurl = curl_easy_init();
    if (pCurl == nullptr)
        return OllamaTransfer::NoResponse;
    curl_slist* pHeaders = nullptr;
    CScopeGuard cleanup([] {},
                        [&]
                        {
                            curl_slist_free_all(pHeaders);
                            curl_easy_cleanup(pCurl);
                        });

    timeoutMs = EffectiveTimeout(timeoutMs);
    const std::string url = "http://127.0.0.1:" + std::to_string(g_port.load()) + WideToUtf8(path);
    const std::string method = WideToUtf8(verb);
    Exchange exchange{&responseBody};

    curl_easy_setopt(pCurl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(pCurl, CURLOPT_PROTOCOLS_STR, "http");
    curl_easy_setopt(pCurl, CURLOPT_REDIR_PROTOCOLS_STR, "http");
    curl_easy_setopt(pCurl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(pCurl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(pCurl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(pCurl, CURLOPT_USERAGENT, "ORVA/1.0");
    curl_easy_setopt(pCurl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
    // An announced length beyond the limit is refused before a byte of it is read.
    curl_easy_setopt(pCurl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(OllamaMaxBodyBytes));
    curl_easy_setopt(pCurl, CURLOPT_WRITEFUNCTION, ReceiveBody);
    curl_easy_setopt(pCurl, CURLOPT_WRITEDATA, &exchange);
    curl_easy_setopt(pCurl, CURLOPT_HEADERFUNCTION, ReceiveHeader);
    curl_easy_setopt(pCurl, CURLOPT_HEADERDATA, &exchange);
    curl_easy_setopt(pCurl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(pCurl, CURLOPT_XFERINFOFUNCTION, CheckShutDown);

    if (pBody != nullptr)
    {
        pHeaders = curl_slist_append(pHeaders, "Content-Type: application/json");
        pHeaders = curl_slist_append(pHeaders, "Expect:");
        curl_easy_setopt(pCurl, CURLOPT_HTTPHEADER, pHeaders);
        curl_easy_setopt(pCurl, CURLOPT_POSTFIELDS, pBody->data());
        curl_easy_setopt(pCurl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(pBody->size()));
        if (method != "POST")
            curl_easy_setopt(pCurl, CURLOPT_CUSTOMREQUEST, method.c_str());
    }
    else if (method == "GET")
        curl_easy_setopt(pCurl, CURLOPT_HTTPGET, 1L);
    else
        curl_easy_setopt(pCurl, CURLOPT_CUSTOMREQUEST, method.c_str());

    const CURLcode result = curl_easy_perform(pCurl);
    const OllamaTransfer outcome =
        g_shuttingDown.load() ? OllamaTransfer::NoResponse : TransferOutcome(result, exchange);
    if (outcome != OllamaTransfer::Complete)
    {
        std::string().swap(responseBody);
        return outcome;
    }
    long code = 0;
    if (curl_easy_getinfo(pCurl, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK && code > 0)
        status = static_cast<unsigned>(code);
    return outcome;
}

bool OllamaListModels(CStringArray& names, CString& error)
{
    names.RemoveAll();
    error.Empty();
    unsigned status = 0;
    std::string body;
    const OllamaTransfer transfer =
        OllamaHttpRequest(L"GET", L"/api/tags", nullptr, OllamaListTimeoutMs, status, body);
    if (transfer != OllamaTransfer::Complete)
    {
        error = TransferFailure(transfer, OllamaListTimeoutMs);
        return false;
    }
    if (status != 200)
    {
        error = StatusText(L"Ollama-Abfrage fehlgeschlagen (HTTP ", status, L").");
        return false;
    }
    ConfigJsonValue root;
    if (!ParseJsonReply(body, root))
    {
        error = TransferFailure(OllamaTransfer::Incomplete, OllamaListTimeoutMs);
        return false;
    }
    const ConfigJsonValue* pModels =
        root.kind == ConfigJsonKind::Object ? root.FindMember("models") : nullptr;
    if (pModels == nullptr)
        return true;
    for (const ConfigJsonValue& model : pModels->items)
    {
        const CString name = Utf8ToWide(JsonStringMember(model, "name"));
        if (!name.IsEmpty())
            names.Add(name);
    }
    return true;
}

bool OllamaGenerate(const CString& prompt, const char* systemText, const CString& model, CString& answer,
                    CString& error)
{
    answer.Empty();
    error.Empty();
    CString text = prompt;
    text.Trim();
    if (text.IsEmpty())
    {
        error = L"Kein Text für die KI-Analyse vorhanden.";
        return false;
    }
    CString modelUsed = model;
    modelUsed.Trim();
    if (modelUsed.IsEmpty())
        modelUsed = OllamaDefaultModel;

    PostShowStatus(modelUsed);
    CScopeGuard hide([] {}, [] { HideOllamaStatus(); });

    const std::string body = BuildGenerateBody(WideToUtf8(modelUsed), WideToUtf8(text), systemText);
    unsigned status = 0;
    std::string reply;
    const OllamaTransfer transfer =
        OllamaHttpRequest(L"POST", L"/api/generate", &body, OllamaGenerateTimeoutMs, status, reply);
    if (transfer != OllamaTransfer::Complete)
    {
        error = TransferFailure(transfer, OllamaGenerateTimeoutMs);
        return false;
    }
    if (status == 402)
    {
        error =
            L"Das Modell '" + modelUsed +
            L"' erfordert eine Ollama-Cloud-Zahlung (HTTP 402). Bitte wählen Sie in den Optionen unter 'KI' "
            L"ein lokales Modell (z. B. 'qwen3:8b' oder 'qwen2.5:latest').";
        return false;
    }
    if (status == 404)
    {
        error =
            L"Das Ollama-Modell '" + modelUsed +
            L"' wurde nicht gefunden (HTTP 404). Bitte laden Sie ein installiertes Modell in den Optionen "
            L"unter 'KI'.";
        return false;
    }
    ConfigJsonValue root;
    const bool whole = ParseJsonReply(reply, root);
    if (status == 200)
    {
        // A body that arrived whole may still hold a JSON text cut short by the server.
        if (!whole)
        {
            error = TransferFailure(OllamaTransfer::Incomplete, OllamaGenerateTimeoutMs);
            return false;
        }
        answer = Utf8ToWide(JsonStringMember(root, "response"));
        RemoveLeadingThinkBlock(answer);
        answer.TrimRight();
        answer.TrimLeft();
        if (answer.IsEmpty())
        {
            error = L"Ollama hat eine leere Antwort geliefert.";
            return false;
        }
        return true;
    }
    const CString serverError = whole ? Utf8ToWide(JsonStringMember(root, "error")) : CString();
    if (!serverError.IsEmpty())
        error = StatusText(L"Ollama-Fehler (HTTP ", status, L"): ") + serverError;
    else
        error = StatusText(L"Ollama-Anfrage fehlgeschlagen (HTTP ", status, L").");
    return false;
}

void HideOllamaStatus()
{
    PostAiStatus(0, nullptr);
}

void InitOllamaClient()
{
    std::lock_guard lock(g_runningMutex);
    g_shuttingDown = false;
    if (g_initialised)
        return;
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return;
    g_initialised = true;
}

void ShutDownOllamaClient()
{
    std::unique_lock lock(g_runningMutex);
    if (!g_initialised)
        return;
    g_shuttingDown = true;
    // An exchange still running after the wait keeps libcurl; the process ends anyway.
    if (!g_runningChanged.wait_for(lock, std::chrono::seconds(2), [] { return g_running == 0; }))
        return;
    curl_global_cleanup();
    g_initialised = false;
}

int RunningOllamaRequests()
{
    std::lock_guard lock(g_runningMutex);
    return g_running;
}

void ReplaceOllamaEndpointForTests(unsigned short port, unsigned timeoutMs)
{
    g_port = port == 0 ? ProgramPort : port;
    g_testTimeoutMs = timeoutMs;
}

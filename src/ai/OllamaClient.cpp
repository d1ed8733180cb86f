/*
 * Talks to the Ollama server on this machine over HTTP and turns its replies into model names, an
 * answer or a German error text. OllamaListModels and OllamaGenerate both go through
 * OllamaHttpRequest, which holds a RunningRequest for as long as the exchange lasts.
 * InitOllamaClient must have run first, or requests are refused. ShutDownOllamaClient refuses new
 * exchanges, signals the running ones and waits briefly for their count to reach zero before it
 * stops the HTTP library. Requests may come from several threads, so the shared state is atomic or
 * guarded by a mutex.
 */
#include "ai/OllamaClient.h"

#include "ai/OllamaText.h"
#include "foundation/system/jobs/ScopeGuard.h"
#include "foundation/text/numbers/DurationTexts.h"
#include "platform/modules/ProgramModule.h"
#include "shell/ConfigJsonWriter.h"
#include "shell/MainWindowReports.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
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
    // Zero means no replacement. Any other value takes the place of every caller's timeout.
    const unsigned testTimeout = g_testTimeoutMs.load();
    return testTimeout != 0 ? testTimeout : timeoutMs;
}

CProgramModule& HttpModule()
{
    static CProgramModule module(HttpModuleFile, HttpModuleTable);
    return module;
}

// Guards the count, the initialised mark and the function table below.
std::mutex g_runningMutex;
std::condition_variable g_runningChanged;
int g_running = 0;
bool g_initialised = false;
// The module's functions once libcurl was started for the exchanges; null before.
const HttpModuleFunctions* g_pHttp = nullptr;

// Counts one exchange for its lifetime; refused once the shut-down has begun. The first
// one admitted loads the HTTP module and starts libcurl, while no other exchange runs.
class RunningRequest
{
public:
    RunningRequest()
    {
        // Held while the module is loaded and started, so a second request waits here instead of
        // starting the library again.
        std::lock_guard lock(g_runningMutex);
        if (!g_initialised || g_shuttingDown.load())
            return;
        if (g_pHttp == nullptr)
        {
            const HttpModuleFunctions* pHttp = HttpModule().Get<HttpModuleFunctions>();
            // Set only when the module does not load. If start() fails instead, the caller reports
            // a missing response. In both cases g_pHttp stays null, so the next request tries
            // again.
            m_bNoClient = pHttp == nullptr;
            if (pHttp == nullptr || !pHttp->start())
                return;
            g_pHttp = pHttp;
        }
        m_pHttp = g_pHttp;
        ++g_running;
    }
    ~RunningRequest()
    {
        // A refused request was never counted and must not lower the count.
        if (m_pHttp == nullptr)
            return;
        std::lock_guard lock(g_runningMutex);
        --g_running;
        // Wakes ShutDownOllamaClient, which may be waiting for the last exchange to end.
        g_runningChanged.notify_all();
    }
    RunningRequest(const RunningRequest&) = delete;
    RunningRequest& operator=(const RunningRequest&) = delete;
    // Null when not admitted.
    const HttpModuleFunctions* Http() const { return m_pHttp; }
    // Not admitted because the HTTP module cannot be loaded.
    bool NoClient() const { return m_bNoClient; }

private:
    const HttpModuleFunctions* m_pHttp = nullptr;
    bool m_bNoClient = false;
};

std::string BuildGenerateBody(const std::string& model, const std::string& prompt, const char* systemText)
{
    // Each text is escaped, since a quote or line break in a document would otherwise break the
    // JSON. The system member is left out when empty, and "stream" is false so that the reply is
    // one JSON object instead of a series of pieces.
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
    case OllamaTransfer::NoClient:
        return L"Der KI-Server kann nicht erreicht werden. " + FromUTF8(HttpModule().Failure());
    case OllamaTransfer::Incomplete:
        return L"Die Antwort des KI-Servers ist unvollständig.";
    case OllamaTransfer::TooLarge:
        return L"Die Antwort des KI-Servers ist zu groß.";
    case OllamaTransfer::TimedOut:
        // Passes through EffectiveTimeout so that the message names the time really waited.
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
    // Leading blanks are skipped only for the test: " <think>x</think>Hi" becomes "Hi", the 8
    // being the length of the closing tag. Without a closing tag the answer stays as it was,
    // blanks included.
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
    // Has to live until the function returns, as the shut-down may stop the library once the count
    // is zero.
    RunningRequest running;
    if (running.Http() == nullptr)
        return running.NoClient() ? OllamaTransfer::NoClient : OllamaTransfer::NoResponse;
    HttpExchangeRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(g_port.load()) + WideToUtf8(path);
    request.method = WideToUtf8(verb);
    request.pBody = pBody;
    request.timeoutMs = EffectiveTimeout(timeoutMs);
    request.maxBodyBytes = OllamaMaxBodyBytes;
    // Gives the exchange a view of the shut-down flag while it runs.
    request.pStop = &g_shuttingDown;
    unsigned received = 0;
    const OllamaTransfer result = running.Http()->exchange(request, received, responseBody);
    // A shut-down that has begun overrules even a complete result, so no reply is handed on from
    // then on.
    const OllamaTransfer outcome = g_shuttingDown.load() ? OllamaTransfer::NoResponse : result;
    if (outcome != OllamaTransfer::Complete)
    {
        // The swap gives up the memory of a partial body, which clear() could keep reserved. The
        // status stays 0 on this path.
        std::string().swap(responseBody);
        return outcome;
    }
    status = received;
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
    // A reply without a model list is a success with no names, not an error.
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
    // Blank text ends here, before any status is shown or the server is asked.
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
    // Takes the status down again on every return below, whether the request succeeded or not.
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
    // Payment required and model not found get messages of their own that name the model and point
    // to the options. They are decided by the status alone, whatever the body holds.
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
    // Parsed before the status is looked at, because a failed request may also carry JSON, with
    // the reason in "error".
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
        // Comes before the empty test, so a reply that holds nothing but a think block counts as
        // empty.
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
    // The server's own words are used when the body could be read; otherwise only the status
    // number is reported.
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
    // Cleared as well, so that the client can be started again after a shut-down.
    g_shuttingDown = false;
    g_initialised = true;
}

void ShutDownOllamaClient()
{
    std::unique_lock lock(g_runningMutex);
    if (!g_initialised)
        return;
    // Set under the mutex, so no request can be admitted between this line and the wait. The wait
    // releases the mutex, which lets running exchanges count themselves down.
    g_shuttingDown = true;
    // An exchange still running after the wait keeps libcurl; the process ends anyway.
    if (!g_runningChanged.wait_for(lock, std::chrono::seconds(2), [] { return g_running == 0; }))
        return;
    // Null when no exchange was ever admitted; the library was then not started and needs no stop.
    if (g_pHttp != nullptr)
        g_pHttp->stop();
    g_pHttp = nullptr;
    g_initialised = false;
}

int RunningOllamaRequests()
{
    std::lock_guard lock(g_runningMutex);
    return g_running;
}

void ReplaceOllamaEndpointForTests(unsigned short port, unsigned timeoutMs)
{
    // A zero restores the normal value in either case: the program's port, or the callers' own
    // timeouts.
    g_port = port == 0 ? ProgramPort : port;
    g_testTimeoutMs = timeoutMs;
}

/*
 * Runs the Ollama client through real HTTP exchanges with the fixture's local server and checks
 * what it sends, returns and posts to the status popup. A test sets the server's reply, calls the
 * client, mostly through Generate, and then reads the recorded requests or posts. Without a
 * scripted reply the server answers with the text "ok". The endpoint, its time-out and the
 * client's running state are shared by the whole process, so the fixture sets them anew for each
 * test, and a test that changes them affects the calls after it.
 */
#include "OllamaClientFixture.h"
#include "RecordingReports.h"

#include "ai/KiPrompts.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace
{
// The address in this text is fixed: it names port 11434 even while the client is pointed at the
// fake server or a closed port.
const CString ConnectionFailure =
    L"Keine Verbindung zu Ollama (http://127.0.0.1:11434). Läuft der Ollama-Dienst?";
// Mixes characters that JSON must escape (quote, backslash, tab, line feed, control 1) with a
// letter outside ASCII.
const CString Prompt = CString(L"a\"b\\c\t\n\x01") + L"ü";
const CString Incomplete = L"Die Antwort des KI-Servers ist unvollständig.";
const CString TooLarge = L"Die Antwort des KI-Servers ist zu groß.";
// The fixture's time-out of one second.
const CString TimedOut = L"Der KI-Server antwortet nicht (Zeitüberschreitung). Es wurde 1 Sekunde gewartet.";

// Keeps the return value and both output strings of one generation together, so that a thread can
// fill its own and the test can check it after the join.
struct Outcome
{
    bool ok;
    CString answer;
    CString error;
};

// A null systemText is the default; the golden body test requires an empty one to give the same
// request body.
Outcome Generate(const CString& prompt = L"Text", const CString& model = L"m",
                 const char* systemText = nullptr)
{
    Outcome outcome;
    outcome.ok = OllamaGenerate(prompt, systemText, model, outcome.answer, outcome.error);
    return outcome;
}

// The body ends where the server closes the connection.
FakeReply WithoutLength(FakeReply reply)
{
    // The reply came in by value, so the caller's object stays unchanged and these helpers can be
    // nested inside a case table.
    reply.withoutLength = true;
    return reply;
}

// The steady clock does not jump when the system time is set, so the measured spans stay valid.
double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The body is made by tests/data/ai/make_generate_bodies.py.
TEST_F(OllamaClientTest, GenerationSendsTheGoldenBodyWithItsHeaders)
{
    // The three calls differ only in the system text: null, empty and the real instruction. The
    // first two must produce the same body.
    ASSERT_TRUE(Generate(Prompt, L"m").ok);
    ASSERT_TRUE(Generate(Prompt, L"m", "").ok);
    ASSERT_TRUE(Generate(Prompt, L"m", KiSystemPrompt).ok);
    const auto requests = m_Server.Requests();
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].body, ReadAiGolden("generate_body.json"));
    EXPECT_EQ(requests[1].body, ReadAiGolden("generate_body.json"));
    EXPECT_EQ(requests[2].body, ReadAiGolden("generate_body_system.json"));
    const RecordedRequest& request = requests[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/api/generate");
    ASSERT_NE(request.Header("Content-Type"), nullptr);
    EXPECT_EQ(*request.Header("Content-Type"), "application/json");
    ASSERT_NE(request.Header("User-Agent"), nullptr);
    EXPECT_EQ(*request.Header("User-Agent"), "ORVA/1.0");
    // A client that sends Expect may hold the body back until the server sends an interim reply,
    // so the header must be absent.
    EXPECT_EQ(request.Header("Expect"), nullptr);
    ASSERT_NE(request.Header("Host"), nullptr);
    // A search with rfind from position 0 can match only at the start, which makes this a prefix
    // test; the port behind the colon differs from run to run.
    EXPECT_EQ(request.Header("Host")->rfind("127.0.0.1:", 0), 0u);
}

TEST_F(OllamaClientTest, ModelListAsksWithoutBodyAndKeepsTheServersOrder)
{
    // The names are deliberately not in alphabetical order, so a sorted list would fail.
    m_Server.Script(JsonReply(200, R"({"models":[{"name":"zeta:1b","size":1},{"name":"alpha:7b"}]})"));
    CStringArray names;
    // The old text shows that a successful call clears the error.
    CString error = L"old";
    ASSERT_TRUE(OllamaListModels(names, error));
    ASSERT_EQ(names.GetSize(), 2);
    EXPECT_EQ(names[0], L"zeta:1b");
    EXPECT_EQ(names[1], L"alpha:7b");
    EXPECT_TRUE(error.IsEmpty());
    const auto requests = m_Server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/api/tags");
    EXPECT_EQ(requests[0].Header("Content-Type"), nullptr);
    EXPECT_EQ(*requests[0].Header("User-Agent"), "ORVA/1.0");
}

TEST_F(OllamaClientTest, ModelListOutcomes)
{
    CStringArray names;
    CString error;
    // The stale entry shows that the call empties the list instead of appending to it.
    names.Add(L"stale");
    m_Server.Script(JsonReply(200, R"({"models":[]})"));
    EXPECT_TRUE(OllamaListModels(names, error));
    EXPECT_EQ(names.GetSize(), 0);

    // The server's own text "busy" does not appear in the message; for a model list only the
    // status is given.
    m_Server.Script(JsonReply(503, R"({"error":"busy"})"));
    EXPECT_FALSE(OllamaListModels(names, error));
    EXPECT_EQ(error, L"Ollama-Abfrage fehlgeschlagen (HTTP 503).");

    FakeReply cut = JsonReply(200, R"({"models":[{"name":"zeta:1b"},{"name":"alpha:7b"}]})");
    // Thirty bytes of this body end just after the comma behind the first entry. That entry is
    // complete, yet no part of a cut list may be returned.
    cut.cutAfter = 30;
    m_Server.Script(cut);
    names.Add(L"stale");
    EXPECT_FALSE(OllamaListModels(names, error));
    EXPECT_EQ(error, Incomplete);
    EXPECT_EQ(names.GetSize(), 0);

    // Here the HTTP transfer is complete and only the JSON text breaks off, which must give the
    // same error as a cut connection.
    m_Server.Script(JsonReply(200, R"({"models":[{"name":"zeta:1b"},{"name":"alp)"));
    names.Add(L"stale");
    EXPECT_FALSE(OllamaListModels(names, error));
    EXPECT_EQ(error, Incomplete);
    EXPECT_EQ(names.GetSize(), 0);

    FakeReply silent = JsonReply(200, R"({"models":[]})");
    silent.silentAfterHead = true;
    m_Server.Script(silent);
    EXPECT_FALSE(OllamaListModels(names, error));
    EXPECT_EQ(error, TimedOut);

    // Comes last, because from here on the client no longer reaches m_Server.
    PointAtClosedPort();
    EXPECT_FALSE(OllamaListModels(names, error));
    EXPECT_EQ(error, ConnectionFailure);
}

// One scripted reply with the complete outcome it must lead to; name only labels a failed check.
struct GenerationCase
{
    const char* name;
    FakeReply reply;
    bool ok;
    const wchar_t* answer;
    const wchar_t* error;
};

TEST_F(OllamaClientTest, GenerationOutcomes)
{
    FakeReply never;
    never.kind = FakeReply::NeverAnswer;
    FakeReply closing;
    closing.kind = FakeReply::CloseAtOnce;
    FakeReply garbage;
    garbage.kind = FakeReply::Garbage;
    FakeReply chunked = JsonReply(200, R"({"model":"m","response":"In Stücken geliefert","done":true})");
    chunked.chunked = true;
    FakeReply late = JsonReply(200, R"({"response":"spät"})");
    // Well below the one-second time-out, so the delayed answer must still arrive.
    late.delayBeforeHeadersMs = 400;
    // A think block is removed only when it opens the answer and is closed; otherwise the text
    // stays as it is. An answer of white space counts as empty and fails. Unreadable bytes inside
    // a valid HTTP reply are an incomplete answer, while bytes that are no HTTP at all are a
    // connection failure.
    const GenerationCase cases[] = {
        {"plain answer", JsonReply(200, R"({"response":"  Antwort \n"})"), true, L"Antwort", L""},
        {"402", JsonReply(402, R"({"error":"pay"})"), false, L"",
         L"Das Modell 'm' erfordert eine Ollama-Cloud-Zahlung (HTTP 402). Bitte wählen Sie in den Optionen "
         L"unter "
         L"'KI' ein lokales Modell (z. B. 'qwen3:8b' oder 'qwen2.5:latest')."},
        {"404", JsonReply(404, "{}"), false, L"",
         L"Das Ollama-Modell 'm' wurde nicht gefunden (HTTP 404). Bitte laden Sie ein installiertes Modell "
         L"in den "
         L"Optionen unter 'KI'."},
        {"500 with error", JsonReply(500, R"({"error":"Speicher \u00fcbervoll"})"), false, L"",
         L"Ollama-Fehler (HTTP 500): Speicher übervoll"},
        {"500 without error", JsonReply(500, "oops"), false, L"",
         L"Ollama-Anfrage fehlgeschlagen (HTTP 500)."},
        {"blank response", JsonReply(200, R"({"response":" \n\t "})"), false, L"",
         L"Ollama hat eine leere Antwort geliefert."},
        {"no response member", JsonReply(200, R"({"done":true})"), false, L"",
         L"Ollama hat eine leere Antwort geliefert."},
        {"garbage body", JsonReply(200, "\x01\xff\xfe{{{\"resp"), false, L"", Incomplete},
        {"without a length, ended by the close",
         WithoutLength(JsonReply(200, R"({"response":"bis zum Ende"})")), true, L"bis zum Ende", L""},
        {"think block", JsonReply(200, R"({"response":"<think>\nx\n</think>\n\nAntwort"})"), true, L"Antwort",
         L""},
        {"unclosed think", JsonReply(200, R"({"response":"<think>\nx"})"), true, L"<think>\nx", L""},
        {"think later", JsonReply(200, R"({"response":"A <think>b</think>"})"), true, L"A <think>b</think>",
         L""},
        {"escaped tag", JsonReply(200, R"({"response":"\u003cb\u003e"})"), true, L"<b>", L""},
        {"surrogate pair", JsonReply(200, R"({"response":"\ud83d\ude00"})"), true, L"\U0001F600", L""},
        {"chunked", chunked, true, L"In Stücken geliefert", L""},
        {"late headers", late, true, L"spät", L""},
        {"never answering", never, false, L"", TimedOut},
        {"closing at once", closing, false, L"", ConnectionFailure},
        {"no HTTP at all", garbage, false, L"", ConnectionFailure},
    };
    for (const GenerationCase& c : cases)
    {
        m_Server.Script(c.reply);
        const Outcome outcome = Generate();
        EXPECT_EQ(outcome.ok, c.ok) << c.name;
        // Checked for failures too: their expected answer is empty, so no text may be left in the
        // output.
        EXPECT_EQ(outcome.answer, CString(c.answer)) << c.name;
        EXPECT_EQ(outcome.error, CString(c.error)) << c.name;
    }
}

// The proxy variables point at port 1, so a client that obeyed them would never reach the fake
// server and would report no HTTP 302. Following the redirect would show up as a second request,
// to /elsewhere.
TEST_F(OllamaClientTest, TheTextGoesStraightToLoopbackPastAnyProxyAndIsNotRedirected)
{
    ::setenv("http_proxy", "http://127.0.0.1:1", 1);
    ::setenv("ALL_PROXY", "http://127.0.0.1:1", 1);
    FakeReply redirect = JsonReply(302, "{}");
    redirect.extraHeaders =
        "Location: http://127.0.0.1:" + std::to_string(m_Server.Port()) + "/elsewhere\r\n";
    m_Server.Script(redirect);
    const Outcome outcome = Generate();
    ::unsetenv("http_proxy");
    ::unsetenv("ALL_PROXY");
    // The variables are already unset here, so the fatal check below cannot leave them set for
    // later tests.
    EXPECT_EQ(outcome.error, L"Ollama-Anfrage fehlgeschlagen (HTTP 302).");
    const auto requests = m_Server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/api/generate");
}

TEST_F(OllamaClientTest, AClosedPortGivesTheConnectionFailure)
{
    PointAtClosedPort();
    const Outcome outcome = Generate();
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error, ConnectionFailure);
}

TEST_F(OllamaClientTest, ABlankPromptSendsNothingAndShowsNoPopup)
{
    // Has to exist before the call; in the test without such an object HasMainWindowReports is
    // false and nothing is posted.
    RecordingReports reports;
    // White space alone counts as no text, and the refusal comes before both the popup and the
    // request.
    const Outcome outcome = Generate(L" \r\n\t ");
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error, L"Kein Text für die KI-Analyse vorhanden.");
    EXPECT_TRUE(m_Server.Requests().empty());
    EXPECT_TRUE(reports.Posts().empty());
}

TEST_F(OllamaClientTest, ABlankModelUsesTheDefaultModelEverywhere)
{
    RecordingReports reports;
    m_Server.Script(JsonReply(402, "{}"));
    // A model name of blanks and an empty one both fall back to qwen3:8b, in the request, the
    // popup and the error text alike.
    Outcome outcome = Generate(L"Text", L"  ");
    EXPECT_NE(outcome.error.Find(L"'qwen3:8b' erfordert"), -1) << outcome.error.GetString();
    m_Server.Script(JsonReply(404, "{}"));
    outcome = Generate(L"Text", L"");
    EXPECT_NE(outcome.error.Find(L"'qwen3:8b' wurde nicht gefunden"), -1) << outcome.error.GetString();
    const auto requests = m_Server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(BodyMember(requests[0].body, "model"), "qwen3:8b");
    const auto posts = reports.Posts();
    // Two generations with a show and a hide each make four posts, although both generations fail.
    ASSERT_EQ(posts.size(), 4u);
    EXPECT_EQ(posts[0].text, L"Ollama KI-Analyse läuft...\nModell: qwen3:8b\nAnfrage wird verarbeitet...");
}

TEST_F(OllamaClientTest, EachGenerationShowsThePopupOnceAndHidesItOnce)
{
    RecordingReports reports;
    // The blanks around the model name must be gone in the popup text checked below.
    EXPECT_TRUE(Generate(L"Text", L" qwen3:8b ").ok);
    PointAtClosedPort();
    EXPECT_FALSE(Generate(L"Text", L"qwen3:8b").ok);
    const auto posts = reports.Posts();
    ASSERT_EQ(posts.size(), 4u);
    // Posts come in pairs: the even index shows the popup with its text, the odd one hides it
    // without text. The size check above keeps i + 1 in range.
    for (size_t i = 0; i < posts.size(); i += 2)
    {
        EXPECT_EQ(posts[i].show, 1);
        ASSERT_TRUE(posts[i].hasText);
        EXPECT_EQ(posts[i].text,
                  L"Ollama KI-Analyse läuft...\nModell: qwen3:8b\nAnfrage wird verarbeitet...");
        EXPECT_EQ(posts[i + 1].show, 0);
        EXPECT_FALSE(posts[i + 1].hasText);
    }
}

TEST_F(OllamaClientTest, WithoutAMainWindowNothingIsPostedAndTheGenerationCompletes)
{
    // This test creates no RecordingReports, so there is no receiver for the popup posts.
    EXPECT_FALSE(HasMainWindowReports());
    const Outcome outcome = Generate();
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.answer, L"ok");
}

FakeReply Cut(FakeReply reply, size_t cutAfter)
{
    reply.cutAfter = cutAfter;
    return reply;
}

// Sends the first sentAtOnce bytes together and the rest slowly, with everyMs between the steps.
FakeReply Trickling(FakeReply reply, int everyMs, size_t sentAtOnce)
{
    reply.trickleMs = everyMs;
    reply.sentAtOnce = sentAtOnce;
    return reply;
}

FakeReply SilentAfterHead(FakeReply reply)
{
    reply.silentAfterHead = true;
    return reply;
}

// The small default chunk size splits even a short body into many chunks.
FakeReply ChunkedReply(FakeReply reply, size_t chunkBytes = 7)
{
    reply.chunked = true;
    reply.chunkBytes = chunkBytes;
    return reply;
}

// Each reply that does not arrive whole ends within the time-out as a failure of its own
// kind; none gives a part of its text as the answer. Reading 32 MiB takes longer than the
// one second of the stalled cases on a slow machine, so the floods have a bound of their own.
TEST_F(OllamaClientTest, RepliesCutOffFloodedOrStalledAreFailuresWithinTheBound)
{
    // In this raw string the \n is two characters, a JSON escape, which makes the text 82 bytes
    // long; half of it ends inside the response string.
    const std::string whole =
        R"({"model":"m","response":"Beschreibung: Arztrechnung\nDateiname: Arzt","done":true})";
    // The frame around the letters adds 15 bytes, so the body passes the limit by just that much.
    const std::string flood = R"({"response":")" + std::string(OllamaMaxBodyBytes, 'z') + "\"}";
    constexpr unsigned FloodBoundMs = 20000;
    struct Case
    {
        const char* name;
        FakeReply reply;
        CString error;
        // Used twice: as the time-out given to the client and as the base of the limit on the
        // measured time.
        unsigned boundMs;
    };
    // In the trickling cases each pause of 500 ms is shorter than the one-second bound, so a limit
    // on silence alone would never end them. Sending 82 bytes one by one would take about 41
    // seconds, and the 42 left after the first 40 about 21. They must end as a time-out because
    // the bound covers the whole exchange.
    const Case cases[] = {
        {"half a JSON text, then the close", Cut(JsonReply(200, whole), whole.size() / 2), Incomplete,
         TestTimeoutMs},
        {"a whole body of half a JSON text", JsonReply(200, whole.substr(0, whole.size() / 2)), Incomplete,
         TestTimeoutMs},
        {"a body without a length closed mid-text",
         WithoutLength(JsonReply(200, whole.substr(0, whole.size() / 2))), Incomplete, TestTimeoutMs},
        {"a whole body without its closing brace", JsonReply(200, whole.substr(0, whole.size() - 1)),
         Incomplete, TestTimeoutMs},
        {"chunks cut off", Cut(ChunkedReply(JsonReply(200, whole)), 40), Incomplete, TestTimeoutMs},
        {"an error reply cut off", Cut(JsonReply(500, R"({"error":"Speicher voll"})"), 8), Incomplete,
         TestTimeoutMs},
        {"a body over the limit", JsonReply(200, flood), TooLarge, FloodBoundMs},
        {"chunks over the limit", ChunkedReply(JsonReply(200, flood), 65536), TooLarge, FloodBoundMs},
        {"the head, then silence", SilentAfterHead(JsonReply(200, whole)), TimedOut, TestTimeoutMs},
        {"one byte every 500 ms", Trickling(JsonReply(200, whole), 500, 0), TimedOut, TestTimeoutMs},
        {"most of it at once, the rest trickling", Trickling(JsonReply(200, whole), 500, 40), TimedOut,
         TestTimeoutMs},
    };
    for (const Case& c : cases)
    {
        // The time-out is set together with the endpoint, so each case points the client at the
        // same server again with its own bound.
        ReplaceOllamaEndpointForTests(m_Server.Port(), c.boundMs);
        m_Server.Script(c.reply);
        const auto start = std::chrono::steady_clock::now();
        const Outcome outcome = Generate();
        const double seconds = SecondsSince(start);
        EXPECT_FALSE(outcome.ok) << c.name;
        EXPECT_EQ(outcome.answer, L"") << c.name;
        EXPECT_EQ(outcome.error, c.error) << c.name << ": " << outcome.error.GetString();
        // The bound, with room for a loaded machine.
        EXPECT_LT(seconds, c.boundMs / 1000.0 + 1.5) << c.name;
    }
    // Back to the short bound, to show that after all these failures the same client still
    // completes a normal exchange.
    ReplaceOllamaEndpointForTests(m_Server.Port(), TestTimeoutMs);
    m_Server.Script(JsonReply(200, whole));
    const Outcome outcome = Generate();
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.answer, L"Beschreibung: Arztrechnung\nDateiname: Arzt");
}

TEST_F(OllamaClientTest, TheWaitInTheTimeOutMessageIsTheExchangesBound)
{
    FakeReply silent = SilentAfterHead(JsonReply(200, "{}"));
    m_Server.Script(silent);
    // Differs from the fixture's one second, so a message with a fixed number would fail. The
    // German text also changes from "1 Sekunde" to "2 Sekunden".
    ReplaceOllamaEndpointForTests(m_Server.Port(), 2000);
    const auto start = std::chrono::steady_clock::now();
    const Outcome outcome = Generate();
    // The lower limit proves that the client really waited; 1.9 instead of 2 leaves room for timer
    // inaccuracy.
    EXPECT_GE(SecondsSince(start), 1.9);
    EXPECT_EQ(outcome.error,
              L"Der KI-Server antwortet nicht (Zeitüberschreitung). Es wurde 2 Sekunden gewartet.");
}

TEST_F(OllamaClientTest, ALargeBodyIsReadWhole)
{
    // Six MiB stay below the body limit and have to pass within the fixture's one second.
    const std::string large(6 * 1024 * 1024, 'y');
    m_Server.Script(JsonReply(200, R"({"response":")" + large + "\"}"));
    const Outcome outcome = Generate();
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.answer.GetLength(), static_cast<int>(large.size()));
}

TEST_F(OllamaClientTest, ABodyBeyondTheLimitIsDroppedWhole)
{
    // The body is no JSON, which does not matter here: OllamaHttpRequest is called directly and
    // reports only how the transfer went.
    m_Server.Script(JsonReply(200, std::string(OllamaMaxBodyBytes + 4096, 'z')));
    unsigned status = 0;
    std::string body;
    EXPECT_EQ(OllamaHttpRequest(L"GET", L"/api/tags", nullptr, TestTimeoutMs, status, body),
              OllamaTransfer::TooLarge);
    // The server did send status 200, but a dropped reply must leave neither a status nor part of
    // the body behind.
    EXPECT_EQ(status, 0u);
    EXPECT_TRUE(body.empty());
}

TEST_F(OllamaClientTest, GenerationsOnSeveralThreadsEachGetTheirAnswer)
{
    RecordingReports reports;
    constexpr int threads = 4;
    for (int round = 0; round < 50; ++round)
    {
        // Sized before the threads start, so each writes to an element of its own and the vector
        // never moves its storage meanwhile.
        std::vector<Outcome> outcomes(threads);
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&outcomes, t]
                                 { outcomes[static_cast<size_t>(t)] = Generate(L"Text", L"m"); });
        // All threads are joined before the outcomes are read. This also has to precede the fatal
        // check below, since leaving the test with a joinable std::thread would end the process.
        for (std::thread& worker : workers)
            worker.join();
        for (const Outcome& outcome : outcomes)
            ASSERT_TRUE(outcome.ok) << "round " << round << ": " << outcome.error.GetString();
    }
    // 50 rounds of 4 threads make 200 requests.
    EXPECT_EQ(m_Server.Requests().size(), 200u);
    // The posts of different threads may interleave in any order, so only the totals of shows and
    // hides are compared.
    int shown = 0;
    int hidden = 0;
    for (const StatusPost& post : reports.Posts())
        (post.show != 0 ? shown : hidden)++;
    EXPECT_EQ(shown, 200);
    EXPECT_EQ(hidden, 200);
    EXPECT_EQ(RunningOllamaRequests(), 0);
}

TEST_F(OllamaClientTest, ShutDownEndsRunningRequestsAsNoResponse)
{
    FakeReply never;
    never.kind = FakeReply::NeverAnswer;
    // Set as the default, because three requests at once all need this reply.
    m_Server.SetDefaultReply(never);
    // With 60 seconds the time-out cannot end the requests during the test; only the shut-down
    // can.
    ReplaceOllamaEndpointForTests(m_Server.Port(), 60000);
    std::vector<Outcome> outcomes(3);
    std::vector<std::thread> workers;
    for (size_t t = 0; t < outcomes.size(); ++t)
        workers.emplace_back([&outcomes, t] { outcomes[t] = Generate(); });
    // Waits until all three are counted as running; a shut-down before that would not test
    // requests under way.
    while (RunningOllamaRequests() < 3)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Gives the counted requests time to get from the counter into their exchange with the server.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    const auto start = std::chrono::steady_clock::now();
    ShutDownOllamaClient();
    EXPECT_LT(SecondsSince(start), 2.5);
    // Checked before the joins: the shut-down itself must have waited for the running requests to
    // finish.
    EXPECT_EQ(RunningOllamaRequests(), 0);
    for (std::thread& worker : workers)
        worker.join();
    for (const Outcome& outcome : outcomes)
    {
        EXPECT_FALSE(outcome.ok);
        // An aborted request reports the connection failure, not a time-out.
        EXPECT_EQ(outcome.error, ConnectionFailure);
    }
    // After the shut-down nothing reaches the server any more.
    m_Server.SetDefaultReply(JsonReply(200, R"({"response":"ok"})"));
    EXPECT_EQ(Generate().error, ConnectionFailure);
    // The client can be started again after a shut-down, and requests then reach the server as
    // before.
    InitOllamaClient();
    EXPECT_TRUE(Generate().ok);
}
} // namespace

namespace
{
TEST_F(OllamaClientTest, AnAnalysisSendsTheTextAsPromptAndTheInstructionWithTheNames)
{
    CString answer;
    CString error;
    // The page text is trimmed before it becomes the prompt. The names are trimmed only at both
    // ends, so the CR LF between the two lines stays in the expected text below.
    ASSERT_TRUE(
        OllamaAnalyseDocument(L"  Seite 1\r\n", L"m", answer, error, L"\r\n- Zwei Worte\r\n- Drei\r\n"));
    ASSERT_TRUE(OllamaAnalyseDocument(L"Seite 2", L"m", answer, error, L"  "));
    const auto requests = m_Server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(BodyMember(requests[0].body, "prompt"), "Seite 1");
    EXPECT_EQ(BodyMember(requests[0].body, "system"),
              std::string(KiSystemPrompt) + KiSiblingHint + "\n- Zwei Worte\r\n- Drei");
    // Names of white space alone count as none: the instruction goes out without the hint.
    EXPECT_EQ(BodyMember(requests[1].body, "system"), KiSystemPrompt);
}
} // namespace

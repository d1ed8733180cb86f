/*
 * Runs one prompt against a scripted local server and checks what reaches the main window.
 * StartKiPromptRun begins a worker, which posts its result to the registered PromptResultSink, and
 * the test thread blocks in WaitForResult until it is there. The sink therefore has to exist
 * before the run starts. The running mark and the model setting are global, so the fixture clears
 * the one and restores the other after each test.
 */
#include "../OllamaClientFixture.h"

#include "ai/KiPromptRun.h"
#include "options/Options.h"
#include "platform/MessageBox.h"
#include "shell/MainWindowReports.h"
#include "support/core/WaitBound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace
{
// A main window stand-in that keeps the prompt results; every other report is dropped.
class PromptResultSink : public IMainWindowReports
{
public:
    PromptResultSink() { SetMainWindowReports(this); }
    ~PromptResultSink() override { SetMainWindowReports(nullptr); }

    // Moves the result out, so a second call waits for another post. Null means the bound passed
    // without one.
    std::unique_ptr<CKiPromptRunResult> WaitForResult()
    {
        std::unique_lock lock(m_mutex);
        // The predicate is tested under the lock before sleeping, so a result posted before the
        // wait began is not missed.
        m_arrived.wait_for(lock, WaitBound(), [this] { return m_pResult != nullptr; });
        return std::move(m_pResult);
    }
    int Results() const
    {
        std::lock_guard lock(m_mutex);
        return m_nResults;
    }

    void PostPromptResult(std::unique_ptr<CKiPromptRunResult> pResult) override
    {
        std::lock_guard lock(m_mutex);
        m_pResult = std::move(pResult);
        // Counted apart from the pointer, because WaitForResult empties the pointer and a second
        // post would only replace it.
        ++m_nResults;
        m_arrived.notify_all();
    }
    void PostAiStatus(int, std::unique_ptr<CString>) override {}
    void PostOcrFinished(int, std::unique_ptr<CString>) override {}
    void PostAiResult(std::unique_ptr<CKiAnalysisResult>) override {}
    void PostAiBatchProgress(int, int) override {}
    void PostScanPage(int) override {}
    void PostTwain32Done(std::unique_ptr<Twain32ScanResult>) override {}
    void PostWiaDone(std::unique_ptr<WiaScanResult>) override {}
    void SetMessageText(const CString&) override {}
    void AddLastScannedDocument(CTreeEntry*, const CString&, BOOL) override {}
    void RefreshScanStatus() override {}

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::unique_ptr<CKiPromptRunResult> m_pResult;
    int m_nResults = 0;
};

class PromptRunTest : public OllamaClientTest
{
protected:
    PromptRunTest() : m_Model(g_Options.GetKiOllamaModel()) {}
    ~PromptRunTest() override
    {
        // The mark outlasts the worker. Left set, it would turn the next test's StartKiPromptRun
        // into a no-op.
        ClearKiPromptRunning();
        g_Options.SetKiOllamaModel(m_Model);
    }

    CString m_Model;
};

// Waits until no worker body is counted as running any more.
void WaitForWorkers()
{
    EXPECT_TRUE(WaitUntil([] { return g_nRunningThreads.load() == 0; }));
}
} // namespace

TEST_F(PromptRunTest, TheAnswerArrivesWithTheTemplateAndTheDefaultModel)
{
    PromptResultSink sink;
    // A setting of blanks alone counts as no model, so the result has to name qwen3:8b.
    g_Options.SetKiOllamaModel(L"  ");
    m_Server.Script(JsonReply(200, R"({"model":"qwen3:8b","response":"# Ergebnis","done":true})"));
    StartKiPromptRun(L"Prompt", L"Rechnung", L"Mai");
    EXPECT_TRUE(IsKiPromptRunning());
    // A second start while one runs does nothing.
    StartKiPromptRun(L"Noch einer", L"Rechnung", L"Mai");
    const auto pResult = sink.WaitForResult();
    ASSERT_NE(pResult, nullptr);
    EXPECT_TRUE(pResult->Succeeded);
    EXPECT_EQ(pResult->Answer, CString(L"# Ergebnis"));
    EXPECT_EQ(pResult->TemplateName, CString(L"Rechnung"));
    EXPECT_EQ(pResult->Designation, CString(L"Mai"));
    EXPECT_EQ(pResult->Model, CString(L"qwen3:8b"));
    // Counting only after the workers end catches a late result or request of the second start.
    WaitForWorkers();
    EXPECT_EQ(sink.Results(), 1);
    EXPECT_EQ(m_Server.Requests().size(), 1u);
    // The mark stays until the pane has the result.
    EXPECT_TRUE(IsKiPromptRunning());
}

TEST_F(PromptRunTest, AFailureArrivesWithItsText)
{
    PromptResultSink sink;
    // The blanks around the name must be gone in the result: " llama3 " becomes "llama3".
    g_Options.SetKiOllamaModel(L" llama3 ");
    PointAtClosedPort();
    StartKiPromptRun(L"Prompt", L"Brief", L"");
    const auto pResult = sink.WaitForResult();
    ASSERT_NE(pResult, nullptr);
    EXPECT_FALSE(pResult->Succeeded);
    EXPECT_FALSE(pResult->ErrorText.IsEmpty());
    EXPECT_EQ(pResult->Model, CString(L"llama3"));
    WaitForWorkers();
}

TEST_F(PromptRunTest, WithoutAMainWindowTheResultIsFreed)
{
    m_Server.Script(JsonReply(200, R"({"model":"m","response":"x","done":true})"));
    StartKiPromptRun(L"Prompt", L"Brief", L"");
    // WaitForWorkers returns at once while the count is zero, so the pause lets the worker get
    // counted first.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    WaitForWorkers();
    EXPECT_EQ(m_Server.Requests().size(), 1u);
}

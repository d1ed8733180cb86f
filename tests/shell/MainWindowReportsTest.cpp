/*
 * Tests the free functions that pass reports on to a registered main-window sink. The recording
 * sink keeps what reaches it; the tests register it with SetMainWindowReports, post through the
 * free functions and then look at its members. The registration is shared by all threads and
 * outlives a single test, so the fixture clears it, and a sink has to be taken out before it is
 * destroyed.
 */
#include "shell/MainWindowReports.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
// Records what reached it; the posted records are kept, as the main window keeps them.
class CRecordingReports : public IMainWindowReports
{
public:
    void PostOcrFinished(int failed, std::unique_ptr<CString> pError) override
    {
        Calls.push_back(L"ocr");
        Failed = failed;
        Error = std::move(pError);
    }
    void PostAiResult(std::unique_ptr<CKiAnalysisResult> pResult) override
    {
        Calls.push_back(L"ai");
        AiResult = std::move(pResult);
    }
    // Counted in an atomic instead of being added to Calls, because the clearing test has a worker
    // thread call this while the main thread polls the count.
    void PostAiBatchProgress(int done, int total) override { ++BatchPosts, Done = done, Total = total; }
    void PostScanPage(int) override { Calls.push_back(L"page"); }
    void PostTwain32Done(std::unique_ptr<Twain32ScanResult>) override { Calls.push_back(L"twain"); }
    void PostWiaDone(std::unique_ptr<WiaScanResult>) override { Calls.push_back(L"wia"); }
    void PostAiStatus(int, std::unique_ptr<CString>) override { Calls.push_back(L"status"); }
    void SetMessageText(const CString& text) override { Calls.push_back(text); }
    void AddLastScannedDocument(CTreeEntry*, const CString&, BOOL) override { Calls.push_back(L"last"); }
    void RefreshScanStatus() override { Calls.push_back(L"refresh"); }

    std::vector<CString> Calls;
    int Failed = 0;
    std::unique_ptr<CString> Error;
    std::unique_ptr<CKiAnalysisResult> AiResult;
    std::atomic<int> BatchPosts = 0;
    int Done = 0;
    int Total = 0;
};

class MainWindowReports : public ::testing::Test
{
protected:
    // Runs after a failed assertion too, so no test inherits the sink of the one before.
    void TearDown() override { SetMainWindowReports(nullptr); }
};

TEST_F(MainWindowReports, WithoutASinkEveryPostAnswersFalse)
{
    // The records handed in are freed here; LeakSanitizer would find them otherwise.
    EXPECT_FALSE(HasMainWindowReports());
    EXPECT_FALSE(PostOcrFinished(1, std::make_unique<CString>(L"Fehler")));
    EXPECT_FALSE(PostAiResult(std::make_unique<CKiAnalysisResult>()));
    EXPECT_FALSE(PostAiBatchProgressReport(1, 2));
    EXPECT_FALSE(PostScanPage(3));
    EXPECT_FALSE(PostTwain32Done(std::make_unique<Twain32ScanResult>()));
    EXPECT_FALSE(PostWiaDone(std::make_unique<WiaScanResult>(WiaScanResult{{L"/tmp/a.bmp"}, L"/tmp", L"", 1})));
    EXPECT_FALSE(PostAiStatus(1, std::make_unique<CString>(L"läuft")));
    EXPECT_FALSE(SetMainWindowMessageText(L"x"));
    EXPECT_FALSE(AddLastScannedDocument(nullptr, L"1", FALSE));
    EXPECT_FALSE(RefreshMainWindowScanStatus());
}

TEST_F(MainWindowReports, ARegisteredSinkOwnsWhatIsPosted)
{
    CRecordingReports sink;
    SetMainWindowReports(&sink);
    EXPECT_TRUE(HasMainWindowReports());
    EXPECT_TRUE(PostOcrFinished(1, std::make_unique<CString>(L"kein Text")));
    auto result = std::make_unique<CKiAnalysisResult>();
    result->DocumentPath = L"/a/b.pdf";
    EXPECT_TRUE(PostAiResult(std::move(result)));
    EXPECT_TRUE(SetMainWindowMessageText(L"fertig"));

    // Stops the test on an empty pointer, which the next line would dereference.
    ASSERT_TRUE(sink.Error);
    EXPECT_EQ(*sink.Error, CString(L"kein Text"));
    EXPECT_EQ(sink.Failed, 1);
    ASSERT_TRUE(sink.AiResult);
    EXPECT_EQ(sink.AiResult->DocumentPath, CString(L"/a/b.pdf"));
    EXPECT_EQ(sink.Calls, (std::vector<CString>{L"ocr", L"ai", L"fertig"}));

    // After the sink is taken out a post answers false and the recorded calls stay at three:
    // "ocr", "ai" and the message text.
    SetMainWindowReports(nullptr);
    EXPECT_FALSE(PostScanPage(1));
    EXPECT_EQ(sink.Calls.size(), 3u);
}

TEST_F(MainWindowReports, AnAnalysisResultStartsNeitherStartedNorSuccessful)
{
    const CKiAnalysisResult result;
    EXPECT_EQ(result.ExitCode, 0u);
    EXPECT_EQ(result.Started, 0);
    EXPECT_EQ(result.Success, 0);
    EXPECT_EQ(Twain32ScanResult().ExitCode, 0);
    EXPECT_EQ(WiaScanResult().Success, 0);
}

// The sink is deleted as soon as SetMainWindowReports(nullptr) returns, while the worker is still
// posting. That call therefore has to wait for a post that is already inside the sink; otherwise
// the post would touch freed memory.
TEST_F(MainWindowReports, ClearingWaitsForAPostOnTheWay)
{
    // Workers keep posting while the sink goes: once cleared, nothing reaches it.
    auto sink = std::make_unique<CRecordingReports>();
    SetMainWindowReports(sink.get());
    std::atomic<bool> stop = false;
    std::thread worker(
        [&]
        {
            while (!stop)
                PostAiBatchProgressReport(1, 2);
        });
    // Ten posts prove that the worker is running; without the wait the sink could be gone before
    // the first post.
    while (sink->BatchPosts < 10)
        std::this_thread::yield();
    SetMainWindowReports(nullptr);
    // Copied now, because the check at the end runs when the sink no longer exists.
    const int reached = sink->BatchPosts;
    sink.reset();
    // Set only after the sink is freed, so that the worker has the chance to post into the cleared
    // registration.
    stop = true;
    worker.join();
    EXPECT_GE(reached, 10);
}
} // namespace

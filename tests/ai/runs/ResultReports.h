#pragma once
// A main window stand-in that keeps the analysis results posted to it and the status-bar
// texts; registered for its lifetime. Tests wait for a result or for every worker to end.

#include "foundation/system/jobs/Thread.h"
#include "shell/MainWindowReports.h"
#include "support/core/WaitBound.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class ResultReports : public IMainWindowReports
{
public:
    ResultReports() { SetMainWindowReports(this); }
    ~ResultReports() override { SetMainWindowReports(nullptr); }

    // The results once that many arrived, or what there is when the wait's bound passed.
    std::vector<CKiAnalysisResult> WaitForResults(size_t count)
    {
        std::unique_lock lock(m_mutex);
        m_arrived.wait_for(lock, WaitBound(), [&] { return m_results.size() >= count; });
        std::vector<CKiAnalysisResult> copies;
        for (const auto& pResult : m_results)
            copies.push_back(*pResult);
        return copies;
    }
    std::vector<CString> MessageTexts() const
    {
        std::lock_guard lock(m_mutex);
        return m_texts;
    }

    void PostAiResult(std::unique_ptr<CKiAnalysisResult> pResult) override
    {
        std::lock_guard lock(m_mutex);
        m_results.push_back(std::move(pResult));
        m_arrived.notify_all();
    }
    void SetMessageText(const CString& text) override
    {
        std::lock_guard lock(m_mutex);
        m_texts.push_back(text);
    }
    void PostOcrFinished(int, std::unique_ptr<CString>) override {}
    void PostAiBatchProgress(int, int) override {}
    void PostScanPage(int) override {}
    void PostTwain32Done(std::unique_ptr<Twain32ScanResult>) override {}
    void PostWiaDone(std::unique_ptr<WiaScanResult>) override {}
    void PostAiStatus(int, std::unique_ptr<CString>) override {}
    void AddLastScannedDocument(CTreeEntry*, const CString&, BOOL) override {}
    void RefreshScanStatus() override {}

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::vector<std::unique_ptr<CKiAnalysisResult>> m_results;
    std::vector<CString> m_texts;
};

// True once no worker body runs any more.
inline bool WaitForWorkersToEnd()
{
    return WaitUntil([] { return g_nRunningThreads.load() == 0; });
}

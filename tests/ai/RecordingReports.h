/*
 * Keeps the status popup's posts by value under a mutex, so one thread may post while another
 * reads. Posts() hands back a copy, which later posts leave unchanged.
 */
#pragma once
// A main window stand-in that records the status popup's posts; registered for its
// lifetime. Every other report is dropped.

#include "shell/MainWindowReports.h"

#include <mutex>
#include <vector>

struct StatusPost
{
    int show = 0;
    // Tells a post without a text from one with an empty text; both leave the string empty.
    bool hasText = false;
    CString text;
};

class RecordingReports : public IMainWindowReports
{
public:
    RecordingReports() { SetMainWindowReports(this); }
    // Clears the registration instead of restoring an earlier one, so the lifetimes of two such
    // objects must not overlap.
    ~RecordingReports() override { SetMainWindowReports(nullptr); }

    std::vector<StatusPost> Posts() const
    {
        std::lock_guard lock(m_mutex);
        return m_posts;
    }

    void PostAiStatus(int show, std::unique_ptr<CString> pText) override
    {
        std::lock_guard lock(m_mutex);
        m_posts.push_back({show, pText != nullptr, pText ? *pText : CString()});
    }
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
    std::vector<StatusPost> m_posts;
};

#pragma once
// A progress sink that records what the batch worker reports, installed while it lives.
// Waiting for the worker is bounded: a worker that stops reporting fails the test after
// the timeout instead of hanging the run.

#include "folders/AiBatchProgress.h"
#include "support/core/WaitBound.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

class CRecordingAiBatchSink : public IAiBatchProgressSink
{
public:
    CRecordingAiBatchSink() { SetAiBatchProgressSink(this); }
    ~CRecordingAiBatchSink() override { SetAiBatchProgressSink(nullptr); }
    CRecordingAiBatchSink(const CRecordingAiBatchSink&) = delete;
    CRecordingAiBatchSink& operator=(const CRecordingAiBatchSink&) = delete;

    void PostAiBatchProgress(int done, int total) override
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        m_Posts.emplace_back(done, total);
        m_Changed.notify_all();
    }
    void SetAiBatchStatusText(const CString& text) override
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        m_Texts.push_back(text);
    }

    // Every post so far once there are at least count of them, or when the wait's bound passed.
    std::vector<std::pair<int, int>> WaitForPosts(size_t count)
    {
        std::unique_lock<std::mutex> lock(m_Lock);
        m_Changed.wait_for(lock, WaitBound(), [&] { return m_Posts.size() >= count; });
        return m_Posts;
    }
    std::vector<std::pair<int, int>> Posts()
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        return m_Posts;
    }
    std::vector<CString> Texts()
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        return m_Texts;
    }

private:
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    std::vector<std::pair<int, int>> m_Posts;
    std::vector<CString> m_Texts;
};

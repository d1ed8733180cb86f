// The batch analysis worker: answers written, progress in order also after a failure,
// and nothing reported once the sink is gone.
#include "../foundation/system/files/ScratchFolder.h"

#include "folders/AiBatchProgress.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <utility>
#include <vector>

namespace
{
// Runs a batch of three documents whose second analysis fails, and checks the reported progress
// and the files written. The sink registers itself for its lifetime and collects the posts under a
// lock, since they come from the worker while the test waits in WaitForPosts. The second test
// calls Run directly with no sink registered.
class CRecordingSink : public IAiBatchProgressSink
{
public:
    CRecordingSink() { SetAiBatchProgressSink(this); }
    ~CRecordingSink() override { SetAiBatchProgressSink(nullptr); }
    void PostAiBatchProgress(int done, int total) override
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        posts.emplace_back(done, total);
        m_Changed.notify_all();
    }
    void SetAiBatchStatusText(const CString& text) override { texts.push_back(text); }
    // The condition looks at the number of posts under the lock, so posts that came before the
    // call count too. The result is a copy made while the lock is still held.
    std::vector<std::pair<int, int>> WaitForPosts(size_t count)
    {
        std::unique_lock<std::mutex> lock(m_Lock);
        m_Changed.wait(lock, [&] { return posts.size() >= count; });
        return posts;
    }
    std::vector<CString> texts;

private:
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    std::vector<std::pair<int, int>> posts;
};

AiBatchJob ThreeDocuments(const CScratchFolder& folder)
{
    AiBatchJob job;
    for (const char* name : {"a", "b", "c"})
        job.Work.emplace_back(FromUTF8(std::string("Text ") + name),
                              FromUTF8(folder / (std::string(name) + ".ki")));
    job.Model = L"llama3";
    job.Total = 3;
    // The second analysis fails.
    job.Analyse = [](const CString& text, const CString& model, const CString&, CString& answer, CString& error)
    {
        if (text == L"Text b")
        {
            error = L"Server antwortet nicht";
            return false;
        }
        answer = model + L": " + text;
        return true;
    };
    return job;
}
} // namespace

TEST(AiBatchWorker, PostsEveryPairInOrderAlsoAfterAFailureAndWritesOnlyTheAnswers)
{
    CScratchFolder folder;
    CRecordingSink sink;
    StartAiBatchWorker(ThreeDocuments(folder));
    EXPECT_EQ(sink.WaitForPosts(3), (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    // The files are looked at as soon as the third post is in, so this relies on an answer being
    // written before its progress is posted.
    EXPECT_TRUE(std::filesystem::exists(folder / "a.ki"));
    EXPECT_FALSE(std::filesystem::exists(folder / "b.ki"));
    EXPECT_EQ(CScratchFolder::Read(folder / "c.ki").find("llama3: Text c") != std::string::npos, true);
}

TEST(AiBatchWorker, WithoutASinkTheWorkIsDoneUnreported)
{
    CScratchFolder folder;
    // Run works on the calling thread, so the files can be checked without waiting.
    ThreeDocuments(folder).Run();
    EXPECT_TRUE(std::filesystem::exists(folder / "a.ki"));
    EXPECT_TRUE(std::filesystem::exists(folder / "c.ki"));
}

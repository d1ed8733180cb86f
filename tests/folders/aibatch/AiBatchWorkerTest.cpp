// The batch analysis worker: answers written, progress in order also after a failure,
// and nothing reported once the sink is gone.
#include "AiBatchTestSink.h"
#include "foundation/system/files/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace
{
// Builds a job of three texts whose analysis is a local function, so the order of progress and the
// answer files can be checked without a server. One test starts the worker and waits for three
// posts at the sink; the other calls Run with no sink alive. Both then look for the answers in the
// scratch folder, which is declared first so that it outlives the rest.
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
    CRecordingAiBatchSink sink;
    StartAiBatchWorker(ThreeDocuments(folder));
    EXPECT_EQ(sink.WaitForPosts(3), (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_TRUE(std::filesystem::exists(folder / "a.ki"));
    // The analysis of "b" returned false, so it leaves no file, although the progress still
    // counted it as {2, 3}.
    EXPECT_FALSE(std::filesystem::exists(folder / "b.ki"));
    EXPECT_EQ(CScratchFolder::Read(folder / "c.ki").find("llama3: Text c") != std::string::npos, true);
}

TEST(AiBatchWorker, WithoutASinkTheWorkIsDoneUnreported)
{
    CScratchFolder folder;
    ThreeDocuments(folder).Run();
    EXPECT_TRUE(std::filesystem::exists(folder / "a.ki"));
    EXPECT_TRUE(std::filesystem::exists(folder / "c.ki"));
}

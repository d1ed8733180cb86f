/*
 * Checks how a group request joins the text files of its pages and how long it waits for a file
 * that is not there yet. FakePages supplies the two functions the request waits with, a check for
 * a file and a pause, so no real time passes and the tests can count both. Each test writes its
 * files, sets the paths and the wait functions, and then calls JoinPageTexts.
 */
#include "ai/KiAnalysisRuns.h"

#include "foundation/system/files/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace
{
// A fake clock: every wait advances the time; a page may appear at a given check.
struct FakePages
{
    std::map<std::string, int> checks;
    std::map<std::string, int> appearsAtCheck;
    std::map<std::string, std::string> writeOnAppearance;
    unsigned waitedMs = 0;
    int waits = 0;

    KiPageWait Wait()
    {
        // Both functions point back to this object, so it must outlive the request that holds
        // them.
        return {[this](const CString& path)
                {
                    const std::string key = CStringA(path).GetString();
                    const int check = ++checks[key];
                    auto it = appearsAtCheck.find(key);
                    // Writes the file once, at the chosen check; a page without an entry here
                    // never appears by itself.
                    if (it != appearsAtCheck.end() && check >= it->second && !std::filesystem::exists(key))
                        CScratchFolder::Write(key, writeOnAppearance[key]);
                    return std::filesystem::exists(key);
                },
                [this](unsigned ms)
                {
                    waitedMs += ms;
                    ++waits;
                }};
    }
};

class GroupPageWaitTest : public ::testing::Test
{
protected:
    // Takes one-digit page numbers: 2 gives B000002.txt.
    std::string Page(int i) const { return m_Folder / ("B00000" + std::to_string(i) + ".txt"); }
    CScratchFolder m_Folder;
    FakePages m_Pages;
};

TEST_F(GroupPageWaitTest, APageNeverWrittenCostsSixtyWaitsAndOneLastCheck)
{
    CScratchFolder::Write(Page(1), "  Seite eins\r\n");
    CScratchFolder::Write(Page(3), "Seite drei");
    CKiGroupAnalysisRequest request;
    request.PageTextPaths = {CString(Page(1).c_str()), CString(Page(2).c_str()), CString(Page(3).c_str())};
    request.Wait = m_Pages.Wait();
    EXPECT_EQ(request.JoinPageTexts(), L"Seite eins\r\nSeite drei");
    // 60 pauses of 250 ms make the 15000 ms. There is a check before each pause and one after the
    // last, hence 61. The missing page is then skipped and page 3 is still read.
    EXPECT_EQ(m_Pages.waits, 60);
    EXPECT_EQ(m_Pages.waitedMs, 15000u);
    EXPECT_EQ(m_Pages.checks[Page(2)], 61);
}

TEST_F(GroupPageWaitTest, APageAppearingAtTheTenthCheckIsRead)
{
    CScratchFolder::Write(Page(1), "Seite eins");
    m_Pages.appearsAtCheck[Page(2)] = 10;
    m_Pages.writeOnAppearance[Page(2)] = "Seite zwei";
    CKiGroupAnalysisRequest request;
    request.PageTextPaths = {CString(Page(1).c_str()), CString(Page(2).c_str())};
    request.Wait = m_Pages.Wait();
    EXPECT_EQ(request.JoinPageTexts(), L"Seite eins\r\nSeite zwei");
    // Ten checks have nine pauses between them.
    EXPECT_EQ(m_Pages.waits, 9);
}

TEST_F(GroupPageWaitTest, EmptyPagesAddNoSeparator)
{
    CScratchFolder::Write(Page(1), " \r\n");
    CScratchFolder::Write(Page(2), "Seite zwei");
    CScratchFolder::Write(Page(3), "");
    CKiGroupAnalysisRequest request;
    request.PageTextPaths = {CString(Page(1).c_str()), CString(Page(2).c_str()), CString(Page(3).c_str())};
    request.Wait = m_Pages.Wait();
    EXPECT_EQ(request.JoinPageTexts(), L"Seite zwei");
    // An empty file is there all the same, so nothing is waited for.
    EXPECT_EQ(m_Pages.waits, 0);
}
} // namespace

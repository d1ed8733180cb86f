// The shell's jobs that reach the panes: the refresh of the project-wide lists and the
// delayed showing of a chosen file.
#include "../foundation/system/jobs/FakeTime.h"

#include "foundation/system/files/Filename.h"
#include "foundation/system/jobs/JobList.h"
#include "shell/JbAktualisieren.h"
#include "shell/JbNeueZeichnungAnzeigen.h"
#include "shell/ShellPanes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// Keeps the two ways of showing apart: files land in "shown", generated pages in "pages".
class CFakeViewer : public IViewerPane
{
public:
    void ShowFileInViewer(const CString& path, CObject*) override { shown.push_back(path); }
    void ShowInBrowser(const CString& path) override { pages.push_back(path); }
    void ReleaseImage() override {}
    std::vector<CString> shown;
    std::vector<CString> pages;
};

// Joins the calls into one text, so a single comparison checks both which calls came and their
// order.
class CFakeIndex : public IKeywordIndexPane
{
public:
    void DeleteAllItems() override { calls += "delete "; }
    void RebuildKeywordIndex(CObject*) override { calls += "rebuild "; }
    void SortByKeyword() override { calls += "sort"; }
    std::string calls;
};

// Registers itself as the shell's panes for as long as it lives, so a test creates it before it
// runs a job.
class CFakePanes : public IShellPanes
{
public:
    CFakePanes() { SetShellPanes(this); }
    ~CFakePanes() override { SetShellPanes(nullptr); }
    IViewerPane* GetViewer() override { return &viewer; }
    IKeywordIndexPane* GetKeywordIndex() override { return &index; }
    CFakeViewer viewer;
    CFakeIndex index;
};

std::string ReadAll(const CString& path)
{
    std::ifstream in(ToUTF8(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Makes ten passes, so a due job behind another one gets its turn as well. Jobs not yet due by the
// fake clock stay in the list.
void RunDueJobs()
{
    CUiThreadScope uiThread;
    for (int i = 0; i < 10; ++i)
        GetJobList().ProcessNextJob();
}
} // namespace

TEST(ShellJobsTest, AMissingFileGetsThePageOfString1583WithItsPathEscaped)
{
    EXPECT_EQ(MissingFilePage(L"/daten/A&B <neu>.pdf"),
              CString(L"<p>Das Dokument</p><pre>  /daten/A&amp;B &lt;neu&gt;.pdf</pre><p>existiert nicht.</p>"));
    CFakeClock clock;
    CFakePanes panes;
    CjbNeueZeichnungAnzeigen job(L"/gibt/es/nicht & <so>.tif", nullptr);
    job.Run();
    ASSERT_EQ(panes.viewer.pages.size(), 1u);
    const CFilename page(panes.viewer.pages[0]);
    EXPECT_EQ(page.GetExtension(), CString(L".html"));
    EXPECT_EQ(ReadAll(page), "<p>Das Dokument</p><pre>  /gibt/es/nicht &amp; &lt;so&gt;.tif</pre><p>existiert nicht.</p>");
    // The page is a temporary file with a job waiting to remove it. The job list is shared, so the
    // test takes that job out again before it ends.
    EXPECT_TRUE(GetJobList().HasJob(L"JobRemoveFile"));
    RemoveJobByName(L"JobRemoveFile");
}

TEST(ShellJobsTest, ThreeChoicesWithin300msShowOnlyTheLast)
{
    CFakeClock clock;
    CFakePanes panes;
    std::vector<CString> files;
    for (int i = 0; i < 3; ++i)
    {
        files.push_back(MakeTempFilename(L".tif"));
        // The file must exist, or the job would show the page for missing files instead.
        std::ofstream(ToUTF8(files.back())) << "bild";
        ShowFileSoon(files.back(), nullptr);
        clock.Advance(100);
    }
    // The choices came at 0, 100 and 200 ms and the clock now stands at 300. The first would be
    // due by now, but each later choice replaced the one before. At 600 ms the last has waited
    // long enough and is shown alone.
    RunDueJobs();
    EXPECT_TRUE(panes.viewer.shown.empty());
    clock.Advance(300);
    RunDueJobs();
    ASSERT_EQ(panes.viewer.shown.size(), 1u);
    EXPECT_EQ(panes.viewer.shown[0], files[2]);
}

TEST(ShellJobsTest, TheRefreshWithOnlyTheIndexPaneEmptiesAndSortsItsList)
{
    CFakePanes panes;
    CjbAktualisieren job;
    job.Run();
    // No active project tree: nothing to rebuild the index of.
    EXPECT_EQ(panes.index.calls, "delete sort");
    SetShellPanes(nullptr);
    job.Run(); // no panes at all: every step is skipped
}

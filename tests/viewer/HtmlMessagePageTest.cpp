/*
 * Checks the way from the viewer calls to the viewer pane, with recording panes registered as the
 * shell's. An HTML message takes a detour: it is written to a temporary page, the pane is given
 * that page's path, and a job is queued to remove it.
 */
#include "shell/JbNeueZeichnungAnzeigen.h"

#include "foundation/system/jobs/JobList.h"
#include "foundation/system/jobs/JobRemoveFile.h"
#include "model/TreeEntry.h"
#include "shell/ShellPanes.h"
#include "support/core/QueuedJobs.h"
#include "viewer/ShowFileInViewer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace
{
class CRecordingViewer : public IViewerPane
{
public:
    void ShowFileInViewer(const CString& path, CObject* pRecord) override
    {
        shown.push_back(path);
        records.push_back(pRecord);
    }
    void ShowInBrowser(const CString& path) override { pages.push_back(path); }
    void ReleaseImage() override {}

    std::vector<CString> shown;
    std::vector<CObject*> records;
    std::vector<CString> pages;
};

class CRecordingPanes : public IShellPanes
{
public:
    IViewerPane* GetViewer() override { return &viewer; }
    CRecordingViewer viewer;
};

class ViewerSeamTest : public ::testing::Test
{
protected:
    void SetUp() override { SetShellPanes(&m_Panes); }
    // The panes are unregistered before m_Panes is destroyed, and the queued removal jobs are
    // taken away so that they do not reach later tests.
    void TearDown() override
    {
        SetShellPanes(nullptr);
        RemoveJobsQueuedByTheTest();
    }
    CRecordingPanes m_Panes;
};

TEST_F(ViewerSeamTest, AnHtmlMessageIsShownFromATemporaryPageThatAJobRemoves)
{
    ShowHtmlMessageInViewer(L"<p>Łódź &amp; Köln</p>", nullptr);
    ASSERT_EQ(m_Panes.viewer.pages.size(), 1u);
    const CString page = m_Panes.viewer.pages[0];
    EXPECT_EQ(CFilename(page).GetExtension(), CString(L".html"));
    std::ifstream in(ToUTF8(page), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // The text as given, in UTF-8: the caller escaped what needed escaping.
    EXPECT_EQ(text.str(), "<p>Łódź &amp; Köln</p>");
    int nRemovals = 0;
    // Used only to walk the list: the predicate answers false for each job, so nothing is removed
    // and every match is counted.
    GetJobList().RemoveFirstWhere(
        [&](const CvgJob& job)
        {
            auto* pRemove = dynamic_cast<const CJobRemoveFile*>(&job);
            if (pRemove != nullptr && pRemove->GetFilename() == page)
                ++nRemovals;
            return false;
        });
    EXPECT_EQ(nRemovals, 1);
    // The queued job is dropped in TearDown, so the test deletes the page itself.
    std::filesystem::remove(ToUTF8(page));
}

TEST_F(ViewerSeamTest, ShowingAFileGoesToTheViewerEntryAndWithoutPaneNowhere)
{
    CTreeEntry record;
    CObject* pRecord = &record;
    ShowFileInViewer(L"/a/b.pdf", pRecord);
    ASSERT_EQ(m_Panes.viewer.shown.size(), 1u);
    EXPECT_EQ(m_Panes.viewer.shown[0], CString(L"/a/b.pdf"));
    EXPECT_EQ(m_Panes.viewer.records[0], pRecord);
    // With no pane registered the call must do nothing, and the count stays at 1.
    SetShellPanes(nullptr);
    ShowFileInViewer(L"/a/c.pdf", nullptr);
    EXPECT_EQ(m_Panes.viewer.shown.size(), 1u);
}
} // namespace

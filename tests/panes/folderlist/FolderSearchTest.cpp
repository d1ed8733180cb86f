// The folder search on a small project: what a filter lists, what is left out with its
// subtree, and when the search runs after typing and from the buttons.
#include "FolderListFixture.h"

#include "foundation/system/jobs/JobList.h"

namespace
{
// What the job list holds of waiting folder searches. The due time is that of the last match
// visited, so it is only telling when the count is 1, and it stays 0 when none waits.
struct QueuedSearch
{
    int count = 0;
    ULONGLONG due = 0;
};

// Uses the removal function only to visit the jobs: the predicate notes each match and returns
// false, so the list stays as it was.
QueuedSearch QueuedFolderSearches()
{
    QueuedSearch found;
    GetJobList().RemoveAllWhere(
        [&found](const CvgJob& job)
        {
            if (job.GetName() == CString(CjbOrdnerSuchen::JobName))
            {
                ++found.count;
                found.due = job.GetDueTime();
            }
            return false;
        });
    return found;
}

class FolderSearchTest : public FolderListFixture
{
protected:
    // Gives the list a fixed number of turns instead of waiting for it to become empty, since a
    // job that is not yet due stays in it.
    static void RunDueJobs()
    {
        for (int i = 0; i < 20; ++i)
            GetJobList().ProcessNextJob();
    }
};

struct FilterCase
{
    const wchar_t* filter;
    std::vector<CString> rows;
};

// The search asks the fixture for the filter and returns its rows through the receiver. Each run
// empties the rows first, so the cases do not mix.
TEST_F(FolderSearchTest, AFilterListsTheMatchingFoldersAndArchivesInWalkOrder)
{
    const FilterCase cases[] = {
        // Everything not left out; "Privat" hides "Rechnung alt" below it.
        {L"",
         {L"Archiv", L"Post (Archiv, Post)", L"Rechnungen (Archiv, Rechnungen)", L"2024 (Archiv, Rechnungen, 2024)",
          L"Ärzte (Archiv, Ärzte)", L"Kfz Steuer (Archiv, K1)"}},
        // The name chain of the folder below holds "Rechnungen" as well.
        {L"rech", {L"Rechnungen (Archiv, Rechnungen)", L"2024 (Archiv, Rechnungen, 2024)"}},
        // Full upper-casing: "ä" finds "Ä".
        {L"ä", {L"Ärzte (Archiv, Ärzte)"}},
        // Only the designation holds it.
        {L"steuer", {L"Kfz Steuer (Archiv, K1)"}},
        {L"alt", {}},
        {L"ARCHIV",
         {L"Archiv", L"Post (Archiv, Post)", L"Rechnungen (Archiv, Rechnungen)", L"2024 (Archiv, Rechnungen, 2024)",
          L"Ärzte (Archiv, Ärzte)", L"Kfz Steuer (Archiv, K1)"}},
    };
    for (const FilterCase& test : cases)
    {
        Filter = test.filter;
        RunFolderSearchNow();
        EXPECT_EQ(RowTexts(), test.rows) << CStringA(test.filter).GetString();
    }
}

TEST_F(FolderSearchTest, ANameChainBeginsWithTheArchiveOnlyWhenItHasADesignation)
{
    // With an empty designation the chain starts at the folder itself, without a leading comma.
    m_pArchive->SetBezeichnung(L"");
    Filter = L"rech";
    RunFolderSearchNow();
    EXPECT_EQ(RowTexts(), (std::vector<CString>{L"Rechnungen (Rechnungen)", L"2024 (Rechnungen, 2024)"}));
}

TEST_F(FolderSearchTest, RowsCarryTheirRecords)
{
    Filter = L"rech";
    RunFolderSearchNow();
    ASSERT_EQ(Rows.size(), 2U);
    EXPECT_EQ(Rows[0].Record, m_pRechnungen);
    EXPECT_EQ(Rows[1].Record, m_p2024);
    Filter = L"archiv";
    RunFolderSearchNow();
    ASSERT_FALSE(Rows.empty());
    EXPECT_EQ(Rows[0].Record, m_pArchive);
}

TEST_F(FolderSearchTest, WithoutActiveProjectTheListIsOnlyEmptied)
{
    // A row put in by hand, so that the empty list at the end shows the clearing.
    Rows.push_back({nullptr, L"alt"});
    ActiveDocument = false;
    RunFolderSearchNow();
    EXPECT_EQ(Emptied, 1);
    EXPECT_TRUE(Rows.empty());
}

TEST_F(FolderSearchTest, ThreeKeystrokesLeaveOneSearchDueAfterTheLast)
{
    const ULONGLONG start = m_Clock.GetTick();
    ScheduleFolderSearchAfterChange();
    m_Clock.Advance(400);
    ScheduleFolderSearchAfterChange();
    m_Clock.Advance(700);
    ScheduleFolderSearchAfterChange();
    const QueuedSearch queued = QueuedFolderSearches();
    EXPECT_EQ(queued.count, 1);
    // The calls come at 0, 400 and 1100 after the start. Each replaces the waiting search, so the
    // one left is due at 1100 + 1500 = 2600.
    EXPECT_EQ(queued.due, start + 1100 + 1500);
}

TEST_F(FolderSearchTest, TheWaitingSearchRunsWithTheFilterItFindsThen)
{
    Filter = L"post";
    ScheduleFolderSearchAfterChange();
    // Changed after scheduling: the search reads the filter when it runs, so "post" must not show
    // in the rows.
    Filter = L"rech";
    // One short of the delay of 1500, so nothing may run yet; the single tick further down makes
    // the job due.
    m_Clock.Advance(1499);
    RunDueJobs();
    EXPECT_EQ(Emptied, 0);
    m_Clock.Advance(1);
    RunDueJobs();
    EXPECT_EQ(RowTexts(), (std::vector<CString>{L"Rechnungen (Archiv, Rechnungen)", L"2024 (Archiv, Rechnungen, 2024)"}));
    EXPECT_EQ(QueuedFolderSearches().count, 0);
}

TEST_F(FolderSearchTest, SearchingAtOnceLeavesNoSearchWaiting)
{
    ScheduleFolderSearchAfterChange();
    RunFolderSearchNow();
    EXPECT_EQ(Emptied, 1);
    // The immediate search also drops the waiting one, which would otherwise fill the list a
    // second time.
    EXPECT_EQ(QueuedFolderSearches().count, 0);
}

TEST_F(FolderSearchTest, TheJobIsNamedAndSetsItsDoneFlag)
{
    CjbOrdnerSuchen job;
    EXPECT_EQ(job.GetName(), CString(L"jbOrdnerSuchen"));
    EXPECT_EQ(job.GetDelay(), 1500);
    EXPECT_FALSE(job.GetDone());
    // Called directly, without the job list, so the flag must be set by the job's own run.
    job.Run();
    EXPECT_TRUE(job.GetDone());
}
} // namespace

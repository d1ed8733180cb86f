// The search job: when it is due after typing, what each scope walks, and that one job
// object searches once.
#include "SearchFixture.h"

#include "foundation/system/jobs/JobList.h"

namespace
{
// The tests here drive the search job through the global job list and the fixture's clock.
// ScheduleSearchAfterChange queues a search that RunDueJobs carries out once the clock has reached
// its due time, while RunSearchNow searches at once. QueuedSearches reports the waiting searches
// in this struct; with several of them, due is that of the last one visited.
struct QueuedSearch
{
    int count = 0;
    ULONGLONG due = 0;
};

QueuedSearch QueuedSearches()
{
    QueuedSearch found;
    // RemoveAllWhere serves as a walk through the list: the predicate notes the search jobs and
    // answers false for every job, so nothing is removed.
    GetJobList().RemoveAllWhere(
        [&found](const CvgJob& job)
        {
            if (job.GetName() == CString(CjbSuchen::JobName))
            {
                ++found.count;
                found.due = job.GetDueTime();
            }
            return false;
        });
    return found;
}

class SearchJobTest : public SearchFixture
{
protected:
    // The jobs the tree queued take their turns with the search.
    static void RunDueJobs()
    {
        // A fixed number of turns instead of a loop until the list is empty: a search that is not
        // yet due stays queued, and the clock only moves when the test advances it.
        for (int i = 0; i < 20; ++i)
            GetJobList().ProcessNextJob();
    }
};

TEST_F(SearchJobTest, TypingLeavesOneSearchDueTwoSecondsAfterTheLastChange)
{
    const ULONGLONG start = m_Clock.GetTick();
    ScheduleSearchAfterChange();
    m_Clock.Advance(300);
    ScheduleSearchAfterChange();
    m_Clock.Advance(600);
    ScheduleSearchAfterChange();
    const QueuedSearch queued = QueuedSearches();
    EXPECT_EQ(queued.count, 1);
    // The last change came at 300 + 600 = 900 ms, and 900 + 2000 = 2900.
    EXPECT_EQ(queued.due, start + 2900);
}

TEST_F(SearchJobTest, AModeChangedWhileTheSearchWaitsIsUsedByIt)
{
    SearchText = L"";
    Mode = 0;
    ScheduleSearchAfterChange();
    Mode = 6; // "ohne Datei": only the document whose file is gone
    std::filesystem::remove(PathInFolder("b.pdf"));
    // One millisecond short of the two seconds, so the search must still wait; the single
    // millisecond below makes it due.
    m_Clock.Advance(1999);
    RunDueJobs();
    EXPECT_EQ(Cleared, 0);
    m_Clock.Advance(1);
    RunDueJobs();
    EXPECT_EQ(RowNames(), std::vector<CString>{L"Brief"});
    EXPECT_EQ(QueuedSearches().count, 0);
}

TEST_F(SearchJobTest, SearchingNowDropsTheWaitingSearch)
{
    ScheduleSearchAfterChange();
    RunSearchNow();
    EXPECT_EQ(QueuedSearches().count, 0);
    EXPECT_EQ(Cleared, 1);
    EXPECT_EQ(ProgressTitles, std::vector<CString>{L"Suche..."});
}

TEST_F(SearchJobTest, ASecondRunOfOneJobOnlySetsItsDoneFlag)
{
    CjbSuchen job;
    // The job lives on the stack and is run twice, so it must not delete itself.
    job.SetAutoDelete(FALSE);
    job.Run();
    EXPECT_TRUE(job.GetStarted());
    EXPECT_TRUE(job.GetDone());
    EXPECT_EQ(Cleared, 1);
    job.Run();
    EXPECT_EQ(Cleared, 1);
    EXPECT_EQ(ProgressTitles.size(), 1U);
}

TEST_F(SearchJobTest, TheWholeProjectIsCountedThenSearched)
{
    Scope = 0;
    SearchText = L"rechnung";
    RunSearchNow();
    EXPECT_EQ(RowNames(), (std::vector<CString>{L"Rechnung Meier 2024", L"Rechnung Seite 2", L"Mahnung Rechnung"}));
    // Five documents and the follow page.
    EXPECT_EQ(LastProgress.Upper, 6);
    EXPECT_EQ(LastProgress.Lower, 0);
    EXPECT_EQ(LastProgress.Step, 1);
    // Six steps of 1 end exactly at the upper bound, so the count made beforehand agrees with the
    // records walked.
    EXPECT_EQ(LastProgress.Position, 6);
}

TEST_F(SearchJobTest, EveryOtherScopeSearchesBelowTheMarkedRecord)
{
    SearchText = L"meier";
    // -1 shows that an unexpected value is treated like 1 and 2.
    for (int scope : {1, 2, -1})
    {
        Scope = scope;
        SetMarkedRecord(m_pOrdner);
        RunSearchNow();
        EXPECT_EQ(RowNames(), (std::vector<CString>{L"Rechnung Meier 2024", L"Angebot Firma Meier"})) << scope;
        // Three documents and the follow page: the bound counts the records walked, not the
        // matches.
        EXPECT_EQ(LastProgress.Upper, 4) << scope;
        SetMarkedRecord(m_pAkten);
        RunSearchNow();
        EXPECT_TRUE(Rows.empty()) << scope;
        // The bound of 2 shows that "Akten" was walked and simply holds no "meier".
        EXPECT_EQ(LastProgress.Upper, 2) << scope;
    }
}

TEST_F(SearchJobTest, WithoutDocumentOrMarkedRecordTheListIsOnlyEmptied)
{
    // A leftover row, to show that the list is emptied even when there is nothing to search.
    Rows.push_back({L"", L"old", L"", L"", nullptr});
    ActiveDocument = false;
    Scope = 0;
    RunSearchNow();
    EXPECT_TRUE(Rows.empty());
    Scope = 1;
    Rows.push_back({L"", L"old", L"", L"", nullptr});
    RunSearchNow();
    EXPECT_TRUE(Rows.empty());
    // Both searches opened a progress window all the same, with nothing to count.
    EXPECT_EQ(ProgressTitles.size(), 2U);
    EXPECT_EQ(LastProgress.Upper, 0);
}

TEST_F(SearchJobTest, WordsMatchInAnyOrderAndAsPartsOfWords)
{
    Scope = 0;
    // Both parts lie inside "Rechnung", and every part has to occur. Below, the quoted words must
    // stand together, while "angebot" may come before them.
    SearchText = L"ech nun";
    RunSearchNow();
    EXPECT_EQ(RowNames(), (std::vector<CString>{L"Rechnung Meier 2024", L"Rechnung Seite 2", L"Mahnung Rechnung"}));
    SearchText = L"\"firma meier\" angebot";
    RunSearchNow();
    EXPECT_EQ(RowNames(), std::vector<CString>{L"Angebot Firma Meier"});
}
} // namespace

// The refresh job of opened projects and the jobs that closing a project takes out.
#include "ProjectTestSupport.h"

#include "foundation/system/jobs/JobList.h"

namespace
{
// A job that works on one record, as saving and deleting jobs do.
class CRecordJob : public CvgJob
{
public:
    CRecordJob(CTreeEntry* pRecord, const CString& name) : m_pRecord(pRecord), m_Name(name) {}
    CString GetName() const override { return m_Name; }
    // The walk starts at the job's own record and climbs through its parents, so a job on an
    // archive also answers true for the project that contains it. That is how closing a project
    // can find jobs on records below it.
    bool RefersToRecord(const CObject* pRecord) const override
    {
        for (CTreeEntry* pEntry = m_pRecord; pEntry != nullptr; pEntry = pEntry->GetParent())
            if (pEntry == pRecord)
                return true;
        return false;
    }

private:
    CTreeEntry* m_pRecord;
    CString m_Name;
};

// The predicate answers false for each job, so RemoveFirstWhere serves here as a read-only walk
// over the list. If two jobs shared the name the later one would win, and 0 comes back when none
// has it.
ULONGLONG DueTickOf(const CString& name)
{
    ULONGLONG due = 0;
    GetJobList().RemoveFirstWhere(
        [&](const CvgJob& job)
        {
            if (job.GetName() == name)
                due = job.GetDueTime();
            return false;
        });
    return due;
}

int CountOf(const CString& name)
{
    int count = 0;
    GetJobList().RemoveFirstWhere(
        [&](const CvgJob& job)
        {
            count += job.GetName() == name ? 1 : 0;
            return false;
        });
    return count;
}
} // namespace

TEST_F(ProjectTest, TwoOpensInARowLeaveOneRefreshJobWithTheLaterTick)
{
    // A refresh job left in the list from before would falsify the count and the first due tick.
    RemoveJobByName(L"jbAktualisieren");
    std::unique_ptr<CORVA_Dokument> first = Opened(ReadProjectGolden("project_new.orp"));
    const ULONGLONG firstDue = DueTickOf(L"jbAktualisieren");
    m_Clock.Advance(500);
    std::unique_ptr<CORVA_Dokument> second = Opened(ReadProjectGolden("project_two_archives.orp"));
    EXPECT_EQ(CountOf(L"jbAktualisieren"), 1);
    // The clock moved by 500 between the two opens, so the one remaining job must carry the tick
    // of the second open.
    EXPECT_EQ(DueTickOf(L"jbAktualisieren"), firstDue + 500);
    EXPECT_TRUE(IsProjectLoaded());
    RemoveJobByName(L"jbAktualisieren");
}

TEST_F(ProjectTest, ClosingTakesOutOnlyTheJobsOfItsProject)
{
    // This job has to be in the list beforehand, because the test later shows that neither close
    // takes it out.
    ASSERT_TRUE(GetJobList().HasJob(L"DoDelete"));
    auto* pClosing = new CORVA_Dokument; // deletes itself when it closes
    ASSERT_TRUE(pClosing->OnNewDocument());
    CVerzeichnis* pArchive = AddArchive(pClosing->GetProjekt());
    std::unique_ptr<CORVA_Dokument> other = Opened(ReadProjectGolden("project_two_archives.orp"));

    ASSERT_TRUE(AddJob(new CRecordJob(pArchive, L"SAVE geschlossen")));
    // This job names the project itself and matches at the first step of RefersToRecord, while the
    // job on pArchive matches only after one step up to its parent.
    ASSERT_TRUE(AddJob(new CRecordJob(pClosing->GetProjekt(), L"SAVE geschlossen 2")));
    ASSERT_TRUE(AddJob(new CRecordJob(ArchiveAt(other->GetProjekt(), 0), L"SAVE offen")));
    // From here on pClosing and its archive are gone, so the checks below look the jobs up by name
    // only.
    pClosing->OnCloseDocument();

    EXPECT_FALSE(GetJobList().HasJob(L"SAVE geschlossen"));
    EXPECT_FALSE(GetJobList().HasJob(L"SAVE geschlossen 2"));
    EXPECT_TRUE(GetJobList().HasJob(L"SAVE offen"));
    EXPECT_TRUE(GetJobList().HasJob(L"DoDelete"));
    // The unique_ptr still owns this document. OnCloseDocument would delete it a second time, so
    // the test uses PreCloseFrame, which takes out the jobs and leaves the object alive.
    other->PreCloseFrame(nullptr);
    EXPECT_FALSE(GetJobList().HasJob(L"SAVE offen"));
    EXPECT_TRUE(GetJobList().HasJob(L"DoDelete"));
    RemoveJobByName(L"jbAktualisieren");
}

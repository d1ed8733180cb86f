/*
 * Keeps the queued jobs in one vector behind one mutex and runs them one per tick. The free
 * functions pass to the single CJobList, whose methods change the vector under CListLock and
 * delete the jobs they let go of after the lock's scope, so a job's destructor runs without it.
 * ProcessNextJob takes a due job out, notes it in m_pRunningJob, runs it unlocked, then queues it
 * again, deletes it or leaves it to its creator. StateOf and HandOver read that note too, which
 * lets ScheduleAndWait follow a job through its run.
 */
#include "foundation/system/jobs/JobList.h"

#include "foundation/system/jobs/Clock.h"
#include "foundation/system/jobs/JobDoDelete.h"
#include "foundation/system/jobs/OJob.h"
#include "foundation/system/jobs/UiThread.h"
#include "platform/Exceptions.h"
#include "platform/Maps.h"
#include "platform/Sync.h"

#include <algorithm>
#include <memory>

// The process-wide objects, created at static initialisation in this order: the
// deferred-delete job queued at the end relies on the others.
namespace
{
CJobList g_JobList;
CMutex g_JobListMutex;
CMapStringToOb g_DeferredDeleteRegistry(10);
CMutex g_DeleteMutex;
std::atomic<bool> g_bDeferredDeleteStarted{false};

const bool g_bDeferredDeleteQueuedAtStart = (StartDeferredDeleteJob(), true);

// At exit the deferred-delete job is taken out of the list and freed, so the program
// leaves nothing of its own behind. Other jobs still queued stay: they may refer to
// objects that are already gone.
struct CDeferredDeleteJobRelease
{
    // Declared after the list and its mutex, this object is destroyed before them, so both still
    // work here.
    ~CDeferredDeleteJobRelease()
    {
        g_JobList.RemoveFirstWhere([](const CvgJob& job) { return dynamic_cast<const CJobDoDelete*>(&job); });
    }
} const g_DeferredDeleteJobRelease;

constexpr int ImmediateCallMaxDelayMs = 100;

// Holds the list's lock for a scope; waits as long as it takes, since the lock is only
// ever held for a list change.
class CListLock
{
public:
    CListLock() : m_lock(&g_JobListMutex, TRUE) {}

private:
    CSingleLock m_lock;
};

// A negative delay counts as 0. At tick 5000 a delay of 10000 makes the job due at 15000.
ULONGLONG DueTickFor(const CvgJob* pJob)
{
    return CurrentTick() + static_cast<ULONGLONG>(std::max(0, pJob->GetDelay()));
}

// Deletes the jobs the list let go of, after the lock has been released.
void DeleteJobs(const std::vector<CvgJob*>& jobs)
{
    for (CvgJob* pJob : jobs)
        delete pJob;
}
} // namespace

CJobList& GetJobList()
{
    return g_JobList;
}

CMutex& GetDeleteMutex()
{
    return g_DeleteMutex;
}

CMapStringToOb& GetDeferredDeleteRegistry()
{
    return g_DeferredDeleteRegistry;
}

void StartDeferredDeleteJob()
{
    // The exchange answers the old value, so of several threads calling at once just one sees
    // false and queues the job.
    if (!g_bDeferredDeleteStarted.exchange(true))
        (new CJobDoDelete)->Schedule();
}

bool CJobList::IsQueued(const CvgJob* pJob) const
{
    return std::find(m_jobs.begin(), m_jobs.end(), pJob) != m_jobs.end();
}

void CJobList::TakeOutAt(size_t index)
{
    m_jobs.erase(m_jobs.begin() + static_cast<std::ptrdiff_t>(index));
}

// Names are not compared here. A job that is already queued keeps its place and only gets the new
// due tick, and the answer is still TRUE.
BOOL CJobList::Add(CvgJob* pJob)
{
    if (!pJob)
        return FALSE;
    const ULONGLONG due = DueTickFor(pJob);
    CListLock lock;
    // Tested under the lock: an add that got past this before the flag rose has pushed its job
    // before RemoveAllJobs can look at the list, so that job is cleared too.
    if (IsClearing())
        return FALSE;
    pJob->SetDueTime(due);
    // A job queued twice would run twice and be deleted twice.
    if (!IsQueued(pJob))
        m_jobs.push_back(pJob);
    return TRUE;
}

// After TRUE the caller must not touch an auto-delete job again: it may have been merged away and
// deleted here, or run and deleted by the list.
BOOL CJobList::AddOrMerge(CvgJob* pJob)
{
    if (!pJob)
        return FALSE;
    CvgJob* pMergedAway = nullptr;
    {
        CListLock lock;
        if (IsClearing())
            return FALSE;
        pJob->SetDueTime(DueTickFor(pJob));
        const CString name = pJob->GetName();
        const auto queued =
            std::find_if(m_jobs.begin(), m_jobs.end(), [&](const CvgJob* p) { return p->GetName() == name; });
        if (queued == m_jobs.end())
            m_jobs.push_back(pJob);
        else if (*queued != pJob)
        {
            (*queued)->SetDueTime(pJob->GetDueTime());
            // Without the flag the merged job stays with its creator and is not queued; the older
            // job runs in its stead.
            if (pJob->GetAutoDelete())
                pMergedAway = pJob;
        }
    }
    delete pMergedAway;
    return TRUE;
}

BOOL CJobList::ReplaceByName(CvgJob* pJob)
{
    if (!pJob)
        return FALSE;
    std::vector<CvgJob*> replaced;
    {
        CListLock lock;
        if (IsClearing())
            return FALSE;
        pJob->SetDueTime(DueTickFor(pJob));
        const CString name = pJob->GetName();
        std::erase_if(m_jobs,
                      [&](CvgJob* p)
                      {
                          // The job itself is taken out as well if it was queued, so the push
                          // below leaves it in the list once, at the end.
                          if (p != pJob && p->GetName() != name)
                              return false;
                          if (p != pJob && p->GetAutoDelete())
                              replaced.push_back(p);
                          return true;
                      });
        m_jobs.push_back(pJob);
    }
    DeleteJobs(replaced);
    return TRUE;
}

void CJobList::RemoveByName(const CString& name)
{
    RemoveFirstWhere([&](const CvgJob& job) { return job.GetName() == name; });
}

BOOL CJobList::RemoveFirstWhere(const std::function<bool(const CvgJob&)>& test)
{
    CvgJob* pRemoved = nullptr;
    {
        CListLock lock;
        // A running job has left m_jobs, so the test does not meet it unless it queued itself
        // again.
        const auto found =
            std::find_if(m_jobs.begin(), m_jobs.end(), [&](const CvgJob* p) { return test(*p); });
        if (found == m_jobs.end())
            return FALSE;
        pRemoved = *found;
        m_jobs.erase(found);
        if (!pRemoved->GetAutoDelete())
            pRemoved = nullptr;
    }
    delete pRemoved;
    return TRUE;
}

void CJobList::RemoveAllWhere(const std::function<bool(const CvgJob&)>& test)
{
    // The lock is free between rounds and each search starts at the front again, so changes made
    // meanwhile, even by a deleted job's destructor, do no harm to the walk.
    while (RemoveFirstWhere(test))
    {
    }
}

void RemoveJobsReferringTo(const CObject* pRecord)
{
    GetJobList().RemoveAllWhere([pRecord](const CvgJob& job) { return job.RefersToRecord(pRecord); });
}

void CJobList::PostponeByNamePrefix(const CString& prefix)
{
    CListLock lock;
    // An empty prefix matches every job.
    for (CvgJob* pJob : m_jobs)
        if (pJob->GetName().Left(prefix.GetLength()) == prefix)
            pJob->SetDueTime(DueTickFor(pJob));
}

BOOL CJobList::HasJob(const CString& name)
{
    CListLock lock;
    return std::any_of(m_jobs.begin(), m_jobs.end(), [&](const CvgJob* p) { return p->GetName() == name; });
}

CJobList::JobState CJobList::StateOf(const CvgJob* pJob)
{
    CListLock lock;
    // Only addresses are compared. Running is answered before Queued, so a job that queued itself
    // during its run still counts as running until that run ends.
    if (pJob == m_pRunningJob)
        return JobState::Running;
    return IsQueued(pJob) ? JobState::Queued : JobState::NotHeld;
}

BOOL CJobList::HandOver(CvgJob* pJob)
{
    CListLock lock;
    // The check and the flag share one lock with the end of ProcessNextJob, so the job is either
    // handed over before its fate is decided there or reported as not held and left to the caller.
    if (pJob != m_pRunningJob && !IsQueued(pJob))
        return FALSE;
    pJob->SetAutoDelete(TRUE);
    return TRUE;
}

void CJobList::RemoveAllJobs()
{
    {
        CListLock lock;
        if (m_jobs.empty())
            return;
    }
    SetClearing(TRUE);
    for (;;)
    {
        CvgJob* pJob = nullptr;
        {
            CListLock lock;
            if (m_jobs.empty())
                break;
            pJob = m_jobs.front();
            TakeOutAt(0);
            if (!pJob->GetAutoDelete())
                pJob = nullptr;
        }
        delete pJob;
    }
    SetClearing(FALSE);
}

BOOL CJobList::ProcessNextJob()
{
    // A job that pumps events while it runs lets further ticks in; they do nothing.
    if (IsClearing() || m_bRunning)
        return FALSE;

    CvgJob* pJob = nullptr;
    {
        CListLock lock;
        if (m_jobs.empty())
            return FALSE;
        // Removals elsewhere shorten the list without moving the place, so it may lie past the
        // end.
        if (m_nRoundRobin >= m_jobs.size())
            m_nRoundRobin = 0;
        if (m_jobs[m_nRoundRobin]->GetDueTime() <= CurrentTick())
        {
            pJob = m_jobs[m_nRoundRobin];
            TakeOutAt(m_nRoundRobin);
            // Set under the same lock that took the job out, so StateOf cannot find it in neither
            // place.
            m_pRunningJob = pJob;
        }
    }

    if (pJob)
    {
        m_bRunning = TRUE;
        try
        {
            pJob->Run();
        }
        catch (CException* e)
        {
            // A job's failure ends its run; the repeat and auto-delete rules still apply.
            e->Delete();
        }
        m_bRunning = FALSE;

        CvgJob* pFinished = nullptr;
        {
            CListLock lock;
            // Cleared under the lock that also queues a repeating job again, so a waiter sees it
            // go straight from Running to Queued.
            m_pRunningJob = nullptr;
            // A job that queued itself again during its run is the list's already.
            if (!IsQueued(pJob))
            {
                if (pJob->GetRepeat())
                {
                    pJob->SetDueTime(DueTickFor(pJob));
                    m_jobs.push_back(pJob);
                }
                else if (pJob->GetAutoDelete())
                    pFinished = pJob;
            }
        }
        // From here pJob may point to a deleted job; the return below only tests it for null.
        delete pFinished;
    }

    CListLock lock;
    // The place moves on even when no job was due, so a waiting job does not hold up the others.
    // With A, B and C due and A run from place 0, B slides to 0 and the place becomes 1: C runs
    // next, then B.
    if (++m_nRoundRobin >= m_jobs.size())
        m_nRoundRobin = 0;
    return pJob ? TRUE : FALSE;
}

BOOL AddJob(CvgJob* pJob)
{
    return GetJobList().Add(pJob);
}

BOOL AddOrMergeJob(CvgJob* pJob)
{
    return GetJobList().AddOrMerge(pJob);
}

BOOL ReplaceJobByName(CvgJob* pJob)
{
    return GetJobList().ReplaceByName(pJob);
}

void RemoveJobByName(const CString& name)
{
    GetJobList().RemoveByName(name);
}

void PostponeSaveTmpDocumentJobs()
{
    GetJobList().PostponeByNamePrefix(L"jbSaveTmpDocument");
}

void RunOnUiThread(std::function<void()> function)
{
    if (IsUiThread())
    {
        function();
        return;
    }
    auto job = std::make_unique<COJob>(0, std::move(function));
    // A refused job, as while the list is being cleared, is freed by the unique_ptr and its
    // function is never called.
    if (AddJob(job.get()))
        job.release(); // the list owns it now
}

void RunOnUiThreadDelayed(int delayMs, std::function<void()> function, const CString& name)
{
    // Calls without a name cancel nothing. A named one is cancelled even when the new call then
    // runs at once.
    if (!name.IsEmpty())
        RemoveJobByName(name);
    // On the user-interface thread a delay of 100 runs here and 101 is queued; on other threads
    // both are queued.
    if (delayMs <= ImmediateCallMaxDelayMs && IsUiThread())
    {
        function();
        return;
    }
    auto job = std::make_unique<COJob>(delayMs, std::move(function));
    job->SetName(name);
    if (AddJob(job.get()))
        job.release(); // the list owns it now
}

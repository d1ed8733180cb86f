#include "foundation/system/jobs/Job.h"

#include "foundation/system/jobs/Clock.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/system/jobs/UiLoop.h"

CvgJob::CvgJob() : m_nDueTime(CurrentTick()) {}

void CvgJob::Schedule()
{
    AddOrMergeJob(this);
}

void CvgJob::ScheduleAndWait()
{
    // The waiter keeps the job while it waits, so the list neither deletes it after its
    // run nor merges it away, and the wait never reads a deleted job.
    const BOOL bWasAutoDelete = GetAutoDelete();
    SetAutoDelete(FALSE);
    CJobList& list = GetJobList();
    if (list.Add(this))
    {
        for (;;)
        {
            const CJobList::JobState state = list.StateOf(this);
            // A repeating job is queued again after its run: its done flag ends the wait.
            if (state == CJobList::JobState::NotHeld || (state == CJobList::JobState::Queued && IsDone()))
                break;
            WaitWithMessages(10);
        }
    }
    if (bWasAutoDelete && !list.HandOver(this))
        delete this;
}

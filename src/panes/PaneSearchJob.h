#pragma once
// The shape of a pane's delayed search job and how it is started: at once from the
// pane's buttons, or put off again by every change of the pane's text. Job states its
// name, by which the job list finds it, as Job::JobName and its delay as Job::DelayMs.

#include "foundation/system/jobs/Job.h"
#include "foundation/system/jobs/JobList.h"
#include "platform/CString.h"

// Done once a run has finished, so that the job list lets it go.
template <class Job> class CPaneSearchJob : public CvgJob
{
public:
    CString GetName() const override { return Job::JobName; }
    int GetDelay() const override { return Job::DelayMs; }

    BOOL GetDone() const { return m_bDone; }

protected:
    BOOL IsDone() const override { return m_bDone; }

    BOOL m_bDone = FALSE;
};

// The search at once; a search still waiting in the job list is dropped.
template <class Job> void RunPaneSearchNow()
{
    Job job;
    job.SetAutoDelete(FALSE);
    job.Run();
    RemoveJobByName(Job::JobName);
}

// The waiting search is replaced, so it runs once, its delay after the last change.
template <class Job> void SchedulePaneSearchAfterChange()
{
    RemoveJobByName(Job::JobName);
    AddOrMergeJob(new Job); // the job list deletes it after its run
}

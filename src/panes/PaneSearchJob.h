#pragma once
// How a pane's delayed search job is started: at once from the pane's buttons, or put
// off again by every change of the pane's text. Job names itself by Job::JobName, which
// the job list finds it by.

#include "foundation/system/jobs/JobList.h"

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

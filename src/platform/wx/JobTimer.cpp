/*
 * Each timer notification makes the job list process its next job.
 */
#include "platform/wx/JobTimer.h"

#include "foundation/system/JobList.h"

void CJobTimer::Notify()
{
    GetJobList().ProcessNextJob();
}

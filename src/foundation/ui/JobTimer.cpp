#include "foundation/ui/JobTimer.h"

#include "foundation/system/jobs/JobList.h"

void CJobTimer::Notify()
{
    GetJobList().ProcessNextJob();
}

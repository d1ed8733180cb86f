#include "foundation/ui/JobTimer.h"

#include "foundation/system/JobList.h"

void CJobTimer::Notify()
{
    GetJobList().ProcessNextJob();
}

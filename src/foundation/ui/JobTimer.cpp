#include "foundation/ui/JobTimer.h"

#include "foundation/system/jobs/JobList.h"

namespace
{
// Timers tick on the user-interface thread only, where holds are made.
int g_holds = 0;
} // namespace

CJobTimer::CHold::CHold()
{
    ++g_holds;
}

CJobTimer::CHold::~CHold()
{
    --g_holds;
}

bool CJobTimer::IsHeld()
{
    return g_holds > 0;
}

void CJobTimer::Notify()
{
    if (!IsHeld())
        GetJobList().ProcessNextJob();
}

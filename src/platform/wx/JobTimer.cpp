// The program's text macros come before wx's, which leaves its own _T alone then.
#include "foundation/system/JobList.h"

#include "platform/wx/JobTimer.h"

void CJobTimer::Notify()
{
    GetJobList().ProcessNextJob();
}

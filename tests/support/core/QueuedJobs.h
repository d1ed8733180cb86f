#pragma once
// Jobs a test queued that no loop of its test program runs: the fixture takes them out
// when it ends, so that none is left behind at exit. The program's deferred-delete job
// stays queued, as in the program.

#include "foundation/system/jobs/JobDoDelete.h"
#include "foundation/system/jobs/JobList.h"

inline void RemoveJobsQueuedByTheTest()
{
    GetJobList().RemoveAllWhere([](const CvgJob& job) { return !dynamic_cast<const CJobDoDelete*>(&job); });
}

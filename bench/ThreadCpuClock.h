#pragma once
// The processor time of the calling thread, user and system, in seconds. Benchmarks
// time with it rather than the wall clock, so that the time other programs on a busy
// machine take from the thread does not count against what is measured.

#include <ctime>

inline double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

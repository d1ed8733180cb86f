#pragma once
// The number of worker threads that run now, as records read it before they let a
// record's files be deleted or dragged. The thread layer keeps the count; it is read
// here through one source that the thread layer connects and tests replace.

#include <functional>

int RunningWorkerThreads();

// An empty source restores the default, under which no worker thread runs.
void SetRunningWorkerThreadsSource(std::function<int()> source);

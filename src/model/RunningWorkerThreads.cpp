/*
 * Reads the thread count through a replaceable function kept in a function-local static, and
 * answers 0 while that is empty.
 */
#include "model/RunningWorkerThreads.h"

namespace
{
std::function<int()>& Source()
{
    static std::function<int()> source;
    return source;
}
} // namespace

int RunningWorkerThreads()
{
    return Source() ? Source()() : 0;
}

void SetRunningWorkerThreadsSource(std::function<int()> source)
{
    Source() = std::move(source);
}

/*
 * Runs a callable on a newly started POSIX thread with a large stack while the caller blocks.
 * WorkOnThread, on the caller's stack, carries the work over and an exception back.
 */
#include "foundation/text/patterns/LargeStackThread.h"

#include <exception>

#include <pthread.h>

namespace
{
struct WorkOnThread
{
    const std::function<void()>& work;
    std::exception_ptr failure;
};

void* RunWork(void* argument)
{
    auto* run = static_cast<WorkOnThread*>(argument);
    try
    {
        run->work();
    }
    catch (...)
    {
        // Handed to the waiting thread, which throws it again.
        run->failure = std::current_exception();
    }
    return nullptr;
}
} // namespace

bool RunOnLargeStack(const std::function<void()>& work)
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return false;
    // The thread uses this object by address; the join below keeps it alive until the work has
    // ended.
    WorkOnThread run{work, nullptr};
    pthread_t thread;
    const bool started = pthread_attr_setstacksize(&attributes, kLargeStackBytes) == 0 &&
                         pthread_create(&thread, &attributes, RunWork, &run) == 0;
    pthread_attr_destroy(&attributes);
    if (!started)
        return false;
    pthread_join(thread, nullptr);
    if (run.failure)
        std::rethrow_exception(run.failure);
    return true;
}

/*
 * Lets a waiting user-interface thread go on dispatching events, while other threads merely sleep.
 * Both waiting functions ask IsUiThread first and reach the loop through one atomic pointer.
 */
#include "foundation/system/jobs/UiLoop.h"

#include "foundation/system/jobs/Clock.h"
#include "foundation/system/jobs/UiThread.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace
{
constexpr int SleepStepMs = 100;

void SleepOneStep()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(SleepStepMs));
}

class CSleepingUiLoop : public IUiLoop
{
public:
    int RunOnce() override
    {
        SleepOneStep();
        return 0;
    }
};

// Initialised at compile time, so a loop installed during static initialisation is not overwritten
// later.
constinit std::atomic<IUiLoop*> g_installedLoop{nullptr};

IUiLoop& GetUiLoop()
{
    static CSleepingUiLoop sleeping;
    // Pairs with the release store in SetUiLoop, so a thread that sees the pointer also sees the
    // finished loop object.
    IUiLoop* loop = g_installedLoop.load(std::memory_order_acquire);
    return loop ? *loop : sleeping;
}
} // namespace

void SetUiLoop(IUiLoop* loop)
{
    g_installedLoop.store(loop, std::memory_order_release);
}

void WaitWithMessages(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    if (!IsUiThread())
    {
        // Rounds up to whole steps: 250 ms takes three sleeps, about 300 ms.
        for (int waited = 0; waited < milliseconds; waited += SleepStepMs)
            SleepOneStep();
        return;
    }
    // At least one round runs, and a long round can carry the wait past the requested time.
    const ULONGLONG start = CurrentTick();
    do
        GetUiLoop().RunOnce();
    while (CurrentTick() - start < static_cast<ULONGLONG>(milliseconds));
}

int PumpMessagesOnce()
{
    if (!IsUiThread())
    {
        SleepOneStep();
        return 0;
    }
    return GetUiLoop().RunOnce();
}

#pragma once
// Waiting on the user-interface thread without freezing it. The window layer installs
// the loop that dispatches its events; without one a round only sleeps.

class IUiLoop
{
public:
    virtual ~IUiLoop() = default;
    // One round of event dispatch and idle processing; answers 0, or non-zero when the
    // round met the end of the event loop.
    virtual int RunOnce() = 0;
};

// Installs a loop that outlives its use; null restores the sleeping default.
void SetUiLoop(IUiLoop* loop);

// Returns once the time has passed (checked after each round). On the user-interface
// thread the loop runs meanwhile, so timers and with them the job list keep going;
// on other threads it sleeps in steps of 100 ms.
void WaitWithMessages(int milliseconds);

// One round of the loop on the user-interface thread; elsewhere a 100 ms sleep and 0.
int PumpMessagesOnce();

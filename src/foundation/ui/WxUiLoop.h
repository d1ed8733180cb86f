#pragma once
// The user-interface loop on wxWidgets: waits on the user-interface thread keep
// dispatching the application's events, timers included.

#include "foundation/system/jobs/UiLoop.h"

class CWxUiLoop : public IUiLoop
{
public:
    // Dispatches events of the active event loop for at most 100 ms, then runs the idle
    // processing; without an active loop it sleeps 100 ms. Answers 0, or 1 when the
    // active loop is ending.
    int RunOnce() override;
};

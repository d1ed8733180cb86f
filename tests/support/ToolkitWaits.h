#pragma once
// The toolkit's loop, run from inside a test for what windows do after the call that
// started it: sizes, shows, paints, posted events, timers. A wait for a condition is
// bounded (support/core/WaitBound.h); every wait ends only once the toolkit has nothing
// left to deliver, however slowly a busy machine hands it the answers to what the test
// asked of the windows.

#include "support/core/WaitBound.h"

#include <chrono>
#include <functional>

// One round of the loop: the native events, the posted ones, an idle round.
void PumpOnce();

// Rounds of the loop until `condition` holds; false when the bound passed first.
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound = WaitBound());

// Rounds of the loop until the toolkit has nothing left to deliver.
void Settle();

// Rounds of the loop for a time, then until it has nothing left to deliver: for the
// windows' own timers, and to show that nothing happens meanwhile.
void PumpFor(int milliseconds);

#pragma once
// The toolkit's loop, run from inside a test for what windows do after the call that
// started it: sizes, shows, paints, posted events, timers. A wait for a condition is
// bounded (support/core/WaitBound.h); the other waits go on while the toolkit has
// something left to deliver, which a busy machine hands it later than a quiet one.

#include "support/core/WaitBound.h"

#include <chrono>
#include <functional>

// One round of the loop: the native events, the posted ones, an idle round.
void PumpOnce();

// Rounds of the loop until `condition` holds; false when the bound passed first.
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound = WaitBound());

// Rounds of the loop until the toolkit has nothing left to deliver, a second at most on a
// quiet machine.
void Settle();

// Rounds of the loop for a time, then until it has nothing left to deliver: for the
// windows' own timers, and to show that nothing happens meanwhile.
void PumpFor(int milliseconds);

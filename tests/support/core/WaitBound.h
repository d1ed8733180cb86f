#pragma once
// How long a test waits for a condition before it gives up. A wait is a bound on the
// condition the test then checks, never a measure of speed: every bound lies far above
// what a loaded machine needs, and ORVA_TEST_WAIT_SCALE (a whole number, 1 when unset)
// multiplies all of them for a machine slower still. A test that waits for something
// not to happen sleeps for a fixed time instead; that needs no bound.

#include <chrono>
#include <functional>

// A minute: what no condition of the suite comes near on a busy machine.
inline constexpr std::chrono::milliseconds DefaultWaitBound = std::chrono::seconds(60);

// `base` times ORVA_TEST_WAIT_SCALE.
std::chrono::milliseconds WaitBound(std::chrono::milliseconds base = DefaultWaitBound);

// Runs `step` until `condition` holds, checking before each step; false when the bound
// passed first. Without a step it sleeps ten milliseconds between checks.
bool WaitUntil(const std::function<bool()>& condition, const std::function<void()>& step = {},
               std::chrono::milliseconds bound = WaitBound());

/*
 * Bounds the waits of the tests by a steady clock, with a factor from the environment.
 */
#include "WaitBound.h"

#include <cstdlib>
#include <thread>

std::chrono::milliseconds WaitBound(std::chrono::milliseconds base)
{
    const char* text = std::getenv("ORVA_TEST_WAIT_SCALE");
    const long scale = text != nullptr ? std::strtol(text, nullptr, 10) : 1;
    // A factor of 3 turns 60 seconds into 180; text without a number gives 0 and leaves the base,
    // as do negative numbers.
    return scale > 1 ? base * scale : base;
}

bool WaitUntil(const std::function<bool()>& condition, const std::function<void()>& step,
               std::chrono::milliseconds bound)
{
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!condition())
    {
        // Looked at only after the condition failed, so a last step that overruns the bound can
        // still succeed.
        if (std::chrono::steady_clock::now() > end)
            return false;
        if (step)
            step();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

#include "support/ToolkitWaits.h"

#include <wx/app.h>
#include <wx/utils.h>

void PumpOnce()
{
    // Yield also runs the posted events and one idle round.
    wxTheApp->Yield(true);
}

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound)
{
    return WaitUntil(
        condition,
        []
        {
            PumpOnce();
            wxMilliSleep(5);
        },
        bound);
}

void Settle()
{
    // A few rounds first: the server's answers to a show or a resize come a little later
    // than the request, and a round with nothing pending in between proves nothing yet.
    constexpr int leastRounds = 5;
    constexpr int quietRoundsNeeded = 3;
    int rounds = 0;
    int quietRounds = 0;
    WaitUntil(
        [&] { return rounds >= leastRounds && quietRounds >= quietRoundsNeeded; },
        [&]
        {
            PumpOnce();
            wxMilliSleep(10);
            ++rounds;
            quietRounds = wxTheApp->Pending() || wxTheApp->HasPendingEvents() ? 0 : quietRounds + 1;
        });
}

void PumpFor(int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    do
    {
        PumpOnce();
        wxMilliSleep(5);
    } while (std::chrono::steady_clock::now() < end);
    Settle();
}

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
    // Then on while the toolkit has something queued, but not forever: a window that asks
    // for idle rounds again and again keeps the loop busy without anything to deliver.
    constexpr int leastRounds = 5;
    constexpr int mostRounds = 100;
    constexpr int quietRoundsNeeded = 3;
    int quietRounds = 0;
    for (int round = 0; round < mostRounds && (round < leastRounds || quietRounds < quietRoundsNeeded);
         ++round)
    {
        PumpOnce();
        wxMilliSleep(10);
        quietRounds = wxTheApp->Pending() || wxTheApp->HasPendingEvents() ? 0 : quietRounds + 1;
    }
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

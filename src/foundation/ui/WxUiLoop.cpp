#include "foundation/ui/WxUiLoop.h"

#include <wx/evtloop.h>

#include <chrono>
#include <thread>

namespace
{
constexpr unsigned long RoundMs = 100;

// Reads whether a loop was asked to end; the toolkit keeps that to its loops.
class CLoopEndProbe : public wxEventLoopBase
{
public:
    static bool IsEnding(const wxEventLoopBase& loop) { return loop.*(&CLoopEndProbe::m_shouldExit); }
};
} // namespace

int CWxUiLoop::RunOnce()
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (!loop)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(RoundMs));
        return 0;
    }
    // -1 only says that the time ran out; 0 that the loop is to end.
    if (loop->DispatchTimeout(RoundMs) == 0 || CLoopEndProbe::IsEnding(*loop))
        return 1;
    while (!loop->Pending() && loop->ProcessIdle())
    {
    }
    return 0;
}

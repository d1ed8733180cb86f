#include "foundation/ui/WxUiLoop.h"

#include <wx/evtloop.h>

#include <chrono>
#include <thread>

namespace
{
constexpr unsigned long RoundMs = 100;
}

int CWxUiLoop::RunOnce()
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (!loop)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(RoundMs));
        return 0;
    }
    if (loop->DispatchTimeout(RoundMs) < 0)
        return 1;
    while (!loop->Pending() && loop->ProcessIdle())
    {
    }
    return 0;
}

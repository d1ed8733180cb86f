#pragma once
// The scan's event loop on wx: a local loop that also looks at the requests from outside
// every 50 ms.

#include "bridge/BridgeTwainSession.h"

class wxEventLoopBase;

class CBridgeEventLoop final : public IBridgeLoop
{
public:
    void Run(const std::function<bool()>& stopRequested) override;
    void Stop() override;

private:
    wxEventLoopBase* m_pLoop = nullptr;
    bool m_stopped = false;
};

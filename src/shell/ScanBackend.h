#pragma once
// The scan back-ends as the main window drives them: the in-process source it loads
// when it is created and pumps while it is enabled, and the bridge and WIA scans it
// stops when it closes. The scanning subsystem registers them; an empty function does
// nothing (no source loaded, nothing to stop).

#include <functional>

struct ScanBackend
{
    // When the main window is created.
    std::function<void()> LoadSourceManager;
    // While the in-process source is enabled, its events are given to it first.
    std::function<bool()> IsSourceEnabled;
    // Answers whether the source claimed the pending event.
    std::function<bool()> ProcessSourceEvent;
    // When the main window closes, in this order.
    std::function<void()> CancelBridgeScan;
    std::function<void()> CloseWiaScan;
    std::function<void()> Shutdown;
};

void RegisterScanBackend(ScanBackend backend);
const ScanBackend& GetScanBackend();

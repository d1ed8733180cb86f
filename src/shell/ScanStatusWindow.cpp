/*
 * Keeps the registered factory in a function-local static, built on first use, and calls it for
 * each window requested.
 */
#include "shell/ScanStatusWindow.h"

namespace
{
ScanStatusWindowFactory& Registered()
{
    static ScanStatusWindowFactory factory;
    return factory;
}
} // namespace

void RegisterScanStatusWindow(ScanStatusWindowFactory factory)
{
    Registered() = std::move(factory);
}

std::unique_ptr<IScanStatusWindow> CreateScanStatusWindow(wxWindow* pMainWindow)
{
    return Registered() ? Registered()(pMainWindow) : nullptr;
}

#include "scanning/ui/MainWindowTwain.h"

#include "scanning/ui/ScanIntake.h"

void CMainWindowTwain::OnImageReceived(const std::vector<std::uint8_t>& dib, const TwainImageInfo&)
{
    ScanIntake::OnImageReceived(dib.data());
}

CMainWindowTwain& MainWindowTwain()
{
    static CMainWindowTwain twain;
    return twain;
}

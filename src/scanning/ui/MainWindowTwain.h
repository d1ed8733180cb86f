#pragma once
// The main window's in-process scanner client: it names the program to the source
// manager, and each page it receives is stored as a scanned page.

#include "scanning/Twain.h"

class CMainWindowTwain : public CTwain
{
public:
    void InitIdentity() override;
    void OnImageReceived(const std::vector<std::uint8_t>& dib, const TwainImageInfo& info) override;
};

// The one client of the program, loaded when the main window is created.
CMainWindowTwain& MainWindowTwain();

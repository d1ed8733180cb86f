#pragma once
// The main window's in-process scanner client: each page it receives is stored as a
// scanned page.

#include "scanning/Twain.h"

class CMainWindowTwain : public CTwain
{
public:
    void OnImageReceived(const std::vector<std::uint8_t>& dib, const TwainImageInfo& info) override;
};

// The one client of the program, loaded when the main window is created.
CMainWindowTwain& MainWindowTwain();

#pragma once
// The scan status window as the main window handles it: the scanning subsystem
// registers how it is made; without a registration there is none, and showing or
// refreshing it does nothing.

#include "platform/CString.h"

#include <functional>
#include <memory>

class CTreeEntry;
class wxWindow;

class IScanStatusWindow
{
public:
    // Destroys the window.
    virtual ~IScanStatusWindow() = default;
    virtual bool IsShown() = 0;
    virtual void ShowWithoutActivating() = 0;
    virtual void UpdateModeText() = 0;
    virtual void AddRecentDocument(CTreeEntry* pDocument, const CString& pageText, BOOL flag) = 0;
};

// Makes the window as a popup over the main window; null when it cannot be made.
using ScanStatusWindowFactory = std::function<std::unique_ptr<IScanStatusWindow>(wxWindow* pMainWindow)>;

void RegisterScanStatusWindow(ScanStatusWindowFactory factory);
// Null without a registration or when the window cannot be made.
std::unique_ptr<IScanStatusWindow> CreateScanStatusWindow(wxWindow* pMainWindow);

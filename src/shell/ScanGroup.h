#pragma once
// The connected-scanning state that the scan intake, the scan status window and the
// document records share: while the mode flag is set, scanned pages are appended to the
// current main document as follow pages. Only the three values and the status refresh
// live here; the main document is not owned and is cleared when it is destroyed.

#include <functional>

class CTreeEntry;

namespace ScanGroup
{
// 32-bit mode flag: set while scanned pages go to one document.
extern int ConnectedScanning;
// The document further pages are appended to; null when the next scan starts a new one.
extern CTreeEntry* CurrentMainDocument;
extern int PageCounter;
} // namespace ScanGroup

// The main window installs how the scan status window shows the mode anew; without it
// a refresh does nothing.
void SetScanStatusRefresh(std::function<void()> refresh);
void RefreshScanStatus();

#pragma once
// The WIA scan's work on SANE: its error texts, its private work directory and the page
// loop that writes each page as "scan_0001.bmp", "scan_0002.bmp" … into that directory,
// so that 1-bit, grey and colour pages stay as scanned.

#include "platform/CString.h"
#include "platform/sane/SaneSession.h"
#include "shell/MainWindowReports.h"

#include <cstdint>

// The device manager's status codes the texts are keyed by.
using HRESULT = std::int32_t;

// A status of SANE as the device manager gives it; opening tells an I/O error while
// opening (the device is offline) from one while scanning.
HRESULT WiaStatusCode(SANE_Status status, bool opening);
// The code when SANE finds no device at all.
HRESULT WiaNoDeviceCode();
CString WiaErrorText(HRESULT status);
// A new directory "ORVA_WIA_<pid>_…" in the temporary folder, made by this call only;
// empty when it cannot be made.
CString CreateWiaWorkDir();

// Scans the open device's pages into the work directory (the settings applied first).
// A cancel is a success with no further files.
WiaScanResult ScanWiaPages(CSaneSession& session, const SaneScanSettings& settings, const CString& workDirectory);

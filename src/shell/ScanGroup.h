#pragma once
// The connected-scanning state that the scan intake, the scan status window, the
// document records and the folders and archives naming new pages share: while the mode
// flag is set, scanned pages are appended to the current main document as follow pages.
// The main document is not owned and is cleared when it is destroyed.

#include "options/ContiguousScanSwitch.h"
#include "platform/CString.h"

#include <functional>

class CObArray;
class CTreeEntry;

namespace ScanGroup
{
// 32-bit mode flag: set while scanned pages go to one document.
extern int ConnectedScanning;
// The document further pages are appended to; null when the next scan starts a new one.
extern CTreeEntry* CurrentMainDocument;
extern int PageCounter;
// A file name the next scanned page takes once, while the flag is set.
extern CString OneShotFileName;
extern int OneShotFileNameOn;

// The main document while it is still alive; null otherwise.
CTreeEntry* ValidMainDocument();
// The mode from "ZusammenhaengendScannenDefault", no main document, counter 0.
void Reset();
} // namespace ScanGroup

// The scan group as the options see it: open while it has a main document.
class CScanGroup : public IContiguousScanSwitch
{
public:
    bool IsScanGroupOpen() const override;
    void SetContiguousScan(bool on) override;
};

// The program's one scan group, for SetContiguousScanSwitch at start-up.
CScanGroup& GetScanGroup();

// The documents install how a main document's follow-page list is reached, since the
// archives and folders naming pages sit below them; null without it.
void SetFollowPageListAccess(std::function<CObArray**(CTreeEntry*)> access);
CObArray** FollowPageListOf(CTreeEntry* pMainDocument);

// The main window installs how the scan status window shows the mode anew; without it
// a refresh does nothing.
void SetScanStatusRefresh(std::function<void()> refresh);
void RefreshScanStatus();

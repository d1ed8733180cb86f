#pragma once
// How the next scanned page will be filed, as the scan status window tells it: read from
// the scan group each time, never kept.

#include "platform/CString.h"

struct ScanStatusMode
{
    bool Connected = false;
    // Connected with a current main document.
    bool HasDocument = false;
    // The main document with its follow pages; 0 without a main document.
    int Pages = 0;
    CString Text;
};

// The mode text for a state; the name is only used with a document.
CString FormatScanModeText(bool connected, bool hasDocument, const CString& documentName, int pages);
ScanStatusMode ReadScanStatusMode();

#pragma once
// Where a scanned page goes: onto the file of a pending rescan request, into the folder
// at or above the marked tree entry under the folder's own numbering (the folder makes
// the page's record while it answers), or under the next free "B" name in the scan
// input directory.

#include "platform/CString.h"

class CTreeEntry;

struct ScanTarget
{
    // Empty when there is none; the reason was shown already.
    CString Path;
    bool InInputFolder = false;
    bool Rescan = false;
    // The record the folder or archive made for the page; not owned, null otherwise.
    CTreeEntry* pRecord = nullptr;
};

ScanTarget DetermineScanTarget(int bitsPerPixel, bool grayscale);

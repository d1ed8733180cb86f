#pragma once
// Storing a scanned page, whatever delivered it: where it goes and under which name, the
// format from its kind and the options (or from the file a re-scan replaces), the file,
// the notices to the viewer, the scan-input pane, the marked entry's views and the scan
// status, and last the text recognition. User-interface thread; every failure is a
// message box and writes nothing further.

#include "platform/CString.h"
#include "platform/WinTypes.h"
#include "ui/image/GdiplusBitmap.h"

namespace ScanIntake
{
// 1 when the page was written and processed, 0 otherwise.
int StoreScannedPage(Gdiplus::Bitmap& bitmap, int bitsPerPixel);

// A TWAIN source's page block (header, colour table, pixels) stored as a page; the block
// stays the caller's. A null block does nothing.
void OnImageReceived(const BYTE* pDib);

// The palette exists and every entry is gray; no palette counts as gray, an unreadable
// one does not.
bool HasGrayPalette(const Gdiplus::Bitmap& bitmap);

// The state of one store operation.
struct ScanStore
{
    Gdiplus::Bitmap* pBitmap = nullptr;
    CString Target;
    bool InInputFolder = false;
    bool Rescan = false;
    bool Success = false;
    // The image to recognise and whether it is deleted afterwards.
    CString RecognitionImage;
    bool DeleteAfter = false;
};

// Writes the page in the format of the option value and kind; sets the success flag, the
// target's extension (not for a re-scan) and the image for recognition. A new page never
// replaces a file: on a clash the target takes the next number.
void WriteScannedImage(ScanStore& store, int value, bool blackAndWhite);
// The target takes the extension, unless the page replaces a file.
void SetScanFormatExtension(ScanStore& store, const CString& extension);
} // namespace ScanIntake

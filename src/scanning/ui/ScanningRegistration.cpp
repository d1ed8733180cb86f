/*
 * Connects scanning to the main window through three registrations; the page storer's int result
 * becomes a bool, true only for 1.
 */
#include "scanning/ui/ScanningRegistration.h"

#include "scanning/ui/ScanIntake.h"
#include "scanning/ui/ScanStatusDialog.h"
#include "scanning/ui/Verzeichnisbaum.h"
#include "shell/ScannedPageStoring.h"

void RegisterScanning()
{
    RegisterScannedPageStorer([](Gdiplus::Bitmap& page, int bitsPerPixel)
                              { return ScanIntake::StoreScannedPage(page, bitsPerPixel) == 1; });
    RegisterScanStatusDialog();
    RegisterScanInputPane();
}

// "Scanner auswählen": the interface dialog over the main window, then the choice of
// the device or source through the chosen interface; the profile changes only after a
// choice succeeded.

#include "app/ui/MainFrame.h"

#include "platform/MessageBox.h"
#include "scanning/WiaScan.h"
#include "scanning/ui/BridgeModal.h"
#include "scanning/ui/MainWindowTwain.h"
#include "app/commands/ScannerInterface.h"
#include "app/ui/ScannerInterfaceDialog.h"

namespace
{
// The in-process source's product name; empty while no source is chosen.
CString TwainSourceName()
{
    // The name is read only once a source is chosen; callers get an empty text otherwise.
    const CMainWindowTwain& twain = MainWindowTwain();
    return twain.IsSourceChosen() ? CString(twain.SourceIdentity().ProductName.c_str()) : CString();
}
} // namespace

void CMainFrame::ChooseTwainSource()
{
    CMainWindowTwain& twain = MainWindowTwain();
    // The source manager stays loaded between calls and is loaded only when it is not open yet.
    if (!twain.IsSourceManagerOpen() && !twain.LoadSourceManager(static_cast<wxWindow*>(this)))
    {
        AfxMessageBox(L"TWAIN-Scannertreiber konnte nicht initialisiert werden (64-Bit-TWAINDSM.DLL fehlt oder kein "
                      L"TWAIN-Treiber installiert).\n\nTipp: Wählen Sie unter \"Scanner auswählen\" den WIA-Treiber.",
                      MB_OK);
        return;
    }
    // When no source is selected, neither the stored choice nor the info text changes.
    if (twain.SelectSource())
    {
        StoreTwainChoice();
        SetInfoText(L"Aktiver Scanner: TWAIN - " + TwainSourceName());
    }
}

void CMainFrame::SelectScannerInterface()
{
    // Changing the interface during a scan would alter the profile under it, so the command does
    // nothing until the scan has ended.
    if (IsScanRunning())
        return;
    ScannerProfile profile = ReadScannerProfile();
    // The name replaces the one in this local copy only, so that the dialog describes the source
    // currently chosen; nothing is stored by it.
    profile.TwainProductName = TwainSourceName();
    CScannerInterfaceDialog dialog(this, CurrentSelectionText(profile), InterfaceOfDriverType(profile.DriverType));
    const ScannerInterface chosen = dialog.Choose();
    CString failure;
    if (chosen == ScannerInterface::Twain)
        ChooseTwainSource();
    else if (chosen == ScannerInterface::Wia)
    {
        CString deviceId;
        CString deviceName;
        // A false answer with an empty failure text ends quietly; only a failure that has a text
        // is shown.
        if (SelectWiaDevice(deviceId, deviceName, failure))
        {
            StoreWiaChoice(deviceId, deviceName);
            // A device without a name still gets an info text, one that names just the driver.
            SetInfoText(deviceName.IsEmpty() ? CString(L"Aktiver Scanner: WIA-Treiber")
                                             : L"Aktiver Scanner: WIA - " + deviceName);
        }
        else if (!failure.IsEmpty())
            AfxMessageBox(failure, MB_OK);
    }
    else if (chosen == ScannerInterface::Twain32)
    {
        CString sourceName;
        // The stored source name is handed in along with the request, and the new one comes back
        // separately, so the profile copy keeps its old value.
        if (SelectTwainBridgeSource(this, profile.Twain32SourceName, sourceName, failure))
        {
            StoreTwain32Choice(sourceName);
            SetInfoText(L"Aktiver Scanner: 32-Bit TWAIN - " + sourceName);
        }
        else if (!failure.IsEmpty())
            AfxMessageBox(failure, MB_OK);
    }
    // Brings the window back to the front after any chosen interface, even if the device choice
    // itself failed. When the dialog yields None the window order stays as it is.
    if (chosen != ScannerInterface::None)
        Raise();
}

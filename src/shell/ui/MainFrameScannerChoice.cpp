// "Scanner auswählen": the interface dialog over the main window, then the choice of
// the device or source through the chosen interface; the profile changes only after a
// choice succeeded.

#include "shell/ui/MainFrame.h"

#include "platform/MessageBox.h"
#include "scanning/WiaScan.h"
#include "scanning/ui/BridgeModal.h"
#include "shell/ScanBackend.h"
#include "shell/commands/ScannerInterface.h"
#include "shell/ui/ScannerInterfaceDialog.h"

// Does nothing while a scan source is enabled. Otherwise each branch works alike: a successful
// choice is stored and shown as the active scanner, a failure with a text is reported, and a
// failure with an empty text ends silently.
void CMainFrame::SelectScannerInterface()
{
    // IsSourceEnabled may be unset, so it is tested before it is called; unset counts as no source
    // being enabled.
    if (GetScanBackend().IsSourceEnabled && GetScanBackend().IsSourceEnabled())
        return;
    const ScannerProfile profile = ReadScannerProfile();
    CScannerInterfaceDialog dialog(this, CurrentSelectionText(profile), InterfaceOfDriverType(profile.DriverType));
    const ScannerInterface chosen = dialog.Choose();
    CString failure;
    if (chosen == ScannerInterface::Wia)
    {
        CString deviceId;
        CString deviceName;
        if (SelectWiaDevice(deviceId, deviceName, failure))
        {
            StoreWiaChoice(deviceId, deviceName);
            // A device without a name gets a general text, so the line does not end in a bare
            // dash.
            SetInfoText(deviceName.IsEmpty() ? CString(L"Aktiver Scanner: WIA-Treiber")
                                             : L"Aktiver Scanner: WIA - " + deviceName);
        }
        else if (!failure.IsEmpty())
            AfxMessageBox(failure, MB_OK);
    }
    else if (chosen == ScannerInterface::Twain32)
    {
        CString sourceName;
        if (SelectTwainBridgeSource(this, profile.Twain32SourceName, sourceName, failure))
        {
            StoreTwain32Choice(sourceName);
            SetInfoText(L"Aktiver Scanner: 32-Bit TWAIN - " + sourceName);
        }
        else if (!failure.IsEmpty())
            AfxMessageBox(failure, MB_OK);
    }
    // The choice may have opened windows of its own, so the main window is brought back to the
    // front whether it succeeded or not. A dialog left without a choice skips this.
    if (chosen != ScannerInterface::None)
        Raise();
}

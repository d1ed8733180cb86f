// "Scannen" and the start of a scan through the interface the profile names: the
// in-process source, the bridge program or the device choice. A scan that still runs is
// cancelled instead when the user agrees. The pages come back through the worker reports.

#include "app/ui/MainFrame.h"

#include "foundation/text/stringtables/StringTable.h"
#include "model/TreeEntry.h"
#include "options/Options.h"
#include "platform/MessageBox.h"
#include "project/ProjectVisitors.h"
#include "scanning/BridgeScan.h"
#include "scanning/WiaScan.h"
#include "scanning/ui/MainWindowTwain.h"
#include "shell/MarkedRecord.h"
#include "app/ScanInputFolder.h"
#include "app/commands/ScannerInterface.h"

namespace
{
constexpr UINT OutsideFolderTextId = 1527;

// Sends a visitor from the entry towards the top of the tree; any result other than 0 means that
// it lies within a folder.
bool LiesInFolder(CTreeEntry& entry)
{
    CttIstInnerhalbOrdner inside;
    entry.AcceptToTop(&inside);
    return inside.GetResult() != 0;
}
} // namespace

// The in-process source keeps its own state, while the bridge and the WIA scan are known only
// through the flag in the reports. Both have to be asked.
bool CMainFrame::IsScanRunning()
{
    return MainWindowTwain().IsSourceEnabled() || m_pReports->IsScanRunning();
}

// A source that is open but not enabled is left alone.
void CMainFrame::CloseEnabledTwainSource()
{
    if (MainWindowTwain().IsSourceEnabled())
        MainWindowTwain().CloseSource();
}

void CMainFrame::Scan()
{
    // This only informs the user: the scan goes on afterwards. With nothing marked there is no
    // message.
    if (CTreeEntry* pMarked = GetMarkedRecord(); pMarked != nullptr && !LiesInFolder(*pMarked))
    {
        CString text;
        // The directory goes into Format as a plain pointer. The temporary CString that holds it
        // lives until the end of this statement, long enough for the call.
        text.Format(LoadResString(OutsideFolderTextId),
                    static_cast<const wchar_t*>(CString(g_Options.GetEingangsverzeichnis())));
        AfxMessageBox(text, MB_OK);
    }
    EnsureScanInputFolder(true);
    StartScan();
}

// Goes through all three ways of scanning, because the running flag does not tell which one is
// active.
void CMainFrame::CancelRunningScan()
{
    CancelTwainBridgeScan();
    if (IsWiaScanRunning())
        CloseWiaScan();
    CMainWindowTwain& twain = MainWindowTwain();
    if (twain.IsSourceEnabled())
    {
        // TWAIN requires an enabled source to be disabled before it can be closed.
        twain.DisableSource();
        twain.CloseSource();
    }
    m_pReports->SetScanRunning(false);
    // With the directory gone, page reports still in the queue are ignored by OnBridgeScanPage.
    m_pReports->GetBridgeScan().WorkDirectory.Empty();
    if (IsShown() && !IsIconized())
        Raise();
    m_pReports->SetMessageText(L"Scanvorgang abgebrochen.");
    m_pReports->RefreshScanStatus();
}

bool CMainFrame::StartScan()
{
    // Agreeing to cancel does not start a new scan: the answer is false either way, and the user
    // has to call the command again.
    if (IsScanRunning())
    {
        if (AfxMessageBox(L"Es läuft noch ein Scanvorgang.\n\nSoll er abgebrochen werden?",
                          MB_YESNO | MB_ICONQUESTION) == IDYES)
            CancelRunningScan();
        return false;
    }
    m_pReports->ShowScanStatus();
    const ScannerProfile profile = ReadScannerProfile();
    // The bridge and the device choice run outside this window: the scan counts as running
    // from before their start, and a start that fails names its reason.
    auto startOutside = [this](const wchar_t* openedText, auto start)
    {
        // Set before the start so that a finishing report handled during it can clear the flag.
        // Setting it afterwards could leave the flag on for a scan that is already over.
        m_pReports->SetScanRunning(true);
        CString failure;
        if (start(failure))
            m_pReports->SetMessageText(openedText);
        else
        {
            m_pReports->SetScanRunning(false);
            // An empty failure text means that there is nothing to tell the user, so no box
            // appears.
            if (!failure.IsEmpty())
                AfxMessageBox(failure, MB_OK);
        }
        // Reads the flag again instead of assuming success: a failed start, or a scan that ended
        // during the start, answers false.
        return m_pReports->IsScanRunning();
    };
    switch (InterfaceOfDriverType(profile.DriverType))
    {
    case ScannerInterface::Twain32:
        // The count adds up over many reports and must begin at 0 for each bridge scan. The WIA
        // handler counts within a single call and needs no reset.
        m_pReports->GetBridgeScan().PagesStored = 0;
        return startOutside(L"32-Bit-TWAIN-Scannerdialog geöffnet...", [&](CString& failure)
                            {
                                // The start receives the record's WorkDirectory itself, the same
                                // member from which OnBridgeScanPage later builds its page paths.
                                return StartTwainBridgeScan(static_cast<wxWindow*>(this), profile.Twain32SourceName,
                                                            m_pReports->GetBridgeScan().WorkDirectory, failure);
                            });
    case ScannerInterface::Wia:
        return startOutside(L"WIA-Scannerdialog geöffnet...",
                            [&](CString& failure) { return StartWiaScan(profile.WiaDeviceId, failure); });
    default:
        return StartInProcessScan();
    }
}

// Takes the source through a fixed order: manager loaded, source opened, acquisition started. Each
// failing step shows its own message and answers false. The running flag is not set here, as
// IsScanRunning asks the source directly.
bool CMainFrame::StartInProcessScan()
{
    CMainWindowTwain& twain = MainWindowTwain();
    if (!twain.IsSourceManagerOpen() && !twain.LoadSourceManager(static_cast<wxWindow*>(this)))
    {
        AfxMessageBox(L"TWAIN-Scannertreiber konnte nicht initialisiert werden.\n\nTipp: Falls kein "
                      L"64-Bit-TWAIN-Treiber "
                      L"installiert ist, wählen Sie unter \"Scanner auswählen\" den WIA-Treiber.",
                      MB_OK);
        return false;
    }
    // A source left open from before.
    twain.CloseSource();
    if (!twain.OpenSource())
    {
        AfxMessageBox(L"Keine TWAIN-Scannerquelle verfügbar oder ausgewählt.", MB_OK);
        return false;
    }
    if (!twain.Acquire())
    {
        // The source was opened just above, so a refused acquisition closes it again.
        twain.CloseSource();
        CString text;
        text.Format(L"Der TWAIN-Scanvorgang konnte nicht gestartet werden (Status: %u).",
                    static_cast<unsigned>(twain.LastStatus()));
        AfxMessageBox(text, MB_OK);
        return false;
    }
    return true;
}

#include "scanning/ui/SaneScanRegistration.h"

#include "platform/sane/ui/WxSaneDialogs.h"
#include "scanning/BridgeScan.h"
#include "scanning/WiaScan.h"
#include "scanning/ui/MainWindowTwain.h"
#include "shell/ScanBackend.h"

#include <wx/app.h>

void RegisterSaneScanning()
{
    RegisterWxSaneDialogs();
    ScanBackend backend;
    // Called while the main window is being created: it is the program's top window then.
    backend.LoadSourceManager = [] { MainWindowTwain().LoadSourceManager(wxTheApp ? wxTheApp->GetTopWindow() : nullptr); };
    backend.IsSourceEnabled = [] { return MainWindowTwain().IsSourceEnabled(); };
    // The scan dialog's buttons call the client themselves and pages arrive as posted
    // work, so no window event is ever the source's.
    backend.ProcessSourceEvent = [] { return false; };
    backend.CancelBridgeScan = CancelTwainBridgeScan;
    backend.CloseWiaScan = CloseWiaScan;
    backend.Shutdown = [] {
        MainWindowTwain().Shutdown();
        ShutdownWiaScan();
    };
    RegisterScanBackend(std::move(backend));
}

#include "scanning/ui/SaneScanRegistration.h"

#include "platform/sane/ui/WxSaneDialogs.h"
#include "scanning/BridgeScan.h"
#include "scanning/WiaScan.h"
#include "shell/ScanBackend.h"

void RegisterSaneScanning()
{
    RegisterWxSaneDialogs();
    ScanBackend backend;
    backend.CancelBridgeScan = CancelTwainBridgeScan;
    backend.CloseWiaScan = CloseWiaScan;
    backend.Shutdown = ShutdownWiaScan;
    RegisterScanBackend(std::move(backend));
}

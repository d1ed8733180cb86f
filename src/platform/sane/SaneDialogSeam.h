#pragma once
// The scanner's windows as scanning code reaches them: the device chooser, the modeless
// scan dialog that stands in for a driver's own, the hand-over of work to the
// user-interface thread and bringing a window to the front. The window side registers
// itself at start-up; tests register a scripted one.

#include "platform/sane/SaneSession.h"

#include <functional>
#include <string>
#include <vector>

struct SaneScanDialogRequest
{
    std::string deviceName;
    // What the user reads: vendor and model.
    std::string deviceTitle;
    std::vector<std::string> sources;
    // The device's own values, used when none were kept for it.
    SaneScanSettings deviceSettings;
    // "Scannen" with the settings shown; the dialog stays open.
    std::function<void(const SaneScanSettings&)> onScan;
    // The dialog was closed ("Schließen" or its frame).
    std::function<void()> onClose;
};

class ISaneDialogs
{
public:
    virtual ~ISaneDialogs() = default;
    // Modal; false when cancelled. current is preselected when it is in the list.
    virtual bool ChooseDevice(const std::vector<SaneDeviceInfo>& devices, const std::string& current,
                              std::string& chosen) = 0;
    virtual void OpenScanDialog(SaneScanDialogRequest request) = 0;
    // Closes the open scan dialog, if any, without calling its onClose.
    virtual void CloseScanDialog() = 0;
    // Any thread: runs the work on the user-interface thread, in the order posted.
    virtual void PostToUi(std::function<void()> work) = 0;
    // Brings the scan dialog, or else the main window, to the front.
    virtual void Raise() = 0;
};

void SetSaneDialogs(ISaneDialogs* pDialogs);
ISaneDialogs* GetSaneDialogs();

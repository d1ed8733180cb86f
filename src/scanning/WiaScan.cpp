/*
 * Runs a scan over the shared SANE session. StartWiaScan opens a device, makes a work directory
 * and opens the scan dialog; the dialog's callbacks then decide how the scan ends. onScan hands
 * the page loop to a worker thread, while onClose reports an empty success. Each way of ending
 * goes through Finish, which clears the running flag and posts the result. That flag rejects a
 * second start and tells CloseWiaScan whether a result is still owed.
 */
#include "scanning/WiaScan.h"

#include "platform/sane/SaneDialogSeam.h"
#include "scanning/WiaScanPages.h"
#include "shell/MainWindowReports.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

namespace
{
struct RunningWiaScan
{
    // Guards the assignment and the join of worker. Finish does not take it, so JoinWorker can
    // hold it while it waits for the worker to report.
    std::mutex lock;
    std::thread worker;
    // Atomic because the worker clears it in Finish while other threads read it without the lock.
    std::atomic<bool> running{false};
    // Kept here for CloseWiaScan, which has to name the directory in its empty result and cannot
    // reach the copies held by the dialog's callbacks.
    CString workDirectory;
};

RunningWiaScan& Running()
{
    static RunningWiaScan scan;
    return scan;
}

void JoinWorker()
{
    RunningWiaScan& scan = Running();
    std::lock_guard<std::mutex> guard(scan.lock);
    // A thread cannot join itself, hence the id check. After a join the thread is no longer
    // joinable, so repeated calls do nothing.
    if (scan.worker.joinable() && scan.worker.get_id() != std::this_thread::get_id())
        scan.worker.join();
}

void Finish(std::unique_ptr<WiaScanResult> pResult)
{
    // Cleared before the result is posted, so that a receiver who starts the next scan at once is
    // not turned away.
    Running().running = false;
    PostWiaDone(std::move(pResult));
}

std::string DeviceTitle(const std::string& name)
{
    for (const SaneDeviceInfo& device : ScanSession().Devices())
        if (device.name == name)
            return device.vendor + " " + device.model;
    // A device that is not in the session's list is shown by its SANE name.
    return name;
}

// Why no scanner can be reached: the scanner module's message when it cannot be loaded.
CString NoScannerFailure(const CSaneSession& session)
{
    return session.LibraryFailure().empty() ? WiaErrorText(WiaNoDeviceCode()) : FromUTF8(session.LibraryFailure());
}

// Without dialogs this returns false and leaves failure as it was. A true answer alone does not
// mean a choice: both callers also test chosen for being empty.
bool ChooseDevice(const std::string& current, std::string& chosen, CString& failure)
{
    ISaneDialogs* pDialogs = GetSaneDialogs();
    if (!pDialogs)
        return false;
    CSaneSession& session = ScanSession();
    const SANE_Status status = session.Init();
    const auto devices = session.Devices();
    if (status != SANE_STATUS_GOOD || devices.empty())
    {
        failure = NoScannerFailure(session);
        return false;
    }
    return pDialogs->ChooseDevice(devices, current, chosen);
}
} // namespace

CSaneSession& ScanSession()
{
    static CSaneSession session;
    return session;
}

bool SelectWiaDevice(CString& deviceId, CString& deviceName, CString& failure)
{
    failure.Empty();
    std::string chosen;
    if (!ChooseDevice(ToUTF8(deviceId), chosen, failure))
        return false;
    if (chosen.empty())
    {
        failure = L"Es wurde kein WIA-Gerät ausgewählt.";
        return false;
    }
    deviceId = FromUTF8(chosen);
    deviceName = FromUTF8(DeviceTitle(chosen));
    return true;
}

bool StartWiaScan(const CString& deviceId, CString& failure)
{
    failure.Empty();
    ISaneDialogs* pDialogs = GetSaneDialogs();
    if (Running().running || !pDialogs)
        return false;
    // A finished worker has cleared the flag but still has to be joined: onScan assigns a new
    // std::thread, and assigning over a joinable one terminates the program.
    JoinWorker();
    CSaneSession& session = ScanSession();
    if (session.Init() != SANE_STATUS_GOOD)
    {
        failure = NoScannerFailure(session);
        return false;
    }
    std::string device = ToUTF8(deviceId);
    // An empty id is not tried at all; it takes the same way to the chooser as an open that
    // failed.
    SANE_Status status = device.empty() ? SANE_STATUS_INVAL : session.Open(device);
    if (status != SANE_STATUS_GOOD)
    {
        // As the device manager's dialog does without an id: the user picks one.
        if (!ChooseDevice(device, device, failure) || device.empty())
            return false;
        status = session.Open(device);
        if (status != SANE_STATUS_GOOD)
        {
            failure = WiaErrorText(WiaStatusCode(status, true));
            return false;
        }
    }
    // Made only once a device is open, so the failures above leave no directory behind.
    const CString workDirectory = CreateWiaWorkDir();
    if (workDirectory.IsEmpty())
    {
        failure = L"Temporäres WIA-Scanverzeichnis konnte nicht erstellt werden.";
        return false;
    }

    SaneScanDialogRequest request;
    request.deviceName = device;
    request.deviceTitle = DeviceTitle(device);
    request.sources = session.Sources();
    request.deviceSettings = session.CurrentSettings();
    request.onScan = [workDirectory](const SaneScanSettings& settings) {
        ISaneDialogs* pSeam = GetSaneDialogs();
        if (pSeam)
            pSeam->CloseScanDialog();
        RunningWiaScan& scan = Running();
        std::lock_guard<std::mutex> guard(scan.lock);
        // The std::thread constructor throws when no thread can be started. No worker would then
        // call Finish, so the handler removes the directory and reports the failure itself;
        // otherwise the scan would count as running for good.
        try
        {
            scan.worker = std::thread([workDirectory, settings] {
                Finish(std::make_unique<WiaScanResult>(ScanWiaPages(ScanSession(), settings, workDirectory)));
            });
        }
        catch (const std::system_error&)
        {
            auto pResult = std::make_unique<WiaScanResult>();
            pResult->ErrorText = L"WIA 2.0 Device Manager konnte nicht gestartet werden.";
            std::error_code ignored;
            std::filesystem::remove_all(ToUTF8(workDirectory), ignored);
            Finish(std::move(pResult));
        }
    };
    request.onClose = [workDirectory] {
        auto pResult = std::make_unique<WiaScanResult>();
        pResult->TemporaryDirectory = workDirectory;
        pResult->Success = 1;
        Finish(std::move(pResult));
    };
    // Set before the dialog opens, so that a callback that comes at once finds the flag set and
    // its Finish is not overwritten afterwards.
    Running().running = true;
    Running().workDirectory = workDirectory;
    pDialogs->OpenScanDialog(std::move(request));
    return true;
}

bool IsWiaScanRunning()
{
    return Running().running;
}

void CloseWiaScan()
{
    if (!Running().running)
        return;
    // Asked for before the join, which would otherwise wait until the worker had read its
    // remaining pages.
    ScanSession().RequestCancel();
    if (ISaneDialogs* pDialogs = GetSaneDialogs())
        pDialogs->CloseScanDialog();
    JoinWorker();
    // Closed before a scan started: report the empty scan as a closed dialog would.
    if (Running().running)
    {
        auto pResult = std::make_unique<WiaScanResult>();
        pResult->TemporaryDirectory = Running().workDirectory;
        pResult->Success = 1;
        Finish(std::move(pResult));
    }
}

void ShutdownWiaScan()
{
    CloseWiaScan();
    // CloseWiaScan returns early when the flag is already clear, yet a finished worker may still
    // need its join. The session is closed only after that, as the worker uses it.
    JoinWorker();
    ScanSession().Exit();
}

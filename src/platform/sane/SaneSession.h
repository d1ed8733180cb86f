#pragma once
// The program's one connection to SANE: sane_init and sane_exit, the device list, the
// open device with its mode, resolution and source, and the page loop that reads frames
// until SANE_STATUS_EOF and pages until SANE_STATUS_NO_DOCS. libsane is reached through
// the scanner module (SaneModule.h), loaded when the session first needs a scanner. Each page is handed over as
// a bitmap block (SaneDib.h); the three colour passes of a three-pass scanner make one
// page. A device without "Lineart" scans lineart as "Gray" with
// depth 1; depth 16 is asked as 8.

#include "platform/sane/SaneColourPasses.h"
#include "platform/sane/SaneDevice.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SaneModuleFunctions;

struct SaneDeviceInfo
{
    std::string name;
    std::string vendor;
    std::string model;
};

struct SaneScanSettings
{
    // "Lineart", "Gray" or "Color"; empty keeps the device's own value, as do 0 and "".
    std::string mode;
    int resolution = 0;
    std::string source;
};

// What the page loop asks before each page.
enum class SanePageDecision
{
    Transfer,
    Skip,
    Abort,
};

class CSaneSession
{
public:
    CSaneSession() = default;
    CSaneSession(const CSaneSession&) = delete;
    CSaneSession& operator=(const CSaneSession&) = delete;
    ~CSaneSession();

    // Readies the session. The scanner module is loaded and sane_init called once, at the
    // first call that needs a scanner (Devices, Open), so that a source manager opened
    // with the main window costs the start nothing. Answers GOOD until then and sane_init's
    // status after it: SANE_STATUS_IO_ERROR when the module cannot be loaded.
    SANE_Status Init();
    // Init with the module and sane_init at once, for a program that scans straight away.
    SANE_Status InitNow();
    // Closes the device and calls sane_exit when sane_init succeeded.
    void Exit();
    // Why the scanner module cannot be loaded; empty while it was not tried or loaded.
    const std::string& LibraryFailure() const { return m_libraryFailure; }

    // Empty when sane_init failed.
    std::vector<SaneDeviceInfo> Devices() const;
    SANE_Status Open(const std::string& name);
    // Takes a device opened elsewhere (the tests' fake).
    void Adopt(std::unique_ptr<ISaneDevice> pDevice, const std::string& name);
    void Close();
    bool IsOpen() const { return m_pDevice != nullptr; }
    const std::string& DeviceName() const { return m_deviceName; }
    ISaneDevice* Device() const { return m_pDevice.get(); }

    // The settings the device has now.
    SaneScanSettings CurrentSettings() const;
    // The sources the open device offers; empty without a device or a choice.
    std::vector<std::string> Sources() const;
    SANE_Status Apply(const SaneScanSettings& settings);

    // Reads up to maxPages pages (-1: until the feeder is empty). decide runs before each
    // page; deliver gets each transferred page's block. Answers SANE_STATUS_GOOD when the
    // pages ran out after at least one, SANE_STATUS_NO_DOCS when there was none, the
    // failing status of a start or read (the pages before it were delivered), or
    // SANE_STATUS_CANCELLED after an abort or RequestCancel, which also close the device.
    SANE_Status ScanPages(int maxPages, const std::function<SanePageDecision(int page)>& decide,
                          const std::function<void(std::vector<std::uint8_t>&& dib)>& deliver);
    // Any thread: stops a running ScanPages at its next read.
    void RequestCancel() { m_cancelRequested = true; }

private:
    // Loads the module and calls sane_init the first time after Init; whether it succeeded.
    // Const, as the device list that needs it is asked of a const session.
    bool StartLibrary() const;
    // The frame of the started pass, with its height when the device did not know it.
    SANE_Status ReadFrame(SaneFrame& frame);
    // The page whose first pass was started, into a block; an empty block with GOOD
    // means a page with no block form.
    SANE_Status ReadPage(std::vector<std::uint8_t>& dib);

    bool m_initCalled = false;
    mutable bool m_libraryStarted = false;
    mutable SANE_Status m_initStatus = SANE_STATUS_GOOD;
    mutable const SaneModuleFunctions* m_pLibrary = nullptr;
    mutable std::string m_libraryFailure;
    std::unique_ptr<ISaneDevice> m_pDevice;
    std::string m_deviceName;
    std::string m_lineartAs;
    std::atomic<bool> m_cancelRequested{false};
};

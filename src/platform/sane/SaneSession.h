#pragma once
// The program's one connection to SANE: sane_init and sane_exit, the device list, the
// open device with its mode, resolution and source, and the page loop that reads frames
// until SANE_STATUS_EOF and pages until SANE_STATUS_NO_DOCS. Each page is handed over as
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

    // sane_init once; later calls answer the first one's status.
    SANE_Status Init();
    // Closes the device and calls sane_exit when Init succeeded.
    void Exit();
    bool IsInitialised() const { return m_initialised; }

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
    // The frame of the started pass, with its height when the device did not know it.
    SANE_Status ReadFrame(SaneFrame& frame);
    // The page whose first pass was started, into a block; an empty block with GOOD
    // means a page with no block form.
    SANE_Status ReadPage(std::vector<std::uint8_t>& dib);

    bool m_initialised = false;
    SANE_Status m_initStatus = SANE_STATUS_GOOD;
    bool m_initCalled = false;
    std::unique_ptr<ISaneDevice> m_pDevice;
    std::string m_deviceName;
    std::string m_lineartAs;
    std::atomic<bool> m_cancelRequested{false};
};

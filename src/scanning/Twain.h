#pragma once
// The in-process scanner client in the shape of a TWAIN client, on SANE: the source
// manager is the SANE session, a source is a SANE device, enabling the source shows the
// scan dialog. "Scannen" is the source's ready-to-transfer, closing the dialog its close
// request, the pending transfers are the sheets left in the feeder. Pages are read on a
// worker and each is handed to the user-interface thread, in page order, where
// OnImageReceived gets its bitmap block; the block belongs to the transfer loop and is
// freed after the call.

#include "platform/WinTypes.h"
#include "platform/sane/SaneSession.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct TwainIdentity
{
    DWORD Id = 0;
    WORD MajorNum = 0;
    WORD MinorNum = 0;
    WORD Language = 0;
    WORD Country = 0;
    std::string Info;
    WORD ProtocolMajor = 0;
    WORD ProtocolMinor = 0;
    DWORD SupportedGroups = 0;
    std::string Manufacturer;
    std::string ProductFamily;
    // The source: the SANE device name.
    std::string ProductName;
};

// What is known of a page before it is transferred.
struct TwainImageInfo
{
    int page = 0;
    SaneScanSettings settings;
};

// The return codes the client keeps.
constexpr WORD TwainSuccess = 0;
constexpr WORD TwainFailure = 1;
constexpr WORD TwainCancel = 3;

class CTwain
{
public:
    CTwain();
    CTwain(const CTwain&) = delete;
    CTwain& operator=(const CTwain&) = delete;
    virtual ~CTwain();

    virtual void InitIdentity();
    virtual bool SelectSource();
    virtual bool OpenSource(const TwainIdentity* pIdentity = nullptr);
    // 0 transfers the page, 1 skips it, 2 stops all pending transfers.
    virtual int DecideTransfer(const TwainImageInfo& info);
    virtual bool DisableSource();
    virtual int MayCloseSource();
    virtual void OnImageReceived(const std::vector<std::uint8_t>& dib, const TwainImageInfo& info) = 0;

    // window: the main window; none answers false and leaves the identity cleared.
    bool LoadSourceManager(void* pWindow);
    // The one path of every call to SANE: keeps the return code and, on failure, the status.
    bool CallSourceManager(const std::function<SANE_Status()>& call);
    bool GetXferCount(int& count) const;
    bool SetXferCount(int count);
    bool Acquire();
    // Reads the pages for the settings of a "Scannen" (on the worker in Acquire's scan).
    void TransferImages(const SaneScanSettings& settings);
    void CloseSource();
    void Shutdown();

    const TwainIdentity& AppIdentity() const { return m_appIdentity; }
    const TwainIdentity& SourceIdentity() const { return m_sourceIdentity; }
    SANE_Status LastStatus() const { return m_status; }
    WORD LastReturnCode() const { return m_returnCode; }
    bool IsSourceChosen() const { return m_sourceChosen != 0; }
    bool IsSourceManagerOpen() const { return m_sourceManagerOpen != 0; }
    bool IsSourceOpen() const { return m_sourceOpen != 0; }
    bool IsSourceEnabled() const { return m_sourceEnabled != 0; }
    // Waits for a running transfer's worker.
    void WaitForTransfer();

protected:
    CSaneSession& Session() const { return m_session; }
    // For an InitIdentity of the owner's own.
    void SetAppIdentity(const TwainIdentity& identity) { m_appIdentity = identity; }

private:
    // A scanner module that cannot be loaded is told at the use that needed it; whether it was.
    bool ToldMissingLibrary() const;
    void OnScanPressed(const SaneScanSettings& settings);
    void OnCloseRequested();

    CSaneSession& m_session;
    TwainIdentity m_appIdentity;
    TwainIdentity m_sourceIdentity;
    SANE_Status m_status = SANE_STATUS_GOOD;
    WORD m_returnCode = TwainSuccess;
    void* m_pWindow = nullptr;
    std::int32_t m_sourceChosen = 0;
    std::int32_t m_sourceManagerOpen = 0;
    std::int32_t m_sourceOpen = 0;
    std::int32_t m_sourceEnabled = 0;
    std::int32_t m_modalUi = 0;
    std::int32_t m_xferCount = -1;
    std::mutex m_workerLock;
    std::thread m_worker;
};

#pragma once
// The bridge's scanner client on SANE in the shape of a TWAIN application: the source
// manager is the SANE session, a source is a SANE device named by its device name, the
// source's user interface is the scan dialog. Each "Scannen" transfers its pages at once,
// on the program's one thread; every page becomes "page_NNNN.bmp" in the out directory
// and, once complete, a page line to the main window.

#include "platform/sane/SaneSession.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CBridgeParentLink;

// The event loop that serves the scan dialog while a scan runs.
class IBridgeLoop
{
public:
    virtual ~IBridgeLoop() = default;
    // Returns after Stop, or once stopRequested, asked now and then, answers true.
    virtual void Run(const std::function<bool()>& stopRequested) = 0;
    virtual void Stop() = 0;
};

class BridgeTwainSession
{
public:
    BridgeTwainSession() = default;
    BridgeTwainSession(const BridgeTwainSession&) = delete;
    BridgeTwainSession& operator=(const BridgeTwainSession&) = delete;
    ~BridgeTwainSession();

    bool OpenSourceManager(std::string& failure);
    // The device whose name equals wanted, ignoring the case of A to Z only.
    bool FindSourceByName(const std::string& wanted, std::string& name) const;
    // 0 chosen, 1 failed, 2 cancelled.
    int SelectSource(const std::string& wanted, std::string& productName, std::string& failure);
    // Runs until the dialog is closed or stopRequested answers true; pPages may be null.
    bool Acquire(const std::string& wanted, const std::string& outDir, IBridgeLoop& loop, CBridgeParentLink* pPages,
                 std::function<bool()> stopRequested, int& pageCounter, std::string& failure);
    // The pages of one "Scannen": one sheet from the flatbed, every sheet from the feeder.
    void TransferPages(const SaneScanSettings& settings);
    // A block under 40 bytes or a failed write is lost; its number stays used.
    void WriteBmpPage(int page, const std::vector<std::uint8_t>& dib);
    // Closes whatever is open; safe to call again.
    void Close();

    // Where WriteBmpPage writes and whom it tells, outside a running Acquire too.
    void SetPageTarget(const std::string& outDir, CBridgeParentLink* pPages);
    bool IsSourceOpen() const { return m_sourceOpen; }

private:
    CSaneSession m_session;
    std::string m_source;
    bool m_sourceManagerOpen = false;
    bool m_sourceOpen = false;
    bool m_sourceEnabled = false;
    std::string m_outDir;
    CBridgeParentLink* m_pPages = nullptr;
    int* m_pPageCounter = nullptr;
    std::function<bool()> m_stopRequested;
};

// Case-blind for A to Z only: every other byte must be equal.
bool SameSourceName(const std::string& a, const std::string& b);

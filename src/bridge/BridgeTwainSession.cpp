/*
 * Drives the SANE session through manager, source and dialog, with one flag for each stage so that
 * closing undoes just what was opened. Acquire opens the source, shows the dialog and runs the
 * caller's loop; from inside that loop the dialog's callbacks start transfers or end the scan.
 * Each transferred block is numbered, written as a file and then reported to the link. The page
 * counter and stop function belong to a running Acquire and are dropped when its loop ends.
 */
#include "bridge/BridgeTwainSession.h"

#include "bridge/BridgeParentLink.h"
#include "bridge/SaneBackendsKept.h"
#include "platform/sane/BmpPageWriter.h"
#include "platform/sane/SaneDialogSeam.h"

#include <cstdio>

namespace
{
char FoldAsciiLetter(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

std::string PagePath(const std::string& outDir, int page)
{
    char name[32];
    // Four digits are a minimum width: page 7 gives "page_0007.bmp", page 12345 gives
    // "page_12345.bmp".
    std::snprintf(name, sizeof name, "page_%04d.bmp", page);
    return outDir + "/" + name;
}
} // namespace

bool SameSourceName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldAsciiLetter(a[i]) != FoldAsciiLetter(b[i]))
            return false;
    return true;
}

BridgeTwainSession::~BridgeTwainSession()
{
    Close();
}

bool BridgeTwainSession::OpenSourceManager(std::string& failure)
{
    if (m_session.InitNow() != SANE_STATUS_GOOD)
    {
        failure = m_session.LibraryFailure().empty() ? "32-Bit-TWAIN-Manager (TWAIN_32.DLL) konnte nicht geladen werden."
                                                     : m_session.LibraryFailure();
        return false;
    }
    m_sourceManagerOpen = true;
    return true;
}

// Hands back the device's own spelling, not the wanted one, and leaves name untouched when nothing
// matches.
bool BridgeTwainSession::FindSourceByName(const std::string& wanted, std::string& name) const
{
    for (const SaneDeviceInfo& device : m_session.Devices())
        if (SameSourceName(device.name, wanted))
        {
            name = device.name;
            return true;
        }
    return false;
}

int BridgeTwainSession::SelectSource(const std::string& wanted, std::string& productName, std::string& failure)
{
    const std::vector<SaneDeviceInfo> devices = m_session.Devices();
    std::string preselected;
    // An unknown or empty wish falls back to the first device; with no devices the preselection is
    // empty and the chooser is still shown.
    if (wanted.empty() || !FindSourceByName(wanted, preselected))
        preselected = devices.empty() ? std::string() : devices.front().name;
    ISaneDialogs* pDialogs = GetSaneDialogs();
    if (!m_sourceManagerOpen || !pDialogs)
    {
        failure = "32-Bit-TWAIN-Quellenauswahl fehlgeschlagen.";
        return 1;
    }
    std::string chosen;
    if (!pDialogs->ChooseDevice(devices, preselected, chosen))
        return 2;
    productName = chosen;
    return 0;
}

void BridgeTwainSession::SetPageTarget(const std::string& outDir, CBridgeParentLink* pPages)
{
    m_outDir = outDir;
    m_pPages = pPages;
}

// Returns false only when the scan could not start. A scan that was stopped, or that produced no
// page, still returns true, with the count in pageCounter.
bool BridgeTwainSession::Acquire(const std::string& wanted, const std::string& outDir, IBridgeLoop& loop,
                                 CBridgeParentLink* pPages, std::function<bool()> stopRequested, int& pageCounter,
                                 std::string& failure)
{
    pageCounter = 0;
    m_source.clear();
    const std::vector<SaneDeviceInfo> devices = m_session.Devices();
    // The match is stored in the device's own spelling, which the exact comparison for the title
    // below relies on.
    if (wanted.empty() || !FindSourceByName(wanted, m_source))
        m_source = devices.empty() ? std::string() : devices.front().name;
    if (m_source.empty())
    {
        failure = "Keine 32-Bit-TWAIN-Scannerquelle gefunden.";
        return false;
    }
    if (m_session.Open(m_source) != SANE_STATUS_GOOD)
    {
        failure = "32-Bit-TWAIN-Scannerquelle konnte nicht geöffnet werden.";
        return false;
    }
    m_sourceOpen = true;

    ISaneDialogs* pDialogs = GetSaneDialogs();
    if (!pDialogs)
    {
        failure = "32-Bit-TWAIN-Scan-Dialog konnte nicht geöffnet werden.";
        // This closes the source manager as well, so another scan needs OpenSourceManager again.
        Close();
        return false;
    }
    SetPageTarget(outDir, pPages);
    // Points at the caller's variable, so TransferPages can count across several scans from one
    // dialog; it is cleared before this method returns.
    m_pPageCounter = &pageCounter;
    m_stopRequested = std::move(stopRequested);

    SaneScanDialogRequest request;
    request.deviceName = m_source;
    request.deviceTitle = m_source;
    // The device name stays as the title unless the list gives vendor and model for it.
    for (const SaneDeviceInfo& device : devices)
        if (device.name == m_source)
            request.deviceTitle = device.vendor + " " + device.model;
    request.sources = m_session.Sources();
    request.deviceSettings = m_session.CurrentSettings();
    request.onScan = [this](const SaneScanSettings& settings) { TransferPages(settings); };
    // The source's close request: disabled and closed at once, the loop ends.
    request.onClose = [this, &loop] {
        // Clearing both flags here tells the code after the loop that dialog and source are
        // already dealt with.
        m_sourceEnabled = false;
        m_session.Close();
        m_sourceOpen = false;
        loop.Stop();
    };
    m_sourceEnabled = true;
    pDialogs->OpenScanDialog(std::move(request));

    loop.Run(m_stopRequested);

    // Still set when the loop ended through the stop request rather than the dialog, so the dialog
    // has to be closed from here.
    if (m_sourceEnabled)
    {
        pDialogs->CloseScanDialog();
        m_sourceEnabled = false;
    }
    if (m_sourceOpen)
    {
        m_session.Close();
        m_sourceOpen = false;
    }
    // Both are valid only during this call: the counter is the caller's, and the stop function may
    // refer to the caller's objects.
    m_pPageCounter = nullptr;
    m_stopRequested = nullptr;
    return true;
}

void BridgeTwainSession::TransferPages(const SaneScanSettings& settings)
{
    if (!m_sourceOpen || m_session.Apply(settings) != SANE_STATUS_GOOD)
        return;
    // Read back from the session after Apply, so the source now in effect decides, not the
    // requested one. Any name containing "Feeder", such as "ADF Feeder", counts; the search is
    // case-sensitive.
    const bool feeder = m_session.CurrentSettings().source.find("Feeder") != std::string::npos;
    m_session.ScanPages(
        feeder ? -1 : 1,
        [this](int) {
            // Asked again for each page, so a stop request from outside also takes effect in the
            // middle of a feeder stack.
            return m_stopRequested && m_stopRequested() ? SanePageDecision::Abort : SanePageDecision::Transfer;
        },
        [this](std::vector<std::uint8_t>&& dib) {
            // Incremented before use, so the first page is 1. Without a running Acquire there is
            // no counter and the page number is 0.
            const int page = m_pPageCounter ? ++*m_pPageCounter : 0;
            WriteBmpPage(page, dib);
        });
    // An aborted scan closes the device.
    if (!m_session.IsOpen())
        m_sourceOpen = false;
}

void BridgeTwainSession::WriteBmpPage(int page, const std::vector<std::uint8_t>& dib)
{
    // The leading :: picks the free function; without it the name would mean this method. The page
    // line follows only a successful write, so the client never hears of a file that is not
    // complete.
    if (::WriteBmpPage(PagePath(m_outDir, page), dib) && m_pPages)
        m_pPages->SendPage(page);
}

// Goes from the innermost stage outwards: dialog, source, manager. Each flag is cleared after its
// step, so a repeated call, such as the destructor's, finds nothing left to do.
void BridgeTwainSession::Close()
{
    if (m_sourceEnabled)
    {
        if (ISaneDialogs* pDialogs = GetSaneDialogs())
            pDialogs->CloseScanDialog();
        m_sourceEnabled = false;
    }
    if (m_sourceOpen)
    {
        m_session.Close();
        m_sourceOpen = false;
    }
    if (m_sourceManagerOpen)
    {
        // Must come before Exit, while the backends are still loaded and can be found.
        KeepSaneBackendsLoaded();
        m_session.Exit();
        m_sourceManagerOpen = false;
    }
}

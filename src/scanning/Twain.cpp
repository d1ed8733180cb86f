/*
 * Drives a scan through a chain of states: source manager open, source open, source enabled.
 * Acquire opens the source if necessary and shows the scan dialog, whose callbacks start a worker
 * thread or close the source. The worker runs TransferImages and posts each finished page to the
 * user-interface thread, where OnImageReceived takes it. Closing goes the other way, and the
 * worker is joined before the session is closed.
 */
#include "scanning/Twain.h"

#include "platform/MessageBox.h"
#include "platform/sane/SaneDialogSeam.h"
#include "scanning/WiaScan.h"

#include <memory>

namespace
{
// The identity a client gives when the program does not give its own.
const TwainIdentity g_defaultIdentity = {0, 3, 5, 13, 1, "3.5", 2, 5, 0x20000003, "ORVA", "Generic", "Twain Test"};
} // namespace

CTwain::CTwain() : m_session(ScanSession())
{
}

CTwain::~CTwain()
{
    // Virtual calls made from here reach this class's own versions, since a derived part is
    // already destroyed by now.
    Shutdown();
}

void CTwain::InitIdentity()
{
    m_appIdentity = g_defaultIdentity;
}

// A cancelled call returns false like a failure but is kept as TwainCancel. The status is written
// only on failure, so after a later success LastStatus still gives the earlier failure while
// LastReturnCode gives success.
bool CTwain::CallSourceManager(const std::function<SANE_Status()>& call)
{
    const SANE_Status status = call();
    m_returnCode = status == SANE_STATUS_GOOD ? TwainSuccess : status == SANE_STATUS_CANCELLED ? TwainCancel : TwainFailure;
    if (status != SANE_STATUS_GOOD)
        m_status = status;
    return status == SANE_STATUS_GOOD;
}

bool CTwain::LoadSourceManager(void* pWindow)
{
    if (m_sourceManagerOpen)
        return true;
    // Cleared before the window is checked, so a refused call does not leave an old identity
    // behind.
    m_appIdentity = TwainIdentity();
    if (!pWindow)
        return false;
    m_pWindow = pWindow;
    InitIdentity();
    m_sourceManagerOpen = CallSourceManager([this] { return m_session.Init(); });
    return m_sourceManagerOpen != 0;
}

bool CTwain::SelectSource()
{
    const TwainIdentity saved = m_sourceIdentity;
    const std::int32_t savedChosen = m_sourceChosen;
    ISaneDialogs* pDialogs = GetSaneDialogs();
    if (!m_sourceManagerOpen || !pDialogs)
        return false;
    const std::vector<SaneDeviceInfo> devices = m_session.Devices();
    if (ToldMissingLibrary())
        return false;
    std::string chosen;
    if (pDialogs->ChooseDevice(devices, saved.ProductName, chosen) && !chosen.empty())
    {
        m_sourceIdentity = TwainIdentity();
        m_sourceIdentity.ProductName = chosen;
        m_sourceChosen = 1;
        return true;
    }
    // A cancelled or empty choice leaves the earlier source in force.
    m_sourceIdentity = saved;
    m_sourceChosen = savedChosen;
    return false;
}

bool CTwain::OpenSource(const TwainIdentity* pIdentity)
{
    if (pIdentity)
        m_sourceIdentity = *pIdentity;
    if (m_sourceManagerOpen)
    {
        // With no device listed the flag stays 0, so the next call looks for a default again.
        if (!m_sourceChosen)
        {
            // The default source: the first device SANE lists.
            const auto devices = m_session.Devices();
            if (!devices.empty())
                m_sourceIdentity.ProductName = devices.front().name;
            m_sourceChosen = !devices.empty();
        }
        m_sourceOpen = CallSourceManager([this] { return m_session.Open(m_sourceIdentity.ProductName); });
        if (!m_sourceOpen)
            ToldMissingLibrary();
    }
    return m_sourceManagerOpen && m_sourceOpen;
}

bool CTwain::ToldMissingLibrary() const
{
    if (m_session.LibraryFailure().empty())
        return false;
    AfxMessageBox(FromUTF8(m_session.LibraryFailure()), MB_ICONERROR);
    return true;
}

int CTwain::DecideTransfer(const TwainImageInfo&)
{
    return 0;
}

bool CTwain::DisableSource()
{
    if (!m_sourceEnabled)
        return false;
    // The cancel request comes before the wait, so that the worker can stop early instead of
    // reading all remaining sheets.
    m_session.RequestCancel();
    if (ISaneDialogs* pDialogs = GetSaneDialogs())
        pDialogs->CloseScanDialog();
    WaitForTransfer();
    m_sourceEnabled = 0;
    return true;
}

int CTwain::MayCloseSource()
{
    return 1;
}

bool CTwain::GetXferCount(int& count) const
{
    count = m_xferCount;
    return m_sourceOpen != 0;
}

bool CTwain::SetXferCount(int count)
{
    if (!m_sourceOpen)
        return false;
    m_xferCount = count;
    return true;
}

bool CTwain::Acquire()
{
    if (!m_sourceManagerOpen || !m_sourceOpen || !m_session.IsOpen())
        if (!OpenSource())
            return false;
    if (!SetXferCount(-1))
        return false;
    ISaneDialogs* pDialogs = GetSaneDialogs();
    if (m_sourceEnabled || !pDialogs)
        return false;
    SaneScanDialogRequest request;
    // The device name serves as title until a listed device with the same name supplies vendor and
    // model.
    request.deviceName = m_sourceIdentity.ProductName;
    request.deviceTitle = m_sourceIdentity.ProductName;
    for (const SaneDeviceInfo& device : m_session.Devices())
        if (device.name == request.deviceName)
            request.deviceTitle = device.vendor + " " + device.model;
    request.sources = m_session.Sources();
    request.deviceSettings = m_session.CurrentSettings();
    request.onScan = [this](const SaneScanSettings& settings) { OnScanPressed(settings); };
    request.onClose = [this] { OnCloseRequested(); };
    m_sourceEnabled = 1;
    m_modalUi = 0;
    pDialogs->OpenScanDialog(std::move(request));
    return true;
}

void CTwain::OnScanPressed(const SaneScanSettings& settings)
{
    // An earlier worker must be joined first, because assigning to a std::thread that is still
    // joinable ends the program. The wait stands before the guard since it takes the same
    // non-recursive mutex. The settings are captured by value, as the worker outlives this call.
    WaitForTransfer();
    std::lock_guard<std::mutex> guard(m_workerLock);
    m_worker = std::thread([this, settings] { TransferImages(settings); });
}

void CTwain::OnCloseRequested()
{
    if (MayCloseSource())
    {
        m_session.RequestCancel();
        WaitForTransfer();
        // Cleared before CloseSource, so that DisableSource returns at once and does not close the
        // dialog again from within its own close request.
        m_sourceEnabled = 0;
        CloseSource();
    }
}

void CTwain::TransferImages(const SaneScanSettings& settings)
{
    if (!CallSourceManager([&] { return m_session.Apply(settings); }))
        return;
    // Read back from the session after the settings were applied. Only a source with "Feeder" in
    // its name, in this spelling, uses the transfer count; others deliver one page.
    const bool feeder = m_session.CurrentSettings().source.find("Feeder") != std::string::npos;
    ISaneDialogs* pDialogs = GetSaneDialogs();
    int delivered = 0;
    CallSourceManager([&] {
        const SANE_Status status = m_session.ScanPages(
            feeder ? m_xferCount : 1,
            [&](int page) {
                // Asked on the worker thread, so an override must not assume the user-interface
                // thread. Any answer other than 1 or 2 transfers the page.
                const int decision = DecideTransfer({page, settings});
                return decision == 1 ? SanePageDecision::Skip
                       : decision == 2 ? SanePageDecision::Abort
                                       : SanePageDecision::Transfer;
            },
            [&](std::vector<std::uint8_t>&& dib) {
                // Shared ownership keeps the block alive until the posted call has run, which may
                // be after this callback has returned. The page number in info counts delivered
                // pages from 0, so skipped ones leave no gap.
                auto pDib = std::make_shared<std::vector<std::uint8_t>>(std::move(dib));
                const TwainImageInfo info{delivered++, settings};
                if (pDialogs)
                    pDialogs->PostToUi([this, pDib, info] { OnImageReceived(*pDib, info); });
            });
        // A feeder running empty after at least one delivered page is the normal end: three sheets
        // and then NO_DOCS count as success. With nothing delivered, NO_DOCS stays a failure.
        return status == SANE_STATUS_NO_DOCS && delivered > 0 ? SANE_STATUS_GOOD : status;
    });
}

void CTwain::WaitForTransfer()
{
    std::lock_guard<std::mutex> guard(m_workerLock);
    // A thread cannot join itself, so a call made on the worker passes without waiting.
    if (m_worker.joinable() && m_worker.get_id() != std::this_thread::get_id())
        m_worker.join();
}

void CTwain::CloseSource()
{
    if (!m_sourceManagerOpen || !m_sourceOpen)
        return;
    // Stops and joins the worker while the session is still open; closing first would take the
    // device away from a running read.
    DisableSource();
    m_session.Close();
    m_sourceOpen = 0;
    if (ISaneDialogs* pDialogs = GetSaneDialogs())
        pDialogs->Raise();
}

void CTwain::Shutdown()
{
    if (!m_sourceManagerOpen)
        return;
    CloseSource();
    // CloseSource returns early when no source is open, so a finished but unjoined worker may
    // remain. It has to be joined before m_worker is destroyed. A second Shutdown, as from the
    // destructor, finds the manager closed and does nothing.
    WaitForTransfer();
    m_sourceManagerOpen = 0;
}

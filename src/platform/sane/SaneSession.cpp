/*
 * Runs scanning from library start to finished pages. Init only sets a flag; Devices and Open go
 * through StartLibrary, which does the real loading once and keeps its status until Exit.
 * ScanPages then drives the open device: Start, ReadPage for one or more passes, ReadFrame for the
 * bytes of each, and the resulting block goes to the deliver callback. The cancel flag is atomic
 * because another thread may set it while ReadFrame is looping.
 */
#include "platform/sane/SaneSession.h"

#include "platform/sane/SaneDib.h"
#include "platform/sane/SaneModule.h"

CSaneSession::~CSaneSession()
{
    Exit();
}

SANE_Status CSaneSession::Init()
{
    m_initCalled = true;
    return m_initStatus;
}

SANE_Status CSaneSession::InitNow()
{
    Init();
    StartLibrary();
    return m_initStatus;
}

bool CSaneSession::StartLibrary() const
{
    // Without a prior Init nothing is loaded, and m_initStatus stays as it was.
    if (!m_initCalled)
        return false;
    if (!m_libraryStarted)
    {
        // Set before the attempt, so a failed start is remembered and not repeated on each call;
        // Exit clears it.
        m_libraryStarted = true;
        m_pLibrary = LoadSaneModule(m_libraryFailure);
        SANE_Int version = 0;
        // A null table always comes with a status other than GOOD, so callers that test
        // StartLibrary first never call through it.
        m_initStatus = m_pLibrary != nullptr ? m_pLibrary->init(&version) : SANE_STATUS_IO_ERROR;
    }
    return m_initStatus == SANE_STATUS_GOOD;
}

void CSaneSession::Exit()
{
    // The device must go first: its handle may not outlive sane_exit.
    Close();
    if (m_libraryStarted && m_initStatus == SANE_STATUS_GOOD)
        m_pLibrary->exit();
    // Back to the initial state, so a later Init can start the library anew and a second Exit,
    // such as the destructor's, does nothing more.
    m_libraryStarted = false;
    m_initStatus = SANE_STATUS_GOOD;
    m_initCalled = false;
}

std::vector<SaneDeviceInfo> CSaneSession::Devices() const
{
    std::vector<SaneDeviceInfo> devices;
    const SANE_Device** ppList = nullptr;
    // StartLibrary has to be asked first, as it is what sets m_pLibrary.
    if (!StartLibrary() || m_pLibrary->getDevices(&ppList) != SANE_STATUS_GOOD)
        return devices;
    // The list ends with a null pointer. The strings are copied, since libsane may replace its
    // list at the next call.
    for (; *ppList; ++ppList)
        devices.push_back({(*ppList)->name, (*ppList)->vendor, (*ppList)->model});
    return devices;
}

SANE_Status CSaneSession::Open(const std::string& name)
{
    // The old device is closed before anything can fail, so after an unsuccessful Open the session
    // has no device at all.
    Close();
    if (!m_initCalled)
        return SANE_STATUS_INVAL;
    if (!StartLibrary())
        return m_initStatus;
    SANE_Status status = SANE_STATUS_GOOD;
    std::unique_ptr<ISaneDevice> pDevice = m_pLibrary->open(name, status);
    if (pDevice)
        Adopt(std::move(pDevice), name);
    return status;
}

void CSaneSession::Adopt(std::unique_ptr<ISaneDevice> pDevice, const std::string& name)
{
    Close();
    m_pDevice = std::move(pDevice);
    m_deviceName = name;
    m_lineartAs.clear();
}

void CSaneSession::Close()
{
    m_pDevice.reset();
    m_deviceName.clear();
}

SaneScanSettings CSaneSession::CurrentSettings() const
{
    if (!m_pDevice)
        return {};
    SaneScanSettings settings{m_pDevice->Mode(), m_pDevice->Resolution(), m_pDevice->Source()};
    // Undoes the substitution made in Apply: a device set to "Gray" in place of "Lineart" is
    // reported as "Lineart", while any other mode shows as it is.
    if (!m_lineartAs.empty() && settings.mode == m_lineartAs)
        settings.mode = "Lineart";
    return settings;
}

std::vector<std::string> CSaneSession::Sources() const
{
    return m_pDevice ? m_pDevice->Sources() : std::vector<std::string>();
}

SANE_Status CSaneSession::Apply(const SaneScanSettings& settings)
{
    if (!m_pDevice)
        return SANE_STATUS_INVAL;
    ISaneDevice& device = *m_pDevice;
    SANE_Status status = SANE_STATUS_GOOD;
    m_lineartAs.clear();
    if (settings.mode == "Lineart" && !device.HasMode("Lineart"))
    {
        m_lineartAs = "Gray";
        status = device.SetMode("Gray");
        if (status == SANE_STATUS_GOOD)
            status = device.SetDepth(1);
    }
    else if (!settings.mode.empty())
    {
        status = device.SetMode(settings.mode);
        // A device that offers 16 bits gives 8 here; the block has no 16-bit form.
        if (status == SANE_STATUS_GOOD && settings.mode != "Lineart")
            device.SetDepth(8);
    }
    if (status == SANE_STATUS_GOOD && settings.resolution > 0)
        status = device.SetResolution(settings.resolution);
    if (status == SANE_STATUS_GOOD && !settings.source.empty())
        status = device.SetSource(settings.source);
    return status == SANE_STATUS_UNSUPPORTED ? SANE_STATUS_GOOD : status;
}

SANE_Status CSaneSession::ReadFrame(SaneFrame& frame)
{
    SANE_Parameters& parameters = frame.parameters;
    SANE_Status status = m_pDevice->GetParameters(parameters);
    if (status != SANE_STATUS_GOOD)
        return status;
    std::vector<SANE_Byte>& bytes = frame.bytes;
    if (parameters.lines > 0)
        bytes.reserve(std::size_t(parameters.bytes_per_line) * parameters.lines);
    SANE_Byte buffer[32768];
    for (;;)
    {
        // Asked on both sides of the read, because a read can block for long: a cancel that
        // arrives meanwhile wins over whatever status the read brings, even EOF.
        if (m_cancelRequested)
            return SANE_STATUS_CANCELLED;
        SANE_Int length = 0;
        status = m_pDevice->Read(buffer, SANE_Int(sizeof buffer), length);
        if (m_cancelRequested)
            return SANE_STATUS_CANCELLED;
        if (status == SANE_STATUS_EOF)
            break;
        if (status != SANE_STATUS_GOOD)
            return status;
        // A read may return fewer bytes than the buffer holds, so only length bytes are taken.
        bytes.insert(bytes.end(), buffer, buffer + length);
    }
    // A hand scanner does not know its height in advance.
    if (parameters.lines < 0 && parameters.bytes_per_line > 0)
        parameters.lines = SANE_Int(bytes.size() / parameters.bytes_per_line);
    return SANE_STATUS_GOOD;
}

SANE_Status CSaneSession::ReadPage(std::vector<std::uint8_t>& dib)
{
    // Red, green and blue: never more passes to a page, whatever the device says.
    constexpr std::size_t maxPasses = 3;
    std::vector<SaneFrame> passes;
    for (;;)
    {
        SaneFrame frame;
        SANE_Status status = ReadFrame(frame);
        if (status != SANE_STATUS_GOOD)
            return status;
        // A grey or full-colour frame is a complete page by itself; only single colour passes are
        // collected.
        if (!IsColourPass(frame.parameters))
        {
            dib = MakeDibFromFrame(frame.parameters, frame.bytes, m_pDevice->Resolution());
            return SANE_STATUS_GOOD;
        }
        const bool lastPass = frame.parameters.last_frame != SANE_FALSE;
        passes.push_back(std::move(frame));
        if (lastPass || passes.size() == maxPasses)
            break;
        // Each further pass needs its own start; the first one was started by ScanPages.
        status = m_pDevice->Start();
        // The feeder cannot be empty halfway through a page.
        if (status != SANE_STATUS_GOOD)
            return status == SANE_STATUS_NO_DOCS ? SANE_STATUS_IO_ERROR : status;
    }
    SaneFrame page;
    // When the passes do not fit together dib stays untouched, which is empty for ScanPages, so
    // the page is counted but not delivered.
    if (MergeColourPasses(passes, page))
        dib = MakeDibFromFrame(page.parameters, page.bytes, m_pDevice->Resolution());
    return SANE_STATUS_GOOD;
}

SANE_Status CSaneSession::ScanPages(int maxPages, const std::function<SanePageDecision(int page)>& decide,
                                    const std::function<void(std::vector<std::uint8_t>&& dib)>& deliver)
{
    if (!m_pDevice)
        return SANE_STATUS_INVAL;
    m_cancelRequested = false;
    int pages = 0;
    SANE_Status result = SANE_STATUS_GOOD;
    // A negative maxPages sets no limit; with 0 the device is never started and the result is
    // GOOD.
    for (int page = 0; maxPages < 0 || page < maxPages; ++page)
    {
        // Asked before Start, so an abort draws in no further sheet.
        const SanePageDecision decision = decide(page);
        if (decision == SanePageDecision::Abort)
        {
            result = SANE_STATUS_CANCELLED;
            break;
        }
        SANE_Status status = m_pDevice->Start();
        if (status == SANE_STATUS_NO_DOCS)
        {
            // An empty feeder is the normal end after at least one page, skipped pages included.
            result = pages > 0 ? SANE_STATUS_GOOD : SANE_STATUS_NO_DOCS;
            break;
        }
        std::vector<std::uint8_t> dib;
        if (status == SANE_STATUS_GOOD)
            status = ReadPage(dib);
        if (status != SANE_STATUS_GOOD)
        {
            result = status;
            break;
        }
        ++pages;
        // A skipped page has been read in full like the others, which moves the feeder on; only
        // its block is dropped.
        if (decision == SanePageDecision::Transfer && !dib.empty())
            deliver(std::move(dib));
    }
    // Runs however the loop ended, since SANE needs the cancel to finish a scan, and before Close,
    // which gives up the device.
    if (m_pDevice)
        m_pDevice->Cancel();
    if (result == SANE_STATUS_CANCELLED)
        Close();
    m_cancelRequested = false;
    return result;
}

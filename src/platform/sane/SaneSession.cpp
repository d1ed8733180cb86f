#include "platform/sane/SaneSession.h"

#include "platform/sane/LibSaneDevice.h"
#include "platform/sane/SaneDib.h"

CSaneSession::~CSaneSession()
{
    Exit();
}

SANE_Status CSaneSession::Init()
{
    if (!m_initCalled)
    {
        m_initCalled = true;
        SANE_Int version = 0;
        m_initStatus = sane_init(&version, nullptr);
        m_initialised = m_initStatus == SANE_STATUS_GOOD;
    }
    return m_initStatus;
}

void CSaneSession::Exit()
{
    Close();
    if (m_initialised)
        sane_exit();
    m_initialised = false;
    m_initCalled = false;
}

std::vector<SaneDeviceInfo> CSaneSession::Devices() const
{
    std::vector<SaneDeviceInfo> devices;
    const SANE_Device** ppList = nullptr;
    if (!m_initialised || sane_get_devices(&ppList, SANE_TRUE) != SANE_STATUS_GOOD)
        return devices;
    for (; *ppList; ++ppList)
        devices.push_back({(*ppList)->name, (*ppList)->vendor, (*ppList)->model});
    return devices;
}

SANE_Status CSaneSession::Open(const std::string& name)
{
    Close();
    if (!m_initialised)
        return SANE_STATUS_INVAL;
    SANE_Status status = SANE_STATUS_GOOD;
    std::unique_ptr<CLibSaneDevice> pDevice = CLibSaneDevice::Open(name, status);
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
    if (!m_lineartAs.empty() && settings.mode == m_lineartAs)
        settings.mode = "Lineart";
    return settings;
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

SANE_Status CSaneSession::ReadFrame(std::vector<std::uint8_t>& dib)
{
    SANE_Parameters parameters{};
    SANE_Status status = m_pDevice->GetParameters(parameters);
    if (status != SANE_STATUS_GOOD)
        return status;
    std::vector<SANE_Byte> bytes;
    if (parameters.lines > 0)
        bytes.reserve(std::size_t(parameters.bytes_per_line) * parameters.lines);
    SANE_Byte buffer[32768];
    for (;;)
    {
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
        bytes.insert(bytes.end(), buffer, buffer + length);
    }
    // A hand scanner does not know its height in advance.
    if (parameters.lines < 0 && parameters.bytes_per_line > 0)
        parameters.lines = SANE_Int(bytes.size() / parameters.bytes_per_line);
    dib = MakeDibFromFrame(parameters, bytes, m_pDevice->Resolution());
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
    for (int page = 0; maxPages < 0 || page < maxPages; ++page)
    {
        const SanePageDecision decision = decide(page);
        if (decision == SanePageDecision::Abort)
        {
            result = SANE_STATUS_CANCELLED;
            break;
        }
        SANE_Status status = m_pDevice->Start();
        if (status == SANE_STATUS_NO_DOCS)
        {
            result = pages > 0 ? SANE_STATUS_GOOD : SANE_STATUS_NO_DOCS;
            break;
        }
        std::vector<std::uint8_t> dib;
        if (status == SANE_STATUS_GOOD)
            status = ReadFrame(dib);
        if (status != SANE_STATUS_GOOD)
        {
            result = status;
            break;
        }
        ++pages;
        if (decision == SanePageDecision::Transfer && !dib.empty())
            deliver(std::move(dib));
    }
    if (m_pDevice)
        m_pDevice->Cancel();
    if (result == SANE_STATUS_CANCELLED)
        Close();
    m_cancelRequested = false;
    return result;
}

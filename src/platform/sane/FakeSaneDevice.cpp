/*
 * Plays scripted pages through the scanner interface. Start moves the next page out of the feeder
 * into m_current, and Read then hands out its bytes in pieces from m_readPosition. m_scanning is
 * set by a successful Start and cleared by the end of the frame or by Cancel.
 */
#include "platform/sane/FakeSaneDevice.h"

#include <algorithm>
#include <cstring>

SANE_Status CFakeSaneDevice::SetMode(const std::string& value)
{
    // The mode is checked against the offered list, and a refused value leaves the current one in
    // place.
    if (!HasMode(value))
        return SANE_STATUS_INVAL;
    mode = value;
    return SANE_STATUS_GOOD;
}

SANE_Status CFakeSaneDevice::SetDepth(int value)
{
    depth = value;
    return SANE_STATUS_GOOD;
}

SANE_Status CFakeSaneDevice::SetResolution(int dpi)
{
    resolution = dpi;
    return SANE_STATUS_GOOD;
}

SANE_Status CFakeSaneDevice::SetSource(const std::string& value)
{
    source = value;
    return SANE_STATUS_GOOD;
}

bool CFakeSaneDevice::HasMode(const std::string& value) const
{
    return std::find(modes.begin(), modes.end(), value) != modes.end();
}

SANE_Status CFakeSaneDevice::Start()
{
    ++startCalls;
    m_cancelled = false;
    if (feeder.empty())
        return SANE_STATUS_NO_DOCS;
    // The page leaves the feeder even when its start status is an error, so the next Start goes on
    // to the page after it.
    m_current = std::move(feeder.front());
    feeder.pop_front();
    m_readPosition = 0;
    if (m_current.startStatus != SANE_STATUS_GOOD)
        return m_current.startStatus;
    m_scanning = true;
    return SANE_STATUS_GOOD;
}

SANE_Status CFakeSaneDevice::GetParameters(SANE_Parameters& parameters)
{
    parameters = m_current.parameters;
    return SANE_STATUS_GOOD;
}

SANE_Status CFakeSaneDevice::Read(SANE_Byte* pBuffer, SANE_Int maxLength, SANE_Int& length)
{
    length = 0;
    // Runs before the cancel test, so a Cancel made from the hook already ends this read.
    if (onRead)
        onRead();
    if (m_cancelled)
        return SANE_STATUS_CANCELLED;
    if (!m_scanning)
        return SANE_STATUS_INVAL;
    const std::size_t left = m_current.bytes.size() - m_readPosition;
    // The end is reported by a read of its own: 12 bytes with chunk 5 come as 5, 5 and 2, then
    // EOF.
    if (left == 0)
    {
        m_scanning = false;
        return SANE_STATUS_EOF;
    }
    const std::size_t count = std::min<std::size_t>({left, std::size_t(maxLength), std::size_t(chunk)});
    std::memcpy(pBuffer, m_current.bytes.data() + m_readPosition, count);
    m_readPosition += count;
    length = SANE_Int(count);
    return SANE_STATUS_GOOD;
}

void CFakeSaneDevice::Cancel()
{
    ++cancelCalls;
    m_cancelled = true;
    m_scanning = false;
}

/*
 * Maps the device interface onto libsane calls for one open handle. Settings go by option name:
 * FindOption turns the name into an index, and the string and integer helpers read or write the
 * value there. Start records the frame's expected byte count and the reader threads, and Read
 * counts down from it to time the last byte. Read, Cancel and the destructor wait for those
 * threads before the calls that may end them.
 */
#include "platform/sane/libsane/LibSaneDevice.h"

#include <sane/saneopts.h>

#include <algorithm>
#include <cstring>
#include <vector>

std::unique_ptr<CLibSaneDevice> CLibSaneDevice::Open(const std::string& name, SANE_Status& status)
{
    SANE_Handle handle = nullptr;
    status = sane_open(name.c_str(), &handle);
    if (status != SANE_STATUS_GOOD)
        return nullptr;
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<CLibSaneDevice>(new CLibSaneDevice(handle));
}

CLibSaneDevice::CLibSaneDevice(SANE_Handle handle) : m_handle(handle)
{
}

CLibSaneDevice::~CLibSaneDevice()
{
    // sane_close may also end a reader that is still running, hence the wait before it.
    m_readers.WaitUntilSettled();
    sane_close(m_handle);
}

int CLibSaneDevice::FindOption(const char* name) const
{
    // Option 0 holds the number of options, so the search starts at 1 and ends at the first null
    // descriptor.
    for (SANE_Int i = 1;; ++i)
    {
        const SANE_Option_Descriptor* pOption = sane_get_option_descriptor(m_handle, i);
        if (!pOption)
            return -1;
        // The first option of that name decides: if it is inactive the answer is -1, and callers
        // treat it like a missing one.
        if (pOption->name && std::strcmp(pOption->name, name) == 0)
            return SANE_OPTION_IS_ACTIVE(pOption->cap) ? i : -1;
    }
}

SANE_Status CLibSaneDevice::SetString(const char* name, const std::string& value)
{
    const int option = FindOption(name);
    if (option < 0)
        return SANE_STATUS_UNSUPPORTED;
    const SANE_Option_Descriptor* pOption = sane_get_option_descriptor(m_handle, option);
    // The backend may use the option's full size, so the buffer is never smaller: "Gray" in an
    // option of size 20 gets 20 bytes, a text of 25 characters gets 26. The zero fill supplies the
    // terminator.
    std::vector<char> buffer(std::max<std::size_t>(pOption->size, value.size() + 1), '\0');
    std::memcpy(buffer.data(), value.c_str(), value.size());
    return sane_control_option(m_handle, option, SANE_ACTION_SET_VALUE, buffer.data(), nullptr);
}

SANE_Status CLibSaneDevice::SetInt(const char* name, int value)
{
    const int option = FindOption(name);
    if (option < 0)
        return SANE_STATUS_UNSUPPORTED;
    const SANE_Option_Descriptor* pOption = sane_get_option_descriptor(m_handle, option);
    // Fixed-point options hold the value times 65536, so 300 is sent as 19660800.
    SANE_Word word = pOption->type == SANE_TYPE_FIXED ? SANE_FIX(value) : value;
    return sane_control_option(m_handle, option, SANE_ACTION_SET_VALUE, &word, nullptr);
}

std::string CLibSaneDevice::GetString(const char* name) const
{
    const int option = FindOption(name);
    if (option < 0)
        return {};
    const SANE_Option_Descriptor* pOption = sane_get_option_descriptor(m_handle, option);
    // The extra zero byte ends the text even if the backend fills the whole size.
    std::vector<char> buffer(pOption->size + 1, '\0');
    if (sane_control_option(m_handle, option, SANE_ACTION_GET_VALUE, buffer.data(), nullptr) != SANE_STATUS_GOOD)
        return {};
    return buffer.data();
}

int CLibSaneDevice::GetInt(const char* name) const
{
    const int option = FindOption(name);
    if (option < 0)
        return 0;
    const SANE_Option_Descriptor* pOption = sane_get_option_descriptor(m_handle, option);
    SANE_Word word = 0;
    if (sane_control_option(m_handle, option, SANE_ACTION_GET_VALUE, &word, nullptr) != SANE_STATUS_GOOD)
        return 0;
    // Adding 0.5 rounds a fixed-point value to the nearest whole number, so 299.99 is read as 300
    // and not cut to 299.
    return pOption->type == SANE_TYPE_FIXED ? int(SANE_UNFIX(word) + 0.5) : int(word);
}

SANE_Status CLibSaneDevice::SetMode(const std::string& mode)
{
    return SetString(SANE_NAME_SCAN_MODE, mode);
}

SANE_Status CLibSaneDevice::SetDepth(int depth)
{
    return SetInt(SANE_NAME_BIT_DEPTH, depth);
}

SANE_Status CLibSaneDevice::SetResolution(int dpi)
{
    return SetInt(SANE_NAME_SCAN_RESOLUTION, dpi);
}

SANE_Status CLibSaneDevice::SetSource(const std::string& source)
{
    return SetString(SANE_NAME_SCAN_SOURCE, source);
}

std::string CLibSaneDevice::Mode() const
{
    return GetString(SANE_NAME_SCAN_MODE);
}

int CLibSaneDevice::Resolution() const
{
    return GetInt(SANE_NAME_SCAN_RESOLUTION);
}

std::string CLibSaneDevice::Source() const
{
    return GetString(SANE_NAME_SCAN_SOURCE);
}

std::vector<std::string> CLibSaneDevice::ListedValues(const char* name) const
{
    std::vector<std::string> values;
    const int option = FindOption(name);
    if (option < 0)
        return values;
    const SANE_Option_Descriptor* pOption = sane_get_option_descriptor(m_handle, option);
    // The constraint is a union; string_list may be read only under this type.
    if (pOption->constraint_type != SANE_CONSTRAINT_STRING_LIST)
        return values;
    for (const SANE_String_Const* p = pOption->constraint.string_list; *p; ++p)
        values.emplace_back(*p);
    return values;
}

bool CLibSaneDevice::HasMode(const std::string& mode) const
{
    const std::vector<std::string> modes = ListedValues(SANE_NAME_SCAN_MODE);
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

std::vector<std::string> CLibSaneDevice::Sources() const
{
    return ListedValues(SANE_NAME_SCAN_SOURCE);
}

SANE_Status CLibSaneDevice::Start()
{
    SANE_Status status = SANE_STATUS_GOOD;
    // sane_start runs inside Track, which finds the threads it created by the name they inherit;
    // status is filled when Track returns.
    m_readers.Track([&] { status = sane_start(m_handle); });
    // Forgets the previous frame's count; it stays -1, which turns off the holding back in Read,
    // if the height or row length is unknown.
    m_frameBytesLeft = -1;
    SANE_Parameters parameters{};
    if (status == SANE_STATUS_GOOD && sane_get_parameters(m_handle, &parameters) == SANE_STATUS_GOOD &&
        parameters.lines > 0 && parameters.bytes_per_line > 0)
        m_frameBytesLeft = std::int64_t(parameters.lines) * parameters.bytes_per_line;
    return status;
}

SANE_Status CLibSaneDevice::GetParameters(SANE_Parameters& parameters)
{
    return sane_get_parameters(m_handle, &parameters);
}

SANE_Status CLibSaneDevice::Read(SANE_Byte* pBuffer, SANE_Int maxLength, SANE_Int& length)
{
    // The read that takes the frame's last byte kills the reader: that byte is asked for
    // only once the reader has written everything and ended by itself.
    const bool holdBack = m_frameBytesLeft > 1 && maxLength >= m_frameBytesLeft;
    if (holdBack)
        maxLength = SANE_Int(m_frameBytesLeft - 1);
    else if (m_frameBytesLeft == 1)
        m_readers.WaitUntilSettled();
    const SANE_Status status = sane_read(m_handle, pBuffer, maxLength, &length);
    // End of frame or an error: nothing more is counted until the next Start.
    if (status != SANE_STATUS_GOOD)
        m_frameBytesLeft = -1;
    else if (holdBack && length == 0)
        m_frameBytesLeft = 1; // A backend that gives nothing for a short read gets the whole length next.
    else if (m_frameBytesLeft > 0)
        m_frameBytesLeft = std::max<std::int64_t>(m_frameBytesLeft - length, -1);
    return status;
}

void CLibSaneDevice::Cancel()
{
    // The order matters: wait while the readers exist, cancel, then forget their thread numbers,
    // which the system may give to other threads.
    m_readers.WaitUntilSettled();
    sane_cancel(m_handle);
    m_readers.Clear();
    m_frameBytesLeft = -1;
}

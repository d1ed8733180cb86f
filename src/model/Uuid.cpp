#include "model/Uuid.h"

#include "platform/Archive.h"

#include <exception>
#include <random>

IMPLEMENT_SERIAL(CUuid, CObject, 1)

namespace
{
// The stored text of a GUID that is not valid. The empty text would read back as a new
// GUID; a text that is no GUID reads back as not valid, here and in older readers alike.
constexpr const wchar_t* kNullStoredText = L"null";

// Version 4 (random) with the RFC 4122 variant.
bool MakeRandomGuid(GUID& guid)
{
    try
    {
        std::random_device device;
        std::uniform_int_distribution<unsigned> byte(0, 255);
        BYTE bytes[16];
        for (BYTE& b : bytes)
            b = static_cast<BYTE>(byte(device));
        guid.Data1 = static_cast<DWORD>(bytes[0]) << 24 | static_cast<DWORD>(bytes[1]) << 16 |
                     static_cast<DWORD>(bytes[2]) << 8 | bytes[3];
        guid.Data2 = static_cast<WORD>(bytes[4] << 8 | bytes[5]);
        guid.Data3 = static_cast<WORD>(((bytes[6] << 8 | bytes[7]) & 0x0FFF) | 0x4000);
        for (int i = 0; i < 8; ++i)
            guid.Data4[i] = bytes[8 + i];
        guid.Data4[0] = static_cast<BYTE>((guid.Data4[0] & 0x3F) | 0x80);
        return true;
    }
    catch (const std::exception&)
    {
        // No source of randomness: there is no new GUID.
        return false;
    }
}

int HexValue(wchar_t ch)
{
    if (ch >= L'0' && ch <= L'9')
        return ch - L'0';
    if (ch >= L'A' && ch <= L'F')
        return ch - L'A' + 10;
    if (ch >= L'a' && ch <= L'f')
        return ch - L'a' + 10;
    return -1;
}

// Reads count hex digits at position; false when one is not a hex digit.
bool ReadHex(const CString& text, int position, int count, unsigned long long& value)
{
    value = 0;
    for (int i = 0; i < count; ++i)
    {
        const int digit = HexValue(text[position + i]);
        if (digit < 0)
            return false;
        value = value << 4 | static_cast<unsigned>(digit);
    }
    return true;
}

// The registry form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", hex digits in either case.
bool ParseRegistryForm(const CString& text, GUID& guid)
{
    if (text.GetLength() != 38 || text[0] != L'{' || text[37] != L'}' || text[9] != L'-' ||
        text[14] != L'-' || text[19] != L'-' || text[24] != L'-')
        return false;
    unsigned long long value = 0;
    GUID parsed = {};
    if (!ReadHex(text, 1, 8, value))
        return false;
    parsed.Data1 = static_cast<DWORD>(value);
    if (!ReadHex(text, 10, 4, value))
        return false;
    parsed.Data2 = static_cast<WORD>(value);
    if (!ReadHex(text, 15, 4, value))
        return false;
    parsed.Data3 = static_cast<WORD>(value);
    const int bytePositions[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (int i = 0; i < 8; ++i)
    {
        if (!ReadHex(text, bytePositions[i], 2, value))
            return false;
        parsed.Data4[i] = static_cast<BYTE>(value);
    }
    guid = parsed;
    return true;
}
} // namespace

void CUuid::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << (m_Valid ? ToString() : CString(kNullStoredText));
        return;
    }
    CString text;
    ar >> text;
    m_Valid = 0;
    SetFromString(text);
}

int CUuid::GetValid() const
{
    return m_Valid;
}

void CUuid::SetValid(int valid)
{
    m_Valid = valid;
}

GUID CUuid::GetGuid() const
{
    return m_Guid;
}

void CUuid::SetGuid(const GUID& guid)
{
    m_Guid = guid;
}

void CUuid::SetFromString(const CString& text)
{
    if (text.IsEmpty())
    {
        m_Valid = MakeRandomGuid(m_Guid) ? 1 : 0;
        return;
    }
    m_Valid = ParseRegistryForm(L"{" + text + L"}", m_Guid) ? 1 : 0;
}

CString CUuid::ToString() const
{
    if (!m_Valid)
        return CString();
    CString text;
    text.Format(L"%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X", static_cast<unsigned>(m_Guid.Data1),
                static_cast<unsigned>(m_Guid.Data2), static_cast<unsigned>(m_Guid.Data3), m_Guid.Data4[0],
                m_Guid.Data4[1], m_Guid.Data4[2], m_Guid.Data4[3], m_Guid.Data4[4], m_Guid.Data4[5],
                m_Guid.Data4[6], m_Guid.Data4[7]);
    return text;
}

/*
 * Decodes what a data object delivers into a CString, asking for one format after the other and
 * taking the first that comes. Both decoders end at the first zero, so bytes behind it never reach
 * the text.
 */
#include "project/DataObjectText.h"

#include "foundation/text/encodings/Windows1252.h"
#include "platform/OleDataObject.h"

#include <string>

namespace
{
CString AnsiText(const std::vector<BYTE>& bytes)
{
    CString text;
    for (BYTE byte : bytes)
    {
        if (byte == 0)
            break;
        text += Windows1252ToWide(byte);
    }
    return text;
}
} // namespace

CString Utf16DataText(const std::vector<BYTE>& bytes)
{
    std::u16string units;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    {
        // Low byte first: 0x41 0x00 gives 0x0041, "A". The loop's bound i + 1 < size leaves out a
        // last odd byte.
        const char16_t unit = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
        if (unit == 0)
            break;
        units.push_back(unit);
    }
    return FromUTF16(units);
}

BOOL ReadDataObjectText(COleDataObject* pDataObject, CLIPFORMAT ownFormat, CString& text)
{
    if (pDataObject == nullptr)
        return FALSE;
    std::vector<BYTE> bytes;
    if ((ownFormat != 0 && pDataObject->GetGlobalData(ownFormat, bytes)) ||
        pDataObject->GetGlobalData(CF_UNICODETEXT, bytes))
    {
        text = Utf16DataText(bytes);
        return TRUE;
    }
    if (pDataObject->GetGlobalData(CF_TEXT, bytes))
    {
        text = AnsiText(bytes);
        return TRUE;
    }
    return FALSE;
}

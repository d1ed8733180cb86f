#include "platform/wx/WxOleData.h"

#include "platform/OleDataObject.h"
#include "platform/RegisteredNames.h"
#include "platform/Windows1252Table.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
wchar_t AnsiCharacter(BYTE byte)
{
    return byte >= 0x80 && byte <= 0x9F ? static_cast<wchar_t>(windows1252High[byte - 0x80]) : byte;
}

// The text of CF_UNICODETEXT or CF_TEXT bytes, up to the first zero; false for other formats.
bool PlainTextOf(CLIPFORMAT format, const std::vector<BYTE>& bytes, wxString& text)
{
    std::wstring wide;
    if (format == CF_TEXT)
    {
        for (BYTE byte : bytes)
        {
            if (byte == 0)
                break;
            wide += AnsiCharacter(byte);
        }
    }
    else if (format == CF_UNICODETEXT)
    {
        std::u16string units;
        for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        {
            const char16_t unit = static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
            if (unit == 0)
                break;
            units += unit;
        }
        text = wxString(reinterpret_cast<const char*>(units.data()), wxMBConvUTF16LE(), units.size() * 2);
        return true;
    }
    else
    {
        return false;
    }
    text = wxString(wide);
    return true;
}
} // namespace

bool WxFormatOf(CLIPFORMAT format, wxDataFormat& wxFormat)
{
    const CString name = GetRegisteredName(format);
    if (name.IsEmpty())
        return false;
    wxFormat = wxDataFormat(wxString(name.GetString(), static_cast<size_t>(name.GetLength())));
    return true;
}

wxDataObject* MakeWxDataObject(const COleDataSource& source)
{
    auto composite = std::make_unique<wxDataObjectComposite>();
    bool any = false;
    wxString plainText;
    bool hasText = false;
    for (CLIPFORMAT format : source.GetFormats())
    {
        wxString text;
        if (PlainTextOf(format, *source.GetCachedData(format), text))
        {
            if (!hasText || format == CF_UNICODETEXT)
                plainText = text;
            hasText = true;
            continue;
        }
        wxDataFormat wxFormat;
        if (!WxFormatOf(format, wxFormat))
            continue;
        const std::vector<BYTE>& bytes = *source.GetCachedData(format);
        auto* pCustom = new wxCustomDataObject(wxFormat); // owned by the composite
        pCustom->SetData(bytes.size(), bytes.data());
        composite->Add(pCustom);
        any = true;
    }
    if (hasText)
    {
        composite->Add(new wxTextDataObject(plainText)); // owned by the composite
        any = true;
    }
    return any ? composite.release() : nullptr;
}

/*
 * Turns the cached formats of a data source into one composite wx data object. CF_TEXT is decoded
 * into plain text, other formats keep their raw bytes under their registered names, and formats
 * without a name are skipped.
 */
#include "platform/wx/WxOleData.h"

#include "platform/OleDataObject.h"
#include "platform/RegisteredNames.h"
#include "platform/Windows1252Table.h"

#include <memory>
#include <string>

namespace
{
// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F, so just these bytes use the table: 0x80
// reads entry 0, while 0xE4 is already U+00E4.
wchar_t AnsiCharacter(BYTE byte)
{
    return byte >= 0x80 && byte <= 0x9F ? static_cast<wchar_t>(windows1252High[byte - 0x80]) : byte;
}

// The text of bytes in the ANSI code page, up to the first zero.
wxString AnsiText(const std::vector<BYTE>& bytes)
{
    std::wstring wide;
    for (BYTE byte : bytes)
    {
        if (byte == 0)
            break;
        wide += AnsiCharacter(byte);
    }
    return wxString(wide);
}
} // namespace

// On false, wxFormat is left as it was.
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
    for (CLIPFORMAT format : source.GetFormats())
    {
        if (format == CF_TEXT)
        {
            composite->Add(
                new wxTextDataObject(AnsiText(*source.GetCachedData(format)))); // owned by the composite
            any = true;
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
    // release() passes the composite and its parts to the caller; when nothing was added, the
    // unique_ptr deletes the empty composite.
    return any ? composite.release() : nullptr;
}

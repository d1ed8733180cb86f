// Record data on the desktop clipboard, and its plain text under the two text formats.

#include "foundation/ui/WxClipboard.h"
#include "platform/wx/WxOleData.h"
#include "platform/wx/WxUiAccess.h"
#include "foundation/text/encodings/Windows1252.h"

#include <wx/clipbrd.h>

namespace
{
// Opens the clipboard for one question and closes it again.
class ClipboardSession
{
public:
    // The clipboard is not touched when the windows are out of reach. The outcome is kept, so that
    // the destructor closes only what this session opened.
    ClipboardSession() : m_open(CanReachWxWindows() && wxTheClipboard->Open()) {}
    ~ClipboardSession()
    {
        if (m_open)
            wxTheClipboard->Close();
    }
    // A copy would close the clipboard a second time.
    ClipboardSession(const ClipboardSession&) = delete;
    ClipboardSession& operator=(const ClipboardSession&) = delete;
    bool IsOpen() const { return m_open; }

private:
    bool m_open;
};

// These two formats are served from the desktop's Unicode text; all others go through their
// registered names.
bool IsPlainText(CLIPFORMAT format)
{
    return format == CF_UNICODETEXT || format == CF_TEXT;
}

// The desktop's text in the form the format holds: UTF-16 or the ANSI code page, each
// ending in a zero.
std::vector<BYTE> PlainTextBytes(const wxString& text, CLIPFORMAT format)
{
    std::vector<BYTE> bytes;
    const CString wide(text.wc_str());
    if (format == CF_TEXT)
    {
        // One byte for each character of the wide text, then a single zero byte.
        for (int i = 0; i < wide.GetLength(); ++i)
            bytes.push_back(static_cast<BYTE>(WideToWindows1252(wide[i])));
        bytes.push_back(0);
        return bytes;
    }
    // The low byte goes first: the euro sign, 20AC, becomes AC 20. The closing zero is a whole
    // unit and so takes two bytes.
    for (char16_t unit : ToUTF16(wide))
    {
        bytes.push_back(static_cast<BYTE>(unit & 0xFF));
        bytes.push_back(static_cast<BYTE>(unit >> 8));
    }
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
}

// Keeps no clipboard data between calls. The content may change after IsDataAvailable has
// answered, which is why GetData tests the format again in its own session.
class CWxClipboardDataProvider : public IOleDataProvider
{
public:
    BOOL IsDataAvailable(CLIPFORMAT format) override
    {
        if (IsPlainText(format))
        {
            // CF_TEXT is asked for as Unicode text too, because PlainTextBytes derives the ANSI
            // form from it.
            ClipboardSession session;
            return session.IsOpen() && wxTheClipboard->IsSupported(wxDF_UNICODETEXT) ? TRUE : FALSE;
        }
        wxDataFormat wxFormat;
        // A format that has no desktop counterpart is turned away before the clipboard is opened.
        if (!WxFormatOf(format, wxFormat))
            return FALSE;
        ClipboardSession session;
        return session.IsOpen() && wxTheClipboard->IsSupported(wxFormat) ? TRUE : FALSE;
    }
    // Writes data only on success; after FALSE the caller's bytes are as they were.
    BOOL GetData(CLIPFORMAT format, std::vector<BYTE>& data) override
    {
        if (IsPlainText(format))
        {
            ClipboardSession session;
            wxTextDataObject text;
            if (!session.IsOpen() || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT) ||
                !wxTheClipboard->GetData(text))
                return FALSE;
            data = PlainTextBytes(text.GetText(), format);
            return TRUE;
        }
        wxDataFormat wxFormat;
        if (!WxFormatOf(format, wxFormat))
            return FALSE;
        ClipboardSession session;
        if (!session.IsOpen() || !wxTheClipboard->IsSupported(wxFormat))
            return FALSE;
        wxCustomDataObject object(wxFormat);
        if (!wxTheClipboard->GetData(object))
            return FALSE;
        const auto* pBytes = static_cast<const BYTE*>(object.GetData());
        // The bytes are copied out because the data object ends with this call.
        data.assign(pBytes, pBytes + object.GetSize());
        return TRUE;
    }
};
} // namespace

// The data object is built before the clipboard is opened, so a source that yields none leaves the
// clipboard alone. Until release() the unique_ptr owns the object and frees it if the session does
// not open.
BOOL CWxClipboard::SetDataSource(std::unique_ptr<COleDataSource> source)
{
    if (source == nullptr)
        return FALSE;
    std::unique_ptr<wxDataObject> data(MakeWxDataObject(*source));
    if (data == nullptr)
        return FALSE;
    ClipboardSession session;
    if (!session.IsOpen())
        return FALSE;
    // The clipboard owns the data object from here on, also when it refuses it.
    return wxTheClipboard->SetData(data.release()) ? TRUE : FALSE;
}

std::unique_ptr<IOleDataProvider> CWxClipboard::GetDataProvider()
{
    if (!CanReachWxWindows())
        return nullptr;
    return std::make_unique<CWxClipboardDataProvider>();
}

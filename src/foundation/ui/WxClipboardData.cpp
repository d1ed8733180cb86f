// Record data on the desktop clipboard.

#include "foundation/ui/WxClipboard.h"
#include "platform/wx/WxOleData.h"
#include "platform/wx/WxUiAccess.h"

#include <wx/clipbrd.h>

namespace
{
// Opens the clipboard for one question and closes it again.
class ClipboardSession
{
public:
    ClipboardSession() : m_open(CanReachWxWindows() && wxTheClipboard->Open()) {}
    ~ClipboardSession()
    {
        if (m_open)
            wxTheClipboard->Close();
    }
    ClipboardSession(const ClipboardSession&) = delete;
    ClipboardSession& operator=(const ClipboardSession&) = delete;
    bool IsOpen() const { return m_open; }

private:
    bool m_open;
};

class CWxClipboardDataProvider : public IOleDataProvider
{
public:
    BOOL IsDataAvailable(CLIPFORMAT format) override
    {
        wxDataFormat wxFormat;
        if (!WxFormatOf(format, wxFormat))
            return FALSE;
        ClipboardSession session;
        return session.IsOpen() && wxTheClipboard->IsSupported(wxFormat) ? TRUE : FALSE;
    }
    BOOL GetData(CLIPFORMAT format, std::vector<BYTE>& data) override
    {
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
        data.assign(pBytes, pBytes + object.GetSize());
        return TRUE;
    }
};
} // namespace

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

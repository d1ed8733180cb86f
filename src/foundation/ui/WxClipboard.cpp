/*
 * Puts plain text on the desktop clipboard and reads it back, opening and closing the clipboard
 * within each call.
 */
#include "foundation/ui/WxClipboard.h"

#include "platform/wx/WxUiAccess.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

BOOL CWxClipboard::PlaceText(const CString& text)
{
    if (!CanReachWxWindows() || !wxTheClipboard->Open())
        return FALSE;
    // The clipboard owns the data object from here on, also when it refuses it.
    const bool placed = wxTheClipboard->SetData(
        new wxTextDataObject(wxString(text.GetString(), static_cast<size_t>(text.GetLength()))));
    wxTheClipboard->Close();
    return placed ? TRUE : FALSE;
}

BOOL CWxClipboard::ReadText(CString& text)
{
    // Emptied first, so that every failure below leaves an empty text and not the caller's old
    // one.
    text.Empty();
    if (!CanReachWxWindows() || !wxTheClipboard->Open())
        return FALSE;
    wxTextDataObject data;
    const bool read = wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data);
    // Closed before the result is looked at, so that a failed read does not leave the clipboard
    // open.
    wxTheClipboard->Close();
    if (!read)
        return FALSE;
    const wxString value = data.GetText();
    text = CString(value.wc_str());
    return TRUE;
}

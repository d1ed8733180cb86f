/*
 * Copies the bytes of one clipboard format out while the clipboard is open; a successful Open is
 * matched by a Close on the way out.
 */
#include "support/ClipboardByName.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

std::vector<std::uint8_t> ReadClipboardByName(const wxString& name)
{
    std::vector<std::uint8_t> bytes;
    if (!wxTheClipboard->Open())
        return bytes;
    wxCustomDataObject object{wxDataFormat(name)};
    if (wxTheClipboard->GetData(object))
    {
        const auto* pBytes = static_cast<const std::uint8_t*>(object.GetData());
        bytes.assign(pBytes, pBytes + object.GetSize());
    }
    wxTheClipboard->Close();
    return bytes;
}

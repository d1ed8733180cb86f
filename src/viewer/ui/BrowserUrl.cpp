/*
 * Turns paths beginning with "/" into file URLs, returns other text unchanged, even when empty,
 * and recognises file URLs in any case.
 */
#include "viewer/ui/BrowserUrl.h"

#include <wx/filename.h>

CString BrowserUrlOf(const CString& address)
{
    if (!address.IsEmpty() && address[0] == L'/')
        return CString(wxFileName::FileNameToURL(wxFileName(wxString(address.GetString()))).wc_str());
    return address;
}

bool IsLocalFileUrl(const CString& url)
{
    CString start = url.Left(7);
    start.MakeLower();
    return start == L"file://";
}

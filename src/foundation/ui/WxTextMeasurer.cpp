/*
 * Measures a text with a screen device context, which needs no window of the program.
 */
#include "foundation/ui/WxTextMeasurer.h"

#include "platform/wx/WxUiAccess.h"

#include <wx/dcscreen.h>
#include <wx/font.h>

CSize CWxTextMeasurer::MeasureText(const CString& text, const CString& faceName, int pointSize) const
{
    // Out of reach of the windows, each text gets the same size, whatever its length or font.
    if (!CanReachWxWindows())
        return CSize{80, 12};
    // A size of 0 or less leaves the font at the system's size.
    wxFontInfo info = pointSize > 0 ? wxFontInfo(pointSize) : wxFontInfo();
    const wxFont font(info.FaceName(wxString(faceName.GetString())).Weight(wxFONTWEIGHT_NORMAL));
    wxScreenDC dc;
    dc.SetFont(font);
    wxCoord width = 0;
    wxCoord height = 0;
    // The length is passed along, so a zero character inside does not cut the text.
    dc.GetTextExtent(wxString(text.GetString(), static_cast<size_t>(text.GetLength())), &width, &height);
    return CSize{width, height};
}

/*
 * Turns colour values, PNG resource ids and strings into the wx calls that style a button.
 */
#include "ui/dialogs/MFCButton.h"

#include "ui/image/ImageHelpers.h"

#include <wx/bitmap.h>
#include <wx/image.h>

void CMFCButton::SetFaceColor(COLORREF crFace, BOOL bRepaint)
{
    m_crFace = crFace;
    SetBackgroundColour(wxColour(GetRValue(crFace), GetGValue(crFace), GetBValue(crFace)));
    if (bRepaint)
        Refresh();
}

BOOL CMFCButton::SetImage(UINT nBitmapResId)
{
    if (nBitmapResId == 0)
    {
        SetBitmap(wxNullBitmap);
        return TRUE;
    }
    CImage image;
    // A failed load returns before the button is touched, so its former image stays.
    if (!LoadPngResource(image, nBitmapResId))
        return FALSE;
    const wxBitmap bitmap(image.ToWxImage());
    SetBitmap(bitmap);
    // The hot state has a bitmap of its own in wx and is set separately.
    SetBitmapCurrent(bitmap);
    return TRUE;
}

void CMFCButton::SetTooltip(const CString& text)
{
    SetToolTip(wxString(text.GetString()));
}

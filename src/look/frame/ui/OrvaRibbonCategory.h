#pragma once
// One category of the ribbon: a page of the toolkit's ribbon with the category's two lists
// of the 65 command icons, small (16) and large (32 pixels at 96 dpi).

#include <wx/bitmap.h>
#include <wx/ribbon/page.h>

#include <vector>

class COrvaRibbonCategory : public wxRibbonPage
{
public:
    COrvaRibbonCategory(wxRibbonBar* pBar, const wxString& label);

    std::vector<wxBitmap>& SmallImages() { return m_SmallImages; }
    std::vector<wxBitmap>& LargeImages() { return m_LargeImages; }
    // The pixel sizes the lists were made for.
    void SetImagePixels(int small, int large);

    // The icon at that position of a list; a transparent bitmap of the list's size for a
    // position the list has no icon for, as a button needs a valid bitmap.
    wxBitmap SmallImage(int nImage) const;
    wxBitmap LargeImage(int nImage) const;

private:
    std::vector<wxBitmap> m_SmallImages;
    std::vector<wxBitmap> m_LargeImages;
    int m_nSmallPixels = 16;
    int m_nLargePixels = 32;
};

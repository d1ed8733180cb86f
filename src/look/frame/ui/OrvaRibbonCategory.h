#pragma once
// One category of the ribbon: a page of the toolkit's ribbon with the category's two lists
// of the 65 command icons, small (16) and large (32 pixels at 96 dpi). Its panels and
// buttons are made when the page is first shown: the toolkit measures every button's text
// as it is added, which for all categories at once is a good part of the program's start.

#include <wx/bitmap.h>
#include <wx/ribbon/page.h>

#include <functional>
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

    // What makes the panels and buttons of a category not shown yet; it runs once, when
    // the category is first shown or its panels are asked for.
    void SetPanelBuilder(std::function<void(COrvaRibbonCategory&)> build);
    // The panels and buttons, made and laid out now if they are still to be made: for
    // whoever reads a category's windows before it was shown.
    void BuildPanels();
    bool Show(bool show = true) override;

private:
    std::function<void(COrvaRibbonCategory&)> m_BuildPanels;
    std::vector<wxBitmap> m_SmallImages;
    std::vector<wxBitmap> m_LargeImages;
    int m_nSmallPixels = 16;
    int m_nLargePixels = 32;
};

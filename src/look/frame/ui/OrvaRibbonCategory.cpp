#include "look/frame/ui/OrvaRibbonCategory.h"

#include "look/frame/ui/OrvaRibbonBar.h"

#include <wx/image.h>

#include <algorithm>

namespace
{
wxBitmap TransparentBitmap(int pixels)
{
    wxImage image(pixels, pixels, true);
    image.InitAlpha();
    std::fill_n(image.GetAlpha(), static_cast<size_t>(pixels) * static_cast<size_t>(pixels), 0);
    return wxBitmap(image, 32);
}

wxBitmap ImageAt(const std::vector<wxBitmap>& images, int nImage, int pixels)
{
    if (nImage >= 0 && static_cast<size_t>(nImage) < images.size())
        return images[static_cast<size_t>(nImage)];
    return TransparentBitmap(pixels);
}
} // namespace

COrvaRibbonCategory::COrvaRibbonCategory(wxRibbonBar* pBar, const wxString& label)
    : wxRibbonPage(pBar, wxID_ANY, label)
{
}

void COrvaRibbonCategory::SetImagePixels(int small, int large)
{
    m_nSmallPixels = small;
    m_nLargePixels = large;
}

wxBitmap COrvaRibbonCategory::SmallImage(int nImage) const
{
    return ImageAt(m_SmallImages, nImage, m_nSmallPixels);
}

wxBitmap COrvaRibbonCategory::LargeImage(int nImage) const
{
    return ImageAt(m_LargeImages, nImage, m_nLargePixels);
}

void COrvaRibbonCategory::SetPanelBuilder(std::function<void(COrvaRibbonCategory&)> build)
{
    m_BuildPanels = std::move(build);
}

void COrvaRibbonCategory::BuildPanels()
{
    if (!m_BuildPanels)
        return;
    // Taken out first: laying the panels out may show this page again.
    const std::function<void(COrvaRibbonCategory&)> build = std::move(m_BuildPanels);
    m_BuildPanels = nullptr;
    const auto make = [this, &build]
    {
        build(*this);
        // What the bar's realising does for a page: sizes of every button, then the
        // panels laid out at the page's present size, folded where they do not fit.
        Realize();
    };
    if (auto* pBar = dynamic_cast<COrvaRibbonBar*>(GetParent()))
        pBar->KeepBestSizeWhile(make);
    else
        make();
}

bool COrvaRibbonCategory::Show(bool show)
{
    if (show)
        BuildPanels();
    return wxRibbonPage::Show(show);
}

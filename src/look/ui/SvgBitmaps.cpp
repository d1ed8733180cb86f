#include "look/ui/SvgBitmaps.h"

#include "platform/Resources.h"

#include <wx/bmpbndl.h>
#include <wx/image.h>
#include <wx/window.h>

namespace
{
int ScreenDpi(wxWindow* pWnd)
{
    if (pWnd == nullptr)
        return 96;
    const int dpi = pWnd->GetDPI().y;
    return dpi > 0 ? dpi : 96;
}

// Bitmaps drawn by the SVG renderer carry alpha already; one without is given an opaque
// alpha channel so that every icon in the list has the same form.
wxBitmap WithAlpha(const wxBitmap& bitmap)
{
    if (bitmap.HasAlpha())
        return bitmap;
    wxImage image = bitmap.ConvertToImage();
    if (!image.HasAlpha())
        image.InitAlpha();
    return wxBitmap(image, 32);
}
} // namespace

bool LoadSvgBitmaps(std::vector<wxBitmap>& bitmaps, int& sizeOut, UINT firstId, int count, int size96,
                    wxWindow* pWnd)
{
    bitmaps.clear();
    sizeOut = static_cast<int>((static_cast<long long>(size96) * ScreenDpi(pWnd) + 48) / 96);
    const wxSize size(sizeOut, sizeOut);
    for (int i = 0; i < count; ++i)
    {
        const std::span<const BYTE> data = FindResourceData(L"SVG", firstId + static_cast<UINT>(i));
        if (data.empty() || sizeOut <= 0)
            return false;
        const wxBitmapBundle bundle = wxBitmapBundle::FromSVG(data.data(), data.size(), size);
        if (!bundle.IsOk())
            return false;
        const wxBitmap bitmap = bundle.GetBitmap(size);
        if (!bitmap.IsOk())
            return false;
        bitmaps.push_back(WithAlpha(bitmap));
    }
    return true;
}

/*
 * Renders a list of icon ids twice, for the bar and for the menus. Each set is rendered into a
 * local list and moved into place only when complete, so a failure leaves no half-filled set. The
 * menu set is a single static one, so the last bar whose icons render at the menu size decides
 * what it holds.
 */
#include "look/ui/ToolbarImages.h"

#include "look/ui/SvgBitmaps.h"
#include "look/ui/WindowDpi.h"
#include "platform/MulDivide.h"

namespace
{
// All ids at that size, or nothing when one fails.
bool RenderAll(const UINT* pIds, int count, int pixels, std::vector<wxBitmap>& images)
{
    std::vector<wxBitmap> rendered;
    for (int i = 0; i < count; ++i)
    {
        SvgBitmap bitmap;
        if (!RenderSvgResource(pIds[i], pixels, bitmap))
            return false;
        rendered.push_back(ToWxBitmap(bitmap));
    }
    images = std::move(rendered);
    return true;
}
} // namespace

wxSize ToolbarButtonSize(int imagePixels)
{
    // An image of 24 pixels gets a button of 32 by 30.
    return wxSize(imagePixels + 8, imagePixels + 6);
}

wxSize MenuButtonSize(int imagePixels)
{
    return wxSize(imagePixels + 6, imagePixels + 6);
}

ToolbarImageSet& GetMenuImageSet()
{
    static ToolbarImageSet images;
    return images;
}

bool SetToolbarSvgImages(ToolbarImageSet& target, const UINT* pIds, int count, int size96, const wxWindow* pWnd)
{
    if (pIds == nullptr || count < 1 || size96 < 1)
        return false;
    const int dpi = GetWindowDpi(pWnd);
    const int pixels = MulDivide(size96, dpi, 96);
    std::vector<wxBitmap> images;
    if (!RenderAll(pIds, count, pixels, images))
        return false;
    target.Images = std::move(images);
    target.ImageSize = pixels;
    target.ButtonSize = ToolbarButtonSize(pixels);

    // The menu size depends on the window's dpi and not on size96: 24 pixels at 144 dpi.
    const int small = MulDivide(16, dpi, 96);
    std::vector<wxBitmap> menuImages;
    // A failure here does not change the result, as the bar already has its images.
    if (RenderAll(pIds, count, small, menuImages))
    {
        ToolbarImageSet& menu = GetMenuImageSet();
        menu.Images = std::move(menuImages);
        menu.ImageSize = small;
        menu.ButtonSize = MenuButtonSize(small);
    }
    return true;
}

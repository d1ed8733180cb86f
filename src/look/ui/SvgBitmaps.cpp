/*
 * Turns SVG resources into pixels and then into toolkit bitmaps. RenderSvgResource reads the
 * renderer's premultiplied pixels into an SvgBitmap, ToWxBitmap divides the alpha out again for
 * wxImage, and LoadSvgBitmaps runs both for a row of consecutive ids at the window's resolution.
 */
#include "look/ui/SvgBitmaps.h"

#include "look/ui/WindowDpi.h"
#include "platform/MulDivide.h"
#include "platform/Resources.h"

#include <wx/bmpbndl.h>
#include <wx/image.h>
#include <wx/rawbmp.h>

#include <algorithm>

namespace
{
// Alpha must not be 0, as it is the divisor. Half of it is added to round to nearest: channel 64
// at alpha 128 gives (16320 + 64) / 128 = 128. The cap keeps a channel greater than its alpha from
// wrapping in the BYTE.
BYTE Unpremultiplied(BYTE channel, BYTE alpha)
{
    return static_cast<BYTE>(std::min(255, (channel * 255 + alpha / 2) / alpha));
}
} // namespace

bool RenderSvgResource(UINT nId, int nSize, SvgBitmap& bitmap)
{
    bitmap = {};
    const std::span<const BYTE> svg = FindResourceData(L"SVG", nId);
    if (svg.empty() || nSize < 1)
        return false;
    const wxSize size(nSize, nSize);
    const wxBitmapBundle bundle = wxBitmapBundle::FromSVG(svg.data(), svg.size(), size);
    if (!bundle.IsOk())
        return false;
    wxBitmap rendered = bundle.GetBitmap(size);
    if (!rendered.IsOk() || rendered.GetWidth() != nSize || rendered.GetHeight() != nSize)
        return false;
    // The renderer writes premultiplied values into the bitmap's own pixels; they are read
    // from there, as a conversion to an image does not take the premultiplication back
    // on every toolkit.
    wxAlphaPixelData data(rendered);
    if (!data)
        return false;
    std::vector<BYTE> pixels;
    pixels.reserve(static_cast<size_t>(nSize) * static_cast<size_t>(nSize) * 4);
    wxAlphaPixelData::Iterator row(data);
    // The row iterator stays at the row's start while a copy walks the pixels, so OffsetY lands on
    // the start of the next row.
    for (int y = 0; y < nSize; ++y, row.OffsetY(data, 1))
    {
        wxAlphaPixelData::Iterator p = row;
        for (int x = 0; x < nSize; ++x, ++p)
        {
            pixels.push_back(p.Blue());
            pixels.push_back(p.Green());
            pixels.push_back(p.Red());
            pixels.push_back(p.Alpha());
        }
    }
    // Filled only after every pixel is read, so each failure above leaves the bitmap empty.
    bitmap.Size = nSize;
    bitmap.Pixels = std::move(pixels);
    return true;
}

wxBitmap ToWxBitmap(const SvgBitmap& bitmap)
{
    if (bitmap.IsEmpty())
        return wxBitmap();
    wxImage image(bitmap.Size, bitmap.Size, false);
    image.InitAlpha();
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    const size_t count = static_cast<size_t>(bitmap.Size) * static_cast<size_t>(bitmap.Size);
    for (size_t i = 0; i < count; ++i)
    {
        const BYTE a = bitmap.Pixels[i * 4 + 3];
        alpha[i] = a;
        // Channels 0 to 2 are red, green, blue in wxImage but lie at offsets 2, 1, 0 in Pixels.
        // Alpha 0 skips the division and gives black.
        for (int channel = 0; channel < 3; ++channel)
            rgb[i * 3 + static_cast<size_t>(channel)] =
                a == 0 ? 0 : Unpremultiplied(bitmap.Pixels[i * 4 + 2 - static_cast<size_t>(channel)], a);
    }
    return wxBitmap(image, 32);
}

bool LoadSvgBitmaps(std::vector<wxBitmap>& bitmaps, int& sizeOut, UINT firstId, int count, int size96,
                    wxWindow* pWnd)
{
    bitmaps.clear();
    sizeOut = 0;
    if (size96 < 1)
        return false;
    // On a failure further down sizeOut keeps this scaled size; 16 at 144 dpi gives 24.
    sizeOut = MulDivide(size96, GetWindowDpi(pWnd), 96);
    for (int i = 0; i < count; ++i)
    {
        SvgBitmap rendered;
        if (!RenderSvgResource(firstId + static_cast<UINT>(i), sizeOut, rendered))
            return false;
        bitmaps.push_back(ToWxBitmap(rendered));
    }
    return true;
}

#include "ui/image/ImageHelpers.h"

namespace
{
// What the program assumes of a picture that does not say how large its pixels are.
constexpr double kDefaultResolution = 96;

double ResolutionOrDefault(double resolution)
{
    return resolution > 0 ? resolution : kDefaultResolution;
}
} // namespace

bool CopyGdiplusBitmapToImage(Gdiplus::Bitmap& source, CImage& target, double* horizontalResolution,
                              double* verticalResolution)
{
    if (source.GetLastStatus() != Gdiplus::Ok)
        return false;
    if (source.GetWidth() == 0 || source.GetHeight() == 0)
        return false;
    if (horizontalResolution)
        *horizontalResolution = ResolutionOrDefault(source.GetHorizontalResolution());
    if (verticalResolution)
        *verticalResolution = ResolutionOrDefault(source.GetVerticalResolution());
    target.Destroy();
    const bool alpha = source.HasAlpha();
    if (!target.CreateFromWxImage(source.GetImage(), alpha ? 32 : 24, alpha ? CImage::createAlphaChannel : 0))
    {
        target.Destroy();
        return false;
    }
    return true;
}

bool LoadPngResource(CImage& image, UINT resourceId, const ResourceModule* module)
{
    const std::span<const BYTE> encoded = FindResourceData(L"PNG", resourceId, module);
    if (encoded.empty())
        return false;
    Gdiplus::Bitmap bitmap(encoded);
    return CopyGdiplusBitmapToImage(bitmap, image);
}

bool LoadImageFrame(CImage& image, LPCWSTR fileName, int frameIndex, int* frameCount,
                    double* horizontalResolution, double* verticalResolution)
{
    if (!fileName || !*fileName)
        return false;
    Gdiplus::Bitmap bitmap(fileName);
    if (bitmap.GetLastStatus() != Gdiplus::Ok)
        return false;
    const UINT count = bitmap.GetFrameCount() == 0 ? 1 : bitmap.GetFrameCount();
    // Callers page through files whose page count they learn only from this call, so an
    // index past the end loads the first page rather than failing.
    if (frameIndex >= 0 && static_cast<UINT>(frameIndex) < count && count >= 2)
        bitmap.SelectActiveFrame(static_cast<UINT>(frameIndex));
    if (frameCount)
        *frameCount = static_cast<int>(count);
    return CopyGdiplusBitmapToImage(bitmap, image, horizontalResolution, verticalResolution);
}

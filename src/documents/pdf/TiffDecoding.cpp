#include "documents/pdf/RgbRaster.h"

#include <cstring>

#include <tiffio.h>

namespace
{
// Unreadable files are answered with false; libtiff's own reports would only reach stderr.
int IgnoreTiffMessage(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

double DotsPerInch(float resolution, uint16_t unit)
{
    if (resolution <= 0 || unit == RESUNIT_NONE)
        return 0;
    return unit == RESUNIT_CENTIMETER ? resolution * 2.54 : resolution;
}
} // namespace

bool DecodeTiff(const std::string& path, RgbRaster& raster)
{
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, IgnoreTiffMessage, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, IgnoreTiffMessage, nullptr);
    TIFF* tiff = TIFFOpenExt(path.c_str(), "r", options);
    TIFFOpenOptionsFree(options);
    if (tiff == nullptr)
        return false;
    uint32_t width = 0;
    uint32_t height = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    float xResolution = 0;
    float yResolution = 0;
    uint16_t unit = RESUNIT_INCH;
    TIFFGetField(tiff, TIFFTAG_XRESOLUTION, &xResolution);
    TIFFGetField(tiff, TIFFTAG_YRESOLUTION, &yResolution);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_RESOLUTIONUNIT, &unit);

    // libtiff turns every photometric kind (bilevel, grey, palette, RGB, CMYK, YCbCr)
    // into packed RGBA; the pixels are then packed down to RGB in the same buffer.
    std::vector<unsigned char>& pixels = raster.rgb;
    bool read = AllocatePixels(pixels, width, height, 4) &&
                TIFFReadRGBAImageOriented(tiff, width, height, reinterpret_cast<uint32_t*>(pixels.data()),
                                          ORIENTATION_TOPLEFT, 0) == 1;
    TIFFClose(tiff);
    if (!read)
    {
        pixels.clear();
        return false;
    }
    const size_t count = static_cast<size_t>(width) * height;
    for (size_t i = 0; i < count; ++i)
    {
        // Pixel i is read before bytes 3i to 3i + 2 are written, which end before pixel i + 1.
        uint32_t abgr = 0;
        std::memcpy(&abgr, pixels.data() + 4 * i, sizeof abgr);
        pixels[3 * i] = static_cast<unsigned char>(TIFFGetR(abgr));
        pixels[3 * i + 1] = static_cast<unsigned char>(TIFFGetG(abgr));
        pixels[3 * i + 2] = static_cast<unsigned char>(TIFFGetB(abgr));
    }
    pixels.resize(count * 3);
    raster.width = width;
    raster.height = height;
    raster.dpiX = DotsPerInch(xResolution, unit);
    raster.dpiY = DotsPerInch(yResolution, unit);
    return true;
}

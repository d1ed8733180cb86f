#include "documents/pdf/RgbRaster.h"

#include <algorithm>
#include <cstring>

#include <tiffio.h>

namespace
{
// Unreadable files are answered with false; libtiff's own reports would only reach stderr.
int IgnoreTiffMessage(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

// How far each compression can shrink the stored samples, at best; 0 for those without
// such a bound (the fax codings, JPEG and others), where only the page limit holds.
uint64_t BestRatio(uint16_t compression)
{
    switch (compression)
    {
    case COMPRESSION_NONE: return 1;
    case COMPRESSION_PACKBITS: return 64; // two bytes repeat one byte 128 times
    case COMPRESSION_LZW: return 2048;    // twelve-bit codes of strings that grow by one byte each
    case COMPRESSION_ADOBE_DEFLATE:
    case COMPRESSION_DEFLATE: return DeflateBestRatio;
    default: return 0;
    }
}

// libtiff's own buffers (a strip, a tile, a tag's values) stay within what a page of the
// largest size needs at 16 bits for each of four samples.
constexpr tmsize_t LargestTiffAllocation = static_cast<tmsize_t>(LargestPagePixels * 8);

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
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, LargestTiffAllocation);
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
    uint16_t compression = COMPRESSION_NONE;
    uint16_t bitsPerSample = 1;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bitsPerSample);

    // libtiff turns every photometric kind (bilevel, grey, palette, RGB, CMYK, YCbCr)
    // into packed RGBA; the pixels are then packed down to RGB in the same buffer.
    // Every pixel holds at least one sample; a file claiming more pixels than its bytes can
    // hold is refused before the raster is made.
    std::vector<unsigned char>& pixels = raster.rgb;
    bool read = PagePixelsAllowed(width, height, FileBytes(path), std::max<uint64_t>(bitsPerSample, 1),
                                  BestRatio(compression)) &&
                AllocatePixels(pixels, width, height, 4) &&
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

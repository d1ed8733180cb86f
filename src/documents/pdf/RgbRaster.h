#pragma once
// Decoding of the image files the writer does not embed unchanged: the first page of a
// TIFF (libtiff), a PNG (libpng) and a JPEG (libjpeg), each into 8-bit RGB pixels with
// the resolution the file records. Buffer sizes are computed in 64 bits: an image whose
// pixels would not fit in memory is refused, never cut short by an overflow.

#include <cstdint>
#include <string>
#include <vector>

struct RgbRaster
{
    uint32_t width = 0;
    uint32_t height = 0;
    // Dots per inch; 0 where the file records none.
    double dpiX = 0;
    double dpiY = 0;
    // width × height × 3 bytes: rows from the top, each pixel red, green, blue.
    std::vector<unsigned char> rgb;
};

// Each answers false when the file cannot be read as that format or is too large.
bool DecodeTiff(const std::string& path, RgbRaster& raster);
bool DecodePng(const std::string& path, RgbRaster& raster);
bool DecodeJpeg(const std::string& path, RgbRaster& raster);

// Makes room for width × height pixels of the given bytes each; false when the size does
// not fit in memory (width or height 0 included).
bool AllocatePixels(std::vector<unsigned char>& pixels, uint64_t width, uint64_t height, uint64_t bytesPerPixel);

#pragma once
// Decoding of the image files the writer does not embed unchanged: the first page of a
// TIFF (libtiff), a PNG (libpng) and a JPEG (libjpeg), each into 8-bit RGB pixels with
// the resolution the file records. Buffer sizes are computed in 64 bits: an image whose
// pixels would not fit in memory is refused, never cut short by an overflow. The size a
// file's header claims is checked before any memory is taken for it: a page of more
// pixels than a page may have, or than the file's data can hold, is refused, so a file
// of a few hundred bytes cannot ask for gigabytes.

#include <cstddef>
#include <cstdint>
#include <functional>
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

// Whole rows of RGB pixels from the top, as they are decoded; false stops the decoding,
// which then fails.
using RgbRowConsumer = std::function<bool(const unsigned char* rgb, size_t bytes)>;
// DecodePng without the raster: the size and resolution go into raster, whose rgb stays
// empty, and the rows to the consumer, one at a time as libpng decodes them (an
// interlaced image all at once, as its rows are only whole after the last pass).
bool DecodePngRows(const std::string& path, RgbRaster& raster, const RgbRowConsumer& consume);

// The most pixels a page may have: about twice an A4 page scanned at 1200 dpi.
constexpr uint64_t LargestPagePixels = uint64_t(1) << 28;

// Whether a page of width × height pixels may be decoded from a file of fileBytes: not
// more pixels than LargestPagePixels, nor more than the file's data can hold when each
// pixel is stored in at least bitsPerPixel bits, compressed at most bestRatio to one.
// A bestRatio of 0 stands for a coding without such a bound; only the limit holds then.
bool PagePixelsAllowed(uint64_t width, uint64_t height, uint64_t fileBytes, uint64_t bitsPerPixel,
                       uint64_t bestRatio);
// Deflate (PNG, TIFF's Deflate) turns at most 1032 bytes into one: a match of 258 bytes
// coded in two bits.
constexpr uint64_t DeflateBestRatio = 1032;
// A JPEG coded sequentially with Huffman codes spends at least two bits on each block of
// 8 × 8 pixels of its full-size component (its DC code and the block's end): one bit for
// 32 pixels. Progressive and arithmetic coding have no such bound: 0.
uint64_t JpegBestRatio(bool sequentialHuffman);
// The size of the file, 0 when it cannot be examined.
uint64_t FileBytes(const std::string& path);

// Makes room for width × height pixels of the given bytes each; false when the size does
// not fit in memory (width or height 0 included).
bool AllocatePixels(std::vector<unsigned char>& pixels, uint64_t width, uint64_t height, uint64_t bytesPerPixel);

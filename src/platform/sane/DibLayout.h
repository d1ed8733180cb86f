#pragma once
// The block a TWAIN source hands over for a page: a device-independent bitmap header
// (40 bytes, little-endian), its colour table and the pixels, all in one block. Up to
// 8 bits per pixel the table holds biClrUsed entries, or 2 to the power of the bit
// count when that is 0; above 8 bits it holds the three colour masks with
// BI_BITFIELDS compression and nothing otherwise. Each entry is 4 bytes.

#include "platform/WinTypes.h"

#include <cstddef>

struct DibHeader
{
    DWORD biSize;
    LONG biWidth;
    // Positive: the rows are stored bottom-up.
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};
static_assert(sizeof(DibHeader) == 40);

constexpr DWORD DibCompressionRgb = 0;
constexpr DWORD DibCompressionBitfields = 3;

DWORD DibColorTableEntries(const DibHeader& header);
// Where the pixels start, counted from the header's first byte.
std::size_t DibPixelOffset(const DibHeader& header);

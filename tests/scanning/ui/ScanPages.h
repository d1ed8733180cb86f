#pragma once
// Scanned pages as the back ends deliver them: a TWAIN page block (header, colour table,
// pixels) of a chosen depth, and the bitmaps made from such blocks.

#include "platform/sane/DibLayout.h"
#include "ui/image/GdiplusBitmap.h"

#include <cstring>
#include <memory>
#include <vector>

// A width × height page block; the pixels alternate light and dark in stripes.
inline std::vector<BYTE> MakeDibBlock(LONG width, LONG height, WORD bitCount, std::vector<DWORD> table,
                                      DWORD compression = DibCompressionRgb, DWORD clrUsed = 0)
{
    DibHeader header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = bitCount;
    header.biCompression = compression;
    header.biClrUsed = clrUsed;
    header.biXPelsPerMeter = header.biYPelsPerMeter = 11811; // 300 dpi
    const size_t stride = (static_cast<size_t>(width) * bitCount + 31) / 32 * 4;
    std::vector<BYTE> block(sizeof header + 4 * table.size() + stride * static_cast<size_t>(height));
    std::memcpy(block.data(), &header, sizeof header);
    if (!table.empty())
        std::memcpy(block.data() + sizeof header, table.data(), 4 * table.size());
    BYTE* pixels = block.data() + sizeof header + 4 * table.size();
    for (LONG y = 0; y < height; ++y)
        std::memset(pixels + stride * static_cast<size_t>(y), (y / 4) % 2 ? 0xFF : 0x00, stride);
    return block;
}

inline std::vector<DWORD> GrayTable(int entries)
{
    std::vector<DWORD> table;
    for (int i = 0; i < entries; ++i)
    {
        const DWORD level = static_cast<DWORD>(i * 255 / (entries - 1));
        table.push_back((level << 16) | (level << 8) | level);
    }
    return table;
}

// The bitmap of a block, as the intake makes it.
inline std::unique_ptr<Gdiplus::Bitmap> BitmapOfBlock(const std::vector<BYTE>& block)
{
    DibHeader header;
    std::memcpy(&header, block.data(), sizeof header);
    Gdiplus::DibPixels dib;
    dib.width = header.biWidth;
    dib.height = header.biHeight;
    dib.bitCount = header.biBitCount;
    dib.compression = header.biCompression;
    dib.colorTable = reinterpret_cast<const DWORD*>(block.data() + header.biSize);
    dib.colorCount = DibColorTableEntries(header);
    dib.pixels = block.data() + DibPixelOffset(header);
    return std::make_unique<Gdiplus::Bitmap>(dib);
}

inline std::unique_ptr<Gdiplus::Bitmap> OneBitPage()
{
    return BitmapOfBlock(MakeDibBlock(64, 32, 1, {0x000000, 0xFFFFFF}));
}
inline std::unique_ptr<Gdiplus::Bitmap> GrayPage()
{
    return BitmapOfBlock(MakeDibBlock(64, 32, 8, GrayTable(256)));
}
inline std::unique_ptr<Gdiplus::Bitmap> ColourPage()
{
    return BitmapOfBlock(MakeDibBlock(64, 32, 24, {}));
}

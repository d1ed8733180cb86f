/*
 * Checks a SANE frame's format and size, then builds one contiguous byte block from it: header,
 * palette, pixel rows. The palette's length depends on the bit count, so the pixel offset is taken
 * from the block's size once the palette is in. The row loop then converts samples by depth and
 * format.
 */
#include "platform/sane/SaneDib.h"

#include "platform/sane/DibLayout.h"

#include <cstring>

namespace
{
void PutColorEntry(std::vector<std::uint8_t>& block, std::uint8_t grey)
{
    block.insert(block.end(), {grey, grey, grey, 0});
}

LONG PixelsPerMeter(int dpi)
{
    // Integer form of dpi / 0.0254, where adding 127 rounds to the nearest: 300 dpi gives 3000127
    // / 254 = 11811.
    return LONG((dpi * 10000 + 127) / 254);
}
} // namespace

std::vector<std::uint8_t> MakeDibFromFrame(const SANE_Parameters& parameters, const std::vector<SANE_Byte>& bytes,
                                           int resolutionDpi)
{
    const bool grey = parameters.format == SANE_FRAME_GRAY;
    const bool colour = parameters.format == SANE_FRAME_RGB;
    const int depth = parameters.depth;
    if ((!grey && !colour) || (depth != 1 && depth != 8 && depth != 16) || (colour && depth == 1))
        return {};
    const int width = parameters.pixels_per_line;
    const int height = parameters.lines;
    // A height still unknown (-1) or fewer bytes than the parameters claim ends here, which keeps
    // the row loop inside the source.
    if (width <= 0 || height <= 0 || std::size_t(parameters.bytes_per_line) * height > bytes.size())
        return {};

    const WORD bitCount = depth == 1 ? 1 : grey ? 8 : 24;
    // Rounds a row up to whole 32-bit words: 10 pixels at 24 bit are 240 bits, 271 / 32 = 8 words,
    // so 32 bytes.
    const std::size_t stride = (std::size_t(width) * bitCount + 31) / 32 * 4;
    DibHeader header{};
    header.biSize = sizeof(DibHeader);
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = bitCount;
    header.biCompression = DibCompressionRgb;
    header.biSizeImage = DWORD(stride * height);
    header.biXPelsPerMeter = PixelsPerMeter(resolutionDpi);
    header.biYPelsPerMeter = header.biXPelsPerMeter;
    header.biClrUsed = bitCount == 1 ? 2 : bitCount == 8 ? 256 : 0;

    std::vector<std::uint8_t> block(sizeof header);
    std::memcpy(block.data(), &header, sizeof header);
    if (bitCount == 1)
    {
        PutColorEntry(block, 0);
        PutColorEntry(block, 255);
    }
    else if (bitCount == 8)
    {
        for (int i = 0; i < 256; ++i)
            PutColorEntry(block, std::uint8_t(i));
    }

    const std::size_t pixelStart = block.size();
    block.resize(pixelStart + stride * height, 0);
    const int sampleBytes = depth == 16 ? 2 : 1;
    // SANE gives 16-bit samples in the machine's order; the high byte is the second here.
    const int highByte = depth == 16 ? 1 : 0;
    for (int y = 0; y < height; ++y)
    {
        const SANE_Byte* pSource = bytes.data() + std::size_t(parameters.bytes_per_line) * y;
        std::uint8_t* pRow = block.data() + pixelStart + stride * (height - 1 - y);
        if (depth == 1)
        {
            const int fullBytes = width / 8;
            for (int i = 0; i < fullBytes; ++i)
                pRow[i] = std::uint8_t(~pSource[i]);
            // With 10 pixels rest is 2 and the mask's low byte 0xC0: two inverted bits stay, the
            // six unused ones become 0.
            if (const int rest = width % 8)
                pRow[fullBytes] = std::uint8_t(~pSource[fullBytes] & (0xFF << (8 - rest)));
        }
        else if (grey)
        {
            for (int x = 0; x < width; ++x)
                pRow[x] = pSource[x * sampleBytes + highByte];
        }
        else
        {
            // Red, green, blue turns into blue, green, red: c = 0 lands at offset 2, c = 2 at
            // offset 0.
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c)
                    pRow[x * 3 + 2 - c] = pSource[(x * 3 + c) * sampleBytes + highByte];
        }
    }
    return block;
}

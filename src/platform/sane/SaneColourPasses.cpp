/*
 * Interleaves three single-colour frames into one RGB frame. The passes are first checked and
 * sorted into planes by colour, so their order of arrival does not matter; merged is written after
 * all checks have passed and stays untouched on failure.
 */
#include "platform/sane/SaneColourPasses.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace
{
// The place of the frame's colour in an RGB pixel; -1 for a frame of another kind.
int ColourIndex(SANE_Frame format)
{
    switch (format)
    {
    case SANE_FRAME_RED: return 0;
    case SANE_FRAME_GREEN: return 1;
    case SANE_FRAME_BLUE: return 2;
    default: return -1;
    }
}
} // namespace

bool IsColourPass(const SANE_Parameters& parameters)
{
    return ColourIndex(parameters.format) >= 0;
}

bool MergeColourPasses(const std::vector<SaneFrame>& passes, SaneFrame& merged)
{
    if (passes.size() != 3)
        return false;
    const SANE_Parameters& first = passes.front().parameters;
    if ((first.depth != 8 && first.depth != 16) || first.pixels_per_line <= 0 || first.lines <= 0)
        return false;
    // Samples are one or two bytes wide; other depths, such as 1-bit line art, were refused above.
    const std::size_t sampleBytes = first.depth == 16 ? 2 : 1;
    std::array<const SaneFrame*, 3> planes{};
    for (const SaneFrame& pass : passes)
    {
        const SANE_Parameters& p = pass.parameters;
        const int colour = ColourIndex(p.format);
        // The test for a negative colour must come first, as it keeps -1 from being used as an
        // index. Three passes without a repeat or a foreign frame fill all three planes, so no
        // null is left for the copy.
        if (colour < 0 || planes[colour] != nullptr || p.depth != first.depth ||
            p.pixels_per_line != first.pixels_per_line || p.lines != first.lines ||
            p.bytes_per_line < SANE_Int(first.pixels_per_line * sampleBytes) ||
            pass.bytes.size() < std::size_t(p.bytes_per_line) * p.lines)
            return false;
        planes[colour] = &pass;
    }
    const std::size_t width = std::size_t(first.pixels_per_line);
    const std::size_t pixelBytes = 3 * sampleBytes;
    merged.parameters = first;
    merged.parameters.format = SANE_FRAME_RGB;
    merged.parameters.last_frame = SANE_TRUE;
    // Output rows carry no padding: 100 pixels of 16-bit samples take 600 bytes.
    merged.parameters.bytes_per_line = SANE_Int(width * pixelBytes);
    merged.bytes.assign(width * pixelBytes * std::size_t(first.lines), 0);
    for (std::size_t y = 0; y < std::size_t(first.lines); ++y)
        for (std::size_t colour = 0; colour < 3; ++colour)
        {
            const SaneFrame& plane = *planes[colour];
            // Each pass is stepped by its own bytes_per_line, which may include padding and differ
            // between passes.
            const SANE_Byte* pSource = plane.bytes.data() + std::size_t(plane.parameters.bytes_per_line) * y;
            SANE_Byte* pRow = merged.bytes.data() + std::size_t(merged.parameters.bytes_per_line) * y;
            // With 8-bit samples, green of pixel 2 goes to byte 2 * 3 + 1 = 7 of the row.
            for (std::size_t x = 0; x < width; ++x)
                std::memcpy(pRow + x * pixelBytes + colour * sampleBytes, pSource + x * sampleBytes, sampleBytes);
        }
    return true;
}

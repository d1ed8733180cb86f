/*
 * Compares two strings by their UTF-16 units, which it first builds from the 32-bit characters.
 */
#include "calendar/CalendarKeyOrder.h"

#include <cstdint>
#include <vector>

namespace
{
std::vector<std::uint16_t> Utf16Units(const CString& text)
{
    std::vector<std::uint16_t> units;
    units.reserve(static_cast<size_t>(text.GetLength()));
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const auto code = static_cast<std::uint32_t>(text[i]);
        if (code > 0xFFFF)
        {
            // U+1F600 gives the offset 0xF600, whose upper bits 0x3D make 0xD83D and whose lower
            // ten bits 0x200 make 0xDE00.
            const std::uint32_t offset = code - 0x10000;
            units.push_back(static_cast<std::uint16_t>(0xD800 + (offset >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + (offset & 0x3FF)));
        }
        else
            units.push_back(static_cast<std::uint16_t>(code));
    }
    return units;
}
} // namespace

bool IsBeforeInUtf16(const CString& first, const CString& second)
{
    // Vectors compare element by element, and a prefix sorts before the longer text.
    return Utf16Units(first) < Utf16Units(second);
}

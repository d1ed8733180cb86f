/*
 * Converts pane sizes to text and docked rectangles to bytes, and back; reading and writing the
 * settings is left to the caller. Both parsers set their output only on success, so a default in
 * it survives bad input.
 */
#include "app/PaneSizes.h"

#include <cstdint>
#include <cwchar>

CString PaneSizeEntry(int nPaneId)
{
    CString entry;
    entry.Format(L"Pane-%d", nPaneId);
    return entry;
}

CString PaneSizeText(const PaneSize& size)
{
    CString text;
    text.Format(L"%d,%d", size.Width, size.Height);
    return text;
}

bool ParsePaneSize(const CString& text, PaneSize& size)
{
    PaneSize parsed;
    // The result counts the numbers read, and text after the second is ignored: "300,200x" gives
    // 300 by 200, "300" fails.
    if (std::swscanf(static_cast<const wchar_t*>(text), L"%d,%d", &parsed.Width, &parsed.Height) != 2)
        return false;
    size = parsed;
    return true;
}

bool IsPaneSizeApplicable(const PaneSize& size)
{
    return size.Width > 20 && size.Height > 20;
}

namespace
{
void PutInt32(std::vector<BYTE>& bytes, int value)
{
    // Shifting the unsigned value works for negative coordinates too; 258 becomes the bytes 2, 1,
    // 0, 0.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<BYTE>(bits >> shift));
}

int Int32At(const std::vector<BYTE>& bytes, size_t offset)
{
    std::uint32_t bits = 0;
    // Goes from the highest byte down. The caller must ensure four bytes from the offset on.
    for (int i = 3; i >= 0; --i)
        bits = bits << 8 | bytes[offset + static_cast<size_t>(i)];
    return static_cast<int>(static_cast<std::int32_t>(bits));
}
} // namespace

std::vector<BYTE> RecentDockedBytes(const PaneRect& rect)
{
    std::vector<BYTE> bytes;
    for (int value : {rect.Left, rect.Top, rect.Right, rect.Bottom})
        PutInt32(bytes, value);
    return bytes;
}

bool ParseRecentDocked(const std::vector<BYTE>& bytes, PaneRect& rect)
{
    if (bytes.size() != 16)
        return false;
    rect = PaneRect{Int32At(bytes, 0), Int32At(bytes, 4), Int32At(bytes, 8), Int32At(bytes, 12)};
    return true;
}

PaneSize SizeOf(const PaneRect& rect)
{
    return PaneSize{rect.Right - rect.Left, rect.Bottom - rect.Top};
}

/*
 * Converts between numbers, hexadecimal texts and colour values. Colour texts and 0xRRGGBB numbers
 * put red first, while a COLORREF holds red in its lowest byte, so HexStrToColor and rgb both
 * reverse the order.
 */
#include "foundation/text/numbers/HexAndColourTexts.h"

#include "foundation/text/casing/CaseConversion.h"

#include <cstdint>

namespace
{
constexpr DWORD kPalette[9] = {0xFF0000, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0x7F7FFF, 0xFF7F7F, 0x2AFF7F, 0xFFAA55};
}

CString HexByteStr(unsigned value)
{
    CString text;
    text.Format(L"%x", value);
    ToUpper(text);
    while (text.GetLength() < 2)
        text.Insert(0, L'0');
    return text;
}

int HexStringToInt(CString text)
{
    ToLower(text);
    // Unsigned, so that excess digits shift out at the top without signed overflow. A text without
    // digits gives 0, and "FFFFFFFF" gives -1 just as an invalid character does.
    std::uint32_t result = 0;
    for (wchar_t ch : text.str())
    {
        if (ch == L' ')
            continue;
        std::uint32_t digit = 0;
        if (ch >= L'0' && ch <= L'9')
            digit = static_cast<std::uint32_t>(ch - L'0');
        else if (ch >= L'a' && ch <= L'f')
            digit = static_cast<std::uint32_t>(ch - L'a' + 10);
        else
            return -1;
        result = result * 16 + digit;
    }
    return static_cast<int>(result);
}

int HexStringToLong(CString text)
{
    return HexStringToInt(text);
}

COLORREF HexStrToColor(CString text)
{
    // "FF8000" gives red 255, green 128 and blue 0, together 0x0080FF.
    const COLORREF red = static_cast<COLORREF>(HexStringToInt(text.Left(2))) & 0xFF;
    const COLORREF green = static_cast<COLORREF>(HexStringToInt(text.Mid(2, 2))) & 0xFF;
    const COLORREF blue = static_cast<COLORREF>(HexStringToInt(text.Right(2))) & 0xFF;
    return red | (green << 8) | (blue << 16);
}

COLORREF rgb(DWORD value)
{
    // Red and blue change places and green stays: 0x112233 becomes 0x332211.
    return ((value >> 16) & 0xFF) | ((value & 0xFF) << 16) | (value & 0xFF00);
}

DWORD PaletteFarbe(int index)
{
    if (index < 0 || index >= 9)
        return 0;
    return kPalette[index];
}

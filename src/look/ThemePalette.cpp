/*
 * Holds the colour columns of the themes and derives the group colours of the classic tool bars by
 * integer arithmetic on single channels. A theme number is bounded in ThemeColoursFor, and the
 * current colours and background are read through it, so a changed g_nColorTheme shows at the next
 * call. The dark column stands outside the numbered themes.
 */
#include "look/ThemePalette.h"

#include "look/ColourTheme.h"

namespace
{
constexpr COLORREF TextColour = 0x1B1B1B;
constexpr COLORREF SecondaryTextColour = 0x616161;

// Each channel of a and b weighted, then divided.
COLORREF MixChannels(COLORREF a, int weightA, COLORREF b, int weightB, int offset, int divisor)
{
    // The division truncates and the cast keeps only the low eight bits, so weights and offset
    // must keep the result within 255.
    const auto channel = [&](BYTE x, BYTE y)
    { return static_cast<BYTE>((weightA * x + weightB * y + offset) / divisor); };
    return RGB(channel(GetRValue(a), GetRValue(b)), channel(GetGValue(a), GetGValue(b)),
               channel(GetBValue(a), GetBValue(b)));
}

COLORREF AddToChannels(COLORREF colour, int add)
{
    const auto channel = [add](BYTE x) { return static_cast<BYTE>(x + add); };
    return RGB(channel(GetRValue(colour)), channel(GetGValue(colour)), channel(GetBValue(colour)));
}
} // namespace

// The row index is the theme number and the values follow the field order of ThemeColours.
// Literals read 0xBBGGRR: 0xC06700 is red 0, green 103, blue 192.
const std::array<ThemeColours, ThemeCount> g_themeColours = {{
    {0xF3F3F3, 0xFFFFFF, 0xE0E0E0, 0xE9E9E9, 0xF9EEE0, 0xC06700, 0xF9F9F9, TextColour, SecondaryTextColour},
    {0xFCF3EB, 0xFFFFFF, 0xF0DDCC, 0xF9EADC, 0xF7E1CA, 0x9E5A00, 0xFEFAF6, TextColour, SecondaryTextColour},
    {0xF0F5EC, 0xFFFFFF, 0xD5E0CC, 0xE4EDDD, 0xD7E6CC, 0x417C10, 0xF8FBF6, TextColour, SecondaryTextColour},
    {0xE8F1F6, 0xF9FDFF, 0xC8D8E1, 0xD8E5EC, 0xC6DAE8, 0x135B9A, 0xF4F9FC, TextColour, SecondaryTextColour},
    {0xFAEEF2, 0xFFFFFF, 0xECD2DA, 0xF5E0E7, 0xF2D1DC, 0x9A4C6B, 0xFDF7F9, TextColour, SecondaryTextColour},
}};

const ThemeColours& ThemeColoursFor(int nTheme)
{
    return g_themeColours[nTheme >= 1 && nTheme < ThemeCount ? static_cast<size_t>(nTheme) : 0];
}

const ThemeColours& CurrentThemeColours()
{
    return ThemeColoursFor(g_nColorTheme);
}

COLORREF GetThemeBackgroundColor()
{
    return CurrentThemeColours().Background;
}

const ThemeColours& DarkThemeColours()
{
    static const ThemeColours dark{0x202020, 0x2B2B2B, 0x3C3C3C, 0x353535, 0x454545,
                                   0xE0A050, 0x2B2B2B, 0xF0F0F0, 0xA8A8A8};
    return dark;
}

ToolbarGroupColours FlatToolbarGroupColours(COLORREF background, COLORREF accent)
{
    // The weights add up to the divisor, so a result lies between the two colours. Red in the
    // light theme: pen (9 * 243 + 11 * 0) / 20 = 109.
    return {MixChannels(background, 9, accent, 11, 0, 20), MixChannels(background, 21, accent, 4, 0, 25),
            accent};
}

ToolbarGroupColours ToolbarGroupColoursOnFace(COLORREF face)
{
    // Grey 127 sums to 1270 and is dark; grey 128 sums to 1280 and is not.
    const bool dark = 3 * GetRValue(face) + 6 * GetGValue(face) + GetBValue(face) < 1280;
    COLORREF pen = MixChannels(face, 1, 0, 0, 27, 2);
    // This cannot wrap: a channel of 255 gives 282 / 2 = 141, and 141 + 114 = 255.
    if (dark)
        pen = AddToChannels(pen, 114);
    const COLORREF fill = MixChannels(face, 84, 0, 0, dark ? 4080 : 432, 100);
    return {pen, fill, dark ? 0xFFFFFFu : TextColour};
}

std::array<WindowFrameAttribute, 4> WindowFrameAttributes()
{
    return {{{33, 2}, {34, 0xE0E0E0}, {35, GetThemeBackgroundColor()}, {36, TextColour}}};
}

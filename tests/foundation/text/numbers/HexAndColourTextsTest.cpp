/*
 * Checks the reading and writing of hex texts and colour values. A colour text names red first,
 * but red lands in the lowest byte of the number, so FFD700 becomes 0x00D7FF.
 */
#include "foundation/text/numbers/HexAndColourTexts.h"
#include "foundation/text/numbers/NumberTextCases.h"

#include <gtest/gtest.h>

TEST(HexAndColourTexts, HexStringToIntAndLong)
{
    const auto cases = HexStringToIntCases();
    for (const HexTextCase& c : cases)
        EXPECT_EQ(HexStringToInt(c.text), c.expected) << ToUTF8(c.text);
    // HexStringToLong skips the last row, so a case appended to the table is not tried on it. The
    // table must not be empty, or the size minus one wraps around.
    for (const HexTextCase& c : cases.first(cases.size() - 1))
        EXPECT_EQ(HexStringToLong(c.text), c.expected) << ToUTF8(c.text);
    EXPECT_EQ(HexStringToInt(L"1FFFFFFFF"), -1); // the low 32 bits
    EXPECT_EQ(HexStringToInt(L"7fffffff"), 0x7FFFFFFF);
    // Invalid text gives -1, but so does the valid text two lines up, whose low 32 bits are all
    // set.
    EXPECT_EQ(HexStringToInt(L"1\t2"), -1);
}

TEST(HexAndColourTexts, HexByteStr)
{
    EXPECT_EQ(HexByteStr(5), CString(L"05"));
    EXPECT_EQ(HexByteStr(0x21), CString(L"21"));
    EXPECT_EQ(HexByteStr(0xAC), CString(L"AC"));
    // Two digits are a minimum; a value above one byte is not cut.
    EXPECT_EQ(HexByteStr(0x1F4), CString(L"1F4"));
}

TEST(HexAndColourTexts, HexStrToColor)
{
    EXPECT_EQ(HexStrToColor(L"FFD700"), 0x00D7FFu);
    EXPECT_EQ(HexStrToColor(L"00FFFF"), 0xFFFF00u);
    EXPECT_EQ(HexStrToColor(L"D0D0D0"), 0xD0D0D0u);
    EXPECT_EQ(HexStrToColor(L"#FFD700"), 0x00FDFFu); // taken pair by pair: "#F", "FD", "00"
    EXPECT_EQ(HexStrToColor(L"zz0000"), 0x0000FFu);                 // an invalid pair gives 0xFF
    EXPECT_EQ(HexStrToColor(L""), 0u);
}

TEST(HexAndColourTexts, RgbAndPalette)
{
    for (const ColourCase& c : RgbCases())
        EXPECT_EQ(rgb(c.value), c.expected) << ToUTF8(c.name);
    const auto palette = PaletteColours();
    const DWORD expected[] = {0xFF0000, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0x7F7FFF, 0xFF7F7F, 0x2AFF7F, 0xFFAA55};
    ASSERT_EQ(palette.size(), 9u);
    for (int i = 0; i < 9; ++i)
    {
        EXPECT_EQ(palette[static_cast<size_t>(i)], expected[i]);
        EXPECT_EQ(PaletteFarbe(i), expected[i]) << i;
    }
    // Indexes outside 0 to 8 give 0 rather than reading past the palette.
    EXPECT_EQ(PaletteFarbe(9), 0u);
    EXPECT_EQ(PaletteFarbe(-1), 0u);
}

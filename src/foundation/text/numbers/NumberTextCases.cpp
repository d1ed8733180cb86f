/*
 * Holds the input and expected output of the text conversions in constant tables and hands them
 * out as spans. The arrays have static storage, so the spans stay valid for the whole run.
 * Expected texts that depend on the user's separators carry placeholders, which ExpectedNumberText
 * fills in when a test runs. Some tests pick cases by position, so the order of rows matters.
 */
#include "foundation/text/numbers/NumberTextCases.h"

#include "foundation/text/numbers/LocaleFacts.h"
#include "foundation/text/patterns/MarkerPatterns.h"

namespace
{
// The width includes the sign: -5 at width 4 is "-005", with the zeros after the minus.
const IntStrCase kIntStr[] = {
    {1234, 0, L"1234"},
    {1234, 6, L"001234"},
    {-1, 0, L"-1"},
    {-5, 4, L"-005"},
};

// Zero is expected as empty text, and trailing zeros are dropped. "123%1123" is placeholder %1
// followed by the decimals 123.
const DoubleTextCase kDoubleShortStr[] = {
    {0.0, 2, L".", L""},
    {123.45, 2, L".", L"123.45"},
    {123.0, 3, L".", L"123"},
    {-123.456, 3, L".", L"-123.456"},
    {123456.789, 3, L".", L"123456.789"},
    {123.456, 3, L",", L"123,456"},
    {123.123, 3, L"", L"123%1123"},
};

// The adjacent literals in the last row join into one string; the split only shows where each
// placeholder ends.
const DoubleTextCase kDoubleStrPoint[] = {
    {12345.678, 2, L".", L"12,345.68"},
    {12345.678, 2, L",", L"12.345,68"},
    {123.456, 2, L".", L"123.46"},
    {-12345.678, 2, L".", L"-12,345.68"},
    {1234567890.123, 3, L".", L"1,234,567,890.123"},
    {1234.56789, 4, L".", L"1,234.5679"},
    {1234.5678, 4, L".", L"1,234.5678"},
    {1234.5678, 4, L",", L"1.234,5678"},
    {-1234.5678, 4, L".", L"-1,234.5678"},
    {-1234.5678, 4, L",", L"-1.234,5678"},
    {12345.678, 2, L"", L"12%2" L"345%1" L"68"},
};

// Parts are cut off, not rounded, so 23.999999 stays at 23:59:59.
const TimeTextCase kDoubleToTimeStr[] = {
    {2.0, FALSE, L"02:00"},  {2.5, FALSE, L"02:30"}, {2.517, TRUE, L"02:31:01"},
    {1.75, TRUE, L"01:45:00"}, {0.0, FALSE, L"00:00"}, {23.999999, TRUE, L"23:59:59"},
};

const ColumnNameCase kExcelColumnStr[] = {
    {0, L"A"}, {25, L"Z"}, {26, L"AA"}, {27, L"AB"}, {51, L"AZ"}, {52, L"BA"}, {701, L"ZZ"}, {702, L"AAA"}, {-1, L""},
};

// The row with "1z3" must stay at index kInvalidHexCharacterCase, and the row with inner blanks
// must stay last, because the tests find both by position.
const HexTextCase kHexStringToInt[] = {
    {L"", 0}, {L"123", 291}, {L"abc", 2748}, {L"1a3", 419}, {L"1A3", 419}, {L"1z3", -1}, {L"1 a 3", 419},
};

const IsNumberCase kIsNumber[] = {
    {L"", FALSE},        {L"-", FALSE},       {L"123", TRUE},      {L"-123", TRUE},       {L"123.456", TRUE},
    {L"-123.456", TRUE}, {L"123,456", TRUE},  {L"123.45.6", FALSE}, {L"123a456", FALSE}, {L"  123.45  ", TRUE},
};

// Halves go away from zero for both signs: 12.345 becomes 12.35 and -12.345 becomes -12.35.
const RoundingCase kRoundDoubleNk[] = {
    {12.345, 2, 12.35, L"Test 1 fehlgeschlagen: RoundDouble(12.345, 2)"},
    {-12.345, 2, -12.35, L"Test 2 fehlgeschlagen: RoundDouble(-12.345, 2)"},
    {0.03456, 3, 0.035, L"Test 3 fehlgeschlagen: RoundDouble(0.03456, 3)"},
    {-0.03456, 3, -0.035, L"Test 4 fehlgeschlagen: RoundDouble(-0.03456, 3)"},
    {5.67, 0, 6.0, L"Test 5 fehlgeschlagen: RoundDouble(5.67, 0)"},
    {5.00, 2, 5.0, L"Test 6 fehlgeschlagen: RoundDouble(5.00, 2)"},
    {123456789.987, 2, 123456789.99, L"Test 7 fehlgeschlagen: RoundDouble(123456789.987, 2)"},
    {-987654321.987, 2, -987654321.99, L"Test 8 fehlgeschlagen: RoundDouble(-987654321.987, 2)"},
};

// Red and blue change places between input and result: 0x123456 becomes 0x563412.
const ColourCase kRgb[] = {
    {0xFF0000, 0x0000FF, L"Standardfarbe Rot"},  {0x00FF00, 0x00FF00, L"Standardfarbe Grün"},
    {0x0000FF, 0xFF0000, L"Standardfarbe Blau"}, {0x123456, 0x563412, L"Mischfarbe 0x123456"},
    {0xFFFFFF, 0xFFFFFF, L"Weiß"},               {0x000000, 0x000000, L"Schwarz"},
};

const NumberReadingCase kStringToDouble[] = {
    {L"1,333.12", FALSE, 1333.12},
    {L"1.333,12", TRUE, 1333.12},
};

const DWORD kPalette[] = {0xFF0000, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0x7F7FFF, 0xFF7F7F, 0x2AFF7F, 0xFFAA55};
} // namespace

std::span<const IntStrCase> IntStrCases() { return kIntStr; }
std::span<const DoubleTextCase> DoubleShortStrCases() { return kDoubleShortStr; }
std::span<const DoubleTextCase> DoubleStrPointCases() { return kDoubleStrPoint; }
std::span<const TimeTextCase> DoubleToTimeStrCases() { return kDoubleToTimeStr; }
std::span<const ColumnNameCase> ExcelColumnStrCases() { return kExcelColumnStr; }
std::span<const HexTextCase> HexStringToIntCases() { return kHexStringToInt; }
std::span<const IsNumberCase> IsNumberCases() { return kIsNumber; }
std::span<const RoundingCase> RoundDoubleNkCases() { return kRoundDoubleNk; }
std::span<const ColourCase> RgbCases() { return kRgb; }
std::span<const NumberReadingCase> StringToDoubleCases() { return kStringToDouble; }
std::span<const DWORD> PaletteColours() { return kPalette; }

CString ExpectedNumberText(const wchar_t* expected)
{
    const CLocaleFacts facts = GetLocaleFacts();
    // The group mark is derived from the decimal separator and not taken from groupSeparator,
    // because DoubleStrPoint chooses it the same way. A locale that groups with a blank or not at
    // all would otherwise fail the test.
    const CString group = facts.decimalSeparator == L"," ? L"." : L",";
    return FormatStr2(expected, facts.decimalSeparator.Left(1), group, false);
}

BOOL IsWellFormedLocaleName(const CString& name)
{
    const int dash = name.Find(L'-');
    // No dash gives -1 and fails here too. "de-DE" has its dash at 2 and length 5.
    if (dash < 2 || dash > 3 || name.GetLength() != dash + 3)
        return FALSE;
    for (int i = 0; i < name.GetLength(); ++i)
    {
        const wchar_t ch = name[i];
        // Only ASCII letters fit, lower case before the dash and upper case after it, so a second
        // dash is refused.
        const bool fits = i < dash ? (ch >= L'a' && ch <= L'z') : i == dash ? ch == L'-' : (ch >= L'A' && ch <= L'Z');
        if (!fits)
            return FALSE;
    }
    return TRUE;
}

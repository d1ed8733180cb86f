#include "ui/controls/NumberKeystroke.h"

#include <gtest/gtest.h>

namespace
{
constexpr double Lowest = -9e99;
constexpr double Highest = 9e99;

struct NumberKeystrokeCase
{
    const wchar_t* text;
    long from;
    long to;
    wchar_t ch;
    double minimum;
    double maximum;
    NumberKeystroke expected;
};

class NumberKeystrokeTable : public ::testing::TestWithParam<NumberKeystrokeCase>
{
};

TEST_P(NumberKeystrokeTable, KeystrokeLeavesANumberInsideTheRangeOrALoneSign)
{
    const NumberKeystrokeCase c = GetParam();
    EXPECT_EQ(CheckNumberKeystroke(c.text, c.from, c.to, c.ch, c.minimum, c.maximum), c.expected)
        << "text \"" << CString(c.text).GetLength() << " chars\", char " << static_cast<int>(c.ch);
}

INSTANTIATE_TEST_SUITE_P(
    Keystrokes, NumberKeystrokeTable,
    ::testing::Values(
        // The range is checked on every keystroke: 5 is below 10 while it is typed.
        NumberKeystrokeCase{L"", 0, 0, L'5', 10, 100, NumberKeystroke::OutOfRange},
        NumberKeystrokeCase{L"1", 1, 1, L'5', 10, 100, NumberKeystroke::Accepted},
        NumberKeystrokeCase{L"12", 1, 1, L'3', 0, 100, NumberKeystroke::OutOfRange},
        // A lone sign passes whatever the range.
        NumberKeystrokeCase{L"", 0, 0, L'-', 10, 100, NumberKeystroke::Accepted},
        NumberKeystrokeCase{L"", 0, 0, L'-', 0, Highest, NumberKeystroke::Accepted},
        NumberKeystrokeCase{L"", 0, 0, L'+', 10, 100, NumberKeystroke::Accepted},
        NumberKeystrokeCase{L"-", 1, 1, L'.', Lowest, Highest, NumberKeystroke::Malformed},
        // The comma is the decimal point while typing; a second point is refused.
        NumberKeystrokeCase{L"1", 1, 1, L',', Lowest, Highest, NumberKeystroke::Accepted},
        NumberKeystrokeCase{L"1,5", 3, 3, L',', Lowest, Highest, NumberKeystroke::Malformed},
        NumberKeystrokeCase{L"1,5", 3, 3, L'.', Lowest, Highest, NumberKeystroke::Malformed},
        NumberKeystrokeCase{L"", 0, 0, L'.', Lowest, Highest, NumberKeystroke::Malformed},
        NumberKeystrokeCase{L"", 0, 0, L'a', Lowest, Highest, NumberKeystroke::Malformed},
        NumberKeystrokeCase{L"1", 1, 1, L'e', Lowest, Highest, NumberKeystroke::Malformed},
        // The characters of Ctrl+V and of the Enter key are no part of a number.
        NumberKeystrokeCase{L"", 0, 0, 22, Lowest, Highest, NumberKeystroke::Malformed},
        NumberKeystrokeCase{L"12", 2, 2, L'\r', Lowest, Highest, NumberKeystroke::Malformed},
        // With the whole text selected the digit stands alone.
        NumberKeystrokeCase{L"abc", 0, 3, L'7', 0, 10, NumberKeystroke::Accepted},
        NumberKeystrokeCase{L"150", 0, 3, L'5', 10, 100, NumberKeystroke::OutOfRange},
        NumberKeystrokeCase{L"50", 0, 2, L'7', 10, 100, NumberKeystroke::OutOfRange},
        // With the defaults every well-formed number passes.
        NumberKeystrokeCase{L"-123456789012", 13, 13, L'9', Lowest, Highest, NumberKeystroke::Accepted},
        NumberKeystrokeCase{L"-0,", 3, 3, L'5', Lowest, Highest, NumberKeystroke::Accepted},
        NumberKeystrokeCase{L"", 0, 0, L'0', Lowest, Highest, NumberKeystroke::Accepted}));
} // namespace

// The order of list rows by sort type, without a display.
#include "foundation/text/numbers/LocaleFacts.h"
#include "platform/CString.h"
#include "ui/controls/ListItemComparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace
{
int Sign(int value)
{
    return (value > 0) - (value < 0);
}

struct ComparisonCase
{
    BYTE type;
    int ascending;
    const wchar_t* text1;
    const wchar_t* text2;
    int expected; // -1 text1 first, 0 equal, +1 text2 first
};

const ComparisonCase kComparisonCases[] = {
    // Type 0: by UTF-16 code unit; case matters; a prefix comes first.
    {0, 1, L"a", L"b", -1},
    {0, 0, L"a", L"b", 1},
    {0, 1, L"B", L"a", -1},
    {0, 1, L"ab", L"abc", -1},
    {0, 0, L"ab", L"abc", 1},
    {0, 1, L"abc", L"abc", 0},
    // A character beyond U+FFFF starts with a surrogate, which is below U+FF5E.
    {0, 1, L"\U0001F600", L"\uFF5E", -1},
    // Type 1: without regard to case.
    {1, 1, L"abc", L"ABD", -1},
    {1, 1, L"ABC", L"abc", 0},
    {1, 0, L"abc", L"ABD", 1},
    // Type 2: the integer the text begins with.
    {2, 1, L"12abc", L"12", 0},
    {2, 1, L"abc", L"0", 0},
    {2, 1, L"abc", L"1", -1},
    {2, 1, L"9", L"10", -1},
    {2, 1, L"  -5", L"3", -1},
    {2, 0, L"9", L"10", 1},
    {2, 1, L"2147483647", L"-2147483648", 1},
    // Type 3: dates; empty last in both directions; no date after every date.
    {3, 1, L"", L"31.12.2099", 1},
    {3, 0, L"", L"2.1.1900", 1},
    {3, 1, L"", L"1.1.2100", 0},
    {3, 1, L"2.1.2000", L"1.1.2000", 1},
    {3, 0, L"2.1.2000", L"1.1.2000", -1},
    {3, 1, L"1.1.2000", L"1.1.2000", 0},
    {3, 0, L"1.1.2000", L"1.1.2000", 0},
    {3, 1, L"1.1.2000 10:00", L"1.1.2000 09:30", 1},
    {3, 1, L"kein Datum", L"1.1.2000", 1},
    {3, 0, L"kein Datum", L"1.1.2000", 1},
    {3, 1, L"1.1.2000", L"kein Datum", -1},
    {3, 0, L"1.1.2000", L"kein Datum", -1},
    {3, 1, L"kein Datum", L"auch keins", 0},
    {3, 1, L"", L"kein Datum", -1},
    // Type 4: never sorted.
    {4, 1, L"a", L"b", 0},
    {4, 0, L"2", L"1", 0},
    // Type 5: decimals with either separator.
    {5, 1, L"1.234,5", L"1234.5", 0},
    {5, 1, L"1,234.5", L"1234.5", 0},
    {5, 1, L"1.234.567,8", L"1234567.8", 0},
    {5, 1, L"1,5", L"1.5", 0},
    {5, 1, L"12", L"1.234,5", -1},
    {5, 0, L"12", L"1.234,5", 1},
    {5, 0, L"7", L"7,0", 0},
    // Type 6: dates; empty is the latest date in both directions.
    {6, 1, L"", L"31.12.2099", 1},
    {6, 0, L"", L"1.1.2000", -1},
    {6, 1, L"", L"1.1.2100", 0},
    {6, 0, L"kein Datum", L"1.1.2000", 1},
    // Types above 6 are no sort types.
    {7, 1, L"a", L"b", 0},
    {255, 0, L"a", L"b", 0},
};

class ListItemComparisonTest : public ::testing::TestWithParam<ComparisonCase>
{
protected:
    ScopedLocaleOverride m_locale{CString(L"de-DE")};
};

TEST_P(ListItemComparisonTest, ComparesAsItsTypeReads)
{
    const ComparisonCase& c = GetParam();
    EXPECT_EQ(Sign(CompareItems(c.text1, c.text2, MakeSortParameter(c.ascending, c.type))), c.expected)
        << "type " << int(c.type) << (c.ascending ? " ascending" : " descending");
}

INSTANTIATE_TEST_SUITE_P(SortTypes, ListItemComparisonTest, ::testing::ValuesIn(kComparisonCases));

// A sort needs an order: antisymmetric and transitive for every type and direction,
// including texts that are empty or read as nothing.
TEST(ListItemComparison, EveryTypeIsAConsistentOrder)
{
    ScopedLocaleOverride locale{CString(L"de-DE")};
    const std::vector<CString> texts = {L"",         L"-",        L"0",         L"12abc",      L"abc",
                                        L"ABC",      L"1,5",      L"1.234,5",   L"1.1.2000",   L"31.12.2099",
                                        L"1.1.2100", L"2.1.1900", L"kein Datum", L"1.1.2000 10:00", L"7"};
    for (int type = 0; type <= 7; ++type)
    {
        for (int ascending = 0; ascending <= 1; ++ascending)
        {
            const LPARAM parameter = MakeSortParameter(ascending, static_cast<BYTE>(type));
            for (const CString& a : texts)
            {
                for (const CString& b : texts)
                {
                    ASSERT_EQ(Sign(CompareItems(a, b, parameter)), -Sign(CompareItems(b, a, parameter)))
                        << "type " << type << ": " << ToUTF8(a) << " / " << ToUTF8(b);
                    for (const CString& c : texts)
                    {
                        if (CompareItems(a, b, parameter) <= 0 && CompareItems(b, c, parameter) <= 0)
                        {
                            ASSERT_LE(CompareItems(a, c, parameter), 0)
                                << "type " << type << ": " << ToUTF8(a) << " / " << ToUTF8(b) << " / "
                                << ToUTF8(c);
                        }
                    }
                }
            }
        }
    }
}

TEST(ListItemComparison, TheParameterHoldsDirectionAndType)
{
    EXPECT_EQ(MakeSortParameter(1, 3), 0x0301);
    EXPECT_EQ(MakeSortParameter(0, 6), 0x0600);
    EXPECT_EQ(MakeSortParameter(5, 0), 0x0001);
}
} // namespace

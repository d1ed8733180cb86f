/*
 * Sorts small arrays without regard to case and compares the whole resulting order, so a
 * misplaced, lost or doubled entry fails alike.
 */
#include "foundation/text/casing/SortStringArray.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<std::wstring> Sorted(const std::vector<const wchar_t*>& texts)
{
    CSortStringArray array;
    for (const wchar_t* text : texts)
        array.Add(text);
    array.SortStringArrayNoCase();
    std::vector<std::wstring> result;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        result.push_back(array[i].str());
    return result;
}
} // namespace

TEST(SortStringArrayNoCase, SortsLettersWithoutRegardToCaseAndKeepsEqualOnesInOrder)
{
    EXPECT_EQ(Sorted({L"b", L"A", L"c"}), (std::vector<std::wstring>{L"A", L"b", L"c"}));
    // Neither case wins a tie: both input orders come back as given.
    EXPECT_EQ(Sorted({L"a", L"A"}), (std::vector<std::wstring>{L"a", L"A"}));
    EXPECT_EQ(Sorted({L"A", L"a"}), (std::vector<std::wstring>{L"A", L"a"}));
    // Umlauts are not filed under their base letter: "Zug" precedes "ärger". ä and Ä still count
    // as equal, so those two keep their input order.
    EXPECT_EQ(Sorted({L"ärger", L"Ärger", L"Zug", L"abc"}),
              (std::vector<std::wstring>{L"abc", L"Zug", L"ärger", L"Ärger"}));
    EXPECT_EQ(Sorted({}), std::vector<std::wstring>{});
    EXPECT_EQ(Sorted({L"x"}), std::vector<std::wstring>{L"x"});
}

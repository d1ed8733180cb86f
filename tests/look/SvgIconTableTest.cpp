// The icon resources the program carries: exactly the 73 ids of the icon table, each a
// drawing on the 24-unit grid that the renderer scales to any square size.
#include "look/SvgIcons.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
TEST(SvgIconTable, TheProgramCarriesExactlyTheTableIcons)
{
    std::vector<UINT> carried;
    for (const EmbeddedResource& entry : EmbeddedResources())
        if (std::wstring(entry.type) == L"SVG")
            carried.push_back(entry.id);
    std::sort(carried.begin(), carried.end());
    EXPECT_EQ(carried.size(), 73u);
    EXPECT_EQ(carried, AllSvgIconIds());
    EXPECT_TRUE(FindResourceData(L"SVG", 40126).empty());
    EXPECT_TRUE(FindResourceData(L"SVG", 40199).empty());
}

TEST(SvgIconTable, EveryIconDrawsOnTheTwentyFourUnitGrid)
{
    for (UINT nId : AllSvgIconIds())
    {
        const std::span<const BYTE> data = FindResourceData(L"SVG", nId);
        const std::string text(data.begin(), data.end());
        EXPECT_NE(text.find("viewBox=\"0 0 24 24\""), std::string::npos) << nId;
        EXPECT_NE(text.find("</svg>"), std::string::npos) << nId;
    }
}

TEST(SvgIconTable, ImagePositionsMapToTheTwoRanges)
{
    const struct
    {
        int image;
        UINT id;
    } cases[] = {{0, 40100}, {25, 40125}, {26, 40300}, {64, 40338}, {65, 0}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CommandIconId(c.image), c.id) << c.image;
    const std::vector<UINT> ids = CommandIconIds();
    ASSERT_EQ(ids.size(), 65u);
    EXPECT_EQ(ids[25], 40125u);
    EXPECT_EQ(ids[26], 40300u);
}
} // namespace

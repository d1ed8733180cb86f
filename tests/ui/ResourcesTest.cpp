/*
 * Checks resource lookup at two levels: ResourceModule::Find over entries added by type and id,
 * and FindResourceData, which searches the module passed to it or, without one, the current
 * module. The entries are small static arrays, so a size or an address tells which one was found.
 * The last test makes a local module current and has to reset that with nullptr before the module
 * goes out of scope.
 */
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
const BYTE kFirst[] = {1, 2, 3};
const BYTE kSecond[] = {9, 8};
} // namespace

TEST(Resources, EntriesAreFoundByTypeWithoutRegardToCaseAndById)
{
    ResourceModule module;
    module.Add(L"PNG", 12012, kFirst);
    module.Add(L"svg", 12012, kSecond);

    struct Case
    {
        LPCWSTR type;
        UINT id;
        size_t size;
    };
    const Case cases[] = {
        {L"PNG", 12012, 3}, {L"png", 12012, 3}, {L"SVG", 12012, 2}, {L"PNG", 12013, 0}, {L"TEXT", 12012, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(module.Find(c.type, c.id).size(), c.size) << c.id;
    EXPECT_EQ(module.Find(L"PNG", 12012).data(), kFirst);
}

TEST(Resources, ALaterEntryReplacesTheEarlierOne)
{
    ResourceModule module;
    module.Add(L"PNG", 1, kFirst);
    // The type differs from the first only in case, so with the same id it takes over that entry.
    module.Add(L"png", 1, kSecond);
    EXPECT_EQ(module.Find(L"PNG", 1).data(), kSecond);
}

TEST(Resources, TheProgramModuleHoldsTheCompiledInImages)
{
    // resources/images/12012_warning.png is compiled in as PNG 12012.
    const std::span<const BYTE> png = FindResourceData(L"PNG", 12012, &ProgramResourceModule());
    // Has to stop the test on failure, because begin() + 8 is invalid on a shorter span.
    ASSERT_GE(png.size(), 8u);
    const std::vector<BYTE> signature(png.begin(), png.begin() + 8);
    EXPECT_EQ(signature, (std::vector<BYTE>{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}));
}

TEST(Resources, LookupsGoToTheCurrentModuleUntilTheProgramModuleIsCurrentAgain)
{
    ResourceModule language;
    language.Add(L"PNG", 12012, kFirst);
    SetCurrentResourceModule(&language);
    EXPECT_EQ(FindResourceData(L"PNG", 12012).data(), kFirst);
    EXPECT_EQ(&CurrentResourceModule(), &language);
    SetCurrentResourceModule(nullptr);
    EXPECT_EQ(&CurrentResourceModule(), &ProgramResourceModule());
    EXPECT_NE(FindResourceData(L"PNG", 12012).data(), kFirst);
    EXPECT_FALSE(FindResourceData(L"PNG", 12012).empty());
}

/*
 * Builds a menu popup from string table ids and reads its title and items back through the menu
 * functions. Each case installs its own table for one pass of the loop, so the popup has to fetch
 * its texts while it is being built.
 */
#include "foundation/text/stringtables/StringTableMenu.h"
#include "foundation/text/stringtables/StringTable.h"
#include "foundation/text/stringtables/StringTableFile.h"
#include "platform/Menu.h"

#include <gtest/gtest.h>

namespace
{
struct ShownPopup
{
    CString Title;
    std::vector<std::pair<UINT, CString>> Items;
};

// Appends the popup as the only entry of a new menu, with 500 as the id of its title and the
// others as items, then copies out what the menu holds.
ShownPopup BuildPopup()
{
    CMenu menu;
    menu.CreateMenu();
    AppendStringTablePopup(menu, 500, {501, 502, 503});
    ShownPopup shown;
    menu.GetMenuString(0, shown.Title, MF_BYPOSITION);
    CMenu* pPopup = menu.GetSubMenu(0);
    // An ASSERT cannot be used in a function that returns a value, so the loop tests the pointer
    // again.
    EXPECT_NE(pPopup, nullptr);
    for (int i = 0; pPopup != nullptr && i < pPopup->GetMenuItemCount(); ++i)
    {
        CString text;
        pPopup->GetMenuString(i, text, MF_BYPOSITION);
        shown.Items.emplace_back(pPopup->GetMenuItemID(i), text);
    }
    return shown;
}
} // namespace

// Built again under another table, the same popup shows that table's texts; an id the
// table lacks keeps its item with the empty text.
TEST(StringTableMenu, ThePopupTakesItsTextsFromTheTableInstalledWhenItIsBuilt)
{
    const struct
    {
        std::map<UINT, CString> entries;
        ShownPopup expected;
    } cases[] = {
        {{{500, L"&Aktualisieren"}, {501, L"für alles"}, {502, L"darunter"}, {503, L"Öffnen"}},
         {L"&Aktualisieren", {{501, L"für alles"}, {502, L"darunter"}, {503, L"Öffnen"}}}},
        {{{500, L"&Refresh"}, {501, L"for everything"}, {503, L"Open"}},
         {L"&Refresh", {{501, L"for everything"}, {502, L""}, {503, L"Open"}}}},
    };
    for (const auto& c : cases)
    {
        const ScopedStringTable table(std::make_shared<CMapStringTable>(c.entries));
        const ShownPopup shown = BuildPopup();
        EXPECT_EQ(shown.Title, c.expected.Title);
        EXPECT_EQ(shown.Items, c.expected.Items);
    }
}

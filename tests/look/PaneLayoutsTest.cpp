// The pane descriptions without a display: group and state texts, built-in arrangements,
// the id lists and the saved arrangements in a profile section, and the arrangement menu.
#include "FakeToolbarProfile.h"
#include "MenuDump.h"
#include "ScopedLanguage.h"

#include "look/PaneLayouts.h"
#include "platform/Menu.h"

#include <gtest/gtest.h>

namespace
{
// Puts one number into a key or a value, so the format must hold exactly one %d: L"Layout_%d_Name"
// with 3 gives Layout_3_Name.
CString Entry(LPCWSTR format, int i)
{
    CString entry;
    entry.Format(format, i);
    return entry;
}

TEST(PaneIdList, KeepsThePositiveNumbersInOrder)
{
    // Of the six pieces between the commas two remain: the blank before 1545 is skipped, x is no
    // number, -3 is not positive and the last two are empty.
    EXPECT_EQ(ParsePaneIdList(L"1567, 1545,x,-3,,"), (std::vector<int>{1567, 1545}));
    // Duplicates are kept; the parser only filters and does not make the list unique.
    EXPECT_EQ(ParsePaneIdList(L",,1566,1566"), (std::vector<int>{1566, 1566}));
    // A piece counts by its leading number, so 12abc gives 12, and a plus sign is accepted.
    EXPECT_EQ(ParsePaneIdList(L"12abc,+7"), (std::vector<int>{12, 7}));
    EXPECT_TRUE(ParsePaneIdList(L"").empty());
}

TEST(SavedPaneLayouts, ReadAtMostTwenty)
{
    FakeToolbarProfile profile;
    // All 25 entries are complete, so it is the limit that ends the reading and not a missing
    // name.
    profile.Set(L"Count", 25);
    for (int i = 0; i < 25; ++i)
    {
        profile.Set(Entry(L"Layout_%d_Name", i), Entry(L"L%d", i));
        profile.Set(Entry(L"Layout_%d_Ids", i), CString(L"1567"));
    }
    const std::vector<SavedPaneLayout> layouts = LoadSavedPaneLayouts(profile);
    ASSERT_EQ(layouts.size(), 20u);
    // The first twenty are kept, numbers 0 to 19, so the last is L19.
    EXPECT_EQ(layouts.back().Name, CString(L"L19"));
}

TEST(SavedPaneLayouts, SkipAnEntryWithoutName)
{
    FakeToolbarProfile profile;
    profile.Set(L"Count", 3);
    // An empty name is treated like a missing one, even though this entry has pane ids.
    profile.Set(L"Layout_0_Name", CString(L""));
    profile.Set(L"Layout_0_Ids", CString(L"1567"));
    profile.Set(L"Layout_1_Name", CString(L"Lesen"));
    profile.Set(L"Layout_1_Ids", CString(L"1546,1565"));
    // Layout 2 has no values at all.
    const std::vector<SavedPaneLayout> layouts = LoadSavedPaneLayouts(profile);
    // Count says 3 but one entry is left. The result closes up, so stored entry 1 becomes element
    // 0: a position in the vector is not the number in the profile.
    ASSERT_EQ(layouts.size(), 1u);
    EXPECT_EQ(layouts[0].Name, CString(L"Lesen"));
    EXPECT_EQ(layouts[0].PaneIds, (std::vector<int>{1546, 1565}));
}

TEST(SavedPaneLayouts, ANegativeCountReadsNothing)
{
    FakeToolbarProfile profile;
    profile.Set(L"Count", -2);
    profile.Set(L"Layout_0_Name", CString(L"A"));
    EXPECT_TRUE(LoadSavedPaneLayouts(profile).empty());
}

TEST(SavedPaneLayouts, SaveWritesCountNamesAndJoinedIdsTogether)
{
    FakeToolbarProfile profile;
    // The second layout has a name but no panes, which is a valid layout.
    SaveSavedPaneLayouts(profile, {{L"Lesen", {1567, 1546}}, {L"Leer", {}}});
    EXPECT_EQ(profile.Batches(), 1);
    EXPECT_EQ(profile.WritesOutsideBatch(), 0);
    EXPECT_EQ(std::get<int>(profile.Values().at(L"Count")), 2);
    EXPECT_EQ(std::get<CString>(profile.Values().at(L"Layout_0_Name")), CString(L"Lesen"));
    EXPECT_EQ(std::get<CString>(profile.Values().at(L"Layout_0_Ids")), CString(L"1567,1546"));
    // The empty list is written as an empty text rather than left out.
    EXPECT_EQ(std::get<CString>(profile.Values().at(L"Layout_1_Ids")), CString(L""));
    // Loading skips an entry for its missing name only, so the layout without panes comes back.
    EXPECT_EQ(LoadSavedPaneLayouts(profile)[1].Name, CString(L"Leer"));
}

TEST(SavedPaneLayouts, SavingNoneWritesOnlyTheCount)
{
    FakeToolbarProfile profile;
    SaveSavedPaneLayouts(profile, {});
    // The number of values shows that no Layout_ key was written beside Count.
    ASSERT_EQ(profile.Values().size(), 1u);
    EXPECT_EQ(std::get<int>(profile.Values().at(L"Count")), 0);
}

TEST(SavedPaneLayouts, StoreReplacesByNameInAnyCaseAndStopsAtTwenty)
{
    std::vector<SavedPaneLayout> layouts = {{L"Lesen", {1567}}};
    EXPECT_EQ(StorePaneLayout(layouts, L"LESEN", {1546, 1565}), PaneLayoutSaveResult::Replaced);
    ASSERT_EQ(layouts.size(), 1u);
    // The match ignores case but the stored spelling stays: LESEN replaces the panes of Lesen and
    // not its name.
    EXPECT_EQ(layouts[0].Name, CString(L"Lesen"));
    EXPECT_EQ(layouts[0].PaneIds, (std::vector<int>{1546, 1565}));

    // Adds L1 to L19 behind Lesen, which makes twenty, and puts each Ln at index n.
    for (int i = 1; i < 20; ++i)
        EXPECT_EQ(StorePaneLayout(layouts, Entry(L"L%d", i), {}), PaneLayoutSaveResult::Added);
    // A copy, to compare with after the refused call.
    const std::vector<SavedPaneLayout> full = layouts;
    EXPECT_EQ(StorePaneLayout(layouts, L"Neu", {1567}), PaneLayoutSaveResult::Full);
    EXPECT_EQ(layouts.size(), full.size());
    EXPECT_EQ(layouts.back().Name, full.back().Name);
    // Replacing needs no free place, so it still works on a full list. l5 finds L5, which stands
    // at index 5.
    EXPECT_EQ(StorePaneLayout(layouts, L"l5", {1568}), PaneLayoutSaveResult::Replaced);
    EXPECT_EQ(layouts[5].PaneIds, (std::vector<int>{1568}));
}

TEST(SavedPaneLayouts, RemoveTakesEveryLayoutOfThatName)
{
    std::vector<SavedPaneLayout> layouts = {{L"A", {}}, {L"b", {}}, {L"a", {}}};
    // Removal ignores case as well, and it goes through the whole list instead of stopping at the
    // first match: A and a both go, b stays.
    RemovePaneLayout(layouts, L"a");
    ASSERT_EQ(layouts.size(), 1u);
    EXPECT_EQ(layouts[0].Name, CString(L"b"));
}

TEST(SuggestedPaneLayouts, NamesAndPanes)
{
    ScopedLanguage english(1);
    EXPECT_EQ(GetSuggestedPaneLayoutName(0), CString(L"\u2460 Setup (Tree & Templates)"));
    EXPECT_EQ(GetSuggestedPaneLayout(0), (std::vector<int>{1567, 1545, 1566}));
    EXPECT_EQ(GetSuggestedPaneLayout(3), (std::vector<int>{1567, 1563, 1564, 1568}));
    // An index beyond the built-in arrangements gets the name of the one with all windows, not an
    // empty text.
    EXPECT_EQ(GetSuggestedPaneLayoutName(9), CString(L"All Windows"));
    EXPECT_EQ(GetSuggestedPaneLayout(4).size(), 9u);
    EXPECT_EQ(GetSuggestedPaneLayout(4).front(), 1567);
}

TEST(PaneTexts, FollowTheLanguageWithGermanForAnyOther)
{
    {
        // The inner block ends this language before the next one is set, so the two scopes do not
        // overlap.
        ScopedLanguage other(7);
        EXPECT_EQ(GetPaneGroupName(1), CString(L"Navigation & Suche"));
        EXPECT_EQ(GetPaneStateText(PaneState::Hidden), CString(L"ausgeblendet"));
        EXPECT_EQ(GetPaneStateText(PaneState::DockedInTabs), CString(L"angedockt, im Register"));
        EXPECT_EQ(GetSuggestedPaneLayoutName(2), CString(L"\u2462 Erschließen (OCR, Index & KI)"));
    }
    ScopedLanguage french(2);
    EXPECT_EQ(GetPaneGroupName(5), CString(L"Organisation"));
    EXPECT_EQ(GetPaneStateText(PaneState::Floating), CString(L"flottant"));
}

TEST(PaneTexts, APaneWithoutTextIsNamedByItsId)
{
    // The id stands in only for an empty text; a pane with a text keeps it without the id.
    EXPECT_EQ(GetPaneTitle(L"", 1565), CString(L"Panel 1565"));
    EXPECT_EQ(GetPaneTitle(L"Index", 1565), CString(L"Index"));
}

TEST(PaneLayoutMenu, HoldsTheBuiltInLayoutsAndTheTwoCommands)
{
    ScopedLanguage german(0);
    CMenu menu;
    menu.CreatePopupMenu();
    // An entry from before, which must be gone afterwards: filling the menu replaces its content,
    // so the same menu can be filled again without doubling its items.
    menu.AppendMenu(MF_STRING, 1, L"alt");
    FillPaneLayoutMenu(menu);
    EXPECT_EQ(Describe(menu), (std::vector<std::string>{
                                  "6080 ① Einrichten (Baum & Vorlagen)",
                                  "6081 ② Erfassen (Ansicht & Preview)",
                                  "6082 ③ Erschließen (OCR, Index & KI)",
                                  "6083 ④ Verwalten (Suche & Termine)",
                                  "6084 Alle Fenster",
                                  "sep",
                                  "6075 Aktuelle Anordnung speichern...",
                                  "6076 Fensteranordnungen verwalten...",
                              }));
}
} // namespace

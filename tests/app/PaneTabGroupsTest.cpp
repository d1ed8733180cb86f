/*
 * Exercises the rules for panes that share one docked place as tabs, and the geometry of the tab
 * strip. Groups are lists of pane ids kept apart from the panes' states; tidying changes both so
 * that a group with open members has one shown pane and the others follow its place. The remaining
 * tests read groups back from shared places, list a group's open members and lay out and hit-test
 * the tabs.
 */
#include "app/PaneTabGroups.h"

#include <gtest/gtest.h>

namespace
{
// Bottom and BottomNext differ only in their last number, which is enough to make them two places.
constexpr PaneSlot Right{2, 1, 0, 0};
constexpr PaneSlot Bottom{3, 0, 0, 0};
constexpr PaneSlot BottomNext{3, 0, 0, 1};

// These helpers fill the state in the order id, docked, slot, shown, tab. A closed pane is neither
// shown nor a tab, and a floating one is shown but not docked.
PaneTabState Shown(int id, PaneSlot slot)
{
    return {id, true, slot, true, false};
}
PaneTabState Tab(int id, PaneSlot slot)
{
    return {id, true, slot, false, true};
}
PaneTabState Closed(int id, PaneSlot slot)
{
    return {id, true, slot, false, false};
}
PaneTabState Floating(int id)
{
    // Keeps a docked slot on purpose: a floating pane must be told by its docked flag, not by its
    // place.
    return {id, false, Bottom, true, false};
}

// "S" shown, "T" tab, "-" closed, "F" floating: one letter per pane in table order.
std::string Letters(const std::vector<PaneTabState>& panes)
{
    std::string letters;
    for (const PaneTabState& pane : panes)
        letters += !pane.Docked ? 'F' : pane.Shown ? 'S' : pane.Tab ? 'T' : '-';
    return letters;
}

struct TidyCase
{
    const char* what;
    std::vector<PaneTabState> panes;
    // The panes that were in front before the change. A shown member missing here has just been
    // shown and wins: with 1 and 3 shown and {1} in front before, 3 stays and 1 becomes a tab,
    // "TTS". If all the shown ones were in front, the first in the group stays.
    std::set<int> frontBefore;
    const char* expected;
    PaneGroups groupsAfter;
};

TEST(PaneTabGroups, TidyingLeavesOneShownPanePerGroup)
{
    const PaneGroups three = {{1, 2, 3}};
    const std::vector<TidyCase> cases = {
        {"a tidy group stays", {Shown(1, Bottom), Tab(2, Bottom), Tab(3, Bottom)}, {1}, "STT", three},
        {"the shown pane closed: the first tab comes forward", {Closed(1, Bottom), Tab(2, Bottom), Tab(3, Bottom)},
         {1}, "-ST", three},
        {"the shown pane floated: it leaves, the first tab comes forward",
         {Floating(1), Tab(2, Bottom), Tab(3, Bottom)}, {1}, "FST", {{2, 3}}},
        {"a closed member shown again wins its group", {Shown(1, Bottom), Tab(2, Bottom), Shown(3, Bottom)}, {1},
         "TTS", three},
        {"a tab shown by its own pane wins", {Shown(1, Bottom), Shown(2, Bottom), Tab(3, Bottom)}, {1}, "TST", three},
        {"several shown that were all in front: the first stays", {Shown(1, Bottom), Shown(2, Bottom), Shown(3, Bottom)},
         {1, 2, 3}, "STT", three},
        {"a closed member stays closed", {Shown(1, Bottom), Closed(2, Bottom), Tab(3, Bottom)}, {1}, "S-T", three},
        {"a group of closed members waits", {Closed(1, Bottom), Closed(2, Bottom), Closed(3, Bottom)}, {}, "---",
         three},
        {"a group left with one member dissolves", {Shown(1, Bottom), Floating(2), Floating(3)}, {1}, "SFF", {}},
    };
    for (const TidyCase& c : cases)
    {
        // Tidying changes panes and groups in place, so each case works on copies.
        std::vector<PaneTabState> panes = c.panes;
        PaneGroups groups = three;
        TidyPaneTabs(panes, groups, c.frontBefore);
        EXPECT_EQ(Letters(panes), c.expected) << c.what;
        EXPECT_EQ(groups, c.groupsAfter) << c.what;
    }
}

TEST(PaneTabGroups, EveryMemberFollowsTheShownPaneWhereverItIsLaidOut)
{
    // The docking manager numbered the shown pane's place anew; the tab and the closed
    // member are still at the old one.
    std::vector<PaneTabState> panes = {Tab(1, Bottom), Shown(2, BottomNext), Closed(3, Bottom), Shown(4, Right)};
    PaneGroups groups = {{1, 2, 3}};
    // Pane 2 is the shown one, so 1 and 3 take over its place. The closed pane 3 moves as well, or
    // it would come up at the old place when shown again.
    TidyPaneTabs(panes, groups, {2});
    EXPECT_EQ(Letters(panes), "TS-S");
    EXPECT_EQ(panes[0].Slot, BottomNext);
    EXPECT_EQ(panes[2].Slot, BottomNext);
    EXPECT_EQ(panes[3].Slot, Right) << "a pane in no group stays where it is";
    EXPECT_EQ(FrontPanes(panes, groups), std::set<int>{2});
    // Shown again, the closed member comes up in the group's place, in front.
    panes[2].Shown = true;
    TidyPaneTabs(panes, groups, {2});
    // Pane 3 is newly shown and wins over 2, which was in front before. Pane 4 belongs to no group
    // and stays shown.
    EXPECT_EQ(Letters(panes), "TTSS");
}

TEST(PaneTabGroups, AGroupHoldsItsOpenMembersInItsOrder)
{
    const std::vector<PaneTabState> panes = {Tab(1, Bottom), Shown(2, Right), Closed(3, Bottom), Shown(4, Bottom),
                                             Tab(6, Bottom)};
    // The group's order decides, not that of the panes: {4, 1, 3, 6} without the closed 3 gives 4,
    // 1, 6, whichever open member is asked about.
    const PaneGroups groups = {{4, 1, 3, 6}};
    EXPECT_EQ(PaneTabGroup(panes, groups, 4), (std::vector<int>{4, 1, 6}));
    EXPECT_EQ(PaneTabGroup(panes, groups, 1), (std::vector<int>{4, 1, 6}));
    EXPECT_EQ(PaneTabGroup(panes, groups, 2), std::vector<int>{2}) << "a pane in no group";
    EXPECT_EQ(PaneTabGroup(panes, groups, 3), std::vector<int>{3}) << "a closed member";
}

TEST(PaneTabGroups, AStoredArrangementGivesItsGroupsBackFromSharedPlaces)
{
    const std::vector<PaneTabState> panes = {Shown(1, Bottom), Tab(2, Right), {3, false, Bottom, true, false},
                                             Closed(4, Bottom), Shown(5, Right), Shown(6, BottomNext)};
    // Pane 3 has the place of 1 and 4 but floats, so it is left out, while the closed 4 still
    // counts. Pane 6 is alone at its place, and one pane makes no group.
    EXPECT_EQ(GroupsOfSharedPlaces(panes), (PaneGroups{{1, 4}, {2, 5}}));
}

TEST(PaneTabGroups, TabsTakeTheirTextsWidthOrAnEqualShare)
{
    // 3 + 2 * 6 = 15 and 40 + 2 * 6 = 52 fit between 10 and 100.
    const std::vector<PaneTabSpan> fitting = PaneTabSpans(10, 100, {3, 40}, 6);
    ASSERT_EQ(fitting.size(), 2u);
    EXPECT_EQ(fitting[0].Left, 10);
    EXPECT_EQ(fitting[0].Right, 25);
    EXPECT_EQ(fitting[1].Left, 25);
    EXPECT_EQ(fitting[1].Right, 77);
    // 3 * (50 + 12) do not fit into 100: shares of 33, the last one 34.
    const std::vector<PaneTabSpan> crowded = PaneTabSpans(0, 100, {50, 50, 50}, 6);
    ASSERT_EQ(crowded.size(), 3u);
    // 100 / 3 is 33, so the edges lie at 33 and 66, and the last tab runs on to 100 to take up the
    // remainder.
    EXPECT_EQ(crowded[1].Left, 33);
    EXPECT_EQ(crowded[1].Right, 66);
    EXPECT_EQ(crowded[2].Right, 100);
    // A strip without any width gives no tabs at all.
    EXPECT_TRUE(PaneTabSpans(50, 50, {10}, 2).empty());

    const struct
    {
        int x;
        int tab;
    } hits[] = {{9, -1}, {10, 0}, {24, 0}, {25, 1}, {76, 1}, {77, -1}};
    // A tab owns its left edge but not its right one: 25 already belongs to the second tab, and 77
    // lies behind the last.
    for (const auto& hit : hits)
        EXPECT_EQ(PaneTabAt(fitting, hit.x), hit.tab) << hit.x;
}
} // namespace

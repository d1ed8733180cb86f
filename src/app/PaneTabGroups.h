#pragma once
// Tabbed groups of docking panes. A group is a list of panes that share one place: one
// of them is shown there, the other open ones wait behind it as tabs in its caption, and
// every member, closed ones too, follows the shown one wherever the docking manager puts
// it, so a member shown again appears in its group. A member that floats leaves its group.
//
// The docking manager numbers the places of shown panes anew as it lays them out, so
// membership is kept in the group lists, not read from the places; only a stored
// arrangement, in which every member was written with its group's place, gives its
// groups back from the places.

#include <set>
#include <vector>

struct PaneSlot
{
    int Direction = 0;
    int Layer = 0;
    int Row = 0;
    int Position = 0;
    bool operator==(const PaneSlot&) const = default;
};

struct PaneTabState
{
    int Id = 0;
    bool Docked = true;
    PaneSlot Slot;
    bool Shown = false;
    // Open behind the shown pane of its group.
    bool Tab = false;
};

using PaneGroups = std::vector<std::vector<int>>;

// Makes each group hold at most one shown pane and gives a group whose shown pane went
// (closed or floated) the first of its tabs. When several members are shown, one that
// was not in front at the last tidy wins: the user just asked for it. Every member then
// takes the shown one's place; floating members leave, groups of one dissolve.
void TidyPaneTabs(std::vector<PaneTabState>& panes, PaneGroups& groups, const std::set<int>& frontBefore);

// The shown members of groups, as TidyPaneTabs reads them next time.
std::set<int> FrontPanes(const std::vector<PaneTabState>& panes, const PaneGroups& groups);

// The open members of the pane's group in the group's order, the pane itself included;
// only the pane for one in no group or a closed one.
std::vector<int> PaneTabGroup(const std::vector<PaneTabState>& panes, const PaneGroups& groups, int nId);

// The groups of a stored arrangement: docked panes that share a place, in table order.
PaneGroups GroupsOfSharedPlaces(const std::vector<PaneTabState>& panes);

// One tab of a caption, from left to right edge in pixels.
struct PaneTabSpan
{
    int Left = 0;
    int Right = 0;
};

// The tabs of a caption between left and right: each as wide as its text plus the
// padding on both sides; when they do not all fit, each gets an equal share of the
// room, the last taking what integer division leaves.
std::vector<PaneTabSpan> PaneTabSpans(int nLeft, int nRight, const std::vector<int>& textWidths, int nPadding);
// The index of the tab under x; -1 outside every tab.
int PaneTabAt(const std::vector<PaneTabSpan>& spans, int x);

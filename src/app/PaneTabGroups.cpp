/*
 * Keeps docked panes that share one place as tab groups, in which one pane is in front and the
 * other open ones wait as tabs. TidyPaneTabs repairs flags and groups after panes were shown,
 * hidden or undocked, and needs the front panes from before the change to tell which pane is new.
 * GroupsOfSharedPlaces builds groups from equal slots. The last two functions divide a tab bar
 * among the texts and find the tab at a position.
 */
#include "app/PaneTabGroups.h"

#include <algorithm>

namespace
{
bool IsOpen(const PaneTabState& pane)
{
    return pane.Shown || pane.Tab;
}

PaneTabState* Find(std::vector<PaneTabState>& panes, int nId)
{
    const auto found = std::find_if(panes.begin(), panes.end(), [nId](const PaneTabState& p) { return p.Id == nId; });
    return found == panes.end() ? nullptr : &*found;
}

const PaneTabState* Find(const std::vector<PaneTabState>& panes, int nId)
{
    const auto found = std::find_if(panes.begin(), panes.end(), [nId](const PaneTabState& p) { return p.Id == nId; });
    return found == panes.end() ? nullptr : &*found;
}

const std::vector<int>* GroupOf(const PaneGroups& groups, int nId)
{
    for (const std::vector<int>& group : groups)
        if (std::find(group.begin(), group.end(), nId) != group.end())
            return &group;
    return nullptr;
}

// Leaves one pane of the group shown if any is open. The ids must all exist in panes, which
// TidyPaneTabs ensures beforehand; the lookups below rely on it.
void TidyGroup(std::vector<PaneTabState>& panes, std::vector<int>& group, const std::set<int>& frontBefore)
{
    // A pane that is no longer docked leaves the group and cannot stay a tab in it.
    std::erase_if(group,
                  [&](int nId)
                  {
                      PaneTabState* pPane = Find(panes, nId);
                      if (pPane != nullptr && pPane->Docked)
                          return false;
                      if (pPane != nullptr)
                          pPane->Tab = false;
                      return true;
                  });
    std::vector<PaneTabState*> shown;
    PaneTabState* pFirstTab = nullptr;
    for (int nId : group)
    {
        PaneTabState* pPane = Find(panes, nId);
        if (pPane->Shown)
            shown.push_back(pPane);
        else if (pPane->Tab && pFirstTab == nullptr)
            pFirstTab = pPane;
    }
    PaneTabState* pFront = nullptr;
    // When the front pane was closed, the first waiting tab in group order takes its place.
    if (shown.empty())
        pFront = pFirstTab;
    else
    {
        // Among several shown panes, one that was not in front before wins: with 1 in front and 2
        // just opened, 2 comes to the front and 1 becomes a tab.
        const auto newcomer = std::find_if(shown.begin(), shown.end(),
                                           [&](const PaneTabState* p) { return !frontBefore.contains(p->Id); });
        pFront = newcomer != shown.end() ? *newcomer : shown.front();
    }
    if (pFront == nullptr)
        return;
    pFront->Shown = true;
    pFront->Tab = false;
    for (int nId : group)
    {
        PaneTabState* pPane = Find(panes, nId);
        if (pPane == pFront)
            continue;
        if (pPane->Shown)
        {
            pPane->Shown = false;
            pPane->Tab = true;
        }
        // Closed members get the slot too, so the whole group keeps one place.
        pPane->Slot = pFront->Slot;
    }
}
} // namespace

void TidyPaneTabs(std::vector<PaneTabState>& panes, PaneGroups& groups, const std::set<int>& frontBefore)
{
    for (PaneTabState& pane : panes)
        if (pane.Shown || !GroupOf(groups, pane.Id))
            pane.Tab = false;
    for (std::vector<int>& group : groups)
    {
        std::erase_if(group, [&](int nId) { return Find(panes, nId) == nullptr; });
        TidyGroup(panes, group, frontBefore);
    }
    // A lone member that waited as a tab has already been brought to the front by TidyGroup, so it
    // stays visible when its group goes.
    std::erase_if(groups, [](const std::vector<int>& group) { return group.size() < 2; });
    for (PaneTabState& pane : panes)
        if (!GroupOf(groups, pane.Id))
            pane.Tab = false;
}

// Taken before a change, the result can serve as frontBefore for TidyPaneTabs.
std::set<int> FrontPanes(const std::vector<PaneTabState>& panes, const PaneGroups& groups)
{
    std::set<int> fronts;
    for (const std::vector<int>& group : groups)
        for (int nId : group)
            if (const PaneTabState* pPane = Find(panes, nId); pPane != nullptr && pPane->Shown)
                fronts.insert(nId);
    return fronts;
}

std::vector<int> PaneTabGroup(const std::vector<PaneTabState>& panes, const PaneGroups& groups, int nId)
{
    const PaneTabState* pPane = Find(panes, nId);
    const std::vector<int>* pGroup = GroupOf(groups, nId);
    // A pane that is unknown, closed or in no group stands for itself alone.
    if (pPane == nullptr || pGroup == nullptr || !IsOpen(*pPane))
        return {nId};
    std::vector<int> open;
    for (int nMember : *pGroup)
        if (const PaneTabState* pMember = Find(panes, nMember); pMember != nullptr && IsOpen(*pMember))
            open.push_back(nMember);
    return open;
}

PaneGroups GroupsOfSharedPlaces(const std::vector<PaneTabState>& panes)
{
    PaneGroups groups;
    std::vector<bool> taken(panes.size(), false);
    for (size_t i = 0; i < panes.size(); ++i)
    {
        if (taken[i] || !panes[i].Docked)
            continue;
        std::vector<int> group;
        // Slots 5, 7, 5 for the panes 1, 2, 3 give the one group {1, 3}; pane 2 has its place to
        // itself and forms none.
        for (size_t j = i; j < panes.size(); ++j)
            if (!taken[j] && panes[j].Docked && panes[j].Slot == panes[i].Slot)
            {
                taken[j] = true;
                group.push_back(panes[j].Id);
            }
        if (group.size() > 1)
            groups.push_back(group);
    }
    return groups;
}

std::vector<PaneTabSpan> PaneTabSpans(int nLeft, int nRight, const std::vector<int>& textWidths, int nPadding)
{
    std::vector<PaneTabSpan> spans;
    if (textWidths.empty() || nRight <= nLeft)
        return spans;
    int needed = 0;
    for (int width : textWidths)
        needed += width + 2 * nPadding;
    const int count = static_cast<int>(textWidths.size());
    // Widths 40 and 60 with padding 5 need 120. From 0 to 200 they get 0 to 50 and 50 to 120; from
    // 0 to 101 each gets the share of 50.
    const bool bFits = needed <= nRight - nLeft;
    const int share = (nRight - nLeft) / count;
    int x = nLeft;
    for (int i = 0; i < count; ++i)
    {
        int width = bFits ? textWidths[i] + 2 * nPadding : share;
        // The last tab takes the remainder of the division, here 50 to 101, so the bar is filled
        // to its right edge.
        if (!bFits && i == count - 1)
            width = nRight - x;
        spans.push_back({x, x + width});
        x += width;
    }
    return spans;
}

int PaneTabAt(const std::vector<PaneTabSpan>& spans, int x)
{
    for (size_t i = 0; i < spans.size(); ++i)
        if (x >= spans[i].Left && x < spans[i].Right)
            return static_cast<int>(i);
    return -1;
}

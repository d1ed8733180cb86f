// The panes that wait as tabs after the start are made when they first come to the front
// or a job first asks for them: the docking manager holds an empty panel in their place
// until then, and a pane made that late shows the same controls at the same places as
// one made at the start, keeps its place in its group, and is made only once. Without a
// project: the refresh after a project opens asks every pane for its entry.

#include "StartFixture.h"

#include "app/ui/MainFrame.h"
#include "options/ui/render/ScreenCapture.h"
#include "shell/ShellPanes.h"
#include "support/ControlLayoutCheck.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace
{
// Each group of the first start: its pane in front, then those that wait as tabs.
const std::vector<std::vector<int>> Groups = {{1567, 1546}, {1563, 1564, 1565, 1566}, {1568, 1545, 1591}};

// Asked for right after the start: the viewer by the commands' states, the scan input
// pane by the viewer's first page, which clears its preview mark.
const std::vector<int> AskedForAtStart = {1567, 1545};

bool IsAskedForAtStart(int nPaneId)
{
    return std::find(AskedForAtStart.begin(), AskedForAtStart.end(), nPaneId) != AskedForAtStart.end();
}

wxString PaneName(int nPaneId)
{
    return wxString::Format(wxT("Pane-%d"), nPaneId);
}

// Every control of a pane, by its class and id, at its place in the pane.
std::map<std::string, wxRect> ControlPlaces(wxWindow* pPane)
{
    std::map<std::string, wxRect> places;
    for (wxWindow* pChild : pPane->GetChildren())
    {
        if (pChild->IsTopLevel())
            continue;
        std::string key = std::string(wxString(pChild->GetClassInfo()->GetClassName()).utf8_str()) + " " +
                          std::to_string(pChild->GetId());
        while (places.contains(key))
            key += "'";
        places[key] = pChild->IsShown() ? pChild->GetRect() : wxRect();
    }
    return places;
}

std::string Describe(const std::map<std::string, wxRect>& places)
{
    std::string text;
    for (const auto& [key, rect] : places)
        text += key + " " + std::to_string(rect.x) + "," + std::to_string(rect.y) + " " +
                std::to_string(rect.width) + "x" + std::to_string(rect.height) + "\n";
    return text;
}

class PanesMadeWhenShown : public ProgramStart
{
protected:
    void StartAt1280x800()
    {
        Start({});
        Frame()->SetSize(wxRect(wxPoint(0, 0), wxSize(1280, 800)));
        PumpFor(300);
    }

    // The window the docking manager holds for the pane; a made pane has the pane's id.
    wxWindow* HeldWindow(int nPaneId) const
    {
        return Frame()->GetDockingManager().GetPane(PaneName(nPaneId)).window;
    }
    bool IsMade(int nPaneId) const
    {
        return HeldWindow(nPaneId) != nullptr && HeldWindow(nPaneId)->GetId() == nPaneId;
    }
    bool IsShown(int nPaneId) const
    {
        return Frame()->GetDockingManager().GetPane(PaneName(nPaneId)).IsShown();
    }

    // The pane brought to the front of its group as a click on its tab does, its place
    // and its controls' places then.
    std::pair<wxRect, std::map<std::string, wxRect>> BringForward(int nPaneId)
    {
        Frame()->ShowPaneInFront(nPaneId);
        PumpFor(200);
        wxWindow* pPane = HeldWindow(nPaneId);
        return {pPane->GetRect(), ControlPlaces(pPane)};
    }
};

TEST_F(PanesMadeWhenShown, TheFirstStartMakesOnlyThePanesInFront)
{
    Start({});
    ASSERT_TRUE(PumpUntil([this] { return IsMade(1545); }));
    for (const std::vector<int>& group : Groups)
        for (size_t i = 0; i < group.size(); ++i)
        {
            ASSERT_NE(HeldWindow(group[i]), nullptr) << group[i];
            EXPECT_EQ(IsMade(group[i]), i == 0 || IsAskedForAtStart(group[i])) << group[i];
            EXPECT_TRUE(Frame()->IsPaneOpen(group[i])) << group[i] << " waits as a tab";
            EXPECT_FALSE(i > 0 && HeldWindow(group[i])->IsShown()) << group[i];
        }
}

TEST_F(PanesMadeWhenShown, APaneMadeAtItsFirstShowLaysOutAsOneMadeAtTheStart)
{
    // Each waiting pane brought forward, one group's after the other, in a first start;
    // the window closed with the last of each group in front, so that the next start
    // makes those three at once.
    StartAt1280x800();
    std::map<int, std::pair<wxRect, std::map<std::string, wxRect>>> whenShown;
    for (const std::vector<int>& group : Groups)
        for (size_t i = 1; i < group.size(); ++i)
        {
            ASSERT_TRUE(IsAskedForAtStart(group[i]) || !IsMade(group[i])) << group[i];
            whenShown[group[i]] = BringForward(group[i]);
            ASSERT_TRUE(IsMade(group[i])) << group[i];
            EXPECT_TRUE(HeldWindow(group[i])->IsShown()) << group[i];
            EXPECT_EQ(Frame()->GetPaneGroup(group[i]), group) << group[i] << " keeps its group";
            const std::vector<std::string> findings = CControlLayoutCheck(HeldWindow(group[i])).Findings();
            EXPECT_TRUE(findings.empty()) << group[i] << "\n" << ListFindings(findings);
        }
    // Rendered for a reviewer: the last pane of each group, each made when first shown.
    const wxImage image = CaptureClient(Frame());
    ASSERT_TRUE(image.IsOk());
    EXPECT_TRUE(image.SaveFile(wxT("main_window_panes_made_when_shown.png"), wxBITMAP_TYPE_PNG));
    Close();

    StartAt1280x800();
    for (const std::vector<int>& group : Groups)
    {
        const int last = group.back();
        EXPECT_TRUE(IsMade(last)) << last << " is in front at the start";
        EXPECT_TRUE(IsAskedForAtStart(group.front()) || !IsMade(group.front()))
            << group.front() << " waits now";
        const auto atStart = BringForward(last);
        EXPECT_EQ(atStart.first, whenShown[last].first) << last;
        EXPECT_EQ(Describe(atStart.second), Describe(whenShown[last].second)) << last;
    }
}

TEST_F(PanesMadeWhenShown, AJobThatAsksForAWaitingPaneMakesItAndLeavesItWaiting)
{
    StartAt1280x800();
    ASSERT_FALSE(IsMade(1565));
    IKeywordIndexPane* pIndex = GetShellPanes().GetKeywordIndex();
    ASSERT_NE(pIndex, nullptr);
    EXPECT_TRUE(IsMade(1565));
    wxWindow* pMade = HeldWindow(1565);
    EXPECT_FALSE(pMade->IsShown());
    EXPECT_FALSE(IsShown(1565));
    EXPECT_TRUE(IsShown(1563)) << "the search pane stays in front";
    EXPECT_TRUE(Frame()->IsPaneOpen(1565));
    // Asked again and then shown, it is the same window.
    EXPECT_EQ(GetShellPanes().GetKeywordIndex(), pIndex);
    const auto shown = BringForward(1565);
    EXPECT_EQ(HeldWindow(1565), pMade);
    EXPECT_TRUE(pMade->IsShown());
    EXPECT_EQ(shown.first, HeldWindow(1563)->GetRect()) << "in the place of the search pane";
    const std::vector<std::string> findings = CControlLayoutCheck(pMade).Findings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
}

TEST_F(PanesMadeWhenShown, ClosingAWaitingPaneLeavesItUnmadeUntilItIsOpenedAgain)
{
    StartAt1280x800();
    Frame()->SetPaneOpen(1591, false);
    EXPECT_FALSE(Frame()->IsPaneOpen(1591));
    EXPECT_FALSE(IsMade(1591));
    EXPECT_EQ(Frame()->GetPaneGroup(1568), (std::vector<int>{1568, 1545}));
    Frame()->SetPaneOpen(1591, true);
    PumpFor(200);
    EXPECT_TRUE(IsMade(1591));
    EXPECT_TRUE(IsShown(1591));
    EXPECT_TRUE(HeldWindow(1591)->IsShown());
    EXPECT_FALSE(IsShown(1568)) << "in front of its group";
    const std::vector<std::string> findings = CControlLayoutCheck(HeldWindow(1591)).Findings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
}

TEST_F(PanesMadeWhenShown, AFloatingPaneClosedIsMadeAtTheNextStartAndFloatsWithItsControls)
{
    StartAt1280x800();
    wxAuiManager& manager = Frame()->GetDockingManager();
    Frame()->ShowPaneInFront(1566);
    manager.GetPane(PaneName(1566)).Float().FloatingSize(360, 300);
    manager.Update();
    PumpFor(200);
    Frame()->ClosePane(1566);
    PumpFor(200);
    Close();

    StartAt1280x800();
    EXPECT_FALSE(IsShown(1566));
    EXPECT_TRUE(Frame()->GetDockingManager().GetPane(PaneName(1566)).IsFloating());
    EXPECT_TRUE(IsMade(1566)) << "its floating frame holds the pane itself";
    Frame()->SetPaneOpen(1566, true);
    PumpFor(300);
    wxWindow* pPane = HeldWindow(1566);
    ASSERT_TRUE(IsMade(1566));
    EXPECT_TRUE(pPane->IsShownOnScreen());
    EXPECT_TRUE(pPane->GetParent()->IsTopLevel()) << "in its floating frame";
    const std::vector<std::string> findings = CControlLayoutCheck(pPane).Findings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
}
} // namespace

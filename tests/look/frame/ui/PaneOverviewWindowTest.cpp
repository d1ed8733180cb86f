// The pane overview over a frame with the nine panes: the filter by title and group, the
// check boxes, hiding the listed panes, a pane closed elsewhere, one window at a time and
// the way on to the arrangements dialog. Its picture goes to test-output/look/pane_overview.png.
#include "../../../look/ScopedLanguage.h"
#include "../../../options/ui/render/ScreenCapture.h"
#include "PaneTestFrame.h"
#include "support/ControlLayoutCheck.h"

#include "look/frame/ui/PaneLayoutCommands.h"
#include "look/frame/ui/PaneOverviewDlg.h"

#include <gtest/gtest.h>

#include <wx/textctrl.h>

#include <filesystem>
#include <map>

namespace
{
// The overview is opened as the program does it, through the handler registered for its command,
// and is then found with FindPaneOverview. The tests change the filter, the check boxes or the
// frame's docking manager and compare the listed panes and their states with what the frame really
// shows. Row numbers count the rows listed at that moment, so a filter changes which pane row 0
// means. The window does not block, so Settle is what lets its queued work run.
class PaneOverviewWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        pFrame = new CPaneTestFrame({1567, 1545, 1564, 1563, 1565}); // a top-level window: destroyed through Destroy
        pFrame->Show();
        Settle();
        // The handlers work on this frame through its pane callbacks, so a test that replaces the
        // frame has to register them again.
        EnterLookCommands(pFrame, {[this](UINT nId, std::function<void()> handler) { Handlers[nId] = std::move(handler); },
                                   pFrame->Panes(Saves)});
    }
    void TearDown() override
    {
        // It may be gone already, as after the way on to the arrangements dialog; if it is still
        // there it goes before the frame that its callbacks use.
        if (CPaneOverviewDlg* pOverview = FindPaneOverview())
            pOverview->Destroy();
        pFrame->Destroy();
        Settle();
    }

    CPaneOverviewDlg* Open()
    {
        Handlers.at(6072)();
        Settle();
        return FindPaneOverview();
    }

    CPaneTestFrame* pFrame = nullptr;
    std::map<UINT, std::function<void()>> Handlers;
    int Saves = 0;
    ScopedLanguage german{0};
};

TEST_F(PaneOverviewWindow, ListsEveryPaneByGroupWithItsState)
{
    CPaneOverviewDlg* pOverview = Open();
    ASSERT_NE(pOverview, nullptr);
    EXPECT_EQ(pOverview->GetTitle(), wxString(L"Fensterübersicht"));
    EXPECT_EQ(pOverview->GetListedPanes(), (std::vector<int>{1567, 1546, 1545, 1564, 1563, 1565, 1591, 1568, 1566}));
    // Row 0 is 1567, which SetUp shows, and row 1 is 1546, which it leaves hidden.
    EXPECT_TRUE(pOverview->IsRowChecked(0));
    EXPECT_EQ(pOverview->GetRowState(0), CString(L"angedockt"));
    EXPECT_FALSE(pOverview->IsRowChecked(1));
    EXPECT_EQ(pOverview->GetRowState(1), CString(L"ausgeblendet"));
    const std::vector<std::string> findings = CControlLayoutCheck(pOverview).Findings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    std::filesystem::create_directories(ORVA_TEST_OUTPUT);
    EXPECT_TRUE(CaptureWindow(pOverview).SaveFile(wxString(ORVA_TEST_OUTPUT) + wxT("/pane_overview.png"),
                                                  wxBITMAP_TYPE_PNG));
}

TEST_F(PaneOverviewWindow, TheFilterMatchesTitlesAndGroupsInAnyCase)
{
    CPaneOverviewDlg* pOverview = Open();
    ASSERT_NE(pOverview, nullptr);
    pOverview->GetFilter()->SetValue(wxT("INDEX"));
    // Only one caption of the test frame contains "index", so the other pane is found through its
    // group.
    EXPECT_EQ(pOverview->GetListedPanes(), (std::vector<int>{1565, 1591}));
    // A filter of blanks counts as empty and lists everything.
    pOverview->GetFilter()->SetValue(wxT("   "));
    EXPECT_EQ(pOverview->GetListedPanes().size(), 9u);
    pOverview->GetFilter()->SetValue(wxT("nichts dergleichen"));
    EXPECT_TRUE(pOverview->GetListedPanes().empty());
}

TEST_F(PaneOverviewWindow, HideAllHidesOnlyTheListedPanes)
{
    CPaneOverviewDlg* pOverview = Open();
    ASSERT_NE(pOverview, nullptr);
    pOverview->GetFilter()->SetValue(wxT("such"));
    EXPECT_EQ(pOverview->GetListedPanes(), (std::vector<int>{1545, 1564, 1563}));
    wxCommandEvent click(wxEVT_BUTTON, CPaneOverviewDlg::HideAllId);
    pOverview->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(pFrame->ShownPanes(), (std::vector<int>{1567, 1565}));
    // One saving for each of the three panes hidden. 1567 and 1565 were shown too but are not
    // listed, so they stay.
    EXPECT_EQ(Saves, 3);
    EXPECT_FALSE(pOverview->IsRowChecked(0));
}

TEST_F(PaneOverviewWindow, CheckBoxesSwitchPanesAndAPaneClosedElsewhereShowsOnTheNextTick)
{
    CPaneOverviewDlg* pOverview = Open();
    ASSERT_NE(pOverview, nullptr);
    // Row 1 is the hidden pane 1546, so the click shows it and saves once.
    pOverview->ClickCheckBox(1);
    EXPECT_TRUE(pFrame->Shown(1546));
    EXPECT_EQ(Saves, 1);
    Settle();
    EXPECT_EQ(pOverview->GetRowState(1), CString(L"angedockt"));

    // Hides the pane behind the overview's back, as when the user closes it in the frame; calling
    // RefreshStates saves waiting for the tick.
    pFrame->Manager().GetPane(wxT("Pane-1567")).Hide();
    pFrame->Manager().Update();
    pOverview->RefreshStates();
    EXPECT_FALSE(pOverview->IsRowChecked(0));
    EXPECT_EQ(pOverview->GetRowState(0), CString(L"ausgeblendet"));
}

TEST_F(PaneOverviewWindow, OneWindowAtATimeAndManageLeadsToTheDialog)
{
    CPaneOverviewDlg* pOverview = Open();
    ASSERT_NE(pOverview, nullptr);
    // ChangeValue sends no text event, so only the content of the edit changes before the second
    // opening.
    pOverview->GetFilter()->ChangeValue(wxT("index"));
    EXPECT_EQ(Open(), pOverview);
    int overviews = 0;
    for (wxWindow* pChild : pFrame->GetChildren())
        overviews += dynamic_cast<CPaneOverviewDlg*>(pChild) != nullptr ? 1 : 0;
    EXPECT_EQ(overviews, 1);

    wxCommandEvent click(wxEVT_BUTTON, CPaneOverviewDlg::ManageId);
    pOverview->GetEventHandler()->ProcessEvent(click);
    // The command is queued, not sent from inside the click. Once it has run, the overview is gone
    // and the frame has received 6076.
    EXPECT_TRUE(pFrame->Commands.empty());
    Settle();
    EXPECT_EQ(FindPaneOverview(), nullptr);
    EXPECT_EQ(pFrame->Commands, (std::vector<int>{6076}));
}

TEST_F(PaneOverviewWindow, APaneWithoutTextIsNamedByItsId)
{
    // Replaces the frame from SetUp by one whose panes have no captions and are all hidden.
    // Registering again overwrites the handlers that still point to the old frame.
    pFrame->Destroy();
    pFrame = new CPaneTestFrame({}, false); // a top-level window: destroyed through Destroy
    EnterLookCommands(pFrame, {[this](UINT nId, std::function<void()> handler) { Handlers[nId] = std::move(handler); },
                               pFrame->Panes(Saves)});
    CPaneOverviewDlg* pOverview = Open();
    ASSERT_NE(pOverview, nullptr);
    pOverview->GetFilter()->SetValue(wxT("panel 1565"));
    EXPECT_EQ(pOverview->GetListedPanes(), (std::vector<int>{1565}));
}
} // namespace

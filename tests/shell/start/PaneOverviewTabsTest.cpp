// The pane overview, the arrangements and the window menu on the started program's own
// tab groups: a pane waiting as a tab counts as open, its state reads "angedockt, im
// Register", hiding and showing go through the groups, and what they show is what the
// profile keeps for the next start.

#include "StartFixture.h"

#include "look/PaneLayouts.h"
#include "look/frame/ui/PaneConfigDlg.h"
#include "look/frame/ui/PaneOverviewDlg.h"
#include "options/ui/render/ScreenCapture.h"
#include "platform/AppProfile.h"
#include "project/ORVA_Dokument.h"
#include "shell/ui/MainApp.h"
#include "shell/ui/MainFrame.h"
#include "support/ControlLayoutCheck.h"
#include "support/ModalScript.h"

#include <wx/evtloop.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{
constexpr UINT PaneOverviewCommand = 6072;
constexpr const wchar_t* Docked = L"angedockt";
constexpr const wchar_t* InTabs = L"angedockt, im Register";
constexpr const wchar_t* Hidden = L"ausgeblendet";

class PaneOverviewTabs : public ProgramStart
{
protected:
    void StartAt(const wxSize& size)
    {
        Start({CopyFixtureProject(L"project_two_documents.orp")});
        ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
        Frame()->SetSize(wxRect(wxPoint(0, 0), size));
        PumpFor(300);
    }

    CPaneOverviewDlg* OpenOverview()
    {
        EXPECT_TRUE(Frame()->RunCommand(PaneOverviewCommand));
        PumpFor(200);
        return FindPaneOverview();
    }

    // The overview's rows by pane: its check mark and its state text.
    static std::map<int, std::pair<bool, CString>> Rows(CPaneOverviewDlg* pOverview)
    {
        std::map<int, std::pair<bool, CString>> rows;
        const std::vector<int> panes = pOverview->GetListedPanes();
        for (size_t i = 0; i < panes.size(); ++i)
            rows[panes[i]] = {pOverview->IsRowChecked(static_cast<int>(i)),
                              pOverview->GetRowState(static_cast<int>(i))};
        return rows;
    }

    static void CloseDialog(CPaneConfigDlg& dialog)
    {
        wxCommandEvent click(wxEVT_BUTTON, CPaneConfigDlg::CloseId);
        click.SetEventObject(dialog.FindWindow(CPaneConfigDlg::CloseId));
        dialog.GetEventHandler()->ProcessEvent(click);
    }

    static int RowOf(CPaneOverviewDlg* pOverview, int nPaneId)
    {
        const std::vector<int> panes = pOverview->GetListedPanes();
        return static_cast<int>(std::find(panes.begin(), panes.end(), nPaneId) - panes.begin());
    }

    // The open panes as the frame, its window menu's check marks and the profile of the
    // next start see them, each in the table's order.
    std::vector<int> OpenInFrame()
    {
        std::vector<int> open;
        for (const PaneRow& row : PaneRows)
            if (Frame()->IsPaneOpen(row.PaneId))
                open.push_back(row.PaneId);
        return open;
    }
    std::vector<int> CheckedInWindowMenu()
    {
        std::vector<int> checked;
        for (const PaneRow& row : PaneRows)
        {
            wxUpdateUIEvent update(static_cast<int>(row.ToggleCommand));
            Frame()->ProcessWindowEvent(update);
            if (update.GetSetChecked() && update.GetChecked())
                checked.push_back(row.PaneId);
        }
        return checked;
    }
    static std::vector<int> OpenInProfile()
    {
        std::vector<int> open;
        for (const PaneRow& row : PaneRows)
        {
            CString section;
            section.Format(L"Settings\\BasePane-%d", row.PaneId);
            if (GetProfileInt(section, L"IsVisible", -1) == 1)
                open.push_back(row.PaneId);
        }
        return open;
    }

    void ExpectTheOverviewTheMenuAndTheProfileAgree(CPaneOverviewDlg* pOverview, const std::vector<int>& open,
                                                    const std::string& when)
    {
        EXPECT_EQ(OpenInFrame(), open) << when;
        EXPECT_EQ(CheckedInWindowMenu(), open) << when;
        EXPECT_EQ(OpenInProfile(), open) << when;
        pOverview->RefreshStates();
        for (const auto& [id, row] : Rows(pOverview))
        {
            const bool bOpen = std::find(open.begin(), open.end(), id) != open.end();
            EXPECT_EQ(row.first, bOpen) << when << ": " << id;
            const CString state = !bOpen ? Hidden : Frame()->GetPaneGroup(id).size() > 1 ? InTabs : Docked;
            EXPECT_EQ(row.second, state) << when << ": " << id;
        }
    }
};

TEST_F(PaneOverviewTabs, TheOverviewSeesTheTabsOfTheFirstStartAndSwitchesThemThroughTheGroups)
{
    StartAt(wxSize(1280, 800));
    CPaneOverviewDlg* pOverview = OpenOverview();
    ASSERT_NE(pOverview, nullptr);
    // The first start opens every pane, each in a group of several.
    for (const auto& [id, row] : Rows(pOverview))
    {
        EXPECT_TRUE(row.first) << id;
        EXPECT_EQ(row.second, CString(InTabs)) << id;
    }
    const std::vector<std::string> findings = CControlLayoutCheck(pOverview).Findings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    // Rendered for a reviewer to look at; made by this test in the build folder.
    EXPECT_TRUE(CaptureWindow(pOverview).SaveFile(wxT("pane_overview_first_start_tabs.png"), wxBITMAP_TYPE_PNG));

    // The preview waits behind the viewer: unchecked, it closes and the viewer is alone.
    pOverview->ClickCheckBox(RowOf(pOverview, 1546));
    PumpFor(100);
    EXPECT_FALSE(Frame()->IsPaneOpen(1546));
    EXPECT_EQ(Frame()->GetPaneGroup(1567), std::vector<int>{1567});
    ExpectTheOverviewTheMenuAndTheProfileAgree(pOverview, {1567, 1545, 1564, 1563, 1565, 1591, 1568, 1566},
                                               "the preview closed");

    // "Alle ausblenden" on the panes of "Navigation & Suche": the search pane in front and
    // the two tabs, each in another group.
    pOverview->GetFilter()->SetValue(wxT("navigation"));
    EXPECT_EQ(pOverview->GetListedPanes(), (std::vector<int>{1545, 1564, 1563}));
    wxCommandEvent hideAll(wxEVT_BUTTON, CPaneOverviewDlg::HideAllId);
    pOverview->GetEventHandler()->ProcessEvent(hideAll);
    PumpFor(100);
    EXPECT_EQ(Frame()->GetPaneGroup(1565), (std::vector<int>{1565, 1566})) << "the index comes forward";
    EXPECT_TRUE(Frame()->GetDockingManager().GetPane(Frame()->GetPaneWindow(1565)).IsShown());
    pOverview->GetFilter()->SetValue(wxEmptyString);
    ExpectTheOverviewTheMenuAndTheProfileAgree(pOverview, {1567, 1565, 1591, 1568, 1566}, "navigation hidden");

    // Checked again, the folder list comes back in front of its group.
    pOverview->ClickCheckBox(RowOf(pOverview, 1564));
    PumpFor(100);
    EXPECT_TRUE(Frame()->GetDockingManager().GetPane(Frame()->GetPaneWindow(1564)).IsShown());
    EXPECT_FALSE(Frame()->GetDockingManager().GetPane(Frame()->GetPaneWindow(1565)).IsShown());
    ExpectTheOverviewTheMenuAndTheProfileAgree(pOverview, {1567, 1564, 1565, 1591, 1568, 1566},
                                               "the folder list back");
    pOverview->Destroy();
    PumpFor(100);

    // What the overview left is what the next start opens.
    Close();
    Start({});
    EXPECT_EQ(OpenInFrame(), (std::vector<int>{1567, 1564, 1565, 1591, 1568, 1566}));
    EXPECT_EQ(CheckedInWindowMenu(), OpenInFrame());
}

TEST_F(PaneOverviewTabs, AnArrangementOpensExactlyItsPanesAndTheCaptureSeesTheTabs)
{
    StartAt(wxSize(1280, 800));
    // Capturing the first start's panes takes the tabs too.
    std::vector<int> captured;
    {
        // The dialog's own loop runs on the active event loop, which the start tests have not.
        wxEventLoop loop;
        wxEventLoopActivator active(&loop);
        CPaneConfigDlg dialog(Frame(), 1, Frame());
        CModalScript modal({[&]
                            {
                                for (long i = 0; i < dialog.GetPaneList()->GetItemCount(); ++i)
                                    if (dialog.GetPaneList()->IsItemChecked(i))
                                        captured.push_back(PaneRows[static_cast<size_t>(i)].PaneId);
                                CloseDialog(dialog);
                            }},
                           [&dialog] { CloseDialog(dialog); });
        dialog.DoModal();
        EXPECT_TRUE(modal.Finished());
    }
    EXPECT_EQ(captured.size(), 9u);

    // A saved arrangement with two panes of one group and one of another.
    SaveSavedPaneLayouts({{L"Lesen", {1567, 1546, 1563, 1566}}});
    ASSERT_TRUE(Frame()->RunCommand(FirstSavedPaneLayoutCommand));
    PumpFor(200);
    CPaneOverviewDlg* pOverview = OpenOverview();
    ASSERT_NE(pOverview, nullptr);
    ExpectTheOverviewTheMenuAndTheProfileAgree(pOverview, {1567, 1546, 1563, 1566}, "the saved arrangement");
    EXPECT_EQ(Frame()->GetPaneGroup(1567), (std::vector<int>{1567, 1546}));
    EXPECT_EQ(Frame()->GetPaneGroup(1563), (std::vector<int>{1563, 1566}));
    EXPECT_EQ(Frame()->GetPaneGroup(1568), std::vector<int>{1568}) << "closed";

    // A built-in one: "① Einrichten", one pane of each group.
    ASSERT_TRUE(Frame()->RunCommand(FirstSuggestedPaneLayoutCommand));
    PumpFor(200);
    ExpectTheOverviewTheMenuAndTheProfileAgree(pOverview, {1567, 1545, 1566}, "the first built-in arrangement");
    for (int id : {1567, 1545, 1566})
        EXPECT_TRUE(Frame()->GetDockingManager().GetPane(Frame()->GetPaneWindow(id)).IsShown()) << id;
    pOverview->Destroy();
    PumpFor(100);
}

TEST_F(PaneOverviewTabs, TheOverviewAtTheFirstStartLayoutOf1600x1000)
{
    StartAt(wxSize(1600, 1000));
    CPaneOverviewDlg* pOverview = OpenOverview();
    ASSERT_NE(pOverview, nullptr);
    pOverview->ClickCheckBox(RowOf(pOverview, 1546));
    PumpFor(200);
    EXPECT_EQ(pOverview->GetRowState(RowOf(pOverview, 1567)), CString(Docked));
    EXPECT_EQ(pOverview->GetRowState(RowOf(pOverview, 1546)), CString(Hidden));
    EXPECT_EQ(pOverview->GetRowState(RowOf(pOverview, 1563)), CString(InTabs));
    const std::vector<std::string> findings = CControlLayoutCheck(pOverview).Findings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    // Rendered for a reviewer to look at; made by this test in the build folder.
    EXPECT_TRUE(CaptureWindow(pOverview).SaveFile(wxT("pane_overview_1600x1000.png"), wxBITMAP_TYPE_PNG));
    pOverview->Destroy();
    PumpFor(100);
}
} // namespace

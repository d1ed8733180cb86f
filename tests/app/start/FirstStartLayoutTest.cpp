// The main window of a first start, with no stored docking state: the panes in three
// tabbed groups around the project window, each large enough to show its controls.

#include "StartFixture.h"

#include "options/ui/render/ScreenCapture.h"
#include "panes/ui/Suchfenster.h"
#include "platform/AppProfile.h"
#include "project/ORVA_Dokument.h"
#include "shell/ShellPaneRegistry.h"
#include "app/ui/MainApp.h"
#include "app/ui/MainFrame.h"
#include "app/ui/ProgramRegistrations.h"
#include "support/ControlLayoutCheck.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include <wx/listctrl.h>
#include <wx/textctrl.h>

namespace
{
const std::vector<std::vector<int>> Groups = {{1567, 1546}, {1563, 1564, 1565, 1566}, {1568, 1545, 1591}};

// Every control of the pane that is no window of its own is shown.
std::vector<std::string> HiddenControls(wxWindow* pPane)
{
    std::vector<std::string> hidden;
    for (wxWindow* pChild : pPane->GetChildren())
        if (!pChild->IsTopLevel() && !pChild->IsShown())
            hidden.push_back(std::string(wxString(pChild->GetClassInfo()->GetClassName()).utf8_str()) + " " +
                             std::to_string(pChild->GetId()) + " \"" + pChild->GetLabel().utf8_str().data() + "\"");
    return hidden;
}

class FirstStartLayout : public ProgramStart
{
protected:
    void StartWithProject(const wxSize& size)
    {
        Start({CopyFixtureProject(L"project_two_documents.orp")});
        ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
        Frame()->SetSize(wxRect(wxPoint(0, 0), size));
        PumpFor(300);
    }

    // Each pane of each group in front in turn: at least 280 x 200, its controls all shown,
    // none cut or overlapping; the window rendered with the first pane of each group.
    void CheckEveryPaneAt(const wxSize& size)
    {
        const std::string name = std::to_string(size.x) + "x" + std::to_string(size.y);
        StartWithProject(size);
        CMainFrame* pFrame = Frame();
        ASSERT_NE(pFrame, nullptr);
        // The project window keeps the middle.
        EXPECT_GE(pFrame->GetClientWindow()->GetSize().x, 500) << name;
        EXPECT_GE(pFrame->GetClientWindow()->GetSize().y, 300) << name;
        for (const std::vector<int>& group : Groups)
        {
            EXPECT_EQ(pFrame->GetPaneGroup(group[0]), group) << name;
            for (int id : group)
            {
                pFrame->ShowPaneInFront(id);
                PumpFor(150);
                EXPECT_TRUE(pFrame->IsPaneOpen(id)) << name << " " << id;
                for (int other : group)
                    EXPECT_EQ(pFrame->GetDockingManager().GetPane(pFrame->GetPaneWindow(other)).IsShown(), other == id)
                        << name << " " << id << " in front, " << other;
                wxWindow* pPane = pFrame->GetPaneWindow(id);
                EXPECT_GE(pPane->GetSize().x, 280) << name << " " << id;
                EXPECT_GE(pPane->GetSize().y, 200) << name << " " << id;
                const std::vector<std::string> findings = CControlLayoutCheck(pPane).Findings();
                EXPECT_TRUE(findings.empty()) << name << " " << id << "\n" << ListFindings(findings);
                // The viewer shows either its picture with its buttons or a card in their place.
                if (id != 1567)
                {
                    EXPECT_EQ(HiddenControls(pPane), std::vector<std::string>{}) << name << " " << id;
                }
            }
            pFrame->ShowPaneInFront(group[0]);
        }
        PumpFor(200);
        // Rendered for a reviewer to look at; made by this test in the build folder.
        const wxImage image = CaptureClient(pFrame);
        ASSERT_TRUE(image.IsOk());
        EXPECT_TRUE(image.SaveFile(wxString("main_window_first_start_" + name + ".png"), wxBITMAP_TYPE_PNG));
    }
};

TEST_F(FirstStartLayout, TheGroupsShowEveryPanesControlsAt1280x800)
{
    CheckEveryPaneAt(wxSize(1280, 800));
}

TEST_F(FirstStartLayout, TheGroupsShowEveryPanesControlsAt1600x1000)
{
    CheckEveryPaneAt(wxSize(1600, 1000));
}

TEST_F(FirstStartLayout, ASearchForAWordOfADocumentShowsItsRowWithoutResizing)
{
    StartWithProject(wxSize(1280, 800));
    auto* pSearch = dynamic_cast<CSuchfenster*>(Frame()->GetPaneWindow(CSuchfenster::paneId));
    ASSERT_NE(pSearch, nullptr);
    ASSERT_TRUE(pSearch->IsShown());
    auto* pEdit = dynamic_cast<wxTextCtrl*>(pSearch->FindWindow(CSuchfenster::SearchTextId));
    auto* pList = dynamic_cast<wxListCtrl*>(pSearch->FindWindow(CSuchfenster::ListId));
    ASSERT_NE(pEdit, nullptr);
    ASSERT_NE(pList, nullptr);
    ASSERT_TRUE(pEdit->IsShown());
    pEdit->SetValue(wxT("rechnung"));
    wxCommandEvent click(wxEVT_BUTTON, CSuchfenster::StartSearchId);
    click.SetEventObject(pSearch->FindWindow(CSuchfenster::StartSearchId));
    pSearch->GetEventHandler()->ProcessEvent(click);
    ASSERT_TRUE(PumpUntil([pList] { return pList->GetItemCount() > 0; }));
    EXPECT_EQ(pList->GetItemCount(), 1);
    EXPECT_EQ(pList->GetItemText(0, 1), wxT("Rechnung"));
    ASSERT_TRUE(pList->IsShown());
    wxRect row;
    ASSERT_TRUE(pList->GetItemRect(0, row));
    EXPECT_TRUE(wxRect(pList->GetClientSize()).Contains(row.GetTopLeft())) << row.x << "," << row.y;
    EXPECT_LE(row.GetBottom(), pList->GetClientSize().y);
}

TEST_F(FirstStartLayout, TheStoredArrangementWinsAtTheNextStartTabsIncluded)
{
    StartWithProject(wxSize(1280, 800));
    // The index floated out of its group and docked on the left on its own, the
    // templates closed, the preview in front.
    wxAuiManager& manager = Frame()->GetDockingManager();
    Frame()->ShowPaneInFront(1565);
    manager.GetPane(Frame()->GetPaneWindow(1565)).Float();
    manager.Update();
    PumpFor(200);
    EXPECT_TRUE(manager.GetPane(Frame()->GetPaneWindow(1563)).IsShown()) << "the group keeps a pane in front";
    manager.GetPane(Frame()->GetPaneWindow(1565)).Dock().Left().Layer(0).Row(0).Position(0);
    manager.Update();
    PumpFor(200);
    Frame()->ClosePane(1566);
    Frame()->ShowPaneInFront(1546);
    PumpFor(200);
    Close();

    Start({});
    CMainFrame* pFrame = Frame();
    EXPECT_EQ(pFrame->GetDockingManager().GetPane(pFrame->GetPaneWindow(1565)).dock_direction, wxAUI_DOCK_LEFT);
    EXPECT_TRUE(pFrame->GetDockingManager().GetPane(pFrame->GetPaneWindow(1565)).IsShown());
    EXPECT_FALSE(pFrame->IsPaneOpen(1566));
    EXPECT_EQ(pFrame->GetPaneGroup(1563), (std::vector<int>{1563, 1564}));
    EXPECT_EQ(pFrame->GetPaneGroup(1567), (std::vector<int>{1567, 1546}));
    EXPECT_TRUE(pFrame->GetDockingManager().GetPane(pFrame->GetPaneWindow(1546)).IsShown());
    EXPECT_FALSE(pFrame->GetDockingManager().GetPane(pFrame->GetPaneWindow(1567)).IsShown());
}

TEST_F(FirstStartLayout, ClosingTheShownPaneOfAGroupBringsTheNextTabForward)
{
    StartWithProject(wxSize(1280, 800));
    wxAuiManager& manager = Frame()->GetDockingManager();
    // As the close box of the caption does it: the docking manager hides the pane itself.
    manager.GetPane(Frame()->GetPaneWindow(1563)).Hide();
    manager.Update();
    ASSERT_TRUE(PumpUntil([&] { return manager.GetPane(Frame()->GetPaneWindow(1564)).IsShown(); }));
    EXPECT_FALSE(Frame()->IsPaneOpen(1563));
    EXPECT_EQ(Frame()->GetPaneGroup(1564), (std::vector<int>{1564, 1565, 1566}));
}

// As the user clicks: a press and a release on the main window, which the docking manager hears.
void ClickOnFrame(wxWindow* pFrame, const wxPoint& point)
{
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
    {
        wxMouseEvent mouse(type);
        mouse.SetPosition(point);
        mouse.SetEventObject(pFrame);
        pFrame->GetEventHandler()->ProcessEvent(mouse);
    }
}

TEST_F(FirstStartLayout, AClickOnATabInTheCaptionBringsItsPaneForward)
{
    StartWithProject(wxSize(1280, 800));
    CMainFrame* pFrame = Frame();
    wxAuiManager& manager = pFrame->GetDockingManager();
    wxWindow* pSearch = pFrame->GetPaneWindow(1563);
    ASSERT_TRUE(manager.GetPane(pSearch).IsShown());
    // The caption lies right above the pane; its first tab is the search pane's own.
    const wxRect pane = pSearch->GetRect();
    const int y = pane.y - manager.GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE) / 2;
    ClickOnFrame(pFrame, wxPoint(pane.x + 4, y));
    EXPECT_TRUE(manager.GetPane(pSearch).IsShown()) << "its own tab keeps it in front";
    int x = pane.x + 4;
    while (x < pane.GetRight() && manager.GetPane(pSearch).IsShown())
    {
        x += 4;
        ClickOnFrame(pFrame, wxPoint(x, y));
    }
    EXPECT_FALSE(manager.GetPane(pSearch).IsShown());
    EXPECT_TRUE(manager.GetPane(pFrame->GetPaneWindow(1564)).IsShown()) << "the next tab is the folder list's";
    EXPECT_TRUE(pFrame->IsPaneOpen(1563));
    EXPECT_EQ(pFrame->GetPaneWindow(1564)->GetRect(), pane) << "in the place of the search pane";
}

// Each of the nine panes as its registration makes it, alone in a window of the least
// size the groups give it; the search pane stacks its three rows of controls above and
// below its list and needs more height for them.
TEST_F(FirstStartLayout, EveryPaneShowsItsControlsIn280x200)
{
    RegisterProgramClassesAndSelfTests();
    std::vector<wxFrame*> hosts;
    std::vector<std::pair<int, wxWindow*>> panes;
    for (const MainFramePane& entry : MainFramePanes)
    {
        const wxSize least(280, entry.Id == CSuchfenster::paneId ? 280 : 200);
        const ShellPaneRegistration* pRegistration = FindShellPane(entry.Id);
        ASSERT_NE(pRegistration, nullptr) << entry.Id;
        // Side by side on the screen, to be read back together.
        const int place = static_cast<int>(hosts.size());
        hosts.push_back(new wxFrame(nullptr, wxID_ANY, wxT("Pane"), // destroyed at the end
                                    wxPoint(place % 5 * 300, place / 5 * 300)));
        wxWindow* pPane = pRegistration->Create(hosts.back(), true);
        ASSERT_NE(pPane, nullptr) << entry.Id;
        hosts.back()->SetClientSize(least);
        hosts.back()->Show();
        pPane->SetSize(wxRect(wxPoint(0, 0), least));
        pPane->SendSizeEvent();
        panes.emplace_back(entry.Id, pPane);
    }
    PumpFor(500);
    for (const auto& [id, pPane] : panes)
    {
        const std::string name = std::to_string(id);
        const std::vector<std::string> findings = CControlLayoutCheck(pPane).Findings();
        EXPECT_TRUE(findings.empty()) << name << "\n" << ListFindings(findings);
        // The viewer shows either its picture with its buttons or a card in their place.
        if (id != 1567)
        {
            EXPECT_EQ(HiddenControls(pPane), std::vector<std::string>{}) << name;
        }
    }
    // Rendered for a reviewer to look at; made by this test in the build folder.
    wxBitmap bitmap(1480, 580, 24);
    {
        wxMemoryDC memory(bitmap);
        wxScreenDC screen;
        memory.Blit(0, 0, 1480, 580, &screen, 0, 0);
    }
    EXPECT_TRUE(bitmap.ConvertToImage().SaveFile(wxT("panes_least_size.png"), wxBITMAP_TYPE_PNG));
    for (wxFrame* pHost : hosts)
        pHost->Destroy();
}
} // namespace

namespace
{
TEST_F(FirstStartLayout, TheMainWindowOpensMaximisedAtFirstAndLaterAsItWasClosed)
{
    Start({});
    EXPECT_TRUE(Frame()->IsMaximized());
    Close();
    EXPECT_EQ(GetProfileInt(L"Settings\\WindowPlacement", L"ShowCmd", 0), 3u);

    Start({});
    EXPECT_TRUE(Frame()->IsMaximized());
    Close();
    // Closed as a normal window, as the user left it.
    WriteProfileInt(L"Settings\\WindowPlacement", L"ShowCmd", 1);
    Start({});
    EXPECT_FALSE(Frame()->IsMaximized());
}
} // namespace

namespace
{
TEST_F(ProgramStart, TheTitleNamesTheActiveProjectAndEndsWithTheProgramsNameWithoutOne)
{
    Start({CopyFixtureProject(L"project_two_documents.orp")});
    ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
    EXPECT_TRUE(PumpUntil([this] { return Frame()->GetTitle() == wxT("KELMO-ORVA - project_two_documents.orp"); }));
    // "Schließen"
    Frame()->RunCommand(6008);
    EXPECT_TRUE(PumpUntil([this] { return Frame()->GetTitle() == wxT("KELMO-ORVA"); }));
    // "Neu": a project without a file has no name to show.
    Frame()->RunCommand(6001);
    ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
    PumpFor(200);
    EXPECT_EQ(Frame()->GetTitle(), wxT("KELMO-ORVA"));
}
} // namespace

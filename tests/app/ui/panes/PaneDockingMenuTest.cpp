// The docking menu of each of the nine panes in the started program, opened by the
// user's right click on the pane's caption and in the band along its top edge, and
// what its items do to the pane and to the checks of the "Fenster" menu.

#include "../../start/StartFixture.h"

#include "options/Options.h"
#include "platform/AppProfile.h"
#include "options/ui/render/ScreenCapture.h"
#include "project/ORVA_Dokument.h"
#include "app/ui/MainApp.h"
#include "app/ui/MainFrame.h"
#include "viewer/ui/PaneMenu.h"

#include <wx/aui/dockart.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <map>

namespace
{
// The pane toggles of the "Fenster" menu.
const std::map<int, int> ToggleOfPane = {{1568, 6043}, {1567, 6014}, {1545, 6022}, {1546, 6029}, {1591, 6054},
                                         {1563, 6037}, {1564, 6040}, {1565, 6050}, {1566, 6047}};

// What a menu that the pane opened showed: its items' texts ("-" for a separator) and
// which were checked.
struct SeenMenu
{
    std::vector<wxString> Texts;
    std::vector<bool> Checked;
};

// While the pane's menu is open: it is read, then the keys are pressed as the user
// would press them to choose an item (or to close it).
class CMenuAnswer : public wxTimer
{
public:
    CMenuAnswer(wxWindow* pPane, std::vector<int> keys, wxRect capture = wxRect())
        : m_pPane(pPane), m_Keys(std::move(keys)), m_Capture(capture)
    {
        m_pPane->Bind(wxEVT_MENU_OPEN, &CMenuAnswer::OnOpen, this);
    }
    ~CMenuAnswer() override { m_pPane->Unbind(wxEVT_MENU_OPEN, &CMenuAnswer::OnOpen, this); }
    void Notify() override
    {
        if (!m_bOpen)
            return;
        Stop();
        if (!m_Capture.IsEmpty())
            m_Picture = CaptureScreen(m_Capture);
        wxUIActionSimulator simulator;
        for (int key : m_Keys)
            simulator.Char(key);
        m_bAnswered = true;
    }
    bool WasOpen() const { return m_bOpen; }
    bool WasAnswered() const { return m_bAnswered; }
    const SeenMenu& Seen() const { return m_Seen; }
    // The screen around the open menu, when a rectangle was given.
    const wxImage& Picture() const { return m_Picture; }

private:
    void OnOpen(wxMenuEvent& event)
    {
        event.Skip();
        wxMenu* pMenu = event.GetMenu();
        if (pMenu == nullptr || m_bOpen)
            return;
        m_bOpen = true;
        for (wxMenuItem* pItem : pMenu->GetMenuItems())
        {
            m_Seen.Texts.push_back(pItem->IsSeparator() ? wxString(wxT("-")) : pItem->GetItemLabelText());
            m_Seen.Checked.push_back(pItem->IsCheckable() && pItem->IsChecked());
        }
    }

    wxWindow* m_pPane;
    std::vector<int> m_Keys;
    wxRect m_Capture;
    wxImage m_Picture;
    bool m_bOpen = false;
    bool m_bAnswered = false;
    SeenMenu m_Seen;
};

class PaneDockingMenu : public ProgramStart
{
protected:
    void StartWithProject()
    {
        // The preview on the simple HTML window, whose clicks reach the pane as the
        // browser's own do not.
        m_nUseWebView = g_Options.GetMicrosoft_Webviewer_verwenden();
        g_Options.SetMicrosoft_Webviewer_verwenden(0);
        Start({CopyFixtureProject(L"project_two_documents.orp")});
        ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
        Frame()->SetSize(wxRect(wxPoint(0, 0), wxSize(1280, 800)));
        PumpFor(300);
    }
    void TearDown() override
    {
        if (!m_bClosed)
            Close();
        g_Options.SetMicrosoft_Webviewer_verwenden(m_nUseWebView);
    }

    wxAuiPaneInfo& Info(int nPaneId)
    {
        return Frame()->GetDockingManager().GetPane(Frame()->GetPaneWindow(nPaneId));
    }

    // A right click at the screen point with the answer waiting for the menu; the events
    // are handled until the menu has closed.
    void RightClickAt(const wxPoint& screen, CMenuAnswer& answer)
    {
        wxUIActionSimulator simulator;
        simulator.MouseMove(screen);
        PumpFor(100);
        answer.Start(100);
        simulator.MouseClick(wxMOUSE_BTN_RIGHT);
        PumpUntil([&answer] { return answer.WasAnswered(); });
        answer.Stop();
        PumpFor(150);
    }

    // A point on the pane's caption, drawn by the docking manager above the pane.
    wxPoint OnCaption(int nPaneId)
    {
        const int height =
            Frame()->GetDockingManager().GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
        return Frame()->GetPaneWindow(nPaneId)->GetScreenPosition() + wxPoint(40, -height / 2 - 1);
    }
    wxPoint InTopBand(int nPaneId) { return Frame()->GetPaneWindow(nPaneId)->ClientToScreen(wxPoint(40, 4)); }

    bool MenuChecks(int nCommand)
    {
        wxMenuBar* pBar = Frame()->GetMenuBar();
        for (size_t i = 0; i < pBar->GetMenuCount(); ++i)
            pBar->GetMenu(i)->UpdateUI(Frame());
        wxMenuItem* pItem = pBar->FindItem(nCommand);
        return pItem != nullptr && pItem->IsChecked();
    }

    int m_nUseWebView = 1;
};

const std::vector<wxString> DockingMenuTexts = {wxT("Unverankert"), wxT("Angedockt"), wxT("-"),
                                                wxT("Ausblenden")};

TEST_F(PaneDockingMenu, EachPanesCaptionAndTopEdgeOpenItsDockingMenuAndNothingElseDoes)
{
    StartWithProject();
    for (const MainFramePane& pane : MainFramePanes)
    {
        Frame()->ShowPaneInFront(pane.Id);
        PumpFor(200);
        wxWindow* pPane = Frame()->GetPaneWindow(pane.Id);
        ASSERT_TRUE(Info(pane.Id).IsShown()) << pane.Id;
        for (const bool caption : {true, false})
        {
            const std::string where = std::to_string(pane.Id) + (caption ? " caption" : " top edge");
            CMenuAnswer answer(pPane, {WXK_ESCAPE});
            RightClickAt(caption ? OnCaption(pane.Id) : InTopBand(pane.Id), answer);
            ASSERT_TRUE(answer.WasOpen()) << where;
            EXPECT_EQ(answer.Seen().Texts, DockingMenuTexts) << where;
            EXPECT_EQ(answer.Seen().Checked, (std::vector<bool>{false, true, false, false})) << where;
            EXPECT_TRUE(Info(pane.Id).IsShown() && Info(pane.Id).IsDocked())
                << where << ": closed without a choice";
        }
        // Below the band, on the pane itself: nothing (the calendar's view and the
        // preview's browser, which fill their panes, have menus of their own there).
        if (pane.Id == 1568 || pane.Id == 1546)
            continue;
        const wxPoint body = pPane->ClientToScreen(wxPoint(3, 40));
        ASSERT_EQ(wxFindWindowAtPoint(body), pPane) << pane.Id;
        CMenuAnswer answer(pPane, {WXK_ESCAPE});
        answer.Start(100);
        wxUIActionSimulator simulator;
        simulator.MouseMove(body);
        simulator.MouseClick(wxMOUSE_BTN_RIGHT);
        PumpFor(400);
        EXPECT_FALSE(answer.WasOpen()) << pane.Id;
    }
}

TEST_F(PaneDockingMenu, ItsItemsFloatAndDockThePaneAndHideItSoThatTheWindowMenuLosesItsCheck)
{
    // The window menu's checks are read from the menu bar, which the classic layout shows.
    WriteProfileInt(L"Settings", L"Layout", 1);
    StartWithProject();
    // The templates pane, in front of its group at the bottom.
    const int id = 1566;
    Frame()->ShowPaneInFront(id);
    PumpFor(200);
    wxWindow* pPane = Frame()->GetPaneWindow(id);
    const int dockedSide = Info(id).dock_direction;
    EXPECT_TRUE(MenuChecks(ToggleOfPane.at(id)));
    {
        // The menu as the user sees it, over the pane's caption, for a reviewer to look at.
        const wxPoint caption = OnCaption(id);
        CMenuAnswer answer(pPane, {WXK_DOWN, WXK_RETURN},
                           wxRect(caption - wxPoint(60, 30), wxSize(300, 160)));
        RightClickAt(caption, answer);
        ASSERT_TRUE(answer.WasOpen());
        ASSERT_TRUE(answer.Picture().IsOk());
        EXPECT_TRUE(answer.Picture().SaveFile(wxT("pane_docking_menu.png"), wxBITMAP_TYPE_PNG));
    }
    PumpFor(200);
    ASSERT_TRUE(Info(id).IsFloating()) << "\"Unverankert\" floats the pane";
    EXPECT_TRUE(MenuChecks(ToggleOfPane.at(id)));
    {
        // A floating pane's caption is the desktop's; the band inside it offers the menu.
        CMenuAnswer answer(pPane, {WXK_DOWN, WXK_DOWN, WXK_RETURN});
        RightClickAt(InTopBand(id), answer);
        ASSERT_TRUE(answer.WasOpen());
        EXPECT_EQ(answer.Seen().Checked, (std::vector<bool>{true, false, false, false}));
    }
    PumpFor(200);
    ASSERT_TRUE(Info(id).IsDocked()) << "\"Angedockt\" docks it again";
    EXPECT_EQ(Info(id).dock_direction, dockedSide);
    EXPECT_TRUE(Info(id).IsShown());
    {
        CMenuAnswer answer(pPane, {WXK_DOWN, WXK_DOWN, WXK_DOWN, WXK_RETURN});
        RightClickAt(OnCaption(id), answer);
        ASSERT_TRUE(answer.WasOpen());
    }
    PumpFor(200);
    EXPECT_FALSE(Info(id).IsShown()) << "\"Ausblenden\" hides it";
    EXPECT_FALSE(Frame()->IsPaneOpen(id));
    EXPECT_FALSE(MenuChecks(ToggleOfPane.at(id)));
    ASSERT_TRUE(Frame()->RunCommand(ToggleOfPane.at(id)));
    PumpFor(200);
    EXPECT_TRUE(Info(id).IsShown());
    EXPECT_TRUE(MenuChecks(ToggleOfPane.at(id)));

    // The close box at the right end of its caption closes it as well, check included.
    const int button =
        Frame()->GetDockingManager().GetArtProvider()->GetMetric(wxAUI_DOCKART_PANE_BUTTON_SIZE);
    const wxRect window = pPane->GetScreenRect();
    wxUIActionSimulator simulator;
    simulator.MouseMove(wxPoint(window.GetRight() - button / 2 - 1, OnCaption(id).y));
    PumpFor(100);
    simulator.MouseClick();
    PumpFor(300);
    EXPECT_FALSE(Info(id).IsShown());
    EXPECT_FALSE(MenuChecks(ToggleOfPane.at(id)));
}
} // namespace

// The check marks of the commands that have a checked state, as the program shows them at
// its first start in both layouts: the classic one on the menu bar's "Extras > Layout" and
// on a tool bar, the ribbon on its buttons and in its "Design" drop-down; each at 1280 x 800
// and at 1600 x 1000, where the ribbon's "Ansicht" shows every panel open. The open menu
// and the bars go to test-output/look/ in one picture for a reviewer.

#include "../../../../options/ui/render/ScreenCapture.h"
#include "../../../../shell/start/StartFixture.h"

#include "look/LayoutMenuItems.h"
#include "look/ThemePalette.h"
#include "look/frame/ui/AppToolBar.h"
#include "look/frame/ui/ClassicToolbars.h"
#include "look/frame/ui/MainWindowLookParts.h"
#include "look/frame/ui/OrvaRibbonBar.h"
#include "look/frame/ui/Win11VisualManager.h"
#include "platform/AppProfile.h"
#include "project/ORVA_Dokument.h"
#include "shell/commands/MainCommandTable.h"
#include "shell/ui/MainApp.h"
#include "shell/ui/MainFrame.h"

#include <wx/menu.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/panel.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <map>

namespace
{
struct WindowSize
{
    const char* Name;
    wxSize Size;
};

void PrintTo(const WindowSize& size, std::ostream* os)
{
    *os << size.Name;
}

// While menus open under the window: once the given number of them is open and drawn,
// their items' checks are read, the screen is captured, and Escape closes each of them.
class CMenuReading : public wxTimer
{
public:
    CMenuReading(wxWindow* pWindow, wxRect capture, size_t menus)
        : m_pWindow(pWindow), m_Capture(capture), m_nMenus(menus)
    {
        m_pWindow->Bind(wxEVT_MENU_OPEN, &CMenuReading::OnOpen, this);
    }
    ~CMenuReading() override { m_pWindow->Unbind(wxEVT_MENU_OPEN, &CMenuReading::OnOpen, this); }

    // Ticks while the menus open, also inside the loop of a menu that pops up.
    void Notify() override
    {
        // One tick after the last menu opened, so that it is drawn.
        if (m_bDone || m_Opened.size() < m_nMenus || ++m_nTicksOpen < 2)
            return;
        Stop();
        // Read as shown: the toolkit updates a menu's items after telling that it opens.
        for (wxMenu* pMenu : m_Opened)
            for (wxMenuItem* pItem : pMenu->GetMenuItems())
                if (!pItem->IsSeparator() && !pItem->IsSubMenu())
                    m_Checks[pItem->GetId()] = pItem->IsCheckable() && pItem->IsChecked();
        m_Picture = CaptureScreen(m_Capture);
        wxUIActionSimulator keys;
        for (size_t i = 0; i < m_nMenus; ++i)
            keys.Char(WXK_ESCAPE);
        m_bDone = true;
    }
    size_t OpenedMenus() const { return m_Opened.size(); }
    bool IsDone() const { return m_bDone; }
    // The checks of every item of the menus open then, by command.
    const std::map<int, bool>& Checks() const { return m_Checks; }
    const wxImage& Picture() const { return m_Picture; }

private:
    void OnOpen(wxMenuEvent& event)
    {
        event.Skip();
        if (wxMenu* pMenu = event.GetMenu())
            m_Opened.push_back(pMenu);
    }

    wxWindow* m_pWindow;
    wxRect m_Capture;
    size_t m_nMenus;
    std::vector<wxMenu*> m_Opened;
    int m_nTicksOpen = 0;
    std::map<int, bool> m_Checks;
    wxImage m_Picture;
    bool m_bDone = false;
};

class CheckMarks : public ProgramStart, public testing::WithParamInterface<WindowSize>
{
protected:
    void StartWithProject()
    {
        Start({CopyFixtureProject(L"project_two_documents.orp")});
        ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
        Frame()->SetSize(wxRect(wxPoint(0, 0), GetParam().Size));
        PumpFor(300);
        // The keys go to the window under the pointer.
        wxUIActionSimulator().MouseMove(Frame()->GetScreenPosition() + wxPoint(600, 400));
        PumpFor(100);
    }

    // The command's check by its rule in the program's state now.
    bool CheckedByRule(UINT nId)
    {
        const MainCommand* pCommand = FindMainCommand(nId);
        return pCommand != nullptr && EvaluateCommandRule(*pCommand, Frame()->GetCommandState()).Checked;
    }

    // The menu opens and is read while the given step runs; false when it did not close.
    bool ReadMenu(CMenuReading& reading, const std::function<void()>& open)
    {
        reading.Start(100);
        open();
        const bool bDone = PumpUntil([&reading] { return reading.IsDone(); });
        PumpFor(200);
        return bDone;
    }

    void SavePicture(const wxImage& picture, const std::string& what)
    {
        ASSERT_TRUE(picture.IsOk());
        std::filesystem::create_directories(ORVA_TEST_OUTPUT);
        // Rendered for a reviewer to look at; made by this test in the build folder.
        EXPECT_TRUE(picture.SaveFile(wxString(ORVA_TEST_OUTPUT) + "/check_marks_" + what + "_" +
                                         GetParam().Name + ".png",
                                     wxBITMAP_TYPE_PNG));
    }
};

// A button drawn checked carries the accent colour on its frame, left of its middle.
bool DrawnChecked(const wxImage& picture, const wxRect& button)
{
    const wxColour accent = ToWxColour(CWin11VisualManager::Get().Colours().Accent);
    const int x = button.x + 1;
    const int y = button.y + button.height / 2;
    return std::abs(picture.GetRed(x, y) - accent.Red()) + std::abs(picture.GetGreen(x, y) - accent.Green()) +
               std::abs(picture.GetBlue(x, y) - accent.Blue()) <
           60;
}

TEST_P(CheckMarks, TheClassicLayoutChecksItsLayoutAndTheLookInTheMenuAndOnTheBar)
{
    WriteProfileInt(L"Settings", L"Layout", 1);
    WriteProfileInt(L"Toolbar", L"Count", 1);
    WriteProfileString(L"Toolbar", L"Buttons0", L"6079,6090,0,6000,6007,0,6029");
    StartWithProject();
    ASSERT_TRUE(Frame()->IsClassicLayout());
    CAppToolBar* pBar = FindClassicToolbar(Frame(), 0);
    ASSERT_NE(pBar, nullptr);
    pBar->UpdateButtonStates();
    for (const AppToolBarButton& button : pBar->GetModel().GetButtons())
    {
        if (!button.IsSeparator())
        {
            EXPECT_EQ(button.checked, CheckedByRule(button.commandId)) << button.commandId;
        }
    }
    const std::map<UINT, bool> expected = {{LayoutRibbonCommand, false}, {LayoutClassicCommand, true}};
    for (const auto& [id, checked] : expected)
        EXPECT_EQ(CheckedByRule(id), checked) << id;

    // "E&xtras", then its submenu "Layout" below the five items before it, as the user
    // opens them with the keys.
    const wxRect window = Frame()->GetScreenRect();
    CMenuReading reading(Frame(), wxRect(window.GetPosition(), wxSize(std::min(window.width, 900), 420)), 2);
    ASSERT_TRUE(ReadMenu(reading,
                         [this, &reading]
                         {
                             wxUIActionSimulator keys;
                             keys.Char('x', wxMOD_ALT);
                             ASSERT_TRUE(PumpUntil([&reading] { return reading.OpenedMenus() == 1; }));
                             for (int i = 0; i < 5; ++i)
                             {
                                 keys.Char(WXK_DOWN);
                                 PumpFor(40);
                             }
                             keys.Char(WXK_RIGHT);
                         }));
    SavePicture(reading.Picture(), "classic");
    for (const auto& [id, checked] : expected)
    {
        ASSERT_TRUE(reading.Checks().contains(static_cast<int>(id))) << id;
        EXPECT_EQ(reading.Checks().at(static_cast<int>(id)), checked) << id;
    }
    EXPECT_TRUE(reading.Checks().at(6036)) << "the light design";
    EXPECT_FALSE(reading.Checks().at(6065));
    EXPECT_FALSE(reading.Checks().at(static_cast<int>(CustomizeToolbarsCommand)));
}

TEST_P(CheckMarks, TheRibbonChecksItsButtonsAndTheDesignsOfItsDropDown)
{
    StartWithProject();
    ASSERT_FALSE(Frame()->IsClassicLayout());
    COrvaRibbonBar* pRibbon = FindRibbonBar(Frame());
    ASSERT_NE(pRibbon, nullptr);
    // The preview hidden, so that the pane buttons show both states.
    ASSERT_TRUE(Frame()->RunCommand(6029));
    ASSERT_FALSE(CheckedByRule(6029));
    // "Ansicht": the layouts, the panes and the design.
    constexpr int view = 5;
    pRibbon->SetActivePage(static_cast<size_t>(view));
    PumpFor(300);

    // The buttons with a checked state on the open panels of the page, where the picture
    // shows them.
    std::map<int, wxRect> checkable;
    wxRibbonButtonBar* pDesign = nullptr;
    for (wxWindow* pChild : pRibbon->GetPage(view)->GetChildren())
    {
        auto* pPanel = dynamic_cast<wxRibbonPanel*>(pChild);
        if (pPanel == nullptr)
            continue;
        // From 1600 pixels on the ribbon has room for every panel open.
        if (GetParam().Size.x >= 1600)
        {
            EXPECT_FALSE(pPanel->IsMinimised()) << pPanel->GetLabel();
        }
        if (pPanel->IsMinimised())
            continue;
        for (wxWindow* pButtonsWindow : pPanel->GetChildren())
        {
            auto* pButtons = dynamic_cast<wxRibbonButtonBar*>(pButtonsWindow);
            if (pButtons == nullptr)
                continue;
            for (size_t i = 0; i < pButtons->GetButtonCount(); ++i)
            {
                const int id = pButtons->GetItemId(pButtons->GetItem(i));
                if (id == 6077)
                    pDesign = pButtons;
                const MainCommand* pCommand = FindMainCommand(static_cast<UINT>(id));
                if (pCommand != nullptr && RuleChecks(pCommand->Rule))
                {
                    wxRect rect = pButtons->GetItemRect(id);
                    rect.Offset(pButtons->GetScreenPosition() - pRibbon->GetScreenPosition());
                    checkable[id] = rect;
                }
            }
        }
    }
    ASSERT_TRUE(checkable.contains(static_cast<int>(LayoutRibbonCommand)));
    ASSERT_TRUE(checkable.contains(static_cast<int>(LayoutClassicCommand)));
    ASSERT_NE(pDesign, nullptr);

    // The drop-down of "Design" opened by a click, read and captured together with the
    // ribbon beneath it.
    const wxRect ribbon = pRibbon->GetScreenRect();
    CMenuReading reading(pDesign, wxRect(ribbon.GetPosition(), wxSize(ribbon.width, ribbon.height + 260)), 1);
    ASSERT_TRUE(ReadMenu(reading,
                         [pDesign]
                         {
                             const wxRect button = pDesign->GetItemRect(6077);
                             wxUIActionSimulator mouse;
                             mouse.MouseMove(pDesign->ClientToScreen(
                                 button.GetPosition() + wxPoint(button.width / 2, button.height / 3)));
                             mouse.MouseClick();
                         }));
    const wxImage& picture = reading.Picture();
    SavePicture(picture, "ribbon");
    for (int id : {6036, 6065, 6066, 6067, 6068, 6039})
    {
        ASSERT_TRUE(reading.Checks().contains(id)) << id;
        EXPECT_EQ(reading.Checks().at(id), id == 6036) << id;
    }
    ASSERT_TRUE(picture.IsOk());
    EXPECT_TRUE(CheckedByRule(LayoutRibbonCommand));
    for (const auto& [id, rect] : checkable)
        EXPECT_EQ(DrawnChecked(picture, rect), CheckedByRule(static_cast<UINT>(id))) << id;
}

INSTANTIATE_TEST_SUITE_P(Windows, CheckMarks,
                         testing::Values(WindowSize{"1280x800", wxSize(1280, 800)},
                                         WindowSize{"1600x1000", wxSize(1600, 1000)}),
                         [](const testing::TestParamInfo<WindowSize>& info)
                         { return std::string("At") + info.param.Name; });
} // namespace

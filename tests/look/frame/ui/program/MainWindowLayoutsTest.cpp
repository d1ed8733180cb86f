// The program's main window in its two layouts: the classic one with the menu bar and the
// configured tool bars, titled groups drawn on them; the switch back by the bars' context
// menu; the theme commands on tabs, captions and bars; the bars' places kept across a
// close and the next start; the layout commands entered by the look. Pictures of both
// layouts and two themes go to test-output/look/ for a reviewer.

#include "../../../../options/ui/render/ScreenCapture.h"
#include "../../../../shell/start/StartFixture.h"
#include "../toolbardialog/ToolbarDialogDriver.h"

#include "look/AppToolBarModel.h"
#include "look/ColourTheme.h"
#include "look/LayoutMenuItems.h"
#include "look/ThemePalette.h"
#include "look/ToolbarDocking.h"
#include "look/ToolbarProfile.h"
#include "look/frame/ui/AppToolBar.h"
#include "look/frame/ui/ClassicToolbars.h"
#include "look/frame/ui/LayoutCommands.h"
#include "look/frame/ui/PaneLayoutCommands.h"
#include "look/frame/ui/Win11TabArt.h"
#include "look/frame/ui/Win11VisualManager.h"
#include "look/ui/WindowFrameColors.h"
#include "platform/AppProfile.h"
#include "platform/wx/WxDrawingCanvas.h"
#include "project/ORVA_Dokument.h"
#include "shell/MainWindowLook.h"
#include "shell/ui/MainApp.h"
#include "shell/ui/MainFrame.h"
#include "shell/ui/ProgramRegistrations.h"
#include "support/ControlLayoutCheck.h"

#include <wx/aui/aui.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/menu.h>
#include <wx/weakref.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace
{
// Three bars: a plain one, one with the group "Scan" between two commands, a short one.
void StoreThreeBars()
{
    // The bars are read when the program starts, so the tests call this before StartWithProject.
    // The number at the end of a key is the bar's index, here 0 to 2.
    WriteProfileInt(L"Toolbar", L"Count", 3);
    WriteProfileString(L"Toolbar", L"Buttons0", L"6001,6004,6011,0,6042");
    // Entries are separated by commas. A g with a title opens a group and e closes it, so this bar
    // holds 6001, then the group "Scan" with 6028 and 6062, then 6013.
    WriteProfileString(L"Toolbar", L"Buttons1", L"6001,gScan,6028,6062,e,6013");
    WriteProfileString(L"Toolbar", L"Name1", L"Erfassen");
    WriteProfileString(L"Toolbar", L"Buttons2", L"6038,6013");
}

// The text height the bars add for their titles, measured as they measure it.
int TitleHeight(CAppToolBar* pBar)
{
    // Text is only measured here and nothing is drawn, so the memory DC gets no bitmap. The bar's
    // own font has to be set, as the height follows from it.
    wxMemoryDC dc;
    dc.SetFont(pBar->GetFont());
    CWxDrawingCanvas canvas(dc, pBar->GetFont(), pBar->GetFont());
    return ToolbarTextHeight(canvas);
}

// Within a few steps of the colour in every channel; the failure names the pixel's colour.
testing::AssertionResult Near(const wxImage& image, int x, int y, COLORREF colour, int tolerance = 24)
{
    // The channels are promoted to int before the subtraction, so a darker pixel gives a negative
    // difference and no wrap-around. With the default of 24, a channel of 230 passes for 250,
    // while 225 does not.
    if (std::abs(image.GetRed(x, y) - GetRValue(colour)) <= tolerance &&
        std::abs(image.GetGreen(x, y) - GetGValue(colour)) <= tolerance &&
        std::abs(image.GetBlue(x, y) - GetBValue(colour)) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "pixel " << x << ", " << y << " is "
           << wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y))
                  .GetAsString(wxC2S_HTML_SYNTAX)
           << ", not "
           << wxColour(GetRValue(colour), GetGValue(colour), GetBValue(colour))
                  .GetAsString(wxC2S_HTML_SYNTAX);
}

// The frame's one-pixel pen lies on the pixel or the one after it (down, or right): the
// drawing may share it between the two. Either is then at least half the way from the
// background to the pen's colour.
testing::AssertionResult EdgeAt(const wxImage& image, int x, int y, bool bAcross, COLORREF pen,
                                COLORREF background)
{
    // Distance is the sum of the three channel differences, from 0 for the same colour to 765
    // between black and white.
    const auto distance = [&](int px, int py, COLORREF colour)
    {
        return std::abs(image.GetRed(px, py) - GetRValue(colour)) +
               std::abs(image.GetGreen(px, py) - GetGValue(colour)) +
               std::abs(image.GetBlue(px, py) - GetBValue(colour));
    };
    // The full way from the background to the pen, against which the pixel's remaining distance is
    // measured.
    const int reference = std::abs(GetRValue(background) - GetRValue(pen)) +
                          std::abs(GetGValue(background) - GetGValue(pen)) +
                          std::abs(GetBValue(background) - GetBValue(pen));
    // A vertical edge may have spilled to the pixel on the right, a horizontal one to the pixel
    // below. That neighbour has to lie inside the image too.
    const int nextX = bAcross ? x + 1 : x;
    const int nextY = bAcross ? y : y + 1;
    // The nearer of the two pixels decides. With a reference of 300, a remaining distance of up to
    // 154 passes, as 308 is allowed for its double; the 8 leaves room for rounding. Pen and
    // background must differ by more than 8 in sum, or the bare background would pass as well.
    if (std::min(distance(x, y, pen), distance(nextX, nextY, pen)) * 2 <= reference + 8)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "no pen at " << x << ", " << y << ": "
           << wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y))
                  .GetAsString(wxC2S_HTML_SYNTAX);
}

// Pixels inside the rectangle that are drawn in the title's colour rather than the fill.
int TitlePixels(const wxImage& image, const RECT& band, COLORREF title, COLORREF fill)
{
    int count = 0;
    const auto distance = [&](int x, int y, COLORREF colour)
    {
        return std::abs(image.GetRed(x, y) - GetRValue(colour)) +
               std::abs(image.GetGreen(x, y) - GetGValue(colour)) +
               std::abs(image.GetBlue(x, y) - GetBValue(colour));
    };
    // Right and bottom are exclusive, as usual for a RECT. A pixel counts when it is less than
    // half as far from the title's colour as from the fill: 90 against 210 counts, 110 against 190
    // does not. This leaves out the paler edge pixels of smoothed letters, and a pixel of the pure
    // fill has the limit 0 and is never counted.
    for (int y = band.top; y < band.bottom; ++y)
        for (int x = band.left; x < band.right; ++x)
            if (distance(x, y, title) < distance(x, y, fill) / 2)
                ++count;
    return count;
}

// Drives the started program through menu events sent to its frame and reads the outcome from the
// docking manager's panes, the profile and the pixels of a captured picture. Profile values that
// shape the start, such as the layout or the bars, have to be written before StartWithProject.
class MainWindowLayouts : public ProgramStart
{
protected:
    void StartWithProject()
    {
        Start({CopyFixtureProject(L"project_two_documents.orp")});
        // The project may become active after Start has returned, so events are pumped until a
        // document is there. A failed ASSERT leaves only this helper, and the calling test runs
        // on.
        ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
        PumpFor(300);
    }

    void SendMenu(int id)
    {
        // The event goes straight to the frame's handler, not through a menu item, because in the
        // ribbon layout the frame has no menu bar to choose from. The handler has run when
        // ProcessEvent returns; the pumping afterwards is for sizing and painting that follow from
        // it.
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(Frame());
        Frame()->GetEventHandler()->ProcessEvent(event);
        PumpFor(150);
    }

    CAppToolBar* Bar(int nBar) const { return FindClassicToolbar(Frame(), nBar); }
    // Returned by reference, so that a change such as Float alters the manager's own record. It
    // takes effect with the manager's next Update.
    wxAuiPaneInfo& PaneOf(wxWindow* pWindow) { return Frame()->GetDockingManager().GetPane(pWindow); }
    bool BarShown(int nBar)
    {
        // A bar that does not exist counts as not shown, which lets BarsShown ask for every
        // possible index. Otherwise both the pane and the window itself must be shown, so a
        // mismatch between the two also gives false.
        CAppToolBar* pBar = Bar(nBar);
        return pBar != nullptr && PaneOf(pBar).IsShown() && pBar->IsShown();
    }
    bool RibbonShown() { return Frame()->GetDockingManager().GetPane(wxT("Ribbon")).IsShown(); }
    std::vector<bool> BarsShown()
    {
        // One entry per possible bar in the order of the index. Three visible bars out of five
        // places give true, true, true, false, false.
        std::vector<bool> shown;
        for (int i = 0; i < MaxToolbarCount; ++i)
            shown.push_back(BarShown(i));
        return shown;
    }

    // The window as the screen shows it, saved for a reviewer; once per test, at its end
    // (ScreenCapture.h).
    wxImage SavePicture(const char* name)
    {
        // Refresh only marks the window for painting. The events pumped next do the painting, and
        // without them the capture could show the state before the last command.
        Frame()->Refresh();
        PumpFor(300);
        const wxImage image = CaptureWindow(Frame());
        EXPECT_TRUE(image.IsOk());
        std::filesystem::create_directories(ORVA_TEST_OUTPUT);
        // Rendered for a reviewer to look at; made by this test in the build folder.
        EXPECT_TRUE(image.SaveFile(wxString(ORVA_TEST_OUTPUT) + wxT("/") + name, wxBITMAP_TYPE_PNG));
        return image;
    }

    // Where the window lies in the picture of the frame.
    wxRect ScreenRectInFrame(wxWindow* pWindow)
    {
        // Screen coordinates minus the frame's outer corner: a bar at 108, 130 in a frame at 100,
        // 50 lies at 8, 80 in the picture.
        wxRect rect = pWindow->GetScreenRect();
        rect.Offset(-Frame()->GetScreenRect().GetPosition());
        return rect;
    }

    // What the frame's update handler makes of the command's item; an id it leaves alone
    // stays enabled.
    bool EnabledByUpdate(UINT nId)
    {
        // The event only collects the answer of the handlers; no menu item or button is changed by
        // asking.
        wxUpdateUIEvent update(static_cast<int>(nId));
        Frame()->ProcessWindowEvent(update);
        return !update.GetSetEnabled() || update.GetEnabled();
    }

    // The findings of the layout check that concern the bars: cut, overlapping or outside.
    std::vector<std::string> BarFindings()
    {
        // Findings are texts, so the bars and the ribbon are picked out by their class names.
        // Findings about other windows of the frame do not fail these tests.
        std::vector<std::string> findings;
        for (const std::string& finding : CControlLayoutCheck(Frame()).Findings())
            if (finding.find("CAppToolBar") != std::string::npos ||
                finding.find("COrvaRibbonBar") != std::string::npos)
                findings.push_back(finding);
        return findings;
    }
};

// No layout is stored here, so the program starts with the ribbon and the classic layout comes
// from the command. The checks thus cover the switch itself, while other tests start in the
// classic layout directly.
TEST_F(MainWindowLayouts, SwitchedToClassicTheMenuBarAndTheConfiguredBarsShowWithTheirGroup)
{
    StoreThreeBars();
    StartWithProject();
    // The ribbon layout of a first start keeps the menu bar detached and the bars hidden.
    EXPECT_TRUE(RibbonShown());
    EXPECT_EQ(Frame()->GetMenuBar(), nullptr);
    EXPECT_EQ(BarsShown(), std::vector<bool>(5, false));

    SendMenu(LayoutClassicCommand);
    EXPECT_TRUE(Frame()->IsClassicLayout());
    EXPECT_FALSE(RibbonShown());
    ASSERT_NE(Frame()->GetMenuBar(), nullptr);
    EXPECT_EQ(BarsShown(), (std::vector<bool>{true, true, true, false, false}));
    // The default of -1 tells a missing entry from a stored 0. The switch has to write both
    // entries.
    EXPECT_EQ(GetProfileInt(L"Settings", L"Layout", -1), 1u);
    EXPECT_EQ(GetProfileInt(L"Settings", L"ClassicView", -1), 1u);
    EXPECT_EQ(Frame()->GetReports().GetMessageText(), CString(L"Layout: Menü und Symbolleisten"));
    // The program's menu holds the layout items once, in its "Layout" submenu.
    wxMenuItem* pItem = Frame()->GetMenuBar()->FindItem(LayoutClassicCommand);
    // FindItem also searches submenus, and the item's GetMenu is the submenu that holds it. Three
    // items there show that the layout items were not entered twice.
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->GetMenu()->GetMenuItemCount(), 3u);
    EXPECT_EQ(pItem->GetMenu()->FindItemByPosition(0)->GetId(), static_cast<int>(LayoutRibbonCommand));

    CAppToolBar* pPlain = Bar(0);
    CAppToolBar* pGrouped = Bar(1);
    ASSERT_NE(pPlain, nullptr);
    ASSERT_NE(pGrouped, nullptr);
    const int titleHeight = TitleHeight(pGrouped);
    // Guards the next check: with a title height near 0 the two bars would differ by little more
    // than the fixed 6 pixels. With a height of 15 the grouped bar must be exactly 21 pixels
    // taller than the plain one.
    EXPECT_GT(titleHeight, 8);
    EXPECT_EQ(pGrouped->GetSize().y, pPlain->GetSize().y + titleHeight + 6);
    EXPECT_EQ(pGrouped->GetSize(), pGrouped->GetBestSize());
    EXPECT_EQ(PaneOf(pGrouped).dock_direction, wxAUI_DOCK_TOP);
    // The images at 16 pixels, their buttons 24 x 22.
    EXPECT_EQ(pGrouped->GetImages().ImageSize, 16);
    EXPECT_EQ(
        pGrouped->GetModel().GetButtons()[0].rect.right - pGrouped->GetModel().GetButtons()[0].rect.left, 24);

    // The group's frame and title as the screen shows them, in the light theme.
    const ThemeColours& colours = ThemeColoursFor(0);
    // The expected colours are computed from theme 0 and not written as numbers, so this check
    // follows a change of the palette.
    const ToolbarGroupColours group = FlatToolbarGroupColours(colours.Background, colours.Accent);
    // The frame is given in the bar's own coordinates. The picture below is cut to the bar, so the
    // same numbers address its pixels.
    const RECT frame = pGrouped->GetModel().GetGroupSpans()[0].frame;
    EXPECT_EQ(BarFindings(), std::vector<std::string>{}) << ListFindings(BarFindings());
    const wxImage bar = SavePicture("main_window_classic.png").GetSubImage(ScreenRectInFrame(pGrouped));
    ASSERT_TRUE(bar.IsOk());
    // The top edge is probed at its middle, well away from the corners.
    const int middle = static_cast<int>((frame.left + frame.right) / 2);
    EXPECT_TRUE(EdgeAt(bar, middle, frame.top, false, group.Pen, colours.Background))
        << "the frame's top edge";
    EXPECT_TRUE(EdgeAt(bar, static_cast<int>(frame.left), (frame.top + frame.bottom) / 2, true, group.Pen,
                       colours.Background))
        << "the frame's left edge";
    EXPECT_TRUE(Near(bar, middle, frame.top + 3, group.Fill)) << "inside the frame";
    EXPECT_TRUE(Near(bar, static_cast<int>(frame.left) - 2, 2, colours.Background)) << "outside the frame";
    // The strip is as high as the title and stays inside the frame's pen. With a bottom of 40 and
    // a title height of 15 it covers the rows 24 to 38.
    const RECT band{frame.left + 2, frame.bottom - titleHeight - 1, frame.right - 2, frame.bottom - 1};
    // More than ten pixels show that text was drawn, without tying the test to the shape of the
    // letters.
    EXPECT_GT(TitlePixels(bar, band, group.Title, group.Fill), 10) << "the title below the buttons";
}

TEST_F(MainWindowLayouts, InTheClassicLayoutTheNewLanguagesMenuBarTakesThePlaceOfTheOldOneWhichGoes)
{
    StartWithProject();
    SendMenu(LayoutClassicCommand);
    ASSERT_NE(Frame()->GetMenuBar(), nullptr);
    // A weak reference becomes null when the menu bar is destroyed. A plain pointer could not show
    // that, and the new bar might even get the same address.
    const wxWeakRef<wxMenuBar> pOld(Frame()->GetMenuBar());

    Frame()->ApplyLanguageToUi();
    // Gives a deletion that was put off to the event loop the time to happen before the weak
    // reference is checked.
    PumpFor(150);
    ASSERT_NE(Frame()->GetMenuBar(), nullptr);
    EXPECT_EQ(pOld.get(), nullptr) << "the replaced menu bar is still there";
    EXPECT_NE(Frame()->GetMenuBar()->FindItem(LayoutClassicCommand), nullptr);
}

TEST_F(MainWindowLayouts, DockedLeftTheGroupedBarStandsUpWithItsButtonsRightOfTheTitle)
{
    StoreThreeBars();
    // Dock1 belongs to the bar with index 1, the one with the group. Together with the stored
    // classic layout it makes the bar come up on the left at the start, with no switch in between.
    WriteProfileInt(L"Toolbar", L"Dock1", DockBarLeftId);
    WriteProfileInt(L"Settings", L"Layout", 1);
    StartWithProject();
    CAppToolBar* pBar = Bar(1);
    ASSERT_NE(pBar, nullptr);
    ASSERT_TRUE(BarShown(1));
    EXPECT_EQ(PaneOf(pBar).dock_direction, wxAUI_DOCK_LEFT);
    EXPECT_FALSE(pBar->IsHorizontal());
    EXPECT_GT(pBar->GetSize().y, pBar->GetSize().x);
    const int titleHeight = TitleHeight(pBar);
    // The title's strip runs along the left side, so the buttons start 3 pixels after it: at 18
    // for a title height of 15. The commands before and after the group keep the same column.
    for (const AppToolBarButton& button : pBar->GetModel().GetButtons())
        EXPECT_EQ(button.rect.left, titleHeight + 3) << button.commandId;

    const ThemeColours& colours = ThemeColoursFor(0);
    const ToolbarGroupColours group = FlatToolbarGroupColours(colours.Background, colours.Accent);
    const RECT frame = pBar->GetModel().GetGroupSpans()[0].frame;
    EXPECT_EQ(BarFindings(), std::vector<std::string>{}) << ListFindings(BarFindings());
    const wxImage image = SavePicture("main_window_classic_left.png").GetSubImage(ScreenRectInFrame(pBar));
    ASSERT_TRUE(image.IsOk());
    // The strip now stands upright: it is as wide as the title is high and runs along the frame's
    // left side, 2 pixels clear of the pen.
    const RECT band{frame.left + 2, frame.top + 2, frame.left + 2 + titleHeight, frame.bottom - 2};
    EXPECT_GT(TitlePixels(image, band, group.Title, group.Fill), 10) << "the turned title along the frame";
    EXPECT_TRUE(EdgeAt(image, static_cast<int>(frame.left + frame.right) / 2, static_cast<int>(frame.top),
                       false, group.Pen, colours.Background))
        << "the frame's top edge";
}

TEST_F(MainWindowLayouts, TheRibbonLayoutInWarmSandHidesTheMenuBarAndTheBars)
{
    StoreThreeBars();
    // The profile holds the command id of the theme, not its number; 6067 stands for theme 3.
    WriteProfileInt(L"Settings", L"ApplicationLook", 6067);
    StartWithProject();
    EXPECT_EQ(g_nColorTheme, 3);
    EXPECT_TRUE(RibbonShown());
    EXPECT_EQ(Frame()->GetMenuBar(), nullptr);
    EXPECT_EQ(BarsShown(), std::vector<bool>(5, false));
    EXPECT_FALSE(Frame()->IsClassicLayout());
    // The start writes no layout.
    EXPECT_EQ(GetProfileInt(L"Settings", L"Layout", -1), static_cast<UINT>(-1));
    EXPECT_EQ(BarFindings(), std::vector<std::string>{}) << ListFindings(BarFindings());
    const wxImage image = SavePicture("main_window_ribbon_warm_sand.png");
    // The tab row of the ribbon in the theme's background.
    wxWindow* pRibbon = Frame()->GetDockingManager().GetPane(wxT("Ribbon")).window;
    const wxRect ribbon = ScreenRectInFrame(pRibbon);
    // The pixel lies near the right end of the row: a ribbon at x 8 with a width of 1000 is probed
    // at 1004.
    EXPECT_TRUE(Near(image, ribbon.x + ribbon.width - 4, ribbon.y + 2, ThemeColoursFor(3).Background));
}

TEST_F(MainWindowLayouts, TheBarsContextMenuLeadsBackToTheRibbonAndSavesIt)
{
    StoreThreeBars();
    WriteProfileInt(L"Settings", L"Layout", 1);
    StartWithProject();
    ASSERT_TRUE(BarShown(0));
    // The classic layout from the profile, which the start does not write again.
    EXPECT_FALSE(RibbonShown());
    EXPECT_NE(Frame()->GetMenuBar(), nullptr);

    // The menu is taken from the third bar and is owned by the test, so its items can still be
    // asked for their ids after the dialog has closed.
    const std::unique_ptr<wxMenu> pMenu = Bar(2)->MakeContextMenu();
    ASSERT_EQ(pMenu->GetMenuItemCount(), 3u);
    EXPECT_EQ(pMenu->FindItemByPosition(0)->GetItemLabelText(), wxT("Symbolleisten anpassen..."));
    EXPECT_TRUE(pMenu->FindItemByPosition(1)->IsSeparator());
    EXPECT_EQ(pMenu->FindItemByPosition(2)->GetItemLabelText(), wxT("Zum Ribbon-Layout wechseln"));
    EXPECT_EQ(pMenu->FindItemByPosition(2)->GetId(), static_cast<int>(LayoutRibbonCommand));

    // Customising opens the dialog; cancelled, it changes nothing.
    bool bOpened = false;
    // The first argument lists the steps to run while the dialog is open. The second function
    // hides a dialog that is still there, as a way out of its loop.
    const CModalScript cancel({[&bOpened]
                               {
                                   if (CToolbarConfigDlg* pDialog = OpenToolbarDialog())
                                   {
                                       bOpened = true;
                                       ClickButton(pDialog, CToolbarConfigDlg::CancelId);
                                   }
                               }},
                              []
                              {
                                  if (CToolbarConfigDlg* pDialog = OpenToolbarDialog())
                                      pDialog->Hide();
                              });
    {
        // The dialog's own loop runs the script's steps only inside an active event loop.
        wxEventLoop loop;
        wxEventLoopActivator active(&loop);
        Bar(2)->RunContextCommand(static_cast<int>(CustomizeToolbarsCommand));
        PumpFor(150);
    }
    // Without this flag the test would also pass if the dialog had never opened, since cancelling
    // leaves nothing else to see.
    EXPECT_TRUE(bOpened);
    EXPECT_TRUE(BarShown(0));
    // The id comes from the menu item itself, so the test covers what the menu would really send.
    Bar(2)->RunContextCommand(pMenu->FindItemByPosition(2)->GetId());
    EXPECT_TRUE(PumpUntil([this] { return RibbonShown(); }));
    EXPECT_EQ(Frame()->GetMenuBar(), nullptr);
    EXPECT_EQ(BarsShown(), std::vector<bool>(5, false));
    EXPECT_FALSE(Frame()->IsClassicLayout());
    // The switch back stores 0 and does not remove the entries, which the default of -1 would
    // reveal.
    EXPECT_EQ(GetProfileInt(L"Settings", L"Layout", -1), 0u);
    EXPECT_EQ(GetProfileInt(L"Settings", L"ClassicView", -1), 0u);

    // The menu bar the language's rebuild makes meanwhile is the one the classic layout shows.
    Frame()->ApplyLanguageToUi();
    PumpFor(150);
    // In the ribbon layout the rebuilt menu bar must stay detached. The toggle then leads to the
    // classic layout, where it has to appear with its commands.
    EXPECT_EQ(Frame()->GetMenuBar(), nullptr);
    SendMenu(ToggleLayoutCommand);
    ASSERT_NE(Frame()->GetMenuBar(), nullptr);
    EXPECT_NE(Frame()->GetMenuBar()->FindItem(6045), nullptr);
    EXPECT_EQ(BarsShown(), (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(MainWindowLayouts, EachThemeCommandColoursTheTabsTheCaptionsAndTheBars)
{
    StoreThreeBars();
    StartWithProject();
    // Theme 0 comes last, after four other themes, so that its checks need a real change and do
    // not just find the state of the start.
    const struct
    {
        int command;
        int theme;
    } themes[] = {{6065, 1}, {6066, 2}, {6067, 3}, {6068, 4}, {6036, 0}};
    for (const auto& t : themes)
    {
        SendMenu(t.command);
        EXPECT_EQ(g_nColorTheme, t.theme) << t.command;
        // The command's id is stored, for example 6066 for theme 2, and this is the value that a
        // later start reads.
        EXPECT_EQ(GetProfileInt(L"Settings", L"ApplicationLook", 0), static_cast<UINT>(t.command));
        const ThemeColours& colours = ThemeColoursFor(t.theme);
        // The art provider is fetched anew in each round, so the test does not depend on whether a
        // theme changes the object or replaces it.
        auto* pArt = dynamic_cast<CWin11TabArt*>(Frame()->GetClientWindow()->GetArtProvider());
        ASSERT_NE(pArt, nullptr) << t.command;
        const TabArtColours tabs = pArt->Colours();
        EXPECT_EQ(tabs.ActiveTab, ToWxColour(colours.Window)) << t.command;
        EXPECT_EQ(tabs.ActiveStrip, ToWxColour(colours.Accent)) << t.command;
        EXPECT_EQ(tabs.HotTab, ToWxColour(colours.Hover)) << t.command;
        EXPECT_EQ(tabs.InactiveTab, ToWxColour(colours.Background)) << t.command;
        EXPECT_EQ(tabs.Separator, ToWxColour(colours.Border)) << t.command;
        EXPECT_EQ(tabs.ActiveText, ToWxColour(colours.Text)) << t.command;
        EXPECT_EQ(tabs.InactiveText, ToWxColour(colours.TextSecondary)) << t.command;
        wxAuiDockArt* pDockArt = Frame()->GetDockingManager().GetArtProvider();
        EXPECT_EQ(pDockArt->GetColour(wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR), ToWxColour(colours.Background));
        EXPECT_EQ(pDockArt->GetColour(wxAUI_DOCKART_BORDER_COLOUR), ToWxColour(colours.Border));
        // The frame's caption in the theme's background, its border the same grey in every theme.
        const WindowFrameColorsRecord& frameColours = GetWindowFrameColorsRecord();
        EXPECT_EQ(frameColours.pWindow, Frame());
        EXPECT_EQ(frameColours.attributes[1].Value, 0xE0E0E0u);
        EXPECT_EQ(frameColours.attributes[2].Value, colours.Background) << t.command;
        EXPECT_EQ(CWin11VisualManager::Get().ToolBarLook().colours, colours);
    }

    // The black design: our dark colours, the theme number and the frame's colours as they were.
    SendMenu(6067);
    // The counter is compared with its value from before the command, as the themes above have
    // already set the frame's colours several times.
    const int framesBefore = GetWindowFrameColorsRecord().calls;
    SendMenu(6039);
    EXPECT_EQ(g_nColorTheme, 3);
    EXPECT_EQ(GetWindowFrameColorsRecord().calls, framesBefore);
    EXPECT_EQ(GetWindowFrameColorsRecord().attributes[2].Value, ThemeColoursFor(3).Background);
    auto* pArt = dynamic_cast<CWin11TabArt*>(Frame()->GetClientWindow()->GetArtProvider());
    ASSERT_NE(pArt, nullptr);
    // The theme number is still 3 here, so the dark colours cannot be looked up by it and have
    // their own function.
    EXPECT_EQ(pArt->Colours().ActiveTab, ToWxColour(DarkThemeColours().Window));
    EXPECT_TRUE(CWin11VisualManager::Get().IsDark());
    // A coloured theme sets the frame's caption anew.
    SendMenu(6065);
    // Exactly one more call than before the black design: the black design added none and the
    // coloured theme adds its own.
    EXPECT_EQ(GetWindowFrameColorsRecord().calls, framesBefore + 1);
    EXPECT_EQ(GetWindowFrameColorsRecord().attributes[2].Value, ThemeColoursFor(1).Background);
    EXPECT_FALSE(CWin11VisualManager::Get().IsDark());
    SendMenu(LayoutClassicCommand);
    SavePicture("main_window_classic_blue.png");
}

TEST_F(MainWindowLayouts, ClosingKeepsEachConfiguredBarsPlaceForTheNextStart)
{
    StoreThreeBars();
    WriteProfileInt(L"Toolbar", L"Dock2", DockBarBottomId);
    WriteProfileInt(L"Settings", L"Layout", 1);
    StartWithProject();
    ASSERT_TRUE(BarShown(1));
    EXPECT_EQ(PaneOf(Bar(2)).dock_direction, wxAUI_DOCK_BOTTOM);
    // The user floats the second bar.
    PaneOf(Bar(1)).Float().FloatingPosition(300, 240);
    // Float and FloatingPosition only change the pane's record; Update creates the floating frame
    // that is read below.
    Frame()->GetDockingManager().Update();
    PumpFor(300);
    ASSERT_TRUE(PaneOf(Bar(1)).IsFloating());
    // Both rectangles are read before Close, because the windows they come from no longer exist
    // afterwards.
    const wxRect floating = PaneOf(Bar(1)).frame->GetScreenRect();
    const wxRect top = Bar(0)->GetScreenRect();
    Close();

    EXPECT_EQ(GetProfileInt(L"Toolbar", L"Dock0", -1), static_cast<UINT>(DockBarTopId));
    // The stored right and bottom are exclusive, while wxRect's GetRight and GetBottom name the
    // last pixel inside. A bar at x 10 with a width of 100 has GetRight 109 and is stored with
    // 110.
    EXPECT_EQ(GetProfileString(L"Toolbar", L"Rect0"),
              FormatToolbarRect(RECT{top.x, top.y, top.GetRight() + 1, top.GetBottom() + 1}));
    // A floating bar is stored with 0 as its dock, and its place is then the rectangle of the
    // floating frame, not of the bar inside it.
    EXPECT_EQ(GetProfileInt(L"Toolbar", L"Dock1", -1), 0u);
    EXPECT_EQ(
        GetProfileString(L"Toolbar", L"Rect1"),
        FormatToolbarRect(RECT{floating.x, floating.y, floating.GetRight() + 1, floating.GetBottom() + 1}));
    EXPECT_EQ(GetProfileInt(L"Toolbar", L"Dock2", -1), static_cast<UINT>(DockBarBottomId));
    // The bars without a configuration keep no place.
    EXPECT_EQ(GetProfileString(L"Toolbar", L"Rect3", L"none"), CString(L"none"));

    // Nothing is written to the profile between the two starts, so the places found now come from
    // what Close saved.
    StartWithProject();
    ASSERT_TRUE(BarShown(1));
    EXPECT_TRUE(PaneOf(Bar(1)).IsFloating());
    EXPECT_EQ(PaneOf(Bar(1)).floating_pos, floating.GetPosition());
    EXPECT_EQ(PaneOf(Bar(2)).dock_direction, wxAUI_DOCK_BOTTOM);
    EXPECT_EQ(PaneOf(Bar(0)).dock_direction, wxAUI_DOCK_TOP);
}

TEST_F(MainWindowLayouts, ABarsButtonRunsItsCommandAndShowsItsRulesState)
{
    WriteProfileInt(L"Toolbar", L"Count", 1);
    WriteProfileString(L"Toolbar", L"Buttons0", L"6000,6007,6005,6029");
    WriteProfileInt(L"Settings", L"Layout", 1);
    StartWithProject();
    CAppToolBar* pBar = Bar(0);
    ASSERT_TRUE(BarShown(0));
    // Searches the model anew at each call, so a check after UpdateButtonStates sees the button's
    // present state. The reference points into the model and is not kept.
    const auto button = [pBar](UINT id) -> const AppToolBarButton&
    {
        for (const AppToolBarButton& b : pBar->GetModel().GetButtons())
            if (b.commandId == id)
                return b;
        // There is no button to return a reference to, so a wrong id ends the test with an
        // exception, which GoogleTest reports as a failure.
        throw std::out_of_range("no such button");
    };
    // The states are brought up to date by hand, so the checks do not depend on when the program
    // would do it by itself.
    pBar->UpdateButtonStates();
    // One of the two scan modes; the viewer's fit needs a file it shows; the preview is open.
    EXPECT_NE(button(6000).checked, button(6007).checked);
    EXPECT_FALSE(button(6005).enabled);
    EXPECT_TRUE(button(6029).checked);
    EXPECT_TRUE(button(6007).enabled);

    // A copy, so the mouse position stays the same for the whole click even if the model changes
    // meanwhile.
    const RECT place = button(6007).rect;
    const auto send = [pBar, &place](wxEventType type)
    {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint((place.left + place.right) / 2, (place.top + place.bottom) / 2));
        event.SetEventObject(pBar);
        pBar->GetEventHandler()->ProcessEvent(event);
    };
    // Moving over the button is enough for the tool tip and the message; nothing is pressed yet.
    send(wxEVT_MOTION);
    EXPECT_EQ(pBar->GetToolTipText(), wxT("Fortlaufend scannen"));
    EXPECT_EQ(Frame()->GetReports().GetMessageText(), CString(L"Fortlaufend scannen"));
    // Press and release at the same place make the click. The command then changes the scan mode,
    // and the two buttons must swap to match it.
    send(wxEVT_LEFT_DOWN);
    send(wxEVT_LEFT_UP);
    PumpFor(200);
    pBar->UpdateButtonStates();
    EXPECT_TRUE(button(6007).checked);
    EXPECT_FALSE(button(6000).checked);
    send(wxEVT_LEAVE_WINDOW);
    EXPECT_TRUE(Frame()->GetReports().GetMessageText().IsEmpty());
}

TEST_F(MainWindowLayouts, ANewConfigurationRebuildsTheBarsInTheAppliedLayout)
{
    StoreThreeBars();
    WriteProfileInt(L"Settings", L"Layout", 1);
    StartWithProject();
    ASSERT_EQ(BarsShown(), (std::vector<bool>{true, true, true, false, false}));
    // What the customise dialog hands over: two bars, the second hidden, 24-pixel icons.
    std::vector<ToolbarConfig> configs(2);
    // The name is given to the first bar on purpose: it is dropped, and the bar's label stays
    // "Standard".
    configs[0].name = L"verworfen";
    configs[0].entries = {MakeToolbarCommandEntry(6028), MakeToolbarCommandEntry(6042)};
    configs[1].entries = {MakeToolbarCommandEntry(6013)};
    configs[1].visible = false;
    // Changes the window's state, the bars and the profile in one call. The program keeps running,
    // so the bars have to be rebuilt in the classic layout that is already in use.
    ApplyToolbarConfig(GetMainToolbarState(), &GetAppToolbarProfile(), configs, 24);
    PumpFor(150);
    EXPECT_EQ(BarsShown(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(Bar(0)->GetLabel(), wxT("Standard"));
    ASSERT_EQ(Bar(0)->GetModel().GetButtons().size(), 2u);
    EXPECT_EQ(Bar(0)->GetModel().GetButtons()[0].commandId, 6028u);
    EXPECT_EQ(Bar(0)->GetImages().ImageSize, 24);
    // A button is 8 pixels wider and 6 higher than its image: two buttons with 24-pixel images
    // give 64 x 30.
    EXPECT_EQ(Bar(0)->GetSize(), wxSize(2 * (24 + 8), 24 + 6));
    // The third bar is no longer configured. Its window can still be found, but it has lost its
    // buttons and is hidden.
    EXPECT_TRUE(Bar(2)->GetModel().GetButtons().empty());
    EXPECT_EQ(GetProfileInt(L"Toolbar", L"Count", 0), 2u);
    EXPECT_EQ(GetProfileInt(L"Toolbar", L"IconSize", 0), 24u);
}

TEST_F(MainWindowLayouts, TheLayoutCommandsAreDisabledUntilTheLookEntersThem)
{
    // The program's own look has to be registered before it can be read. The copy is then changed
    // and registered again ahead of Start, so the window is built with the changed one.
    RegisterProgramClassesAndSelfTests();
    MainWindowLook look = GetMainWindowLook();
    ASSERT_TRUE(look.EnterCommands);
    look.EnterCommands = {};
    RegisterMainWindowLook(look);
    Start({});
    for (UINT id : {LayoutRibbonCommand, LayoutClassicCommand, CustomizeToolbarsCommand, ToggleLayoutCommand})
        EXPECT_FALSE(EnabledByUpdate(id)) << id;
    // A command that nobody entered is not run, which RunCommand reports with false.
    EXPECT_FALSE(Frame()->RunCommand(ToggleLayoutCommand));
    // The first window has to be gone before the second start, which builds a new one from the
    // look registered next.
    Close();

    look.EnterCommands = EnterLookCommands;
    RegisterMainWindowLook(look);
    Start({});
    // 6091 switches the layout.
    for (UINT id : {LayoutRibbonCommand, LayoutClassicCommand, CustomizeToolbarsCommand, ToggleLayoutCommand})
        EXPECT_TRUE(EnabledByUpdate(id)) << id;
    EXPECT_TRUE(Frame()->RunCommand(ToggleLayoutCommand));
    EXPECT_TRUE(Frame()->IsClassicLayout());
    EXPECT_EQ(GetProfileInt(L"Settings", L"Layout", -1), 1u);
}
} // namespace

// The ribbon as the main window gets it: built into a test frame through the main
// window's look, with its pages, tab-row buttons, icons at the frame's resolution and
// the commands its clicks send to the frame; rebuilt in another language on the page it
// showed; a category not shown makes its panels when first shown, laid out alike. The
// frame's picture goes to test-output/look/ribbon.png for a reviewer.
#include "../../../look/ScopedLanguage.h"
#include "../../../look/ui/DpiFrame.h"
#include "../../../options/ui/render/ScreenCapture.h"
#include "support/ControlLayoutCheck.h"

#include "look/SvgIcons.h"
#include "look/ThemePalette.h"
#include "look/frame/ui/MainWindowLookParts.h"
#include "look/frame/ui/MainWindowSkin.h"
#include "look/frame/ui/OrvaRibbonApplicationButton.h"
#include "look/frame/ui/OrvaRibbonBar.h"
#include "look/frame/ui/OrvaRibbonCategory.h"
#include "look/frame/ui/RibbonBuild.h"
#include "look/frame/ui/RibbonTabRowButton.h"
#include "look/frame/ui/Win11VisualManager.h"
#include "platform/Resources.h"
#include "shell/MainWindowLook.h"
#include "support/ToolkitWaits.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/panel.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/panel.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// The picture under test-output/look/ for a reviewer to look at; made by the test in the
// build folder.
void SaveForReviewer(const wxImage& image, const wxString& name)
{
    // A failed ASSERT leaves only this helper, not the test that called it; a test that goes on to
    // use the image has to check it again.
    ASSERT_TRUE(image.IsOk());
    std::filesystem::create_directories(ORVA_TEST_OUTPUT);
    EXPECT_TRUE(image.SaveFile(wxString(ORVA_TEST_OUTPUT) + wxT("/") + name, wxBITMAP_TYPE_PNG));
}

// A main window stand-in: a docking manager with a client pane, at the resolution the
// test chooses, that records the menu commands it receives.
class CRibbonTestFrame : public CDpiFrame
{
public:
    CRibbonTestFrame(int dpi, const wxSize& size) : CDpiFrame(dpi, size)
    {
        m_Manager.SetManagedWindow(this);
        m_Manager.AddPane(new wxPanel(this), wxAuiPaneInfo().Name(wxT("Client")).CenterPane()); // owned by the frame
        Bind(wxEVT_MENU, [this](wxCommandEvent& event) { Commands.push_back(event.GetId()); });
    }
    // The docking manager hooks itself into the frame's event handling, so it must let go before
    // the frame's base classes are destroyed.
    ~CRibbonTestFrame() override { m_Manager.UnInit(); }

    wxAuiManager& Manager() { return m_Manager; }
    std::vector<int> Commands;

private:
    wxAuiManager m_Manager;
};

// Unlike a fixture that makes its frame in SetUp, this one leaves it to Open, so a test can first
// choose the language, the icons, the resolution and the size, all of which are read while the
// ribbon is built. Tests that make frames of their own leave pFrame null and destroy those frames
// themselves.
class RibbonWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        // One recent project under the id 57616, which the test of the application menu later
        // chooses.
        RegisterMainWindowLookParts([] { return std::vector<RecentFileEntry>{{57616, L"/home/anna/a.orp"}}; });
    }
    void TearDown() override
    {
        // Null when the test opened no frame or has destroyed it; such a test must reset the
        // pointer, or the frame would be destroyed twice.
        if (pFrame != nullptr)
            pFrame->Destroy();
        Settle();
    }

    // CreateBars docks the ribbon, Update gives the pane its place, and Settle lets the layout and
    // first painting finish, so that positions can be read afterwards. The result can be null, so
    // callers assert it before use.
    COrvaRibbonBar* Open(int dpi, const wxSize& size = wxSize(1280, 800))
    {
        pFrame = new CRibbonTestFrame(dpi, size); // a top-level window: destroyed through Destroy
        EXPECT_TRUE(GetMainWindowLook().CreateBars(pFrame));
        pFrame->Manager().Update();
        pFrame->Show();
        Settle();
        return Bar();
    }
    COrvaRibbonBar* Bar() const { return FindRibbonBar(pFrame); }

    std::vector<wxString> PageNames() const
    {
        std::vector<wxString> names;
        for (size_t i = 0; i < Bar()->GetPageCount(); ++i)
            names.push_back(Bar()->GetPage(static_cast<int>(i))->GetLabel());
        return names;
    }

    // The button bar of the page that holds the command.
    wxRibbonButtonBar* ButtonsWith(int page, int nId) const
    {
        // Searches two levels: the panels of the page, then the button bars in each. A page that
        // has not been shown yet has no panels, so the result is null until it has been active.
        for (wxWindow* pPanel : Bar()->GetPage(page)->GetChildren())
            for (wxWindow* pChild : pPanel->GetChildren())
                if (auto* pButtons = dynamic_cast<wxRibbonButtonBar*>(pChild); pButtons && pButtons->GetItemById(nId))
                    return pButtons;
        return nullptr;
    }

    // Sends the event that a click on the button would send, from the button bar that holds it, so
    // that it travels the usual way up to the frame. The page must have its panels already.
    void Click(int page, int nId)
    {
        wxRibbonButtonBar* pButtons = ButtonsWith(page, nId);
        ASSERT_NE(pButtons, nullptr) << nId;
        wxRibbonButtonBarEvent click(wxEVT_RIBBONBUTTONBAR_CLICKED, nId, pButtons, pButtons->GetItemById(nId));
        click.SetEventObject(pButtons);
        pButtons->ProcessWindowEvent(click);
    }

    CRibbonTestFrame* pFrame = nullptr;
};

// The position in this list is the page number the tests use: 2 is the capture page and 5 the view
// page.
const std::vector<wxString> GermanPages{wxT("Start"),        wxT("① Einrichten"), wxT("② Erfassen"),
                                        wxT("③ Erschließen"), wxT("④ Verwalten"),   wxT("Ansicht"),
                                        wxT("Hilfe")};

TEST_F(RibbonWindow, TheFrameShowsTheRibbonWithItsPagesAndTabRow)
{
    ScopedLanguage german(0);
    COrvaRibbonBar* pBar = Open(96);
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(PageNames(), GermanPages);
    EXPECT_EQ(pBar->GetActivePage(), 0);
    EXPECT_EQ(pBar->GetApplicationButton()->GetText(), wxT("Datei"));
    EXPECT_EQ(pBar->GetApplicationButton()->GetSize(), wxSize(58, 24));
    EXPECT_EQ(pBar->GetSearchButton()->GetText(), wxT("Was möchten Sie tun?"));
    EXPECT_FALSE(pBar->GetSearchButton()->GetBitmap().IsOk());
    std::vector<int> quickAccess;
    for (CRibbonTabRowButton* pButton : pBar->GetQuickAccessButtons())
    {
        quickAccess.push_back(pButton->GetId());
        EXPECT_EQ(pButton->GetBitmap().GetWidth(), 16);
    }
    // The order matters: the click test picks a button by its position, and position 1 is 6004.
    EXPECT_EQ(quickAccess, (std::vector<int>{6001, 6004, 6011, 6028, 6042, 6038}));

    // A pane across the top of the frame, as high as the ribbon, with the tabs beside the
    // tab row's own buttons.
    const wxAuiPaneInfo& pane = pFrame->Manager().GetPane(wxT("Ribbon"));
    // GetPane returns an invalid pane, not null, for a name it does not know, so this has to hold
    // before the fields are read.
    ASSERT_TRUE(pane.IsOk());
    EXPECT_TRUE(pane.IsShown());
    EXPECT_EQ(pane.dock_direction, wxAUI_DOCK_TOP);
    // The docking manager keeps a pixel of its own at the right.
    EXPECT_EQ(pBar->GetPosition(), wxPoint(0, 0));
    EXPECT_GE(pBar->GetSize().x, pFrame->GetClientSize().x - 1);
    // At least the height it asks for, so that the lower edge of the panels is not cut off.
    EXPECT_GE(pBar->GetSize().y, pBar->GetBestSize().y);
    const wxRect search = pBar->GetSearchButton()->GetRect();
    EXPECT_LE(search.GetRight(), pBar->GetClientSize().x);
    // The search button begins to the right of the last quick access button, so the two do not
    // overlap.
    EXPECT_GT(search.x, pBar->GetQuickAccessButtons().back()->GetRect().GetRight());

    const std::vector<std::string> findings = CControlLayoutCheck(pFrame).Findings();
    for (const std::string& finding : findings)
        ADD_FAILURE() << finding;

    // Paints once more and waits, so that the picture shows the finished state.
    pFrame->Refresh();
    Settle();
    SaveForReviewer(CaptureClient(pFrame), wxT("ribbon.png"));
}

TEST_F(RibbonWindow, EveryClickBecomesTheFramesMenuCommand)
{
    COrvaRibbonBar* pBar = Open(96);
    ASSERT_NE(pBar, nullptr);
    // Page 0 is active after opening, so its panels exist and both buttons can be found without
    // changing the page.
    Click(0, 6028); // large
    Click(0, 6011); // small
    pBar->GetQuickAccessButtons()[1]->Click();
    pBar->GetSearchButton()->Click();
    // A choice in the application menu reaches the frame as its exit or as the recent project.
    for (int nId : {static_cast<int>(FrameworkExitCommandId), 57616})
    {
        wxCommandEvent choice(wxEVT_MENU, nId);
        choice.SetEventObject(pBar->GetApplicationButton());
        pBar->GetApplicationButton()->ProcessWindowEvent(choice);
    }
    Settle();
    EXPECT_EQ(pFrame->Commands, (std::vector<int>{6028, 6011, 6004, 6071, wxID_EXIT, 57616}));
}

TEST_F(RibbonWindow, ARebuildInEnglishKeepsTheThirdPage)
{
    ScopedLanguage german(0);
    COrvaRibbonBar* pBar = Open(96);
    ASSERT_NE(pBar, nullptr);
    pBar->SetActivePage(static_cast<size_t>(2));
    // Only changes the option; the texts on screen stay German until RebuildBars runs.
    g_Options.SetSprache(1);
    // The bar object survives the rebuild, since pBar is used again below. Its pages are asked for
    // anew each time and not kept in pointers.
    GetMainWindowLook().RebuildBars(pFrame);
    Settle();
    EXPECT_EQ(PageNames(), (std::vector<wxString>{wxT("Home"), wxT("① Setup"), wxT("② Capture"),
                                                  wxT("③ Process & AI"), wxT("④ Manage"), wxT("View"), wxT("Help")}));
    // The page is carried over by its position, as its label differs between the languages.
    EXPECT_EQ(pBar->GetActivePage(), 2);
    EXPECT_TRUE(pBar->GetPage(2)->IsShown());
    EXPECT_EQ(pBar->GetApplicationButton()->GetText(), wxT("File"));
    EXPECT_EQ(pBar->GetSearchButton()->GetText(), wxT("Tell me what you want to do"));
    // Seven, not fourteen: the rebuild replaces the model and does not append to it.
    EXPECT_EQ(GetMainRibbonModel().Categories.size(), 7u);
    // The buttons of the rebuilt page still send their commands.
    Click(2, 6019);
    Settle();
    // Exactly one entry: a handler left connected twice by the rebuild would show up as a second
    // 6019.
    EXPECT_EQ(pFrame->Commands, (std::vector<int>{6019}));
}

TEST_F(RibbonWindow, At144DpiTheIconsAndTheApplicationButtonGrow)
{
    COrvaRibbonBar* pBar = Open(144);
    ASSERT_NE(pBar, nullptr);
    // 144 dpi is one and a half times 96, so 58 x 24 becomes 87 x 36. The icons follow the same
    // factor: 16 becomes 24 and 32 becomes 48.
    EXPECT_EQ(pBar->GetApplicationButton()->GetSize(), wxSize(87, 36));
    for (size_t i = 0; i < pBar->GetPageCount(); ++i)
    {
        auto* pCategory = dynamic_cast<COrvaRibbonCategory*>(pBar->GetPage(static_cast<int>(i)));
        ASSERT_NE(pCategory, nullptr);
        // With the full set of icons each category lists every command icon, so the index of an
        // icon is the same in both lists and on all pages.
        ASSERT_EQ(pCategory->SmallImages().size(), static_cast<size_t>(CommandIconCount));
        ASSERT_EQ(pCategory->LargeImages().size(), static_cast<size_t>(CommandIconCount));
        for (const wxBitmap& bitmap : pCategory->SmallImages())
            EXPECT_EQ(bitmap.GetSize(), wxSize(24, 24));
        for (const wxBitmap& bitmap : pCategory->LargeImages())
            EXPECT_EQ(bitmap.GetSize(), wxSize(48, 48));
    }
    EXPECT_EQ(pBar->GetQuickAccessButtons().front()->GetBitmap().GetWidth(), 24);
}

TEST_F(RibbonWindow, TheMainModelIsTheBuiltRibbonsAndGoesWithIt)
{
    ScopedLanguage german(0);
    COrvaRibbonBar* pBar = Open(96);
    ASSERT_NE(pBar, nullptr);
    ASSERT_EQ(GetMainRibbonModel().Categories.size(), 7u);
    EXPECT_EQ(GetMainRibbonModel().Categories[2].Name.Pick(), CString(L"② Erfassen"));
    // Without windows a rebuild does nothing.
    EXPECT_FALSE(RebuildRibbon(pBar, pBar->GetApplicationButton(), nullptr));
    EXPECT_FALSE(RebuildRibbon(nullptr, nullptr, pFrame));
    // The refused rebuilds must leave the existing pages as they are, not clear them first.
    EXPECT_EQ(PageNames(), GermanPages);
    pFrame->Destroy();
    pFrame = nullptr;
    // Destroying a top-level window is deferred, so the model is emptied only once the event loop
    // has really deleted the frame.
    Settle();
    EXPECT_TRUE(GetMainRibbonModel().Categories.empty());
}

TEST_F(RibbonWindow, AThemeColoursTheRibbonFlatAndItsApplicationButtonFollowsTheMouse)
{
    COrvaRibbonBar* pBar = Open(96);
    ASSERT_NE(pBar, nullptr);
    ApplyMainWindowLook(pFrame, 6067);
    const ThemeColours& sand = ThemeColoursFor(3);
    // Fetched once and read again after the second theme, so changing the theme has to recolour
    // this provider and must not replace it.
    wxRibbonArtProvider* pArt = pBar->GetArtProvider();
    EXPECT_EQ(pArt->GetColour(wxRIBBON_ART_TAB_CTRL_BACKGROUND_COLOUR), ToWxColour(sand.Background));
    // Both ends of the gradient have the same colour, which is what makes the tab row flat.
    EXPECT_EQ(pArt->GetColour(wxRIBBON_ART_TAB_CTRL_BACKGROUND_GRADIENT_COLOUR), ToWxColour(sand.Background));
    EXPECT_EQ(pArt->GetColour(wxRIBBON_ART_PAGE_BACKGROUND_COLOUR), ToWxColour(sand.Window));
    EXPECT_EQ(pArt->GetColour(wxRIBBON_ART_BUTTON_BAR_HOVER_BACKGROUND_COLOUR), ToWxColour(sand.Hover));
    ApplyMainWindowLook(pFrame, 6036);
    EXPECT_EQ(pArt->GetColour(wxRIBBON_ART_TAB_CTRL_BACKGROUND_COLOUR), ToWxColour(ThemeColoursFor(0).Background));

    // Hot under the mouse, pressed while held and while its menu shows; a click needs both.
    CRibbonTabRowButton* pButton = pBar->GetApplicationButton();
    EXPECT_EQ(pButton->GetState(), ApplicationButtonState::Normal);
    // Delivers the mouse event directly, at a point inside the button, without moving the real
    // pointer.
    const auto send = [pButton](wxEventType type)
    {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(5, 5));
        event.SetEventObject(pButton);
        pButton->GetEventHandler()->ProcessEvent(event);
    };
    int clicks = 0;
    // Counts the clicks in place of the button's own action, so that no menu opens during the
    // test.
    pButton->SetAction([&clicks] { ++clicks; });
    send(wxEVT_ENTER_WINDOW);
    EXPECT_EQ(pButton->GetState(), ApplicationButtonState::Highlighted);
    send(wxEVT_LEFT_UP);
    EXPECT_EQ(clicks, 0) << "released without being pressed";
    send(wxEVT_LEFT_DOWN);
    EXPECT_EQ(pButton->GetState(), ApplicationButtonState::Pressed);
    send(wxEVT_LEFT_UP);
    EXPECT_EQ(clicks, 1);
    // The mouse is still over the button after the release, so it goes back to highlighted and not
    // to normal.
    EXPECT_EQ(pButton->GetState(), ApplicationButtonState::Highlighted);
    send(wxEVT_LEAVE_WINDOW);
    EXPECT_EQ(pButton->GetState(), ApplicationButtonState::Normal);
    // The open menu alone keeps the button pressed, although the mouse has left it.
    pButton->SetDroppedDown(true);
    EXPECT_EQ(pButton->GetState(), ApplicationButtonState::Pressed);
    pButton->SetDroppedDown(false);
    EXPECT_EQ(pButton->GetState(), ApplicationButtonState::Normal);
}

// Icons are looked up in the current resource module; one that lacks some leaves the
// ribbon built with fewer icons.
class ScopedIconModule
{
public:
    // Copies the first icons out of the module in use and only then makes its own module the
    // current one. With the order reversed, the lookup would search the still empty module and
    // find nothing.
    explicit ScopedIconModule(int firstIcons)
    {
        for (int i = 0; i < firstIcons; ++i)
            m_Module.Add(L"SVG", CommandIconId(i), FindResourceData(L"SVG", CommandIconId(i)));
        SetCurrentResourceModule(&m_Module);
    }
    // The current module is a bare pointer to the member, so it is withdrawn before the member
    // dies. It goes back to null and not to an earlier module, so two of these must not be nested.
    ~ScopedIconModule() { SetCurrentResourceModule(nullptr); }

private:
    ResourceModule m_Module;
};

TEST_F(RibbonWindow, MissingIconsLeaveTheirPositionsBlank)
{
    // The icons load in two groups, each whole or not at all. With only the last icon missing, the
    // second group is dropped and the list ends after FirstCommandIconCount; with one of the first
    // group missing, the list is empty.
    const struct
    {
        int carried;
        size_t listed;
    } cases[] = {{CommandIconCount - 1, FirstCommandIconCount}, {FirstCommandIconCount - 1, 0}};
    for (const auto& c : cases)
    {
        // Must come before Open, because the icons are read while the ribbon is built.
        ScopedIconModule icons(c.carried);
        COrvaRibbonBar* pBar = Open(96);
        ASSERT_NE(pBar, nullptr);
        auto* pStart = dynamic_cast<COrvaRibbonCategory*>(pBar->GetPage(0));
        ASSERT_NE(pStart, nullptr);
        EXPECT_EQ(pStart->SmallImages().size(), c.listed) << c.carried;
        EXPECT_EQ(pStart->LargeImages().size(), c.listed) << c.carried;
        EXPECT_EQ(PageNames().size(), 7u);
        // Beyond the list, a clear picture of the list's size.
        const wxImage blank = pStart->SmallImage(40).ConvertToImage();
        EXPECT_EQ(blank.GetSize(), wxSize(16, 16));
        // Alpha 0 in the middle means fully transparent, so the button shows no picture there
        // instead of a black square.
        EXPECT_EQ(blank.GetAlpha(8, 8), 0);
        // Open overwrites pFrame in the next round, so this frame has to go now, and while the
        // icon module of its round still exists.
        pFrame->Destroy();
        pFrame = nullptr;
        Settle();
    }
}

// The panels of every category, in the order the page holds them.
std::vector<wxRibbonPanel*> PanelsOf(wxRibbonPage* pPage)
{
    std::vector<wxRibbonPanel*> panels;
    // Children that are no panels are passed over. The result is empty for a category that has not
    // made its panels yet.
    for (wxWindow* pChild : pPage->GetChildren())
        if (auto* pPanel = dynamic_cast<wxRibbonPanel*>(pChild))
            panels.push_back(pPanel);
    return panels;
}

// The labels of the category's panels that the ribbon has folded into one button.
std::vector<wxString> FoldedPanels(COrvaRibbonBar* pBar, size_t page)
{
    // Showing the page is needed first, because a category makes its panels then and the folding
    // follows from the width it gets. The page stays active afterwards.
    pBar->SetActivePage(page);
    Settle();
    std::vector<wxString> folded;
    for (wxRibbonPanel* pPanel : PanelsOf(pBar->GetPage(static_cast<int>(page))))
        if (pPanel->IsMinimised())
            folded.push_back(pPanel->GetLabel());
    return folded;
}

// A category's panels with their places, the folded ones marked, and the places of the
// buttons of the open ones.
std::vector<std::string> LayoutOf(wxRibbonPage* pPage)
{
    std::vector<std::string> layout;
    for (wxRibbonPanel* pPanel : PanelsOf(pPage))
    {
        const wxRect panel = pPanel->GetRect();
        // Gives lines such as "Name 4,2 120x90 folded". The ending is what a later test looks for
        // to see whether anything folded.
        layout.push_back(wxString::Format(wxT("%s %d,%d %dx%d%s"), pPanel->GetLabel(), panel.x, panel.y,
                                          panel.width, panel.height,
                                          pPanel->IsMinimised() ? wxT(" folded") : wxT(""))
                             .utf8_string());
        // The buttons of a folded panel are not laid out on the page, so their places would say
        // nothing.
        if (pPanel->IsMinimised())
            continue;
        for (wxWindow* pChild : pPanel->GetChildren())
            if (auto* pButtons = dynamic_cast<wxRibbonButtonBar*>(pChild))
                for (size_t i = 0; i < pButtons->GetButtonCount(); ++i)
                {
                    // The place of a button is asked for by its id, so the way goes from position
                    // to item to id.
                    const int id = pButtons->GetItemId(pButtons->GetItem(i));
                    const wxRect button = pButtons->GetItemRect(id);
                    layout.push_back(wxString::Format(wxT(" %d %d,%d %dx%d"), id, button.x, button.y,
                                                      button.width, button.height)
                                         .utf8_string());
                }
    }
    return layout;
}

// The ids of a category's buttons, panel by panel.
std::vector<int> ButtonIdsOf(wxRibbonPage* pPage)
{
    // Takes in the buttons of folded panels as well, unlike LayoutOf, so the result does not
    // depend on the width of the window.
    std::vector<int> ids;
    for (wxRibbonPanel* pPanel : PanelsOf(pPage))
        for (wxWindow* pChild : pPanel->GetChildren())
            if (auto* pButtons = dynamic_cast<wxRibbonButtonBar*>(pChild))
                for (size_t i = 0; i < pButtons->GetButtonCount(); ++i)
                    ids.push_back(pButtons->GetItemId(pButtons->GetItem(i)));
    return ids;
}

TEST_F(RibbonWindow, ACategoryMakesItsPanelsWhenFirstShownWithTheTextsOfTheBuild)
{
    ScopedLanguage german(0);
    COrvaRibbonBar* pBar = Open(96);
    ASSERT_NE(pBar, nullptr);
    constexpr int capture = 2;
    // The start page is active from the beginning and has its panels; the capture page has none
    // until it is shown.
    EXPECT_FALSE(PanelsOf(pBar->GetPage(0)).empty());
    EXPECT_TRUE(PanelsOf(pBar->GetPage(capture)).empty());
    const RibbonCategory& model = GetMainRibbonModel().Categories[capture];
    std::vector<wxString> names;
    std::vector<int> ids;
    for (const RibbonPanel& panel : model.Panels)
    {
        // The name is picked and copied while German is still chosen. Picked after the change of
        // language below, it would be the English one and the comparison would prove nothing.
        names.push_back(wxString(panel.Name.Pick().GetString()));
        for (const RibbonElement& element : panel.Elements)
            ids.push_back(static_cast<int>(element.Id));
    }
    // Another language chosen, the ribbon not yet built in it: the page still speaks the
    // language of the rest of the bar.
    g_Options.SetSprache(1);
    pBar->SetActivePage(static_cast<size_t>(capture));
    Settle();
    std::vector<wxString> shown;
    for (wxRibbonPanel* pPanel : PanelsOf(pBar->GetPage(capture)))
        shown.push_back(pPanel->GetLabel());
    EXPECT_EQ(shown, names);
    // Equal lists show that each panel has its buttons in the order of the model, with none
    // missing or doubled.
    EXPECT_EQ(ButtonIdsOf(pBar->GetPage(capture)), ids);
    Click(capture, 6019);
    Settle();
    EXPECT_EQ(pFrame->Commands, (std::vector<int>{6019}));
}

// Made when first shown or with the bar, a category shows its panels alike, wide enough
// for all of them and so narrow that some fold.
TEST_F(RibbonWindow, ACategoryMadeWhenFirstShownLaysOutAsOneMadeWithTheBar)
{
    ScopedLanguage german(0);
    bool bFolded = false;
    // The narrow width is there to fold some panels. Both ways of making them are measured at each
    // width.
    for (int width : {900, 1280})
    {
        // Index 0 holds the layouts of the panels made with the bar, index 1 those made when first
        // shown; each has one entry per page.
        std::vector<std::vector<std::string>> layouts[2];
        for (bool bWithBar : {true, false})
        {
            // The bar is the frame's only child, which fills it to the pixel.
            auto* pBarFrame = new CDpiFrame(96, wxSize(width, 300)); // destroyed below
            auto* pBar = new COrvaRibbonBar(pBarFrame, pBarFrame);   // owned by the frame
            BuildRibbon(pBar, pBar->GetApplicationButton(), pBarFrame);
            // Makes all panels before the frame is shown. In the other round this is left out, and
            // SetActivePage below makes them page by page. The cast to a reference throws if a
            // page is of another class, so no null check is needed.
            if (bWithBar)
                for (size_t page = 0; page < pBar->GetPageCount(); ++page)
                    dynamic_cast<COrvaRibbonCategory&>(*pBar->GetPage(static_cast<int>(page))).BuildPanels();
            pBarFrame->Show();
            Settle();
            for (size_t page = 0; page < pBar->GetPageCount(); ++page)
            {
                pBar->SetActivePage(page);
                Settle();
                layouts[bWithBar ? 0 : 1].push_back(LayoutOf(pBar->GetPage(static_cast<int>(page))));
            }
            pBarFrame->Destroy();
            Settle();
        }
        ASSERT_EQ(layouts[0].size(), 7u);
        for (size_t page = 0; page < layouts[0].size(); ++page)
        {
            EXPECT_EQ(layouts[1][page], layouts[0][page]) << width << ", page " << page;
            for (const std::string& line : layouts[0][page])
                bFolded = bFolded || line.ends_with(" folded");
        }
    }
    // If no panel folded at either width, the comparison would have covered open panels only, so
    // that counts as a failure.
    EXPECT_TRUE(bFolded) << "no width folds a panel";
}

// Pixels of a clear colour, as the command icons have and the grey frames and texts
// of a panel have not.
int ColouredPixels(const wxImage& image, const wxRect& rect)
{
    int count = 0;
    // GetBottom and GetRight name the last pixel inside the rectangle, so with "<" the last row
    // and column are left out: a rectangle 10 high from 0 is read in rows 0 to 8. It must lie
    // within the image.
    for (int y = rect.y; y < rect.GetBottom(); ++y)
        for (int x = rect.x; x < rect.GetRight(); ++x)
        {
            const int channels[] = {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
            // The gap between the strongest and weakest channel measures the colour: grey 200,
            // 200, 200 gives 0 and is not counted, while 30, 110, 200 gives 170 and is.
            if (*std::max_element(std::begin(channels), std::end(channels)) -
                    *std::min_element(std::begin(channels), std::end(channels)) >
                60)
                ++count;
        }
    return count;
}

TEST_F(RibbonWindow, AtSixteenHundredPixelsEveryCategoryShowsEveryPanelOpenInEachLanguage)
{
    ScopedLanguage german(0);
    COrvaRibbonBar* pBar = Open(96, wxSize(1600, 800));
    ASSERT_NE(pBar, nullptr);
    // One pixel less than asked for, because the docking manager keeps one. A screen that does not
    // allow this width fails here and not later with folded panels.
    ASSERT_GE(pBar->GetSize().x, 1599);
    for (int language : {0, 1, 2})
    {
        g_Options.SetSprache(language);
        GetMainWindowLook().RebuildBars(pFrame);
        Settle();
        // Compared with an empty list, not by its size, so that a failure prints the labels of the
        // folded panels.
        for (size_t page = 0; page < pBar->GetPageCount(); ++page)
            EXPECT_EQ(FoldedPanels(pBar, page), std::vector<wxString>{})
                << "language " << language << ", " << pBar->GetPage(static_cast<int>(page))->GetLabel();
    }
}

// The seven categories side by side in seven windows of 1600 pixels, in one picture.
TEST_F(RibbonWindow, ThePictureOfEveryCategoryAtSixteenHundredPixels)
{
    ScopedLanguage german(0);
    std::vector<CRibbonTestFrame*> frames;
    constexpr int height = 140;
    for (int page = 0; page < 7; ++page)
    {
        auto* pPageFrame = new CRibbonTestFrame(96, wxSize(1600, height)); // destroyed below
        // The windows are stacked without gaps: page 0 at the top, page 6 at 840, together 980
        // pixels high.
        pPageFrame->SetPosition(wxPoint(0, page * height));
        auto* pBar = new COrvaRibbonBar(pPageFrame, pPageFrame); // owned by the frame
        BuildRibbon(pBar, pBar->GetApplicationButton(), pPageFrame);
        // Asked for after the build, as it depends on the contents; as the minimum height it keeps
        // the docking manager from making the pane flatter.
        const int barHeight = pBar->GetBestSize().y;
        pPageFrame->Manager().AddPane(
            pBar, wxAuiPaneInfo().Name(wxT("Ribbon")).Top().CaptionVisible(false).PaneBorder(false).MinSize(-1, barHeight));
        pPageFrame->Manager().Update();
        pPageFrame->Show();
        pBar->SetActivePage(static_cast<size_t>(page));
        frames.push_back(pPageFrame);
    }
    Settle();
    for (int page = 0; page < 7; ++page)
    {
        COrvaRibbonBar* pBar = FindRibbonBar(frames[page]);
        ASSERT_NE(pBar, nullptr);
        EXPECT_EQ(pBar->GetActivePage(), page);
        for (wxRibbonPanel* pPanel : PanelsOf(pBar->GetPage(page)))
            EXPECT_FALSE(pPanel->IsMinimised()) << pPanel->GetLabel();
        const std::vector<std::string> findings = CControlLayoutCheck(frames[page]).Findings();
        EXPECT_TRUE(findings.empty()) << page << "\n" << ListFindings(findings);
        frames[page]->Refresh();
    }
    Settle();
    // Takes the pixels from the screen and not from a window, so the seven frames must lie where
    // they were put, with nothing in front of them.
    SaveForReviewer(CaptureScreen(wxRect(frames[0]->GetScreenPosition(), wxSize(1600, 7 * height))),
                    wxT("ribbon_categories_1600.png"));
    // These frames are not in pFrame, so TearDown does not destroy them; its Settle completes
    // their deletion.
    for (CRibbonTestFrame* pPageFrame : frames)
        pPageFrame->Destroy();
}

TEST_F(RibbonWindow, ANarrowRibbonFoldsAPanelIntoAButtonThatShowsTheIconOfItsFirstCommand)
{
    ScopedLanguage german(0);
    COrvaRibbonBar* pBar = Open(96, wxSize(900, 400));
    ASSERT_NE(pBar, nullptr);
    constexpr size_t view = 5;
    // Also makes the view page the active one, so that its panels exist below and are the ones in
    // the picture.
    const std::vector<wxString> folded = FoldedPanels(pBar, view);
    ASSERT_FALSE(folded.empty());
    auto* pCategory = dynamic_cast<COrvaRibbonCategory*>(pBar->GetPage(static_cast<int>(view)));
    ASSERT_NE(pCategory, nullptr);
    const RibbonCategory& model = GetMainRibbonModel().Categories[view];
    std::vector<wxRect> foldedRects;
    for (size_t i = 0; i < model.Panels.size(); ++i)
    {
        // The panels are matched by position, so the page must hold them in the order of the
        // model.
        wxRibbonPanel* pPanel = PanelsOf(pCategory)[i];
        // Every panel carries its picture, folded or not.
        ASSERT_NE(PanelImage(model.Panels[i]), NoRibbonImage) << i;
        const wxImage icon = pPanel->GetMinimisedIcon().ConvertToImage();
        const wxImage expected = pCategory->SmallImage(PanelImage(model.Panels[i])).ConvertToImage();
        // The sizes have to agree first, because the comparison reads as many bytes from the
        // second picture as the first one has: 3 for each pixel, so 768 for 16 x 16. Transparency
        // is kept apart and is not compared.
        ASSERT_EQ(icon.GetSize(), expected.GetSize()) << i;
        EXPECT_TRUE(std::equal(icon.GetData(), icon.GetData() + 3 * icon.GetWidth() * icon.GetHeight(),
                               expected.GetData()))
            << i;
        if (pPanel->IsMinimised())
            foldedRects.push_back(pPanel->GetScreenRect());
    }

    pFrame->Refresh();
    Settle();
    const wxImage image = CaptureClient(pFrame);
    SaveForReviewer(image, wxT("ribbon_folded_panel.png"));
    // Checked here again, since the check in SaveForReviewer ends only that helper.
    ASSERT_TRUE(image.IsOk());
    for (wxRect rect : foldedRects)
    {
        // Moves the rectangle from screen to client coordinates, which is where the picture
        // begins: with the frame at 100, 50 and a client origin of 0, 0, a panel at 300, 80 lies
        // at 200, 30 in the image. The loop variable is a copy, so the stored one stays unchanged.
        rect.Offset(-pFrame->GetClientAreaOrigin() - pFrame->GetScreenPosition());
        EXPECT_GT(ColouredPixels(image, rect), 10) << "no icon on the folded panel at " << rect.x;
    }
}
} // namespace

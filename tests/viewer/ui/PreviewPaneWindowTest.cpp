/*
 * Checks the preview pane from its creation to its docking menu. Summary text or a record goes
 * into the pane, which builds a page and hands it to its browser; the tests read the page back as
 * plain text, or measure it by script when WebKit lays it out. Others dock the pane with a docking
 * manager and ask for its menu at chosen points or run the menu's commands directly. The option
 * that picks the engine is shared by the process, so the tests that change it set it before the
 * pane is made and restore it at the end.
 */
#include "DisplayWindowSupport.h"

#include "options/Options.h"
#include "shell/ShellPaneRegistry.h"
#include "support/ControlLayoutCheck.h"
#include "viewer/ui/AlternateBrowser.h"
#include "viewer/ui/PaneMenu.h"
#include "viewer/ui/Preview.h"
#include "viewer/ui/PreviewPaneRegistration.h"

#include <wx/aui/framemanager.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/log.h>
#include <wx/webview.h>

#include <gtest/gtest.h>

namespace
{
// The pieces the tests look for are spread over the whole text: the file name in the second line,
// and umlauts and the euro sign in the last.
const CString exampleText = L"Projekt A, , Akten, 2026\nDateiname: /home/u/Akten/Rechnung 12.pdf\n"
                            L"Erste Zeile\nZweite Zeile\n\nDritte Zeile äöü €\n";

wxImage CaptureClient(wxWindow* pWnd)
{
    // The picture is taken from the screen, so a repaint that is still due has to happen first.
    pWnd->Update();
    const wxSize size = pWnd->GetClientSize();
    const wxPoint origin = pWnd->ClientToScreen(wxPoint(0, 0));
    wxBitmap bitmap(size.x, size.y, 24);
    wxMemoryDC memory(bitmap);
    wxScreenDC screen;
    memory.Blit(0, 0, size.x, size.y, &screen, origin.x, origin.y);
    // The bitmap has to leave the drawing context before it is used elsewhere.
    memory.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

// The pane as the main window makes it, in a frame of 420 x 520, on the simple HTML
// window so that what it shows does not depend on WebKit.
class PreviewPaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_bUseWebView = g_Options.GetMicrosoft_Webviewer_verwenden();
        // Set before the pane is created, since the tests rely on its browser having the simple
        // HTML window.
        g_Options.SetMicrosoft_Webviewer_verwenden(0);
        // Has to come first: the registry's answer is used below without a null check.
        RegisterPreviewPane();
        pFrame = new wxFrame(nullptr, wxID_ANY, wxT("Preview"), wxPoint(20, 20));
        pWindow = FindShellPane(CPreview::paneId)->Create(pFrame, true);
        FindShellPane(CPreview::paneId)->Entries(pWindow, entries);
        // Valid because the pane was looked up by the id of CPreview.
        pPane = static_cast<CPreview*>(pWindow);
        pFrame->SetClientSize(420, 520);
        pFrame->Show();
        Settle();
        pPane->SetSize(pFrame->GetClientSize());
        Settle();
    }
    void TearDown() override
    {
        pFrame->Destroy();
        Settle();
        g_Options.SetMicrosoft_Webviewer_verwenden(m_bUseWebView);
    }
    // Answers an empty text when there is no HTML window, so a search in it fails as a normal
    // expectation instead of crashing.
    wxString PageText()
    {
        auto* pHtml = pPane->GetBrowser().GetHtmlWindow();
        return pHtml ? pHtml->ToText() : wxString();
    }

    int m_bUseWebView = 1;
    wxFrame* pFrame = nullptr;
    wxWindow* pWindow = nullptr;
    CPreview* pPane = nullptr;
    ShellPaneEntries entries;
};

TEST_F(PreviewPaneTest, ShowsTheExampleSummaryFillingThePane)
{
    ASSERT_NE(entries.Preview, nullptr);
    // Goes through the entry the pane handed out at registration, the way other parts of the shell
    // reach it, and not through the pane's own method.
    entries.Preview->ShowSummaryText(exampleText);
    Settle();
    const wxString text = PageText();
    EXPECT_NE(text.Find(wxT("Rechnung 12.pdf")), wxNOT_FOUND);
    // This heading is not in the example text, so finding it shows that the page was built around
    // the text and not just filled with it.
    EXPECT_NE(text.Find(wxT("Erkannter Text")), wxNOT_FOUND);
    EXPECT_NE(text.Find(wxString(L"Dritte Zeile äöü €")), wxNOT_FOUND);
    wxWindow* pBrowser = pPane->GetBrowser().GetActiveWindow();
    ASSERT_NE(pBrowser, nullptr);
    EXPECT_EQ(pPane->GetBrowser().GetControlId(), CPreview::browserId);
    // The browser must start at the pane's upper left corner and cover its whole client area.
    EXPECT_EQ(pBrowser->GetRect(), wxRect(wxPoint(0, 0), pPane->GetClientSize()));
    const std::vector<std::string> findings = CControlLayoutCheck(pPane).Findings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    ASSERT_TRUE(CaptureClient(pPane).SaveFile(wxT("preview.png"), wxBITMAP_TYPE_PNG));
}

TEST_F(PreviewPaneTest, NoRecordAndAnEmptyTextShowTheEmptyPage)
{
    // A filled page comes first, so that the empty page has something to replace.
    pPane->ShowSummaryPage(exampleText);
    // The cast selects the overload that takes a record; the other one takes a text.
    pPane->ShowSummaryPage(static_cast<CObject*>(nullptr));
    Settle();
    EXPECT_NE(PageText().Find(wxString(L"Keine Vorschau verfügbar")), wxNOT_FOUND);
}

// How many lines each piece of the shown path takes in the WebKit page, piece by piece
// ("home/:1 benutzer/:1 ..."), and how many lines the whole path takes.
std::string LinesOfThePathPieces(wxWebView* pView)
{
    // A page not loaded yet answers with an error, which is no failure here.
    wxLogNull quiet;
    wxString result;
    // Walks the text nodes under the path element and takes the box of every single character. The
    // rounded top of a box stands for its line, so the number of different tops in a node is the
    // number of lines it takes: "home/" on one line gives "home/:1", a name broken once gives
    // ":2". Characters without a box are passed over. The tops of all nodes together give the
    // closing "lines:" figure.
    const bool ran = pView->RunScript(
        wxT("(function () {"
            "  var path = document.querySelector('.file-path');"
            "  var walk = document.createTreeWalker(path, NodeFilter.SHOW_TEXT);"
            "  var range = document.createRange(), pieces = [], all = {}, node;"
            "  while ((node = walk.nextNode())) {"
            "    var tops = {};"
            "    for (var i = 0; i < node.length; ++i) {"
            "      range.setStart(node, i); range.setEnd(node, i + 1);"
            "      var box = range.getClientRects()[0];"
            "      if (box) { tops[Math.round(box.top)] = 1; all[Math.round(box.top)] = 1; }"
            "    }"
            "    pieces.push(node.data + ':' + Object.keys(tops).length);"
            "  }"
            "  return pieces.join(' ') + ' lines:' + Object.keys(all).length;"
            "})()"),
        &result);
    // A fixed word for a script that could not run, which the caller's waiting loop looks for.
    return ran ? std::string(result.utf8_str()) : std::string("no script");
}

TEST(PreviewPaneWithWebKit, BreaksALongPathAfterItsSlashesAndNeverInsideAName)
{
    const int useWebView = g_Options.GetMicrosoft_Webviewer_verwenden();
    g_Options.SetMicrosoft_Webviewer_verwenden(1);
    // An answer remembered under other settings would otherwise decide the assertion below.
    ForgetWebViewAvailability();
    ASSERT_TRUE(IsWebView2Available()) << "the page is laid out by WebKit";
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, wxT("Preview"), wxPoint(20, 20));
    auto* pPane = new CPreview;
    ASSERT_TRUE(pPane->Create(pFrame));
    pPane->ShowSummaryPage(CString(L"Projekt, Akten\nDateiname: /home/benutzer/Dokumente/Steuerunterlagen2026/"
                                   L"Eingangsrechnungen/Rechnung_Dachdecker_Mueller.pdf\nText"));
    ASSERT_NE(pPane->GetBrowser().GetWebViewer(), nullptr);
    // Both widths are too narrow for the path, so it has to wrap; the narrower one forces more
    // breaks, and the names must still stay whole.
    for (const int width : {280, 180})
    {
        pFrame->SetClientSize(width, 420);
        pFrame->Show();
        Settle();
        pPane->SetSize(pFrame->GetClientSize());
        wxWebView* pView = pPane->GetBrowser().GetWebViewer()->GetWebView();
        ASSERT_NE(pView, nullptr);
        // The page is laid out for the new width once WebKit has loaded and resized it.
        std::string lines;
        PumpUntil(
            [&]
            {
                lines = LinesOfThePathPieces(pView);
                // Both are needed: the script must have found the page, and the view must have
                // finished loading.
                return lines != "no script" && !pView->IsBusy();
            });
        Settle();
        // Measured once more after settling, because the last answer in the loop may be older than
        // the final layout.
        lines = LinesOfThePathPieces(pView);
        EXPECT_EQ(lines.find("lines:1"), std::string::npos) << "wider than the pane: it wraps " << lines;
        // Each piece ends with its slash, except the file name, and ":1" says that all its
        // characters share one line.
        for (const char* piece : {"/:1", "home/:1", "benutzer/:1", "Dokumente/:1", "Steuerunterlagen2026/:1",
                                  "Eingangsrechnungen/:1", "Rechnung_Dachdecker_Mueller.pdf:1"})
            EXPECT_NE(lines.find(piece), std::string::npos) << width << ": " << piece << " in " << lines;
        if (width == 280)
        {
            // WebKit paints in a process of its own; the picture is for a reviewer only.
            PumpFor(600);
            ASSERT_TRUE(CaptureClient(pPane).SaveFile(wxT("preview-long-path.png"), wxBITMAP_TYPE_PNG));
        }
    }
    pFrame->Destroy();
    Settle();
    g_Options.SetMicrosoft_Webviewer_verwenden(useWebView);
    // The answer given with the option on must not reach later tests.
    ForgetWebViewAvailability();
}

TEST(PreviewPaneBeforeItsWindow, ShowsOnlyTheLastRequestWhenMade)
{
    const int useWebView = g_Options.GetMicrosoft_Webviewer_verwenden();
    g_Options.SetMicrosoft_Webviewer_verwenden(0);
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, wxT("Preview"));
    auto* pPane = new CPreview;
    // The pane has no window yet, so a request can only be kept. The second one replaces the
    // first.
    pPane->ShowSummaryPage(CString(L"Erster Text"));
    pPane->ShowSummaryPage(CString(L"Zweiter Text"));
    EXPECT_TRUE(pPane->IsRequestPending());
    // Creating the window shows the kept request and clears it.
    ASSERT_TRUE(pPane->Create(pFrame));
    EXPECT_FALSE(pPane->IsRequestPending());
    const wxString text = pPane->GetBrowser().GetHtmlWindow()->ToText();
    EXPECT_NE(text.Find(wxT("Zweiter Text")), wxNOT_FOUND);
    EXPECT_EQ(text.Find(wxT("Erster Text")), wxNOT_FOUND);
    pFrame->Destroy();
    Settle();
    g_Options.SetMicrosoft_Webviewer_verwenden(useWebView);
}

// The pane docked by a docking manager as the main window docks it, with a caption.
class DockedPreviewPaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_bUseWebView = g_Options.GetMicrosoft_Webviewer_verwenden();
        g_Options.SetMicrosoft_Webviewer_verwenden(0);
        pFrame = new wxFrame(nullptr, wxID_ANY, wxT("Preview"), wxPoint(20, 20), wxSize(640, 520));
        manager.SetManagedWindow(pFrame);
        pPane = new CPreview;
        ASSERT_TRUE(pPane->Create(pFrame));
        manager.AddPane(pPane, wxAuiPaneInfo()
                                   .Name(wxT("Preview"))
                                   .Caption(wxT("Preview"))
                                   .Left()
                                   .BestSize(320, 400)
                                   .CloseButton(true)
                                   .MaximizeButton(false)
                                   .Floatable(true));
        pCentre = new wxPanel(pFrame);
        manager.AddPane(pCentre, wxAuiPaneInfo().Name(wxT("Centre")).CenterPane());
        // The docking manager arranges nothing before this call; AddPane only records the panes.
        manager.Update();
        pFrame->Show();
        Settle();
    }
    void TearDown() override
    {
        // The manager has to let go of the frame before the frame is destroyed.
        manager.UnInit();
        pFrame->Destroy();
        Settle();
        g_Options.SetMicrosoft_Webviewer_verwenden(m_bUseWebView);
    }
    // The menu is asked for in screen coordinates, while the tests think in the pane's own.
    wxPoint AtPane(int x, int y) const { return pPane->ClientToScreen(wxPoint(x, y)); }

    int m_bUseWebView = 1;
    wxFrame* pFrame = nullptr;
    wxAuiManager manager;
    CPreview* pPane = nullptr;
    wxPanel* pCentre = nullptr;
};

TEST_F(DockedPreviewPaneTest, TheDockingMenuIsOfferedOnlyAlongTheTopEdge)
{
    struct Case
    {
        int y;
        bool offered;
    };
    // The strip is 16 pixels high, rows 0 to 15. Row 16 is the first below it and row -2 lies
    // above the pane.
    for (const Case c : {Case{0, true}, Case{15, true}, Case{16, false}, Case{200, false}, Case{-2, false}})
        EXPECT_EQ(pPane->PaneMenuAt(AtPane(40, c.y)) != nullptr, c.offered) << c.y;
    // A menu asked for from the keyboard has no point near the edge.
    EXPECT_EQ(pPane->PaneMenuAt(wxDefaultPosition), nullptr);

    // Elsewhere a right click shows nothing (a menu would wait here for the user).
    wxContextMenuEvent below(wxEVT_CONTEXT_MENU, pPane->GetId(), AtPane(40, 60));
    below.SetEventObject(pPane);
    // Counts as processed although no menu opens, so the click is not passed on to the parent.
    EXPECT_TRUE(pPane->ProcessWindowEvent(below));

    std::unique_ptr<wxMenu> pMenu = pPane->PaneMenuAt(AtPane(40, 4));
    ASSERT_NE(pMenu, nullptr);
    // Separators count as items too; the three commands are checked by name below.
    ASSERT_EQ(pMenu->GetMenuItemCount(), 4u);
    EXPECT_EQ(pMenu->GetLabelText(PaneMenuFloat), wxT("Unverankert"));
    EXPECT_EQ(pMenu->GetLabelText(PaneMenuDock), wxT("Angedockt"));
    EXPECT_EQ(pMenu->GetLabelText(PaneMenuHide), wxT("Ausblenden"));
    // The check mark follows the present state, and the fixture has docked the pane.
    EXPECT_FALSE(pMenu->IsChecked(PaneMenuFloat));
    EXPECT_TRUE(pMenu->IsChecked(PaneMenuDock));
    EXPECT_TRUE(pMenu->IsEnabled(PaneMenuFloat) && pMenu->IsEnabled(PaneMenuDock) && pMenu->IsEnabled(PaneMenuHide));
}

TEST_F(DockedPreviewPaneTest, ItsItemsFloatDockAndHideThePane)
{
    // Runs the command directly; opening the menu would wait for a user.
    RunPaneMenuCommand(pPane, PaneMenuFloat);
    Settle();
    EXPECT_TRUE(manager.GetPane(pPane).IsFloating());
    // A new menu is built for each request, so it shows the state after floating. The point is
    // worked out afresh because the pane now sits elsewhere on the screen.
    std::unique_ptr<wxMenu> pMenu = pPane->PaneMenuAt(AtPane(40, 4));
    ASSERT_NE(pMenu, nullptr);
    EXPECT_TRUE(pMenu->IsChecked(PaneMenuFloat));

    // The steps build on each other: the pane has to float before docking it again shows anything.
    RunPaneMenuCommand(pPane, PaneMenuDock);
    Settle();
    EXPECT_TRUE(manager.GetPane(pPane).IsDocked());

    RunPaneMenuCommand(pPane, PaneMenuHide);
    Settle();
    EXPECT_FALSE(manager.GetPane(pPane).IsShown());
}

TEST(PreviewPaneWithoutDockingManager, OffersNoMenu)
{
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, wxT("Preview"));
    auto* pPane = new CPreview;
    ASSERT_TRUE(pPane->Create(pFrame));
    // The point is within the top strip, so only the lack of a docking manager can keep the menu
    // away.
    EXPECT_EQ(pPane->PaneMenuAt(pPane->ClientToScreen(wxPoint(10, 4))), nullptr);
    pFrame->Destroy();
    Settle();
}

// While the menu is open: the screen around it is kept, then the menu is closed as the
// user would close it.
class CMenuCapture : public wxTimer
{
public:
    explicit CMenuCapture(const wxRect& area) : m_area(area) {}
    void Notify() override
    {
        wxBitmap bitmap(m_area.width, m_area.height, 24);
        wxMemoryDC memory(bitmap);
        wxScreenDC screen;
        // Copied before the key is sent, while the menu is still on the screen.
        memory.Blit(0, 0, m_area.width, m_area.height, &screen, m_area.x, m_area.y);
        memory.SelectObject(wxNullBitmap);
        picture = bitmap.ConvertToImage();
        // Without this the menu would stay open and the test would not go on.
        wxUIActionSimulator().Char(WXK_ESCAPE);
    }
    wxImage picture;

private:
    wxRect m_area;
};

TEST_F(DockedPreviewPaneTest, ARightClickAtTheTopEdgeShowsTheMenu)
{
    pPane->ShowSummaryPage(exampleText);
    Settle();
    const wxPoint point = AtPane(40, 6);
    // Starts at the pane's left edge and 24 pixels above its top (6 - 30), so the caption is in
    // the picture as well as the menu.
    CMenuCapture capture(wxRect(point - wxPoint(40, 30), wxSize(260, 150)));
    // Started before the click, because handling the click does not return until the menu is
    // closed. The timer fires while the menu is open.
    capture.StartOnce(500);
    wxContextMenuEvent click(wxEVT_CONTEXT_MENU, pPane->GetId(), point);
    click.SetEventObject(pPane);
    pPane->ProcessWindowEvent(click);
    Settle();
    // A valid picture shows that the timer has run.
    ASSERT_TRUE(capture.picture.IsOk());
    // Escape chooses no item, so the pane must be docked and visible as before.
    EXPECT_TRUE(manager.GetPane(pPane).IsDocked());
    EXPECT_TRUE(manager.GetPane(pPane).IsShown());
    ASSERT_TRUE(capture.picture.SaveFile(wxT("preview-pane-menu.png"), wxBITMAP_TYPE_PNG));
}
} // namespace

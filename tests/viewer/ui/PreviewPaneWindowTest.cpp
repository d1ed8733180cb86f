#include "DisplayWindowSupport.h"

#include "options/Options.h"
#include "shell/ShellPaneRegistry.h"
#include "support/ControlLayoutCheck.h"
#include "viewer/ui/AlternateBrowser.h"
#include "viewer/ui/Preview.h"
#include "viewer/ui/PreviewPaneRegistration.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>

#include <gtest/gtest.h>

namespace
{
const CString exampleText = L"Projekt A, , Akten, 2026\nDateiname: /home/u/Akten/Rechnung 12.pdf\n"
                            L"Erste Zeile\nZweite Zeile\n\nDritte Zeile äöü €\n";

wxImage CaptureClient(wxWindow* pWnd)
{
    pWnd->Update();
    const wxSize size = pWnd->GetClientSize();
    const wxPoint origin = pWnd->ClientToScreen(wxPoint(0, 0));
    wxBitmap bitmap(size.x, size.y, 24);
    wxMemoryDC memory(bitmap);
    wxScreenDC screen;
    memory.Blit(0, 0, size.x, size.y, &screen, origin.x, origin.y);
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
        g_Options.SetMicrosoft_Webviewer_verwenden(0);
        RegisterPreviewPane();
        pFrame = new wxFrame(nullptr, wxID_ANY, wxT("Preview"), wxPoint(20, 20));
        pWindow = FindShellPane(CPreview::paneId)->Create(pFrame);
        FindShellPane(CPreview::paneId)->Entries(pWindow, entries);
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
    entries.Preview->ShowSummaryText(exampleText);
    Settle();
    const wxString text = PageText();
    EXPECT_NE(text.Find(wxT("Rechnung 12.pdf")), wxNOT_FOUND);
    EXPECT_NE(text.Find(wxT("Erkannter Text")), wxNOT_FOUND);
    EXPECT_NE(text.Find(wxString(L"Dritte Zeile äöü €")), wxNOT_FOUND);
    wxWindow* pBrowser = pPane->GetBrowser().GetActiveWindow();
    ASSERT_NE(pBrowser, nullptr);
    EXPECT_EQ(pPane->GetBrowser().GetControlId(), CPreview::browserId);
    EXPECT_EQ(pBrowser->GetRect(), wxRect(wxPoint(0, 0), pPane->GetClientSize()));
    const std::vector<std::string> findings = CControlLayoutCheck(pPane).Findings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    ASSERT_TRUE(CaptureClient(pPane).SaveFile(wxT("preview.png"), wxBITMAP_TYPE_PNG));
}

TEST_F(PreviewPaneTest, NoRecordAndAnEmptyTextShowTheEmptyPage)
{
    pPane->ShowSummaryPage(exampleText);
    pPane->ShowSummaryPage(static_cast<CObject*>(nullptr));
    Settle();
    EXPECT_NE(PageText().Find(wxString(L"Keine Vorschau verfügbar")), wxNOT_FOUND);
}

TEST(PreviewPaneBeforeItsWindow, ShowsOnlyTheLastRequestWhenMade)
{
    const int useWebView = g_Options.GetMicrosoft_Webviewer_verwenden();
    g_Options.SetMicrosoft_Webviewer_verwenden(0);
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, wxT("Preview"));
    auto* pPane = new CPreview;
    pPane->ShowSummaryPage(CString(L"Erster Text"));
    pPane->ShowSummaryPage(CString(L"Zweiter Text"));
    EXPECT_TRUE(pPane->IsRequestPending());
    ASSERT_TRUE(pPane->Create(pFrame));
    EXPECT_FALSE(pPane->IsRequestPending());
    const wxString text = pPane->GetBrowser().GetHtmlWindow()->ToText();
    EXPECT_NE(text.Find(wxT("Zweiter Text")), wxNOT_FOUND);
    EXPECT_EQ(text.Find(wxT("Erster Text")), wxNOT_FOUND);
    pFrame->Destroy();
    Settle();
    g_Options.SetMicrosoft_Webviewer_verwenden(useWebView);
}
} // namespace

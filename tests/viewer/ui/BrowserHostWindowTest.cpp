/*
 * Checks how an address becomes a URL and which engine shows it, the simple HTML window or WebKit.
 * The choice rests on an option, the program's command line and a remembered answer about
 * availability, all of them shared by the process. The fixture therefore saves the first two and
 * puts them back after each test, then drops the remembered answer. The tests go through the
 * browser host or use the WebKit view directly, and read back mode, text, addresses and load
 * counts.
 */
#include "DisplayWindowSupport.h"

#include "foundation/text/program/CommandLine.h"
#include "options/Options.h"
#include "viewer/ui/AlternateBrowser.h"
#include "viewer/ui/BrowserUrl.h"
#include "viewer/ui/WebKitSettings.h"

#include <gtest/gtest.h>

#include <wx/html/htmlwin.h>
#include <wx/webview.h>

namespace
{
TEST(BrowserUrl, ALocalPathBecomesAFileUrlAndAWebAddressStays)
{
    EXPECT_EQ(BrowserUrlOf(L"/home/u/a b.pdf"), CString(L"file:///home/u/a%20b.pdf"));
    EXPECT_EQ(BrowserUrlOf(L"https://x"), CString(L"https://x"));
    EXPECT_EQ(BrowserUrlOf(L"about:blank"), CString(L"about:blank"));
    EXPECT_TRUE(IsLocalFileUrl(L"FILE:///a"));
    EXPECT_FALSE(IsLocalFileUrl(L"https://x"));
}

class BrowserHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_bUseWebView = g_Options.GetMicrosoft_Webviewer_verwenden();
        // Exchange returns the old state, so an empty one is swapped in to read it and the old one
        // is put straight back.
        m_SavedCommandLine = ExchangeProgramCommandLine(CommandLineState{});
        ExchangeProgramCommandLine(m_SavedCommandLine);
        pFrame = new wxFrame(nullptr, wxID_ANY, wxT("Browser"), wxPoint(20, 20), wxSize(500, 400));
        pFrame->Show();
        Settle();
    }
    void TearDown() override
    {
        g_Options.SetMicrosoft_Webviewer_verwenden(m_bUseWebView);
        ExchangeProgramCommandLine(m_SavedCommandLine);
        // Comes after option and command line are restored, so that the next question is answered
        // from them.
        ForgetWebViewAvailability();
        pFrame->Destroy();
        // Destroying a frame is put off until the event loop is idle; this lets it happen before
        // the next test.
        Settle();
    }

    int m_bUseWebView = 1;
    CommandLineState m_SavedCommandLine;
    wxFrame* pFrame = nullptr;
};

TEST_F(BrowserHostTest, NoWebViewerInAnyCaseChoosesTheHtmlWindow)
{
    for (const wchar_t* word : {L"/noWebViewer", L"-NOWEBVIEWER", L"nowebviewer"})
    {
        SetProgramCommandLine(std::vector<CString>{L"/home/u/Akten", word});
        // Without this the second and third word would only repeat the answer found for the first.
        ForgetWebViewAvailability();
        EXPECT_FALSE(IsWebView2Available()) << ToUTF8(word);
    }
    CAlternateBrowser browser;
    EXPECT_EQ(browser.Create(pFrame, 1012), 1);
    EXPECT_EQ(browser.GetMode(), 1);
    ASSERT_NE(browser.GetHtmlWindow(), nullptr);
    EXPECT_EQ(browser.GetActiveWindow(), browser.GetHtmlWindow());
    // The inner window takes the id after the host's: 1012 + 1.
    EXPECT_EQ(browser.GetHtmlWindow()->GetId(), 1013);
}

TEST_F(BrowserHostTest, TheSettingOffChoosesTheHtmlWindowWhichShowsWideTextWhole)
{
    g_Options.SetMicrosoft_Webviewer_verwenden(0);
    CAlternateBrowser browser;
    ASSERT_EQ(browser.Create(pFrame, 1012), 1);
    ASSERT_EQ(browser.GetMode(), 1);
    // Text outside Windows-1252 once came out as "?".
    browser.ShowHtml(L"<html><body><p>Łódź – Ελλάδα €</p></body></html>");
    EXPECT_NE(browser.GetHtmlWindow()->ToText().Find(wxString(L"Łódź – Ελλάδα €")), wxNOT_FOUND);
    browser.Navigate(L"/nicht/da.htm");
    // The file need not exist, and the address is kept as it was given, not as a file URL.
    EXPECT_EQ(browser.GetCurrentAddress(), CString(L"/nicht/da.htm"));
}

TEST_F(BrowserHostTest, TheWebKitViewLoadsAnAddressOnceAndAgainAfterAText)
{
    ForgetWebViewAvailability();
    CWebViewer* pViewer = new CWebViewer; // a child of the frame
    ASSERT_TRUE(pViewer->Create(wxRect(0, 0, 400, 300), pFrame, 1012));
    Settle();
    // The engine starts with the first page, not with the window.
    EXPECT_EQ(pViewer->GetWebView(), nullptr);
    pViewer->Navigate(L"/tmp/a b.htm");
    if (pViewer->GetWebView() == nullptr)
    {
        // Without WebKit here the view waits with what it was given.
        EXPECT_FALSE(wxWebView::IsBackendAvailable(wxWebViewBackendDefault));
        EXPECT_FALSE(IsWebView2Available());
        EXPECT_EQ(pViewer->GetPendingPath(), CString(L"/tmp/a b.htm"));
        // Only the latest request waits: the text replaces the path given before.
        pViewer->NavigateToString(L"<p>x</p>");
        EXPECT_EQ(pViewer->GetPendingHtml(), CString(L"<p>x</p>"));
        EXPECT_TRUE(pViewer->GetPendingPath().IsEmpty());
        EXPECT_EQ(pViewer->GetLoadCount(), 0);
        return;
    }
    EXPECT_TRUE(pViewer->GetPendingPath().IsEmpty());
    pViewer->Navigate(L"/tmp/a b.htm");
    // The second call names the address already shown, so it does not load again.
    EXPECT_EQ(pViewer->GetLoadCount(), 1);
    EXPECT_EQ(pViewer->GetLastAddress(), CString(L"file:///tmp/a%20b.htm"));
    // A local file from outside runs no scripts.
    EXPECT_FALSE(AreWebKitScriptsOn(pViewer->GetWebView()->GetNativeBackend()));
    pViewer->NavigateToString(L"<p>Łódź</p>");
    EXPECT_FALSE(AreWebKitScriptsOn(pViewer->GetWebView()->GetNativeBackend()));
    // A text has no address. Clearing the last one makes the same path count as new afterwards.
    EXPECT_TRUE(pViewer->GetLastAddress().IsEmpty());
    pViewer->Navigate(L"/tmp/a b.htm");
    // One load for the path, one for the text, one for the path again.
    EXPECT_EQ(pViewer->GetLoadCount(), 3);
    // Opening a web page is the point: it keeps its scripts.
    pViewer->Navigate(L"https://example.invalid/");
    // The setting follows each load: it was off for the local file just before and must be on
    // again here.
    EXPECT_TRUE(AreWebKitScriptsOn(pViewer->GetWebView()->GetNativeBackend()));
}
} // namespace

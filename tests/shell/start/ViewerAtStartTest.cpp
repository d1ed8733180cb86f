// What the viewer and the preview show along the program's own paths: after a start with
// an empty profile the empty page beside the program, and nothing once the project of
// the shown document, or of the message about its missing file, is closed.
#include "StartFixture.h"

#include "documents/DocumentServices.h"
#include "documents/Dokumentendatei.h"
#include "foundation/system/processes/Exec.h"
#include "model/RecordViewHints.h"
#include "options/Options.h"
#include "platform/MessageBox.h"
#include "project/ORVA_Dokument.h"
#include "project/Verzeichnis.h"
#include "shell/ShellPanes.h"
#include "shell/ui/MainApp.h"
#include "shell/ui/MainFrame.h"
#include "shell/ui/ProjectChildFrame.h"
#include "ui/dialogs/TransparentStatic.h"
#include "viewer/ui/AlternateBrowser.h"
#include "viewer/ui/BitmapDisplay.h"
#include "viewer/ui/Foto1.h"
#include "viewer/ui/Preview.h"
#include "viewer/ui/WebViewer.h"

#include <wx/html/htmlwin.h>

#include <filesystem>

namespace
{
class ViewerAtStart : public ProgramStart
{
protected:
    ViewerAtStart()
    {
        // The simple HTML window, whose text the test can read.
        g_Options.SetMicrosoft_Webviewer_verwenden(0);
        g_Options.SaveToRegistry();
    }
    ~ViewerAtStart() override
    {
        if (!m_bClosed)
            Close();
    }

    static wxString PreviewText()
    {
        auto* pPreview = dynamic_cast<CPreview*>(GetShellPanes().GetPreview());
        wxHtmlWindow* pHtml = pPreview != nullptr ? pPreview->GetBrowser().GetHtmlWindow() : nullptr;
        return pHtml != nullptr ? pHtml->ToText() : wxString();
    }
};

TEST_F(ViewerAtStart, AnEmptyProfileShowsTheEmptyPageAndNoInformationCard)
{
    Start({});
    CFoto_1* pViewer = GetViewerPane();
    ASSERT_NE(pViewer, nullptr);
    const CString page = GetProgramFolder() + L"empty.pdf";
    ASSERT_TRUE(PumpUntil([&] { return pViewer->GetCurrentFile() == page; }));
    EXPECT_EQ(pViewer->GetMode(), CFoto_1::imageMode) << "the information card is a browser page";
    EXPECT_TRUE(pViewer->GetDisplay()->HoldsImage());
    EXPECT_EQ(pViewer->GetDisplay()->GetPageCount(), 1);
    EXPECT_FALSE(pViewer->GetBrowser().GetActiveWindow()->IsShown());
}

TEST_F(ViewerAtStart, TheStartMakesNoWebViewBeforeTheFirstWebPage)
{
    // The web view starts the engine's processes; the first picture has no web page.
    g_Options.SetMicrosoft_Webviewer_verwenden(1);
    g_Options.SaveToRegistry();
    ForgetWebViewAvailability();
    ASSERT_TRUE(IsWebView2Available()) << "the viewer and the preview are to choose WebKit";
    Start({});
    CFoto_1* pViewer = GetViewerPane();
    ASSERT_NE(pViewer, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return pViewer->GetCurrentFile() == GetProgramFolder() + L"empty.pdf"; }));
    auto* pPreview = dynamic_cast<CPreview*>(GetShellPanes().GetPreview());
    ASSERT_NE(pPreview, nullptr);
    for (CAlternateBrowser* pBrowser : {&pViewer->GetBrowser(), &pPreview->GetBrowser()})
    {
        EXPECT_EQ(pBrowser->GetMode(), 0);
        ASSERT_NE(pBrowser->GetWebViewer(), nullptr);
        EXPECT_EQ(pBrowser->GetWebViewer()->GetWebView(), nullptr);
    }
    // The preview's page waits behind the viewer's tab and is shown when it comes to the front.
    CWebViewer* pPreviewView = pPreview->GetBrowser().GetWebViewer();
    EXPECT_FALSE(pPreviewView->GetPendingHtml().IsEmpty());
    Frame()->ShowPaneInFront(1546);
    ASSERT_TRUE(PumpUntil([&] { return pPreviewView->GetWebView() != nullptr; }));
    EXPECT_TRUE(pPreviewView->GetPendingHtml().IsEmpty());
    EXPECT_EQ(pPreviewView->GetLoadCount(), 1);
    EXPECT_EQ(pViewer->GetBrowser().GetWebViewer()->GetWebView(), nullptr);
    ForgetWebViewAvailability();
}

// The project's document "Brief", its archive's folder in the test's own temporary folder.
CDokumentendatei* BriefInTestFolder()
{
    CDokumentendatei* pBrief = nullptr;
    ForEachDokumentendatei(GetActiveProjectDocument()->GetRootEntry(),
                           [&](CDokumentendatei* pDocument)
                           {
                               if (pDocument->GetBezeichnung() == L"Brief")
                                   pBrief = pDocument;
                               return pBrief == nullptr;
                           });
    auto* pArchive = pBrief != nullptr ? DYNAMIC_DOWNCAST(CVerzeichnis, pBrief->GetParent()) : nullptr;
    if (pArchive == nullptr)
        return nullptr;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "viewer-at-start";
    std::filesystem::create_directories(folder);
    pArchive->Set_Verzeichnis(FromUTF8(folder.string()));
    return std::filesystem::path(ToUTF8(pBrief->GetFilePath())).parent_path() == folder ? pBrief : nullptr;
}

TEST_F(ViewerAtStart, ClosingTheProjectOfTheShownDocumentEmptiesViewerAndPreview)
{
    Start({CopyFixtureProject(L"project_two_documents.orp")});
    ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
    // With the document's file in its folder, so that the viewer shows its page; nothing
    // is written outside the test's folder.
    CDokumentendatei* pBrief = BriefInTestFolder();
    ASSERT_NE(pBrief, nullptr);
    const std::filesystem::path file(ToUTF8(pBrief->GetFilePath()));
    std::filesystem::copy_file(std::string(ORVA_TEST_DATA) + "/image/three_pages_300dpi.tif", file,
                               std::filesystem::copy_options::overwrite_existing);

    // The tree's first selection is its own; the user's comes after it.
    MarkInViews(GetActiveProjectDocument()->GetRootEntry(), 1);
    MarkInViews(pBrief, 1);
    CFoto_1* pViewer = GetViewerPane();
    ASSERT_TRUE(PumpUntil([&] { return pViewer->GetShownEntry() == pBrief; }));
    EXPECT_TRUE(pViewer->GetDisplay()->HoldsImage());
    EXPECT_NE(PreviewText().Find(wxT("Brief.tif")), wxNOT_FOUND) << PreviewText();

    ScopedMessageBoxScript boxes({IDNO}); // the project is not saved
    Frame()->GetActiveProjectChild()->Close();
    ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() == nullptr; }));
    EXPECT_EQ(pViewer->GetShownEntry(), nullptr);
    EXPECT_TRUE(pViewer->GetCurrentFile().IsEmpty());
    EXPECT_FALSE(pViewer->GetDisplay()->HoldsImage());
    EXPECT_TRUE(pViewer->GetDisplay()->GetFileName().IsEmpty()) << "no path drawn on the empty display";
    EXPECT_EQ(pViewer->GetShownFileName(), CString(L"-"));
    EXPECT_EQ(PreviewText().Find(wxT("Brief.tif")), wxNOT_FOUND) << PreviewText();
    EXPECT_NE(PreviewText().Find(wxString(L"Keine Vorschau verfügbar")), wxNOT_FOUND) << PreviewText();
}

TEST_F(ViewerAtStart, ClosingTheProjectLeavesNoMessageAboutItsMissingFile)
{
    Start({CopyFixtureProject(L"project_two_documents.orp")});
    ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
    CDokumentendatei* pBrief = BriefInTestFolder();
    ASSERT_NE(pBrief, nullptr);
    std::filesystem::remove(ToUTF8(pBrief->GetFilePath()));

    // The tree's first selection is its own; the user's comes after it.
    MarkInViews(GetActiveProjectDocument()->GetRootEntry(), 1);
    MarkInViews(pBrief, 1);
    CFoto_1* pViewer = GetViewerPane();
    ASSERT_TRUE(PumpUntil([&] { return pViewer->GetMode() == CFoto_1::browserMode; }))
        << "the page saying that the file is gone";
    EXPECT_EQ(pViewer->GetShownEntry(), pBrief);

    ScopedMessageBoxScript boxes({IDNO}); // the project is not saved
    Frame()->GetActiveProjectChild()->Close();
    ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() == nullptr; }));
    EXPECT_EQ(pViewer->GetMode(), CFoto_1::imageMode);
    EXPECT_FALSE(pViewer->GetBrowser().GetActiveWindow()->IsShown());
    EXPECT_EQ(pViewer->GetShownEntry(), nullptr);
    EXPECT_FALSE(pViewer->GetDisplay()->HoldsImage());
    EXPECT_EQ(pViewer->GetShownFileName(), CString(L"-"));
}
} // namespace
